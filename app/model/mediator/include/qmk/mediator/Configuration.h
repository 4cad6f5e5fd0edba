// The print-related choices of the configuration page of the preferences:
// page by page, collating, the borderless margin level, top quality, the
// length unit, the printer's job box, printing after the whole job arrived,
// one-way printing and the easy print settings, with the default slot size
// settings new image slots are laid out by. Every stored value is a key of
// the standard preference store: read at start-up, written back by save.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/common/UnitType.h"
#include "qmk/mediator/MediatorPropertyIds.h"
#include "qmk/printsettings/PrintSettingDefinitions.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class IPrintSettingAccessor;
class ISlotSizeSettingsAccessor;
class MarginBorderlessInfo;
class Range;

using MarginBorderlessInfos = std::vector<std::shared_ptr<MarginBorderlessInfo>>;

class ConfigurationBase : public Observable {
    QMK_MODEL_BASE(ConfigurationBase)
    QMK_PROPERTY(bool, IsPrintPageByPage, Configuration_IsPrintPageByPage, false)
    QMK_PROPERTY(bool, IsPrintUnits, Configuration_IsPrintUnits, false)
    QMK_PROPERTY(MarginBorderlessInfos, MarginBorderlessLevels,
                 Configuration_MarginBorderlessLevels)
    QMK_PROPERTY(int32_t, CurrentMarginBorderlessIndex, Configuration_CurrentMarginBorderlessIndex,
                 0)
    QMK_PROPERTY(MarginBorderlessLevel, CurrentMarginBorderlessLevel,
                 Configuration_CurrentMarginBorderlessLevel, MarginBorderlessLevel::Level0)
    QMK_PROPERTY(bool, IsPrintTopQuality, Configuration_IsPrintTopQuality, false)
    QMK_PROPERTY(UnitType, CurrentUnitType, Configuration_CurrentUnitType, UnitType{0})
    QMK_PROPERTY(bool, SaveInJobBox, Configuration_SaveInJobBox, false)
    QMK_PROPERTY(std::shared_ptr<Range>, BoxNumberRange, Configuration_BoxNumberRange)
    QMK_PROPERTY(int32_t, CurrentBoxNumber, Configuration_CurrentBoxNumber, 0)
    QMK_PROPERTY(std::string, SavedDataName, Configuration_SavedDataName)
    QMK_PROPERTY(bool, PrintAfterCompleteReception, Configuration_PrintAfterCompleteReception,
                 false)
    QMK_PROPERTY(bool, CanPrintAfterCompleteReception, Configuration_CanPrintAfterCompleteReception,
                 false)
    QMK_PROPERTY(bool, IsPrintOneWay, Configuration_IsPrintOneWay, false)
    QMK_PROPERTY(bool, IsUseEasyPrintSettings, Configuration_IsUseEasyPrintSettings, false)

public:
    void toDefault() { onToDefault(); }

protected:
    virtual void onToDefault() {}
};

class Configuration : public ConfigurationBase {
public:
    // Makes the slot size settings over the current print setting. Their
    // class sits above this library: the core installs the function once,
    // before the first start-up. The object answers all three slot size
    // interfaces.
    using SlotSizeSettingsCreator =
        std::shared_ptr<ISlotSizeSettingsAccessor> (*)(const IPrintSettingAccessor& printSetting);
    static void setSlotSizeSettingsCreator(SlotSizeSettingsCreator creator);

    Configuration() = default;
    Configuration(const Configuration& other);
    // Through the setters (each announces only a change): new margin level
    // entries, the index (whose hook takes the level from them), the box
    // range and the slot size settings shared with the source.
    Configuration& operator=(const Configuration& other);

    // Everything false, 0 or empty, no slot size settings.
    static std::shared_ptr<Configuration> create();

    // Makes the slot size settings, the box range 1 to 29, then loads the
    // registered defaults and over them the stored values.
    void initializeAtStartup(const IPrintSettingAccessor& printSetting);
    // The margin levels the print setting offers and the position of the
    // current level among them (-1 when it is not offered).
    void updateOnModelRelation(const IPrintSettingAccessor& printSetting);
    // Writes every stored value into the standard store (not its file).
    bool save() const;
    // Only the slot size settings back to the registered defaults.
    void resetLayoutSettingsInfoToDefault();

    // Null before the start-up.
    std::shared_ptr<ISlotSizeSettingsAccessor> getSlotSizeSettings() const {
        return slotSizeSettings_;
    }
    // Stored without an announcement.
    void setSlotSizeSettings(std::shared_ptr<ISlotSizeSettingsAccessor> settings) {
        slotSizeSettings_ = std::move(settings);
    }

protected:
    void onCurrentMarginBorderlessIndexChanged() override;
    void onCurrentMarginBorderlessLevelChanged() override;
    void onSaveInJobBoxChanged() override;
    void onToDefault() override;

private:
    std::shared_ptr<ISlotSizeSettingsAccessor> slotSizeSettings_;
};

} // namespace qmk::model
