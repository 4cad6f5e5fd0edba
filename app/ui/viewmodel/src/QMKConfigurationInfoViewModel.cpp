#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKProgressWindowViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKConfigurationInfoViewModelBase, QMKConfigurationInfoViewModel)

} // namespace qmk::ui
