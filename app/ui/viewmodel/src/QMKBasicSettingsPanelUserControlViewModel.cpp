#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKBasicSettingsPanelUserControlViewModel,
                        QMKBasicSettingsPanelUserControlViewModel)

} // namespace qmk::ui
