// The other setting data: its copy, the commit of a copy's parts and the
// questions of the image pipeline, the layout and the printer library.
#include "qmk/mediator/OtherSettingData.h"

#include "qmk/printsettings/IPrintSettingAccessor.h"

#include <mutex>

namespace qmk::model {

QMK_DEFINE_CHILD(OtherSettingDataBase, Configuration)
QMK_DEFINE_CHILD(OtherSettingDataBase, OtherSettings)

namespace {

struct RwlMonitorProfile {
    std::mutex mutex;
    std::string path;
};

RwlMonitorProfile& rwlMonitorProfile() {
    static RwlMonitorProfile value;
    return value;
}

} // namespace

std::shared_ptr<OtherSettingData> OtherSettingData::create() {
    return createInstance<OtherSettingData, OtherSettingDataBase>();
}

void OtherSettingData::initialize() {
    OtherSettingDataBase::initialize();
    setConfiguration(Configuration::create());
    setOtherSettings(OtherSettings::create());
}

void OtherSettingData::initializeAtStartup(const IPrintSettingAccessor* printSetting) {
    if (const auto configuration = getConfiguration(); configuration && printSetting) {
        configuration->initializeAtStartup(*printSetting);
    }
    if (const auto settings = getOtherSettings()) {
        settings->initializeAtStartup();
    }
}

void OtherSettingData::updateOnModelRelation(const IPrintSettingAccessor& printSetting) {
    if (const auto configuration = getConfiguration()) {
        configuration->updateOnModelRelation(printSetting);
    }
}

std::shared_ptr<OtherSettingData> OtherSettingData::cloneOtherSettingData() const {
    auto copy = create();
    if (const auto configuration = getConfiguration()) {
        *copy->getConfiguration() = *configuration;
    }
    if (const auto settings = getOtherSettings()) {
        *copy->getOtherSettings() = *settings;
    }
    return copy;
}

MQTResult
OtherSettingData::updateConfiguration(const std::shared_ptr<Configuration>& configuration) {
    if (!configuration) {
        return MQTResult::InvalidParameter;
    }
    const bool saved = configuration->save();
    setConfiguration(configuration);
    return saved ? MQTResult::Success : MQTResult::Nothing;
}

MQTResult OtherSettingData::updateOtherSettings(const std::shared_ptr<OtherSettings>& settings) {
    if (!settings) {
        return MQTResult::InvalidParameter;
    }
    const auto result = settings->save();
    setOtherSettings(settings);
    return result;
}

MarginBorderlessLevel OtherSettingData::currentMarginBorderlessLevel() const {
    return getConfiguration()->getCurrentMarginBorderlessLevel();
}

bool OtherSettingData::useFinestQuality() const {
    return getConfiguration()->getIsPrintTopQuality();
}

bool OtherSettingData::useSlotSizeSettingsLaunchOtherApp() const {
    return getOtherSettings()->getUseSlotSizeSettingsLaunchOtherApp();
}

bool OtherSettingData::getIsShowPrintableArea() const {
    return getOtherSettings()->getIsShowPrintableArea();
}

bool OtherSettingData::isShowUsingHightDefinition() const {
    return getOtherSettings()->getIsShowUsingHightDefinition();
}

bool OtherSettingData::isReflectColorAdjustInPreview() const {
    return getOtherSettings()->getIsReflectColorAdjustInPreview();
}

bool OtherSettingData::isTargetOfCurrentImage() const {
    return getOtherSettings()->getIsTargetOfCurrentImage();
}

bool OtherSettingData::useOnlyApplyPreview() const {
    return getOtherSettings()->getUseOnlyApplyPreview();
}

DisplayColorMatchingType OtherSettingData::currentMatchingTypeRWL() const {
    return getOtherSettings()->getCurrentMatchingTypeRWL();
}

DisplayColorMatchingType OtherSettingData::currentMatchingTypePS() const {
    return getOtherSettings()->getCurrentMatchingTypePS();
}

DisplayColorMatchingType OtherSettingData::currentMatchingTypePSE() const {
    return getOtherSettings()->getCurrentMatchingTypePSE();
}

DisplayColorMatchingType OtherSettingData::currentMatchingTypePSLR() const {
    return getOtherSettings()->getCurrentMatchingTypePSLR();
}

DisplayColorMatchingType OtherSettingData::currentMatchingTypeMQT() const {
    return getOtherSettings()->getCurrentMatchingTypeMQT();
}

DisplayColorMatchingType OtherSettingData::currentMatchingType(PluginAppType type) const {
    const auto settings = getOtherSettings();
    switch (type) {
    case PluginAppType::Marquetta:
        return settings->getCurrentMatchingTypeMQT();
    case PluginAppType::RawDevelopmentHost:
        return settings->getCurrentMatchingTypeRWL();
    case PluginAppType::Photoshop:
        return settings->getCurrentMatchingTypePS();
    case PluginAppType::PhotoshopLightroom:
        return settings->getCurrentMatchingTypePSLR();
    case PluginAppType::PhotoshopElements:
        return settings->getCurrentMatchingTypePSE();
    }
    return DisplayColorMatchingType::SRGB;
}

std::string OtherSettingData::selectMonitorProfilePath(PluginAppType type) const {
    const auto settings = getOtherSettings();
    switch (type) {
    case PluginAppType::Marquetta:
        return settings->getSelectedMQTMonitorProfilePath();
    case PluginAppType::RawDevelopmentHost:
        return settings->getSelectedRWLMonitorProfilePath();
    case PluginAppType::PhotoshopLightroom:
        return settings->getSelectedPSLRMonitorProfilePath();
    case PluginAppType::PhotoshopElements:
        return settings->getSelectedPSEMonitorProfilePath();
    case PluginAppType::Photoshop:
        break;
    }
    return settings->getSelectedPSMonitorProfilePath();
}

void OtherSettingData::initializeRWLMonitorProfilePath(const std::string& path) {
    auto& value = rwlMonitorProfile();
    std::lock_guard lock(value.mutex);
    value.path = path;
}

std::string OtherSettingData::rwlMonitorProfilePath() {
    auto& value = rwlMonitorProfile();
    std::lock_guard lock(value.mutex);
    return value.path;
}

} // namespace qmk::model
