#include "qmk/ui/viewmodel/QMKColorManagementSettingsAreaViewModel.h"
#include "qmk/presentation/color/CorrectionSettingWindowPresentationModel.h"
#include "qmk/presentation/color/ProfileDataPresentationModel.h"
#include "qmk/ui/viewmodel/QMKColorModeViewModel.h"
#include "qmk/ui/viewmodel/QMKCorrectionSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKProfileDataViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKColorManagementSettingsAreaViewModel,
                        QMKColorManagementSettingsAreaViewModel)

} // namespace qmk::ui
