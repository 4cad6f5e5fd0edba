#include "qmk/ui/viewmodel/QMKConfirmWindowHandlerViewModel.h"
#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKConfirmWindowHandlerViewModel, QMKConfirmWindowHandlerViewModel)

} // namespace qmk::ui
