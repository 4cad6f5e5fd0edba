// The model of the application-wide settings that the preferences edit; it
// answers what the image pipeline asks of them. The printing and layout
// configuration joins it with the preferences.
#pragma once

#include "qmk/common/Environment.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/mediator/MediatorPropertyIds.h"
#include "qmk/mediator/OtherSettings.h"

#include <memory>
#include <string>

namespace qmk::model {

class IPrintSettingAccessor;

class OtherSettingDataBase : public Observable {
    QMK_MODEL_BASE(OtherSettingDataBase)
    QMK_CHILD(OtherSettings, OtherSettings, OtherSettingData_OtherSettings)
};

class OtherSettingData : public OtherSettingDataBase {
public:
    // With new other settings.
    static std::shared_ptr<OtherSettingData> create();
    void initialize() override;
    // Once, in the main mediator's start-up: the other settings' lists and
    // the defaults the preferences register (the configuration over the
    // print setting joins later).
    void initializeAtStartup(const IPrintSettingAccessor* printSetting);
    // Another model whose other settings are assigned from these.
    std::shared_ptr<OtherSettingData> cloneOtherSettingData() const;

    bool getIsShowPrintableArea() const;
    bool isShowUsingHightDefinition() const;
    bool isReflectColorAdjustInPreview() const;
    bool isTargetOfCurrentImage() const;
    bool useOnlyApplyPreview() const;
    DisplayColorMatchingType currentMatchingTypeRWL() const;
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
