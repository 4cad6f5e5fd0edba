#include "qmk/ui/viewmodel/QMKRectDrawViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKRectDrawViewModel, QMKRectDrawViewModel)

} // namespace qmk::ui
