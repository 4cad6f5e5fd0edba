// The configuration: loading from and saving into the standard preference
// store, the margin level's index, the job box rule and copies.
#include "qmk/mediator/Configuration.h"

#include "qmk/common/Margin100mm.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/Range.h"
#include "qmk/common/Size100mm.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/MarginBorderlessInfo.h"

#include <stdexcept>
#include <string>

namespace qmk::model {

namespace {

using common::Preferences;
using namespace common::preferences_keys;

// The slot margin a negative stored value stands for (12.7 mm).
constexpr int32_t kConfigurationDefaultSlotMargin = 1270;

Configuration::SlotSizeSettingsCreator& slotSizeSettingsCreator() {
    static Configuration::SlotSizeSettingsCreator creator = nullptr;
    return creator;
}

// The standard store, null before it has been registered.
Preferences* configurationStore() {
    if (!Preferences::isInitialized()) {
        return nullptr;
    }
    try {
        return Preferences::getStandard();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

void loadPaperSizeSettings(ISlotSizeSettingsAccessor& settings, const Preferences& store,
                           bool defaults) {
    auto* modifier = dynamic_cast<ISlotSizeSettingsModifier*>(&settings);
    auto* margin = dynamic_cast<ISlotMarginSettingsModifier*>(&settings);
    if (modifier != nullptr) {
        modifier->setDefaultSlotSizeType(
            store.getBoolValue(KEY_SLOT_SIZE_SETTING_USE_LAST_SLOT_SIZE, defaults)
                ? DefaultSlotSizeLast
                : DefaultSlotSizeFromSetting);
        const auto itemType = static_cast<SlotSizeItemType>(
            store.getInt32Value(KEY_SLOT_SIZE_SETTING_TYPE, defaults));
        modifier->setDefaultSlotSizeSetting(
            itemType, store.getBoolValue(KEY_SLOT_SIZE_SETTING_INSCRIBE, defaults));
        if (itemType == 0) {
            modifier->setDefaultPaperSizeData(
                store.getStringValue(KEY_SLOT_SIZE_SETTING_PAPER_SIZE_ID, defaults),
                store.getStringValue(KEY_SLOT_SIZE_SETTING_PAPER_NAME, defaults),
                store.getBoolValue(KEY_SLOT_SIZE_SETTING_IS_CUSTOM, defaults),
                Size100mm(store.getInt32Value(KEY_SLOT_SIZE_SETTING_PAPER_WIDTH, defaults),
                          store.getInt32Value(KEY_SLOT_SIZE_SETTING_PAPER_HEIGHT, defaults)));
        }
    }
    if (margin != nullptr) {
        int32_t length = store.getIntValue(KEY_SLOT_ARRANGEMENT_MARGIN, defaults);
        if (length < 0) {
            length = kConfigurationDefaultSlotMargin;
        }
        margin->setSlotMargin(Margin100mm(length));
    }
}

void loadFromPreferences(Configuration& configuration, bool defaults) {
    const Preferences* store = configurationStore();
    if (store == nullptr) {
        return;
    }
    configuration.setIsPrintPageByPage(
        store->getBoolValue(KEY_PRINT_AFTER_CREATING_DATA_BY_PAGE, defaults));
    configuration.setIsPrintUnits(store->getBoolValue(KEY_PRINT_COLLATE, defaults));
    configuration.setCurrentMarginBorderlessLevel(static_cast<MarginBorderlessLevel>(
        store->getIntValue(KEY_MARGIN_BORDERLESS_LEVEL, defaults)));
    configuration.setIsPrintTopQuality(store->getBoolValue(KEY_PRINT_TOP_QUALITY, defaults));
    configuration.setCurrentUnitType(
        static_cast<UnitType>(store->getIntValue(KEY_UNIT_TYPE, defaults)));
    configuration.setSaveInJobBox(store->getBoolValue(KEY_SAVE_IN_JOB_BOX, defaults));
    configuration.setCurrentBoxNumber(store->getInt32Value(KEY_BOX_NUMBER, defaults));
    configuration.setSavedDataName(store->getStringValue(KEY_SAVED_DATA_NAME, defaults));
    configuration.setPrintAfterCompleteReception(
        store->getBoolValue(KEY_PRINT_AFTER_COMPLETE_RECEPTION, defaults));
    configuration.setIsPrintOneWay(store->getBoolValue(KEY_PRINT_ONEWAY, defaults));
    configuration.setIsUseEasyPrintSettings(
        store->getBoolValue(KEY_USE_EASY_PRINT_SETTINGS, defaults));
    if (const auto settings = configuration.getSlotSizeSettings()) {
        loadPaperSizeSettings(*settings, *store, defaults);
    }
}

int lengthValue(const std::shared_ptr<Length100mm>& length) {
    return length ? static_cast<int>(length->getValue()) : 0;
}

// The position of the first entry with that level, or -1.
int32_t positionOfLevel(const MarginBorderlessInfos& levels, MarginBorderlessLevel level) {
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] && levels[i]->getId() == level) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

} // namespace

void Configuration::setSlotSizeSettingsCreator(SlotSizeSettingsCreator creator) {
    slotSizeSettingsCreator() = creator;
}

Configuration::Configuration(const Configuration& other)
    : ConfigurationBase() {
    *this = other;
}

Configuration& Configuration::operator=(const Configuration& other) {
    if (this == &other) {
        return *this;
    }
    setIsPrintPageByPage(other.getIsPrintPageByPage());
    setIsPrintUnits(other.getIsPrintUnits());
    MarginBorderlessInfos levels;
    for (const auto& level : other.getMarginBorderlessLevels()) {
        levels.push_back(level ? MarginBorderlessInfo::create(level->getName(), level->getId())
                               : nullptr);
    }
    setMarginBorderlessLevels(std::move(levels));
    setCurrentMarginBorderlessIndex(other.getCurrentMarginBorderlessIndex());
    setIsPrintTopQuality(other.getIsPrintTopQuality());
    setIsPrintOneWay(other.getIsPrintOneWay());
    setIsUseEasyPrintSettings(other.getIsUseEasyPrintSettings());
    setCurrentUnitType(other.getCurrentUnitType());
    setSaveInJobBox(other.getSaveInJobBox());
    setBoxNumberRange(other.getBoxNumberRange());
    setCurrentBoxNumber(other.getCurrentBoxNumber());
    setSavedDataName(other.getSavedDataName());
    setPrintAfterCompleteReception(other.getPrintAfterCompleteReception());
    setCanPrintAfterCompleteReception(other.getCanPrintAfterCompleteReception());
    setSlotSizeSettings(other.getSlotSizeSettings());
    return *this;
}

std::shared_ptr<Configuration> Configuration::create() {
    return createInstance<Configuration, ConfigurationBase>();
}

void Configuration::initializeAtStartup(const IPrintSettingAccessor& printSetting) {
    if (const auto creator = slotSizeSettingsCreator()) {
        setSlotSizeSettings(creator(printSetting));
    }
    setBoxNumberRange(Range::create(1, 29));
    loadFromPreferences(*this, true);
    loadFromPreferences(*this, false);
    setCanPrintAfterCompleteReception(!getSaveInJobBox());
}

void Configuration::updateOnModelRelation(const IPrintSettingAccessor& printSetting) {
    setMarginBorderlessLevels(printSetting.marginBorderlessInfos());
    setCurrentMarginBorderlessIndex(
        positionOfLevel(getMarginBorderlessLevels(), getCurrentMarginBorderlessLevel()));
}

bool Configuration::save() const {
    Preferences* store = configurationStore();
    if (store == nullptr) {
        return true;
    }
    store->setValue(KEY_PRINT_AFTER_CREATING_DATA_BY_PAGE, getIsPrintPageByPage());
    store->setValue(KEY_PRINT_COLLATE, getIsPrintUnits());
    store->setValue(KEY_MARGIN_BORDERLESS_LEVEL,
                    static_cast<int>(getCurrentMarginBorderlessLevel()));
    store->setValue(KEY_PRINT_TOP_QUALITY, getIsPrintTopQuality());
    store->setValue(KEY_PRINT_ONEWAY, getIsPrintOneWay());
    store->setValue(KEY_USE_EASY_PRINT_SETTINGS, getIsUseEasyPrintSettings());
    store->setValue(KEY_UNIT_TYPE, static_cast<int>(getCurrentUnitType()));
    store->setValue(KEY_SAVE_IN_JOB_BOX, getSaveInJobBox());
    store->setValue(KEY_BOX_NUMBER, static_cast<int>(getCurrentBoxNumber()));
    store->setValue(KEY_SAVED_DATA_NAME, getSavedDataName());
    store->setValue(KEY_PRINT_AFTER_COMPLETE_RECEPTION, getPrintAfterCompleteReception());
    const auto settings = getSlotSizeSettings();
    if (!settings) {
        return true;
    }
    store->setValue(KEY_SLOT_SIZE_SETTING_USE_LAST_SLOT_SIZE,
                    settings->getDefaultSlotSizeType() == DefaultSlotSizeLast);
    const SlotSizeItemType itemType = settings->getSlotSizeItemType();
    store->setValue(KEY_SLOT_SIZE_SETTING_TYPE, static_cast<int>(itemType));
    store->setValue(KEY_SLOT_SIZE_SETTING_INSCRIBE, settings->isInscribed());
    if (itemType == 0) {
        std::string id;
        std::string name;
        bool isCustom = false;
        Size100mm size;
        settings->getPaperSizeData(&id, &name, &isCustom, &size);
        store->setValue(KEY_SLOT_SIZE_SETTING_PAPER_SIZE_ID, id);
        store->setValue(KEY_SLOT_SIZE_SETTING_PAPER_NAME, name);
        store->setValue(KEY_SLOT_SIZE_SETTING_IS_CUSTOM, isCustom);
        store->setValue(KEY_SLOT_SIZE_SETTING_PAPER_WIDTH, lengthValue(size.getWidth()));
        store->setValue(KEY_SLOT_SIZE_SETTING_PAPER_HEIGHT, lengthValue(size.getHeight()));
    }
    store->setValue(KEY_SLOT_ARRANGEMENT_MARGIN, lengthValue(settings->getSlotMargin().getLeft()));
    return true;
}

void Configuration::resetLayoutSettingsInfoToDefault() {
    const Preferences* store = configurationStore();
    if (store != nullptr && slotSizeSettings_) {
        loadPaperSizeSettings(*slotSizeSettings_, *store, true);
    }
}

void Configuration::onCurrentMarginBorderlessIndexChanged() {
    const auto levels = getMarginBorderlessLevels();
    const int32_t index = getCurrentMarginBorderlessIndex();
    if (index >= 0 && static_cast<size_t>(index) < levels.size() && levels[index]) {
        setCurrentMarginBorderlessLevel(levels[index]->getId());
    }
}

void Configuration::onCurrentMarginBorderlessLevelChanged() {
    const int32_t index =
        positionOfLevel(getMarginBorderlessLevels(), getCurrentMarginBorderlessLevel());
    if (index >= 0) {
        setCurrentMarginBorderlessIndex(index);
    }
}

void Configuration::onSaveInJobBoxChanged() {
    if (getSaveInJobBox()) {
        setPrintAfterCompleteReception(false);
    }
    setCanPrintAfterCompleteReception(!getSaveInJobBox());
}

void Configuration::onToDefault() {
    loadFromPreferences(*this, true);
}

} // namespace qmk::model
