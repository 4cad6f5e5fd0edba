// The application-wide display and behaviour choices of the preferences:
// the preview switches, the interface language and, per host application,
// the display colour matching with its monitor profile. The values live in
// the standard preference store: initializeAtStartup reads them, save
// writes them back.
#pragma once

#include "qmk/common/LanguageSetting.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/mediator/MediatorPropertyIds.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class DisplayColorMatchingInfo;
class LanguageInfo;

using DisplayColorMatchings = std::vector<std::shared_ptr<DisplayColorMatchingInfo>>;
using LanguageInfos = std::vector<std::shared_ptr<LanguageInfo>>;

class OtherSettingsBase : public Observable {
    QMK_MODEL_BASE(OtherSettingsBase)
    QMK_PROPERTY(bool, IsShowPrintableArea, OtherSettings_IsShowPrintableArea, false)
    QMK_PROPERTY(bool, IsShowUsingHightDefinition, OtherSettings_IsShowUsingHightDefinition, false)
    QMK_PROPERTY(bool, IsReflectColorAdjustInPreview, OtherSettings_IsReflectColorAdjustInPreview,
                 false)
    QMK_PROPERTY(bool, IsTargetOfCurrentImage, OtherSettings_IsTargetOfCurrentImage, false)
    QMK_PROPERTY(LanguageInfos, Languages, OtherSettings_Languages)
    QMK_PROPERTY(int32_t, CurrentLanguageIndex, OtherSettings_CurrentLanguageIndex, 0)
    QMK_PROPERTY(DisplayColorMatchings, RWLcolorMatchings, OtherSettings_RWLcolorMatchings)
    QMK_PROPERTY(int32_t, CurrentMatchingTypeIndexRWL, OtherSettings_CurrentMatchingTypeIndexRWL, 0)
    QMK_PROPERTY(std::string, SelectedRWLMonitorProfilePath,
                 OtherSettings_SelectedRWLMonitorProfilePath)
    QMK_PROPERTY(DisplayColorMatchings, PSColorMatchings, OtherSettings_PSColorMatchings)
    QMK_PROPERTY(int32_t, CurrentMatchingTypeIndexPS, OtherSettings_CurrentMatchingTypeIndexPS, 0)
    QMK_PROPERTY(std::string, SelectedPSMonitorProfilePath,
                 OtherSettings_SelectedPSMonitorProfilePath)
    QMK_PROPERTY(DisplayColorMatchings, PSEColorMatchings, OtherSettings_PSEColorMatchings)
    QMK_PROPERTY(int32_t, CurrentMatchingTypeIndexPSE, OtherSettings_CurrentMatchingTypeIndexPSE, 0)
    QMK_PROPERTY(std::string, SelectedPSEMonitorProfilePath,
                 OtherSettings_SelectedPSEMonitorProfilePath)
    QMK_PROPERTY(DisplayColorMatchings, PSLRColorMatchings, OtherSettings_PSLRColorMatchings)
    QMK_PROPERTY(int32_t, CurrentMatchingTypeIndexPSLR, OtherSettings_CurrentMatchingTypeIndexPSLR,
                 0)
    QMK_PROPERTY(std::string, SelectedPSLRMonitorProfilePath,
                 OtherSettings_SelectedPSLRMonitorProfilePath)
    QMK_PROPERTY(DisplayColorMatchings, MQTColorMatchings, OtherSettings_MQTColorMatchings)
    QMK_PROPERTY(int32_t, CurrentMatchingTypeIndexMQT, OtherSettings_CurrentMatchingTypeIndexMQT, 0)
    QMK_PROPERTY(std::string, SelectedMQTMonitorProfilePath,
                 OtherSettings_SelectedMQTMonitorProfilePath)
    QMK_PROPERTY(std::string, ProfileDirectoryPath, OtherSettings_ProfileDirectoryPath)
    QMK_PROPERTY(bool, UseOnlyApplyPreview, OtherSettings_UseOnlyApplyPreview, false)
    QMK_PROPERTY(bool, UseSlotSizeSettingsLaunchOtherApp,
                 OtherSettings_UseSlotSizeSettingsLaunchOtherApp, false)

public:
    void toDefault() { onToDefault(); }

protected:
    virtual void onToDefault() {}
};

class OtherSettings : public OtherSettingsBase {
public:
    OtherSettings() = default;
    OtherSettings(const OtherSettings& other);
    // Every value through the notifying setters, lists as new entries.
    OtherSettings& operator=(const OtherSettings& other);

    // Everything false, 0 or empty until initializeAtStartup.
    static std::shared_ptr<OtherSettings> create();
    // Builds the language list (languages whose name has a text), the
    // matching lists (the RAW-development application's with the automatic
    // entry first) and the profile folder, then loads the registered
    // defaults and over them the stored values, so that a stored choice the
    // lists do not hold keeps its default.
    void initializeAtStartup();
    // Writes the stored values into the standard store (not its file);
    // always succeeds.
    MQTResult save() const;

    // Selects the first language of the list with that type; an unknown
    // type changes nothing.
    void setCurrentLanguageType(LanguageType type);
    // The type at the current index; std::out_of_range outside the list.
    LanguageType getCurrentLanguageType() const;

    // Selects the first entry of the host's list with that type; an unknown
    // type changes nothing.
    void setCurrentMatchingTypeRWL(DisplayColorMatchingType type);
    void setCurrentMatchingTypePS(DisplayColorMatchingType type);
    void setCurrentMatchingTypePSE(DisplayColorMatchingType type);
    void setCurrentMatchingTypePSLR(DisplayColorMatchingType type);
    void setCurrentMatchingTypeMQT(DisplayColorMatchingType type);
    // The type at the host's current index; std::out_of_range outside its list.
    DisplayColorMatchingType getCurrentMatchingTypeRWL() const;
    DisplayColorMatchingType getCurrentMatchingTypePS() const;
    DisplayColorMatchingType getCurrentMatchingTypePSE() const;
    DisplayColorMatchingType getCurrentMatchingTypePSLR() const;
    DisplayColorMatchingType getCurrentMatchingTypeMQT() const;

protected:
    // The registered defaults of every stored key.
    void onToDefault() override;
};

} // namespace qmk::model
