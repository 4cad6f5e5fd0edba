#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKColorSettingsPanelUserControlViewModel,
                        QMKColorSettingsPanelUserControlViewModel)

} // namespace qmk::ui
