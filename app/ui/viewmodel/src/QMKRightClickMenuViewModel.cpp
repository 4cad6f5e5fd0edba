#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKRightClickMenuViewModel, QMKRightClickMenuViewModel)

} // namespace qmk::ui
