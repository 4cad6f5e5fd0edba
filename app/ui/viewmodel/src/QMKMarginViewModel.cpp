#include "qmk/ui/viewmodel/QMKMarginViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKMarginViewModel, QMKMarginViewModel)

} // namespace qmk::ui
