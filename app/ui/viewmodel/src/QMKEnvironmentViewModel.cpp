#include "qmk/ui/viewmodel/QMKEnvironmentViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKEnvironmentViewModelBase, QMKEnvironmentViewModel)

} // namespace qmk::ui
