#include "qmk/ui/viewmodel/QMKEnvironmentViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKEnvironmentViewModelBase, QMKEnvironmentViewModel)

} // namespace qmk::ui
