// The generated part of the preferences window's other-settings page: the
// preview options, the language and, per host application, the display
// colour matching with its monitor profile, all both ways with the copied
// other settings (the page's bound model), and the lists and texts the page
// derives from them. Not observable: it tells only the user interface.
#pragma once

#include "qmk/mediator/OtherSettings.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"
#include "qmk/presentation/preferences/ApplicationType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::view_model {

class OtherSettingsInfoPresentationModel;

class OtherSettingsInfoPresentationModelBase : public ViewPresentationModel,
                                               public model::Observer {
    QMK_PM_CLASS(OtherSettingsInfoPresentationModelBase, "OtherSettingsInfoPresentationModel")
    QMK_PM_MODEL(model::OtherSettings, OtherSettingsInfoPresentationModel)
    QMK_PM_BOUND(bool, IsShowPrintableArea, OtherSettings_IsShowPrintableArea)
    QMK_PM_FROM_VIEW_MODEL(IsShowPrintableArea)
    QMK_PM_BOUND(bool, IsShowUsingHightDefinition, OtherSettings_IsShowUsingHightDefinition)
    QMK_PM_FROM_VIEW_MODEL(IsShowUsingHightDefinition)
    QMK_PM_BOUND(bool, IsReflectColorAdjustInPreview, OtherSettings_IsReflectColorAdjustInPreview)
    QMK_PM_FROM_VIEW_MODEL(IsReflectColorAdjustInPreview)
    QMK_PM_BOUND(bool, IsTargetOfCurrentImage, OtherSettings_IsTargetOfCurrentImage)
    QMK_PM_FROM_VIEW_MODEL(IsTargetOfCurrentImage)
    QMK_PM_PROPERTY(std::vector<std::string>, Languages)
    QMK_PM_BOUND(int32_t, CurrentLanguageIndex, OtherSettings_CurrentLanguageIndex)
    QMK_PM_FROM_VIEW_MODEL(CurrentLanguageIndex)
    // The host RWL: its matching list, the chosen entry, the profile file's
    // path (not shown) and name, and its reference button.
    QMK_PM_PROPERTY(std::vector<std::string>, RWLcolorMatchings)
    QMK_PM_BOUND(int32_t, CurrentMatchingTypeIndexRWL, OtherSettings_CurrentMatchingTypeIndexRWL)
    QMK_PM_FROM_VIEW_MODEL(CurrentMatchingTypeIndexRWL)
    QMK_PM_BOUND_NO_VIEW(std::string, SelectedRWLMonitorProfilePath,
                         OtherSettings_SelectedRWLMonitorProfilePath)
    QMK_PM_PROPERTY(std::string, SelectedRWLMonitorProfileName)
    QMK_PM_PROPERTY(bool, IsRWLReferenceButtonEnabled, false)
    // The host PS: its matching list, the chosen entry, the profile file's
    // path (not shown) and name, and its reference button.
    QMK_PM_PROPERTY(std::vector<std::string>, PSColorMatchings)
    QMK_PM_BOUND(int32_t, CurrentMatchingTypeIndexPS, OtherSettings_CurrentMatchingTypeIndexPS)
    QMK_PM_FROM_VIEW_MODEL(CurrentMatchingTypeIndexPS)
    QMK_PM_BOUND_NO_VIEW(std::string, SelectedPSMonitorProfilePath,
                         OtherSettings_SelectedPSMonitorProfilePath)
    QMK_PM_PROPERTY(std::string, SelectedPSMonitorProfileName)
    QMK_PM_PROPERTY(bool, IsPSReferenceButtonEnabled, false)
    // The host PSE: its matching list, the chosen entry, the profile file's
    // path (not shown) and name, and its reference button.
    QMK_PM_PROPERTY(std::vector<std::string>, PSEColorMatchings)
    QMK_PM_BOUND(int32_t, CurrentMatchingTypeIndexPSE, OtherSettings_CurrentMatchingTypeIndexPSE)
    QMK_PM_FROM_VIEW_MODEL(CurrentMatchingTypeIndexPSE)
    QMK_PM_BOUND_NO_VIEW(std::string, SelectedPSEMonitorProfilePath,
                         OtherSettings_SelectedPSEMonitorProfilePath)
    QMK_PM_PROPERTY(std::string, SelectedPSEMonitorProfileName)
    QMK_PM_PROPERTY(bool, IsPSEReferenceButtonEnabled, false)
    // The host PSLR: its matching list, the chosen entry, the profile file's
    // path (not shown) and name, and its reference button.
    QMK_PM_PROPERTY(std::vector<std::string>, PSLRColorMatchings)
    QMK_PM_BOUND(int32_t, CurrentMatchingTypeIndexPSLR, OtherSettings_CurrentMatchingTypeIndexPSLR)
    QMK_PM_FROM_VIEW_MODEL(CurrentMatchingTypeIndexPSLR)
    QMK_PM_BOUND_NO_VIEW(std::string, SelectedPSLRMonitorProfilePath,
                         OtherSettings_SelectedPSLRMonitorProfilePath)
    QMK_PM_PROPERTY(std::string, SelectedPSLRMonitorProfileName)
    QMK_PM_PROPERTY(bool, IsPSLRReferenceButtonEnabled, false)
    // The host MQT: its matching list, the chosen entry, the profile file's
    // path (not shown) and name, and its reference button.
    QMK_PM_PROPERTY(std::vector<std::string>, MQTColorMatchings)
    QMK_PM_BOUND(int32_t, CurrentMatchingTypeIndexMQT, OtherSettings_CurrentMatchingTypeIndexMQT)
    QMK_PM_FROM_VIEW_MODEL(CurrentMatchingTypeIndexMQT)
    QMK_PM_BOUND_NO_VIEW(std::string, SelectedMQTMonitorProfilePath,
                         OtherSettings_SelectedMQTMonitorProfilePath)
    QMK_PM_PROPERTY(std::string, SelectedMQTMonitorProfileName)
    QMK_PM_PROPERTY(bool, IsMQTReferenceButtonEnabled, false)
    QMK_PM_BOUND_NO_VIEW(std::string, ProfileDirectoryPath, OtherSettings_ProfileDirectoryPath)
    QMK_PM_BOUND(bool, UseOnlyApplyPreview, OtherSettings_UseOnlyApplyPreview)
    QMK_PM_FROM_VIEW_MODEL(UseOnlyApplyPreview)
    QMK_PM_PROPERTY(bool, UseApplyPreviewThumbnail, false)
    QMK_PM_FROM_VIEW_MODEL(UseApplyPreviewThumbnail)

public:
    explicit OtherSettingsInfoPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    // The copied other settings are the bound model.
    std::shared_ptr<model::OtherSettings> getCopyOtherSettings() const { return getModel(); }
    void setCopyOtherSettings(std::shared_ptr<model::OtherSettings> copy);

    // The commands of the user interface.
    void colorMatchingChanged() { onColorMatchingChanged(); }
    void showReferenceDialog(ApplicationType host) { onShowReferenceDialog(host); }
    void setDefaultOtherSetting() { onSetDefaultOtherSetting(); }

    // The thumbnails' choice is the negation of the preview-only one.
    virtual bool convertUseApplyPreviewThumbnail(bool useOnlyApplyPreview) const = 0;
    virtual bool convertBackUseApplyPreviewThumbnail(bool useApplyPreviewThumbnail) const = 0;

protected:
    virtual void onColorMatchingChanged() {}
    virtual void onShowReferenceDialog(ApplicationType) {}
    virtual void onSetDefaultOtherSetting() {}
};

} // namespace qmk::view_model
