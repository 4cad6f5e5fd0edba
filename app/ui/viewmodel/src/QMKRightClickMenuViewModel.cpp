#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuItemViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKRightClickMenuViewModel, QMKRightClickMenuViewModel)

} // namespace qmk::ui
