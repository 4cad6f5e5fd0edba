// Other settings: the lists, the preference store, typed access and copies.
#include "qmk/mediator/OtherSettings.h"

#include "qmk/color/DisplayColorMatchingInfo.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/mediator/LanguageInfo.h"

#include <stdexcept>
#include <utility>

namespace qmk::model {

namespace {

using common::Preferences;
using namespace common::preferences_keys;

const char* matchingNameKey(DisplayColorMatchingType type) {
    switch (type) {
    case DisplayColorMatchingType::SRGB:
        return "IDS_OTHERSETTINGS_SRGB";
    case DisplayColorMatchingType::AdobeRGB:
        return "IDS_OTHERSETTINGS_ADOBERGB";
    case DisplayColorMatchingType::OSSettings:
        return "IDS_OTHERSETTINGS_OS_SETTINGS";
    case DisplayColorMatchingType::MonitorProfile:
        return "IDS_OTHERSETTINGS_MONITOR_PROFILE";
    case DisplayColorMatchingType::Auto:
        return "IDS_OTHERSETTINGS_AUTO_SETTING";
    }
    return "";
}

DisplayColorMatchings matchingList(bool withAuto) {
    DisplayColorMatchings list;
    const auto add = [&list](DisplayColorMatchingType type) {
        list.push_back(DisplayColorMatchingInfo::create(
            ResourceManager::getString(matchingNameKey(type)), type));
    };
    if (withAuto) {
        add(DisplayColorMatchingType::Auto);
    }
    for (auto type :
         {DisplayColorMatchingType::SRGB, DisplayColorMatchingType::AdobeRGB,
          DisplayColorMatchingType::OSSettings, DisplayColorMatchingType::MonitorProfile}) {
        add(type);
    }
    return list;
}

std::shared_ptr<LanguageInfo> makeLanguage(const std::string& name, LanguageType type) {
    auto info = LanguageInfo::create();
    info->setName(name);
    info->setId(type);
    return info;
}

// The standard store, null before it has been registered.
Preferences* otherSettingsStore() {
    if (!Preferences::isInitialized()) {
        return nullptr;
    }
    try {
        return Preferences::getStandard();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

// Without a registered store (a model used on its own) the values the store
// registers as its defaults.
void loadOtherSettingsWithoutStore(OtherSettings& settings) {
    settings.setIsShowPrintableArea(false);
    settings.setIsShowUsingHightDefinition(false);
    settings.setIsReflectColorAdjustInPreview(true);
    settings.setIsTargetOfCurrentImage(true);
    settings.setCurrentMatchingTypeRWL(DisplayColorMatchingType::Auto);
    settings.setCurrentMatchingTypePS(DisplayColorMatchingType::OSSettings);
    settings.setCurrentMatchingTypePSE(DisplayColorMatchingType::OSSettings);
    settings.setCurrentMatchingTypePSLR(DisplayColorMatchingType::OSSettings);
    settings.setCurrentMatchingTypeMQT(DisplayColorMatchingType::OSSettings);
    settings.setUseOnlyApplyPreview(true);
    settings.setUseSlotSizeSettingsLaunchOtherApp(false);
}

void loadOtherSettings(OtherSettings& settings, bool defaults) {
    const Preferences* store = otherSettingsStore();
    if (store == nullptr) {
        loadOtherSettingsWithoutStore(settings);
        return;
    }
    settings.setIsShowPrintableArea(store->getBoolValue(KEY_SHOW_PRINTABLE_AREA, defaults));
    settings.setIsShowUsingHightDefinition(
        store->getBoolValue(KEY_SHOW_USING_HIGHT_DEFINITION, defaults));
    settings.setIsReflectColorAdjustInPreview(
        store->getBoolValue(KEY_REFLECT_COLOR_ADJUST_IN_PREVIEW, defaults));
    settings.setIsTargetOfCurrentImage(store->getBoolValue(KEY_TARGET_OF_CURRENT_IMAGE, defaults));
    settings.setCurrentLanguageType(
        static_cast<LanguageType>(store->getIntValue(KEY_LANGUAGE, defaults)));
    const auto matching = [store, defaults](const char* key) {
        return static_cast<DisplayColorMatchingType>(store->getIntValue(key, defaults));
    };
    settings.setCurrentMatchingTypeRWL(matching(KEY_RWL_MATCHING_TYPE));
    settings.setSelectedRWLMonitorProfilePath(
        store->getStringValue(KEY_RWL_MONITOR_PROFILE, defaults));
    settings.setCurrentMatchingTypePS(matching(KEY_PS_MATCHING_TYPE));
    settings.setSelectedPSMonitorProfilePath(
        store->getStringValue(KEY_PS_MONITOR_PROFILE, defaults));
    settings.setCurrentMatchingTypePSE(matching(KEY_PSE_MATCHING_TYPE));
    settings.setSelectedPSEMonitorProfilePath(
        store->getStringValue(KEY_PSE_MONITOR_PROFILE, defaults));
    settings.setCurrentMatchingTypePSLR(matching(KEY_PSLR_MATCHING_TYPE));
    settings.setSelectedPSLRMonitorProfilePath(
        store->getStringValue(KEY_PSLR_MONITOR_PROFILE, defaults));
    settings.setCurrentMatchingTypeMQT(matching(KEY_MQT_MATCHING_TYPE));
    settings.setSelectedMQTMonitorProfilePath(
        store->getStringValue(KEY_MQT_MONITOR_PROFILE, defaults));
    settings.setUseOnlyApplyPreview(store->getBoolValue(KEY_USE_ONLY_APPLY_PREVIEW, defaults));
    settings.setUseSlotSizeSettingsLaunchOtherApp(
        store->getBoolValue(KEY_SLOT_SIZE_SETTING_USE_LAUNCH_APP, defaults));
}

DisplayColorMatchings copyList(const DisplayColorMatchings& list) {
    DisplayColorMatchings copies;
    for (const auto& entry : list) {
        copies.push_back(entry ? DisplayColorMatchingInfo::create(entry->getName(), entry->getId())
                               : nullptr);
    }
    return copies;
}

// The index of the first entry of that type, or -1.
int32_t indexOf(const DisplayColorMatchings& list, DisplayColorMatchingType type) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] && list[i]->getId() == type) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

DisplayColorMatchingType typeAt(const DisplayColorMatchings& list, int32_t index) {
    if (index < 0) {
        throw std::out_of_range("no display colour matching at a negative index");
    }
    const auto& entry = list.at(static_cast<size_t>(index));
    return entry ? entry->getId() : DisplayColorMatchingType::SRGB;
}

} // namespace

OtherSettings::OtherSettings(const OtherSettings& other)
    : OtherSettingsBase() {
    *this = other;
}

OtherSettings& OtherSettings::operator=(const OtherSettings& other) {
    if (this == &other) {
        return *this;
    }
    setIsShowPrintableArea(other.getIsShowPrintableArea());
    setIsShowUsingHightDefinition(other.getIsShowUsingHightDefinition());
    setIsReflectColorAdjustInPreview(other.getIsReflectColorAdjustInPreview());
    setIsTargetOfCurrentImage(other.getIsTargetOfCurrentImage());
    LanguageInfos languages;
    for (const auto& language : other.getLanguages()) {
        languages.push_back(language ? makeLanguage(language->getName(), language->getId())
                                     : nullptr);
    }
    setLanguages(std::move(languages));
    setCurrentLanguageIndex(other.getCurrentLanguageIndex());
    setRWLcolorMatchings(copyList(other.getRWLcolorMatchings()));
    setCurrentMatchingTypeIndexRWL(other.getCurrentMatchingTypeIndexRWL());
    setSelectedRWLMonitorProfilePath(other.getSelectedRWLMonitorProfilePath());
    setPSColorMatchings(copyList(other.getPSColorMatchings()));
    setCurrentMatchingTypeIndexPS(other.getCurrentMatchingTypeIndexPS());
    setSelectedPSMonitorProfilePath(other.getSelectedPSMonitorProfilePath());
    setPSEColorMatchings(copyList(other.getPSEColorMatchings()));
    setCurrentMatchingTypeIndexPSE(other.getCurrentMatchingTypeIndexPSE());
    setSelectedPSEMonitorProfilePath(other.getSelectedPSEMonitorProfilePath());
    setPSLRColorMatchings(copyList(other.getPSLRColorMatchings()));
    setCurrentMatchingTypeIndexPSLR(other.getCurrentMatchingTypeIndexPSLR());
    setSelectedPSLRMonitorProfilePath(other.getSelectedPSLRMonitorProfilePath());
    setMQTColorMatchings(copyList(other.getMQTColorMatchings()));
    setCurrentMatchingTypeIndexMQT(other.getCurrentMatchingTypeIndexMQT());
    setSelectedMQTMonitorProfilePath(other.getSelectedMQTMonitorProfilePath());
    setProfileDirectoryPath(other.getProfileDirectoryPath());
    setUseOnlyApplyPreview(other.getUseOnlyApplyPreview());
    setUseSlotSizeSettingsLaunchOtherApp(other.getUseSlotSizeSettingsLaunchOtherApp());
    return *this;
}

std::shared_ptr<OtherSettings> OtherSettings::create() {
    return createInstance<OtherSettings, OtherSettingsBase>();
}

void OtherSettings::initializeAtStartup() {
    LanguageInfos languages;
    for (LanguageType type : LanguageType{}) {
        const std::string name =
            ResourceManager::getString(LanguageSetting::getLanguageDisplayNameResID(type));
        if (!name.empty()) {
            languages.push_back(makeLanguage(name, type));
        }
    }
    setLanguages(std::move(languages));
    setRWLcolorMatchings(matchingList(true));
    setPSColorMatchings(matchingList(false));
    setPSEColorMatchings(matchingList(false));
    setPSLRColorMatchings(matchingList(false));
    setMQTColorMatchings(matchingList(false));
    setProfileDirectoryPath(ColorProfileUtils::systemProfileDirectoryPath());
    loadOtherSettings(*this, true);
    loadOtherSettings(*this, false);
}

MQTResult OtherSettings::save() const {
    Preferences* store = otherSettingsStore();
    if (store == nullptr) {
        return MQTResult::Success;
    }
    store->setValue(KEY_SHOW_PRINTABLE_AREA, getIsShowPrintableArea());
    store->setValue(KEY_SHOW_USING_HIGHT_DEFINITION, getIsShowUsingHightDefinition());
    store->setValue(KEY_REFLECT_COLOR_ADJUST_IN_PREVIEW, getIsReflectColorAdjustInPreview());
    store->setValue(KEY_TARGET_OF_CURRENT_IMAGE, getIsTargetOfCurrentImage());
    // Without a language list (no language has a name) the stored one stays.
    if (const int32_t index = getCurrentLanguageIndex();
        index >= 0 && static_cast<size_t>(index) < getLanguages().size()) {
        store->setValue(KEY_LANGUAGE, static_cast<int>(getCurrentLanguageType()));
    }
    store->setValue(KEY_RWL_MATCHING_TYPE, static_cast<int>(getCurrentMatchingTypeRWL()));
    store->setValue(KEY_RWL_MONITOR_PROFILE, getSelectedRWLMonitorProfilePath());
    store->setValue(KEY_PS_MATCHING_TYPE, static_cast<int>(getCurrentMatchingTypePS()));
    store->setValue(KEY_PS_MONITOR_PROFILE, getSelectedPSMonitorProfilePath());
    store->setValue(KEY_PSE_MATCHING_TYPE, static_cast<int>(getCurrentMatchingTypePSE()));
    store->setValue(KEY_PSE_MONITOR_PROFILE, getSelectedPSEMonitorProfilePath());
    store->setValue(KEY_PSLR_MATCHING_TYPE, static_cast<int>(getCurrentMatchingTypePSLR()));
    store->setValue(KEY_PSLR_MONITOR_PROFILE, getSelectedPSLRMonitorProfilePath());
    store->setValue(KEY_MQT_MATCHING_TYPE, static_cast<int>(getCurrentMatchingTypeMQT()));
    store->setValue(KEY_MQT_MONITOR_PROFILE, getSelectedMQTMonitorProfilePath());
    store->setValue(KEY_USE_ONLY_APPLY_PREVIEW, getUseOnlyApplyPreview());
    store->setValue(KEY_SLOT_SIZE_SETTING_USE_LAUNCH_APP, getUseSlotSizeSettingsLaunchOtherApp());
    return MQTResult::Success;
}

void OtherSettings::onToDefault() {
    loadOtherSettings(*this, true);
}

void OtherSettings::setCurrentLanguageType(LanguageType type) {
    const auto languages = getLanguages();
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i] && languages[i]->getId() == type) {
            setCurrentLanguageIndex(static_cast<int32_t>(i));
            return;
        }
    }
}

