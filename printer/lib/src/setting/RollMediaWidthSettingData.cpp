// The roll width setting, its display names and the custom width text.
#include "dp/setting/RollMediaWidthSettingData.h"

#include "dp/ResourceManager.h"
#include "dp/setting/InputBinSettingData.h"
#include "dp/setting/RegisteredPrinterData.h"
#include "dp/setting/RollMediaWidthSizeSettingData.h"
#include "dp/setting/RollWidthMap.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <cstdlib>
#include <unordered_map>

namespace dp::print {

namespace {

constexpr auto NO_ROLL_WIDTH = static_cast<RollMediaWidth>(-1);

// The locale the user's numbers are written in, as ICU names it: the first
// set of LC_ALL, LC_NUMERIC and LANG, without its character set and
// modifier ("de_DE.UTF-8" is "de_DE"); the C locale writes like en_US_POSIX.
icu::Locale numericLocale() {
    std::string name;
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') {
            name = value;
            break;
        }
    }
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return icu::Locale("en_US_POSIX");
    }
    return icu::Locale(name.c_str());
}

} // namespace

std::string RollMediaWidthSettingData::getRollPaperWidthString(RollMediaWidth width) {
    static const std::unordered_map<RollMediaWidth, std::string> LOCALIZE_IDS{
        {RollMediaWidth::Roll8in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_8IN"},
        {RollMediaWidth::Roll10in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_10IN"},
        {RollMediaWidth::Roll14in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_14IN"},
        {RollMediaWidth::Roll16in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_16IN"},
        {RollMediaWidth::Roll17in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_17IN"},
        {RollMediaWidth::Roll24in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_24IN"},
        {RollMediaWidth::Roll30in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_30IN"},
        {RollMediaWidth::Roll36in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_36IN"},
        {RollMediaWidth::Roll42in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_42IN"},
        {RollMediaWidth::Roll44in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_44IN"},
        {RollMediaWidth::Roll50in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_50IN"},
        {RollMediaWidth::Roll54in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_54IN"},
        {RollMediaWidth::Roll60in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_60IN"},
        {RollMediaWidth::RollIsoA0A1, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_JIS_A0A1"},
        {RollMediaWidth::RollIsoA1A2, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_JIS_A1A2"},
        {RollMediaWidth::RollIsoA2A3, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_JIS_A2A3"},
        {RollMediaWidth::RollIsoA3A4, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH"},
        {RollMediaWidth::RollJisB0B1, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_JIS_B0B1"},
        {RollMediaWidth::RollJisB1B2, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_JIS_B1B2"},
        {RollMediaWidth::RollJisB2B3, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_JIS_B2B3"},
        {RollMediaWidth::RollJisB4, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_JIS_B4"},
        {RollMediaWidth::Roll300mm, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_300MM"},
        {RollMediaWidth::RollIsoA3Plus, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_ISO_A3_PLUS"},
        {RollMediaWidth::Roll6in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_6IN"},
        {RollMediaWidth::Roll12in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_12IN"},
        {RollMediaWidth::Roll18in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_18IN"},
        {RollMediaWidth::Roll20in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_20IN"},
        {RollMediaWidth::Roll22in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_22IN"},
        {RollMediaWidth::Roll500mm, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_500MM"},
        {RollMediaWidth::Roll600mm, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_600MM"},
        {RollMediaWidth::Roll800mm, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_800MM"},
        {RollMediaWidth::Roll1000mm, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_1000MM"},
        {RollMediaWidth::Roll15in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_15IN"},
        {RollMediaWidth::Roll34in, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_34IN"},
        {RollMediaWidth::RollJisB3B4, "IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_JIS_B3B4"},
    };
    const auto found = LOCALIZE_IDS.find(width);
    if (found == LOCALIZE_IDS.end()) {
        return {};
    }
    return ResourceManager::getString(found->second);
}

std::string RollMediaWidthSettingData::getCustomRollPaperWidthString(unsigned int width) {
    const std::string separator = getFloatingPointString();
    const std::string digits = std::to_string(width);
    std::string text;
    if (digits.size() == 1) {
        text = "0" + separator + "0" + digits;
    } else if (digits.size() == 2) {
        text = "0" + separator + digits;
    } else {
        text = digits.substr(0, digits.size() - 2) + separator + digits.substr(digits.size() - 2);
    }
    // One decimal, truncated.
    text.pop_back();
    return ResourceManager::getString("IDS_VURIRAZOVOVLIBRARY_ROLLPAPERWIDTH_CUSTOM", {text});
}

std::string RollMediaWidthSettingData::getFloatingPointString() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(numericLocale(), status);
    if (U_FAILURE(status)) {
        return PERIOD_STR;
    }
    const icu::UnicodeString separator =
        symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
    return separator == icu::UnicodeString(u".") ? PERIOD_STR : COMMA_STR;
}

RollMediaWidthSettingData::RollMediaWidthSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void RollMediaWidthSettingData::clear(PrintSettingStatus status) {
    updateValues(status, NO_ROLL_WIDTH, {}, NO_ROLL_WIDTH, {});
}

void RollMediaWidthSettingData::initialize(const InputBinSettingData& inputBin,
                                           const RollMediaWidthSettingData* previous,
                                           const RollMediaWidthSizeSettingData* previousSize) {
    const bool isRoll = inputBin.currentIsRollType();
    const std::string inputBinId = inputBin.currentValue();
    const ListOptional<RollMediaWidth>& listed =
        printerSpec_->printCapabilityInfo().mediaCapability.rollMediaWidths;
    if (!listed.exists) {
        clear(PrintSettingStatus::Unsupported);
        return;
    }
    std::vector<RollMediaWidth> values = isRoll ? listed.values : std::vector<RollMediaWidth>();
    if (values.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const RollMediaWidth defaultValue = values.front();
    Names names;
    for (const RollMediaWidth width : values) {
        names[width] = getRollPaperWidthString(width);
    }
    const bool customAdded = printerSpec_->hasCustomRollPaperAtInputBin(inputBinId);
    if (customAdded) {
        values.push_back(RollMediaWidth::Custom);
        names[RollMediaWidth::Custom] = getCustomRollPaperWidthString(
            printerSpec_->customRollPaperWidthSizeAtInputBin(inputBinId));
    }
    RollMediaWidth current = defaultValue;
    if (previous != nullptr && isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                               previous->currentValue(), values)) {
        current = previous->currentValue();
        if (current == RollMediaWidth::Custom &&
            !isEnableInheritCutomRollPaperWidth(
                inputBinId, customAdded && previousSize != nullptr,
                previousSize != nullptr ? previousSize->customRollPaperWidthSize() : 0)) {
            current = defaultValue;
        }
    }
    updateValues(PrintSettingStatus::Available, current, values, defaultValue, names);
}

void RollMediaWidthSettingData::updateByPriority(const InputBinSettingData& inputBin,
                                                 const RollMediaWidthSizeSettingData& size) {
    const PrintSettingStatus oldStatus = status_;
    const RollMediaWidth oldValue = currentValue_;
    const unsigned int oldCustomWidth = size.customRollPaperWidthSize();
    initialize(inputBin, nullptr, nullptr);
    if (!isEnableInherit(oldStatus, status_, oldValue, values_)) {
        return;
    }
    currentValue_ = oldValue;
    if (oldValue == RollMediaWidth::Custom && printerSpec_->customRollPaperWidthSizeAtInputBin(
                                                  inputBin.currentValue()) != oldCustomWidth) {
        currentValue_ = defaultValue_;
    }
}

bool RollMediaWidthSettingData::hasCustomRollPaper() const {
    return membership::contains(values_, RollMediaWidth::Custom);
}

bool RollMediaWidthSettingData::isEnableInheritCutomRollPaperWidth(const std::string& inputBinId,
                                                                   bool flag,
                                                                   unsigned int width) const {
    return flag && printerSpec_->customRollPaperWidthSizeAtInputBin(inputBinId) == width;
}

DP_SETTING_DEFINE_COPIES(RollMediaWidthSettingData)

} // namespace dp::print
