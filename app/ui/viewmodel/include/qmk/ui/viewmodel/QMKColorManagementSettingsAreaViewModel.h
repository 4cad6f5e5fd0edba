// The colour management area of the basic settings panel as the bridge makes
// it: the colour mode, printer profile and matching method menus with their
// enabled states, black point compensation, the HRP check box (its state 0
// off, 1 on, 2 mixed over the images) with its setting button, and the
// correction setting window (a window key). The colour mode and HRP
// commands read what was set just before them; when the presentation model
// refuses the change, its announcement brings the key back. Generated as one
// class.
#pragma once

#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>
#include <string>

namespace qmk::ui {

class QMKColorModeViewModel;
class QMKCorrectionSettingWindowViewModel;
class QMKProfileDataViewModel;

class QMKColorManagementSettingsAreaViewModel : public QMKViewViewModel {
    QMK_VM_CLASS(QMKColorManagementSettingsAreaViewModel,
                 view_model::ColorManagementSettingsAreaPresentationModelBase)
    QMK_VM_FLAG(isExpanded, IsExpanded, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKColorModeViewModel, colorModes, ColorModes, Both)
    QMK_VM_VIEW_MODEL(QMKColorModeViewModel, currentColorMode, CurrentColorMode, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKProfileDataViewModel, profiles, Profiles, Both)
    QMK_VM_NUMBER(int32_t, currentProfileIndex, CurrentProfileIndex, Both)
    QMK_VM_TEXT(currentProfileName, CurrentProfileName, Both)
    QMK_VM_FLAG(isProfileEnable, IsProfileEnable, Both)
    QMK_VM_VALUE_LIST(model::RenderingIntent, matchingMethods, MatchingMethods, Both)
    QMK_VM_VALUE_LIST(std::string, matchingMethodItems, MatchingMethodItems, Both)
    QMK_VM_NUMBER(int32_t, currentMatchingMethodIndex, CurrentMatchingMethodIndex, Both)
    QMK_VM_FLAG(isMatchingMethodEnable, IsMatchingMethodEnable, Both)
    QMK_VM_FLAG(isUsingBlackPointCompensation, IsUsingBlackPointCompensation, Both)
    QMK_VM_FLAG(isUsingBlackPointCompensationEnable, IsUsingBlackPointCompensationEnable, Both)
    QMK_VM_NUMBER(int32_t, usingHRPStateID, UsingHRPStateID, Both)
    QMK_VM_FLAG(isHRPEnable, IsHRPEnable, Both)
    QMK_VM_HIDDEN_FLAG(isHRPHidden, IsHRPHidden, IsHRPVisibility, Both)
    QMK_VM_VIEW_MODEL(QMKCorrectionSettingWindowViewModel, correctionSettingWindow,
                      CorrectionSettingWindow, Both)
    QMK_VM_FLAG(isHRPSettingEnable, IsHRPSettingEnable, Both)
    QMK_VM_HIDDEN_FLAG(isHRPSettingHidden, IsHRPSettingHidden, IsHRPSettingVisibility, Both)
    QMK_VM_COMMAND(colorModeSelectionChanged)
    QMK_VM_COMMAND(showHighlightCorrectionDialog)
    QMK_VM_COMMAND(changedCheck)
    QMK_VM_COMMAND(openCorrectionSettingWindow)
};

} // namespace qmk::ui
