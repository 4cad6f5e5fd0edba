// The preferences window: its three pages (pages, not child windows: their
// changes tell no delegate), which the presentation model makes afresh
// whenever its copy of the settings is set, and OK and cancel. The layout
// page's own class comes with the layout area's view models; it is held as a
// view's view model.
#pragma once

#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKConfigurationInfoViewModel;
class QMKOtherSettingsInfoViewModel;

class QMKOtherSettingsWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKOtherSettingsWindowViewModelBase,
                 view_model::OtherSettingsWindowPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKConfigurationInfoViewModel, configurationInfo, ConfigurationInfo, ViewOnly)
    QMK_VM_VIEW_MODEL(QMKOtherSettingsInfoViewModel, otherSettingsInfo, OtherSettingsInfo, ViewOnly)
    QMK_VM_VIEW_MODEL(QMKViewViewModel, layoutSettingsInfo, LayoutSettingsInfo, ViewOnly)
    QMK_VM_COMMAND(oK)
    QMK_VM_COMMAND(cancel)
};

} // namespace qmk::ui
