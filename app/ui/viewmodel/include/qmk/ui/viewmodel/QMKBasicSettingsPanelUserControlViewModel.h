// The settings panel of the main window as the bridge makes it: the view
// models of its five areas (print settings, layout settings, colour
// management, gallery-wrap frame settings, text settings), which the panel's
// view controller hands to one area view each. All five are empty when the
// view model is made and are announced one by one, in that order, as the
// presentation model creates its areas. The four writable keys compare by
// identity; the text settings area is read-only. The colour management area
// is held as a view view model until its own class is in the library.
// Generated as one class; no commands.
#pragma once

#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKGWFrameSettingsAreaViewModel;
class QMKLayoutSettingsAreaViewModel;
class QMKPrintSettingsAreaViewModel;
class QMKTextSettingsAreaViewModel;

class QMKBasicSettingsPanelUserControlViewModel : public QMKViewViewModel {
    QMK_VM_CLASS(QMKBasicSettingsPanelUserControlViewModel,
                 view_model::BasicSettingsPanelUserControlPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKPrintSettingsAreaViewModel, printSettingsAreaViewModel,
                      PrintSettingsAreaViewModel, Both)
    QMK_VM_VIEW_MODEL(QMKLayoutSettingsAreaViewModel, layoutSettingsAreaViewModel,
                      LayoutSettingsAreaViewModel, Both)
    QMK_VM_VIEW_MODEL(QMKViewViewModel, colorManagementSettingsAreaViewModel,
                      ColorManagementSettingsAreaViewModel, Both)
    QMK_VM_VIEW_MODEL(QMKGWFrameSettingsAreaViewModel, gwFrameSettingsAreaViewModel,
                      GwFrameSettingsAreaViewModel, Both)
    QMK_VM_VIEW_MODEL(QMKTextSettingsAreaViewModel, textSettingsArea, TextSettingsArea, FromModel)
};

} // namespace qmk::ui
