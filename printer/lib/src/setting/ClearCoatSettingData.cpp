// The clear coat setting.
#include "dp/setting/ClearCoatSettingData.h"

#include "dp/ResourceManager.h"
#include "dp/discovery/HMIInfo.h"
#include "dp/setting/ColorSettingData.h"
#include "dp/setting/PrintQualitySettingData.h"
#include "dp/setting/RegisteredPrinterData.h"

namespace dp::print {

// Offers the clear coat choices that fit the current media, colour mode, borderless, purpose and
// quality settings, each with a localized name from this table of resource keys. initialize checks
// that the printer has clear coat at all, fetches the set through getClearCoatSet and makes the
// first listed value the default. updateByPriority does the same after another setting has
// changed, then tries to restore the value held before. The five settings passed in must already
// be up to date, since their status and current values drive the lookup.
const std::vector<std::pair<ClearCoat, std::string>> convertTable_ClearCoat{
    {ClearCoat::Auto, "IDS_VURIRA_ZOVOV_LIBRARY_CLEARCOATING_AUTO"},
    {ClearCoat::All, "IDS_VURIRA_ZOVOV_LIBRARY__CLEARCOATING_ALL"},
    {ClearCoat::Off, "IDS_VURIRA_ZOVOV_LIBRARY__CLEARCOATING_NOT"},
    {ClearCoat::ExceptionWhite, "IDS_VURIRA_ZOVOV_LIBRARY_CLEARCOATING_EXCEPTION_WHITE"},
};

// Starts as Unavailable with no values, so the object can be read before the first initialize.
ClearCoatSettingData::ClearCoatSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void ClearCoatSettingData::clear(PrintSettingStatus status) {
    constexpr auto none = static_cast<ClearCoat>(-1);
    updateValues(status, none, {}, none, {});
}

// Goes in two steps, from the value to a resource key and from the key to its text. A new
// ClearCoat value needs its own row in the table to get a name.
std::string ClearCoatSettingData::localizeClearCoat(ClearCoat clearCoat) {
    std::string key;
    mapping(clearCoat, convertTable_ClearCoat, key);
    return ResourceManager::getString(key);
}

// Returns false and leaves *set untouched when any of the five settings is not Available or no
// quality entry matches. set must not be null, because it is written without a test.
bool ClearCoatSettingData::getClearCoatSet(const MediaSettingData& media,
                                           const ColorModeSettingData& colorMode,
                                           const BorderlessPrintSettingData& borderless,
                                           const PrintPurposeSettingData& purpose,
                                           const PrintQualitySettingData& quality,
                                           discovery::ClearCoatSet* set) const {
    discovery::PrintQualityInfo entry;
    if (!findQualityEntry(*printerSpec_, media, colorMode, borderless, purpose, quality, &entry)) {
        return false;
    }
    *set = entry.clearCoatSet;
    return true;
}

void ClearCoatSettingData::initialize(const MediaSettingData& media,
                                      const ColorModeSettingData& colorMode,
                                      const BorderlessPrintSettingData& borderless,
                                      const PrintPurposeSettingData& purpose,
                                      const PrintQualitySettingData& quality,
                                      const ClearCoatSettingData* previous) {
    // Unsupported means the printer has no clear coat whatever the other settings are.
    // Unavailable, below, means only that this combination offers none.
    if (!printerSpec_->printCapabilityInfo().hasClearcoat) {
        clear(PrintSettingStatus::Unsupported);
        return;
    }
    discovery::ClearCoatSet set;
    // The order matters: types is read only after the lookup has filled the set. The empty test
    // also protects the front() calls further down.
    if (!getClearCoatSet(media, colorMode, borderless, purpose, quality, &set) ||
        set.types.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const std::vector<ClearCoat>& values = set.types;
    Names names;
    for (const ClearCoat value : values) {
        names.emplace(value, localizeClearCoat(value));
    }
    // The first listed value serves as default. With values Auto and Off and an inheritable
    // previous value of Off, the current value becomes Off while the default stays Auto.
    ClearCoat current = values.front();
    if (previous != nullptr && isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                               previous->currentValue(), values)) {
        current = previous->currentValue();
    }
    updateValues(PrintSettingStatus::Available, current, values, values.front(), names);
}

void ClearCoatSettingData::updateByPriority(const MediaSettingData& media,
                                            const ColorModeSettingData& colorMode,
                                            const BorderlessPrintSettingData& borderless,
                                            const PrintPurposeSettingData& purpose,
                                            const PrintQualitySettingData& quality) {
    // Saved first because initialize replaces them. It gets a null previous, so the current value
    // is the default until the check below.
    const PrintSettingStatus oldStatus = status_;
    const ClearCoat oldValue = currentValue_;
    initialize(media, colorMode, borderless, purpose, quality, nullptr);
    // Compares the old state with the new status and list, so a value is restored only if
    // isEnableInherit accepts it for the new combination.
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        currentValue_ = oldValue;
    }
}

DP_SETTING_DEFINE_COPIES(ClearCoatSettingData)

} // namespace dp::print