LanguageType OtherSettings::getCurrentLanguageType() const {
    const int32_t index = getCurrentLanguageIndex();
    if (index < 0) {
        throw std::out_of_range("no language at a negative index");
    }
    const auto languages = getLanguages();
    const auto& entry = languages.at(static_cast<size_t>(index));
    return entry ? entry->getId() : LanguageSetting::getDefaultLanguageType();
}

#define QMK_MATCHING_ACCESS_(Host, List)                                                           \
    void OtherSettings::setCurrentMatchingType##Host(DisplayColorMatchingType type) {              \
        if (const int32_t index = indexOf(get##List(), type); index >= 0) {                        \
            setCurrentMatchingTypeIndex##Host(index);                                              \
        }                                                                                          \
    }                                                                                              \
    DisplayColorMatchingType OtherSettings::getCurrentMatchingType##Host() const {                 \
        return typeAt(get##List(), getCurrentMatchingTypeIndex##Host());                           \
    }

QMK_MATCHING_ACCESS_(RWL, RWLcolorMatchings)
QMK_MATCHING_ACCESS_(PS, PSColorMatchings)
QMK_MATCHING_ACCESS_(PSE, PSEColorMatchings)
QMK_MATCHING_ACCESS_(PSLR, PSLRColorMatchings)
QMK_MATCHING_ACCESS_(MQT, MQTColorMatchings)

#undef QMK_MATCHING_ACCESS_

} // namespace qmk::model
