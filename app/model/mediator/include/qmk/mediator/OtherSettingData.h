// The model of the application-wide settings that the preferences edit: the
// configuration (printing and layout) and the other settings (display and
// behaviour). It answers what the image pipeline, the layout and the printer
// library ask of them, and keeps the preferences window's protocol: the
// window edits a deep copy, and on OK the copy's two parts are written to the
// preference store and take the place of the live ones.
#pragma once

#include "qmk/common/LaunchAppType.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/mediator/Configuration.h"
#include "qmk/mediator/IOtherSettingDataAccessor.h"
#include "qmk/mediator/MediatorPropertyIds.h"
#include "qmk/mediator/OtherSettings.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>

namespace qmk::model {

class IPrintSettingAccessor;

class OtherSettingDataBase : public Observable {
    QMK_MODEL_BASE(OtherSettingDataBase)
    QMK_CHILD(Configuration, Configuration, OtherSettingData_Configuration)
    QMK_CHILD(OtherSettings, OtherSettings, OtherSettingData_OtherSettings)
};

class OtherSettingData : public OtherSettingDataBase, public IOtherSettingDataAccessor {
public:
    // With a new configuration and new other settings.
    static std::shared_ptr<OtherSettingData> create();
    void initialize() override;
    // Once, in the main mediator's start-up: the configuration over the
    // print setting (left out without one), then the other settings.
    void initializeAtStartup(const IPrintSettingAccessor* printSetting);
    // The margin levels the print setting offers.
    void updateOnModelRelation(const IPrintSettingAccessor& printSetting);
    // Another model whose configuration and other settings are assigned
    // from these (deep copies).
    std::shared_ptr<OtherSettingData> cloneOtherSettingData() const override;

    // Saves the given part into the preference store, then makes it the
    // live one; 5 (nothing changed) for an empty pointer.
    MQTResult updateConfiguration(const std::shared_ptr<Configuration>& configuration);
    MQTResult updateOtherSettings(const std::shared_ptr<OtherSettings>& settings);

    bool getIsShowPrintableArea() const override;
    // Always 10 mm.
    int32_t getMarginOfSlots_100mm() const override { return 1000; }
    MarginBorderlessLevel currentMarginBorderlessLevel() const override;
    bool useFinestQuality() const;
    bool useSlotSizeSettingsLaunchOtherApp() const;
    bool isShowUsingHightDefinition() const;
    bool isReflectColorAdjustInPreview() const;
    bool isTargetOfCurrentImage() const;
    bool useOnlyApplyPreview() const;
    // The host's current type; std::out_of_range outside its list.
    DisplayColorMatchingType currentMatchingTypeRWL() const;
    DisplayColorMatchingType currentMatchingTypePS() const;
    DisplayColorMatchingType currentMatchingTypePSE() const;
    DisplayColorMatchingType currentMatchingTypePSLR() const;
    DisplayColorMatchingType currentMatchingTypeMQT() const;
    // By host: 0 this program, 1 the RAW-development application, 2
    // Photoshop, 3 Lightroom, 4 Photoshop Elements; sRGB for any other.
    DisplayColorMatchingType currentMatchingType(PluginAppType type) const;
    // By host as above; the Photoshop path for any other.
    std::string selectMonitorProfilePath(PluginAppType type) const;

    // The monitor profile path the RAW-development application handed over,
    // process-wide; empty until stored.
    static void initializeRWLMonitorProfilePath(const std::string& path);
    static std::string rwlMonitorProfilePath();
};

} // namespace qmk::model
