#include "qmk/ui/viewmodel/QMKLineDrawViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKLineDrawViewModel, QMKLineDrawViewModel)

} // namespace qmk::ui
