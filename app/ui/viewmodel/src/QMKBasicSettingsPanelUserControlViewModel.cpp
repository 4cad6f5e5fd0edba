#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKBasicSettingsPanelUserControlViewModel,
                        QMKBasicSettingsPanelUserControlViewModel)

} // namespace qmk::ui
