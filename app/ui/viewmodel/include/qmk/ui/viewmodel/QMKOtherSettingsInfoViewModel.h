// The preferences page of other settings: the preview options, the language,
// and per host application (RWL, PS, PSE, PSLR and MQT, the values of
// ApplicationType) the colour-matching methods, the chosen one, the name of
// its monitor profile and whether that profile can be chosen. The lists, the
// profile names and the reference buttons are the presentation model's to set:
// their setters announce and store only.
#pragma once

#include "qmk/presentation/preferences/OtherSettingsInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>
#include <string>

namespace qmk::ui {

class QMKOtherSettingsInfoViewModel : public QMKViewViewModel {
    QMK_VM_CLASS(QMKOtherSettingsInfoViewModel, view_model::OtherSettingsInfoPresentationModelBase)
    QMK_VM_FLAG(isShowPrintableArea, IsShowPrintableArea, Both)
    QMK_VM_FLAG(isShowUsingHightDefinition, IsShowUsingHightDefinition, Both)
    QMK_VM_FLAG(isReflectColorAdjustInPreview, IsReflectColorAdjustInPreview, Both)
    QMK_VM_FLAG(isTargetOfCurrentImage, IsTargetOfCurrentImage, Both)
    QMK_VM_VALUE_LIST(std::string, languages, Languages, ViewOnly)
    QMK_VM_NUMBER(int32_t, currentLanguageIndex, CurrentLanguageIndex, Both)
    QMK_VM_VALUE_LIST(std::string, rWLcolorMatchings, RWLcolorMatchings, ViewOnly)
    QMK_VM_NUMBER(int32_t, currentMatchingTypeIndexRWL, CurrentMatchingTypeIndexRWL, Both)
    QMK_VM_TEXT(selectedRWLMonitorProfileName, SelectedRWLMonitorProfileName, ViewOnly)
    QMK_VM_FLAG(isRWLReferenceButtonEnabled, IsRWLReferenceButtonEnabled, ViewOnly)
    QMK_VM_VALUE_LIST(std::string, pSColorMatchings, PSColorMatchings, ViewOnly)
    QMK_VM_NUMBER(int32_t, currentMatchingTypeIndexPS, CurrentMatchingTypeIndexPS, Both)
    QMK_VM_TEXT(selectedPSMonitorProfileName, SelectedPSMonitorProfileName, ViewOnly)
    QMK_VM_FLAG(isPSReferenceButtonEnabled, IsPSReferenceButtonEnabled, ViewOnly)
    QMK_VM_VALUE_LIST(std::string, pSEColorMatchings, PSEColorMatchings, ViewOnly)
    QMK_VM_NUMBER(int32_t, currentMatchingTypeIndexPSE, CurrentMatchingTypeIndexPSE, Both)
    QMK_VM_TEXT(selectedPSEMonitorProfileName, SelectedPSEMonitorProfileName, ViewOnly)
    QMK_VM_FLAG(isPSEReferenceButtonEnabled, IsPSEReferenceButtonEnabled, ViewOnly)
    QMK_VM_VALUE_LIST(std::string, pSLRColorMatchings, PSLRColorMatchings, ViewOnly)
    QMK_VM_NUMBER(int32_t, currentMatchingTypeIndexPSLR, CurrentMatchingTypeIndexPSLR, Both)
    QMK_VM_TEXT(selectedPSLRMonitorProfileName, SelectedPSLRMonitorProfileName, ViewOnly)
    QMK_VM_FLAG(isPSLRReferenceButtonEnabled, IsPSLRReferenceButtonEnabled, ViewOnly)
    QMK_VM_VALUE_LIST(std::string, mQTColorMatchings, MQTColorMatchings, ViewOnly)
    QMK_VM_NUMBER(int32_t, currentMatchingTypeIndexMQT, CurrentMatchingTypeIndexMQT, Both)
    QMK_VM_TEXT(selectedMQTMonitorProfileName, SelectedMQTMonitorProfileName, ViewOnly)
    QMK_VM_FLAG(isMQTReferenceButtonEnabled, IsMQTReferenceButtonEnabled, ViewOnly)
    QMK_VM_FLAG(useOnlyApplyPreview, UseOnlyApplyPreview, Both)
    QMK_VM_FLAG(useApplyPreviewThumbnail, UseApplyPreviewThumbnail, Both)
    QMK_VM_COMMAND(colorMatchingChanged)
    // The host's ApplicationType value, passed on unchanged.
    QMK_VM_COMMAND_WITH(int32_t, showReferenceDialog)
    QMK_VM_COMMAND(setDefaultOtherSetting)
};

} // namespace qmk::ui
