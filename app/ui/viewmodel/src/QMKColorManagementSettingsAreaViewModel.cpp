#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKColorManagementSettingsAreaViewModel,
                        QMKColorManagementSettingsAreaViewModel)

} // namespace qmk::ui
