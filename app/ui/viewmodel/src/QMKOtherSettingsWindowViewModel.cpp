/*
 * Expands the install macro for QMKOtherSettingsWindowViewModel, paired with its separate base
 * class, after including the models for the configuration, layout and other settings.
 */
#include "qmk/ui/viewmodel/QMKOtherSettingsWindowViewModel.h"
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"
#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModel.h"
#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModel.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKOtherSettingsWindowViewModelBase, QMKOtherSettingsWindowViewModel)

} // namespace qmk::ui
