#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKColorSettingsPanelUserControlViewModel,
                        QMKColorSettingsPanelUserControlViewModel)

} // namespace qmk::ui
