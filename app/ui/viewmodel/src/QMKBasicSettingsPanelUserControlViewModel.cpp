#include "qmk/ui/viewmodel/QMKBasicSettingsPanelUserControlViewModel.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"
#include "qmk/ui/viewmodel/QMKGWFrameSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPrintSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKTextSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKBasicSettingsPanelUserControlViewModel,
                        QMKBasicSettingsPanelUserControlViewModel)

} // namespace qmk::ui
