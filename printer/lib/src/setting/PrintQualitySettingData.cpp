// The print purpose and print quality settings.
#include "dp/setting/PrintQualitySettingData.h"

#include "dp/ResourceManager.h"
#include "dp/setting/RegisteredPrinterData.h"

#include <algorithm>
#include <unordered_map>

namespace dp::print {

namespace {

constexpr auto NO_PURPOSE = static_cast<PrintPurpose>(-1);
constexpr auto NO_QUALITY = static_cast<PrintQuality>(-1);

const char* const BEAUTIFUL = "IDS_VURIRAZOVOVLIBRARY_PRINTQUALITYTHREE_BEAUTIFUL";
const char* const HIGHEST = "IDS_VURIRAZOVOVLIBRARY_PRINTQUALITYTHREE_HIGHEST";
const char* const NORMAL = "IDS_VURIRAZOVOVLIBRARY_PRINTQUALITYTHREE_NORMAL";
const char* const FAST = "IDS_VURIRAZOVOVLIBRARY_PRINTQUALITYTHREE_FAST";

} // namespace

const PrintQualityThreeTable convertTable_seven_PrintQualityThree{
    {PrintQualityThree::Fine, BEAUTIFUL},
    {PrintQualityThree::Normal, NORMAL},
    {PrintQualityThree::Draft, FAST}};
const PrintQualityThreeTable convertTable_eight_PrintQualityThree{
    {PrintQualityThree::Fine, BEAUTIFUL},
    {PrintQualityThree::Normal, NORMAL},
    {PrintQualityThree::Draft, FAST}};
const PrintQualityThreeTable convertTable_ten_PrintQualityThree{{PrintQualityThree::Fine, HIGHEST},
                                                                {PrintQualityThree::Normal, NORMAL},
                                                                {PrintQualityThree::Draft, FAST}};
const PrintQualityThreeTable convertTable_eleven_PrintQualityThree{
    {PrintQualityThree::Fine, HIGHEST},
    {PrintQualityThree::Normal, BEAUTIFUL},
    {PrintQualityThree::Draft, NORMAL}};
const PrintQualityThreeTable convertTable_twelve_PrintQualityThree{
    {PrintQualityThree::Fine, HIGHEST},
    {PrintQualityThree::Normal, BEAUTIFUL},
    {PrintQualityThree::Draft, NORMAL}};

PrintPurposeSettingData::PrintPurposeSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void PrintPurposeSettingData::clear(PrintSettingStatus status) {
    updateValues(status, NO_PURPOSE, {}, NO_PURPOSE, {});
}

std::string PrintPurposeSettingData::convertValueToName(PrintPurpose purpose) {
    static const std::unordered_map<PrintPurpose, std::string> keys{
        {PrintPurpose::Photo, "IDS_MAIN_PRINTSETTINGS_POSTER_PHOTO"},
        {PrintPurpose::Fluorescence, "IDS_MAIN_PRINTSETTINGS_POSTER_PHOTO_FLUORESCENT"},
    };
    const auto it = keys.find(purpose);
    return it == keys.end() ? std::string() : ResourceManager::getString(it->second);
}

void PrintPurposeSettingData::initialize(const std::string& mediaId, PrintColorMode colorMode,
                                         BorderlessPrint borderless,
                                         const PrintPurposeSettingData* previous) {
    const std::shared_ptr<discovery::HMIInfo> hmi = printerSpec_->hmiInfo(mediaId);
    discovery::BorderlessPrintInfo entry;
    if (!hmi || !hmi->findBorderlessPrintInfo(colorMode, borderless, &entry)) {
        return;
    }
    std::vector<PrintPurpose> values;
    for (const PrintPurpose purpose : entry.printPurposeSet.types) {
        if (purpose == PrintPurpose::Fluorescence || purpose == PrintPurpose::Photo) {
            values.push_back(purpose);
        }
    }
    if (values.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const bool hasPhoto = membership::contains(values, PrintPurpose::Photo);
    // Without photo the purpose starts at its default, the first one kept.
    const PrintPurpose defaultValue = hasPhoto ? PrintPurpose::Photo : values.front();
    PrintPurpose current = defaultValue;
    if (previous != nullptr && membership::contains(values, previous->currentValue())) {
        current = previous->currentValue();
    }
    Names names;
    for (const PrintPurpose purpose : values) {
        names.emplace(purpose, convertValueToName(purpose));
    }
    updateValues(PrintSettingStatus::Available, current, values, defaultValue, names);
}

void PrintPurposeSettingData::updateByPriority(const std::string& mediaId, PrintColorMode colorMode,
                                               BorderlessPrint borderless) {
    const PrintSettingStatus oldStatus = status_;
    const PrintPurpose oldValue = currentValue_;
    initialize(mediaId, colorMode, borderless, nullptr);
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        currentValue_ = oldValue;
    }
}

PrintQualitySettingData::PrintQualitySettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void PrintQualitySettingData::clear(PrintSettingStatus status) {
    updateValues(status, NO_QUALITY, {}, NO_QUALITY, {});
}

std::string PrintQualitySettingData::localizeThreeType(PrintQualityThree threeType) const {
    const std::size_t tanks = printerSpec_->printStatusInfo().markerInfos.size();
    const PrintQualityThreeTable* table = &convertTable_twelve_PrintQualityThree;
    switch (tanks) {
    case 7:
        table = &convertTable_seven_PrintQualityThree;
        break;
    case 8:
        table = &convertTable_eight_PrintQualityThree;
        break;
    case 10:
        table = &convertTable_ten_PrintQualityThree;
        break;
    case 11:
        table = &convertTable_eleven_PrintQualityThree;
        break;
    default:
        break;
    }
    std::string key;
    mapping(threeType, *table, key);
    return ResourceManager::getString(key);
}

void PrintQualitySettingData::initialize(const std::string& mediaId, PrintColorMode colorMode,
                                         BorderlessPrint borderless, PrintPurpose purpose,
                                         const PrintQualitySettingData* previous) {
    const std::shared_ptr<discovery::HMIInfo> hmi = printerSpec_->hmiInfo(mediaId);
    discovery::PrintPurposeInfo entry;
    if (!hmi || !hmi->findPrintPurposeInfo(colorMode, borderless, purpose, &entry)) {
        return;
    }
    const std::vector<PrintQuality>& values = entry.printQualitySet.types;
    if (values.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const PrintQuality defaultValue = entry.printQualitySet.defaultType;
    Names names;
    for (const discovery::PrintQualityInfo& quality : entry.printQualitySet.infos) {
        names.emplace(quality.type, localizeThreeType(quality.threeType));
    }
    PrintQuality current = defaultValue;
    if (previous != nullptr) {
        if (isEnableInherit(previous->status(), PrintSettingStatus::Available,
                            previous->currentValue_, values)) {
            current = previous->currentValue_;
        }
        useFinestQuality = previous->useFinestQuality;
    }
    updateValues(PrintSettingStatus::Available, current, values, defaultValue, names);
}

void PrintQualitySettingData::updateByPriority(const std::string& mediaId, PrintColorMode colorMode,
                                               BorderlessPrint borderless, PrintPurpose purpose) {
    const PrintSettingStatus oldStatus = status_;
    const PrintQuality oldValue = currentValue_;
    initialize(mediaId, colorMode, borderless, purpose, nullptr);
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        currentValue_ = oldValue;
    }
}

PrintQuality PrintQualitySettingData::currentValue() const {
    if (!useFinestQuality) {
        return currentValue_;
    }
    if (values_.empty()) {
        return NO_QUALITY;
    }
    return *std::min_element(values_.begin(), values_.end());
}

DP_SETTING_DEFINE_COPIES(PrintPurposeSettingData)

DP_SETTING_DEFINE_COPIES(PrintQualitySettingData)

} // namespace dp::print
