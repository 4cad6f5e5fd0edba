#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKConfirmWindowViewModel, QMKConfirmWindowViewModel)

} // namespace qmk::ui
