#include "qmk/ui/viewmodel/QMKColorSettingsPanelUserControlViewModel.h"
#include "qmk/presentation/color/PatternPrintWindowPresentationModel.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKColorSettingsPanelUserControlViewModel,
                        QMKColorSettingsPanelUserControlViewModel)

} // namespace qmk::ui
