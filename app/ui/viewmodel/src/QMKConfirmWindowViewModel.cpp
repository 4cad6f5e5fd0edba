#include "qmk/ui/viewmodel/QMKConfirmWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKConfirmWindowViewModel, QMKConfirmWindowViewModel)

} // namespace qmk::ui
