// The paper size setting and the landscape variants of paper sizes.
#include "dp/setting/PaperSizeSettingData.h"

#include "dp/ResourceManager.h"
#include "dp/setting/PrintSettingUtility.h"
#include "dp/setting/RegisteredPrinterData.h"

#include <algorithm>

namespace dp::print {

namespace {

constexpr const char* LANDSCAPE_KEY = "IDS_VURIRAZOVOVLIBRARY_PAPERORIENTATION_LANDSCAPE";
constexpr const char* RESTRICTED_MEDIA_ID =
    "custom-media-type-tenzo-00000000-0000-0000-0000-000000002015";

} // namespace

std::string PaperSizeLandscapeInfoCreator::getPaperSizeLandscapeID(
    const std::string& paperSizeId, const std::shared_ptr<PrinterSpec>& printerSpec) {
    if (!printerSpec->hasRollInputBinType()) {
        return {};
    }
    geometry::Range<unsigned int> width;
    geometry::Range<unsigned int> height;
    printerSpec->getCustomSizeRangeCapability(width, height);
    bool found = false;
    const geometry::Size<unsigned int> portrait =
        printerSpec->getPaperSizeSize(paperSizeId, &found);
    if (!found || !height.contains(portrait.width()) || !width.contains(portrait.height())) {
        return {};
    }
    return paperSizeId + PAPER_LANDSCAPE;
}

bool PaperSizeLandscapeInfoCreator::getLandscapePaperSizeSize(
    const std::string& paperSizeId, const std::shared_ptr<PrinterSpec>& printerSpec,
    std::string& landscapeId, geometry::Size<unsigned int>& size) {
    const std::string id = getPaperSizeLandscapeID(paperSizeId, printerSpec);
    if (id.empty()) {
        return false;
    }
    bool found = false;
    const geometry::Size<unsigned int> portrait =
        printerSpec->getPaperSizeSize(paperSizeId, &found);
    if (!found) {
        return false;
    }
    landscapeId = id;
    size = geometry::Size<unsigned int>(portrait.height(), portrait.width());
    return true;
}

PaperSizeSettingData::PaperSizeSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {}

void PaperSizeSettingData::clear(PrintSettingStatus status) {
    updateValues(status, std::string(), {}, std::string(), {});
}

namespace {

// The localised names' keys of the paper sizes, for a printer with a roll
// bin or without one; made once each.
std::unordered_map<std::string, std::string> makeLocalizePaperSizeMap(bool roll) {
    std::unordered_map<std::string, std::string> table{
        {"asme_f_28x40in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ANCI_F"},
        {"custom_tenzo_12x16in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_12X16"},
        {"custom_tenzo_13x22in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_13X22"},
        {"custom_tenzo_16x20in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_US_PHOTO"},
        {"custom_tenzo_17x24in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_A2_PLUS"},
        {"custom_tenzo_18x22in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_18X22"},
        {"custom_tenzo_203x254mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_8X10"},
        {"custom_tenzo_20x24in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_20X24"},
        {"custom_tenzo_20x30in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_POSTER_20X30"},
        {"custom_tenzo_254x304mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_10X12"},
        {"custom_tenzo_26x38in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ARCH_E2"},
        {"custom_tenzo_27x39in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ARCH_E3"},
        {"custom_tenzo_300x900mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_POSTER_300X900"},
        {"custom_tenzo_30x40in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_POSTER_30X40"},
        {"custom_tenzo_329x483mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_A3_PLUS"},
        {"custom_tenzo_355x431mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_14X17"},
        {"custom_tenzo_42x60in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_POSTER_42X60"},
        {"custom_tenzo_44x62in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_POSTER_44X62"},
        {"custom_tenzo_50x70in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_POSTER_50X70"},
        {"custom_tenzo_54x76in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_POSTER_54X76"},
        {"custom_tenzo_60x84in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_POSTER_60X84"},
        {"iso_a0_841x1189mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_A0"},
        {"iso_a1_594x841mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_A1"},
        {"iso_a2_420x594mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_A2"},
        {"iso_a3_297x420mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_A3"},
        {"iso_a4_210x297mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_A4"},
        {"iso_b0_1000x1414mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_B0"},
        {"iso_b1_707x1000mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_B1"},
        {"iso_b2_500x707mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_B2"},
        {"iso_b3_353x500mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_B3"},
        {"iso_b4_250x353mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_B4"},
        {"iso_c0_917x1297mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_DIN_C0"},
        {"iso_c1_648x917mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_DIN_C1"},
        {"iso_c2_458x648mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_DIN_C2"},
        {"iso_c3_324x458mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_DIN_C3"},
        {"iso_c4_229x324mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_DIN_C4"},
        {"jis_b0_1030x1456mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_JIS_B0"},
        {"jis_b1_728x1030mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_JIS_B1"},
        {"jis_b2_515x728mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_JIS_B2"},
        {"jis_b3_364x515mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_JIS_B3"},
        {"jis_b4_257x364mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_JIS_B4"},
        {"na_10x15_10x15in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_10X15"},
        {"na_arch-a_9x12in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ARCH_A"},
        {"na_arch-b_12x18in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ARCH_B"},
        {"na_arch-c_18x24in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ARCH_C"},
        {"na_arch-d_24x36in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ARCH_D"},
        {"na_arch-e_36x48in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ARCH_E"},
        {"na_c_17x22in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ANCI_C"},
        {"na_d_22x34in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ANCI_D"},
        {"na_e_34x44in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ANCI_E"},
        {"na_super-b_13x19in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_SUPER_B"},
        {"na_wide-format_30x42in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ARCH_E1"},
        {"UserDefinitionSize", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_USER"},
        {"na_index-4x6_4x6in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_4X6"},
        {"na_5x7_5x7in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_5X7"},
        {"iso_a5_148x210mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ISO_A5"},
        {"jis_b5_182x257mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_JIS_B5"},
        {"jpn_hagaki_100x148mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_POSTCARD"},
        {"custom_tenzo_89x127mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_L"},
        {"custom_tenzo_127x178mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_2L"},
        {"custom_tenzo_200x148mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_DOUBLE_POSTCARD"},
        {"custom_tenzo_8.5x11in_blank25mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_LETTER_MARGIN_25"},
        {"custom_tenzo_210x297mm_blank25mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_A4_MARGIN_25"},
        {"custom_tenzo_297x420mm_blank25mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_A3_MARGIN_25"},
        {"custom_tenzo_329x483mm_blank25mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_A3_PLUS_MARGIN_25"},
        {"custom_tenzo_420x594mm_blank25mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_A2_MARGIN_25"},
        {"custom_tenzo_17x22in_blank25mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_ANCI_C_MARGIN_25"},
        {"custom_tenzo_11x17in_blank25mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_LEDGER_MARGIN_25"},
        {"custom_tenzo_210x594mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_210X594"},
        {"custom_tenzo_7x10in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_7X10"},
        {"custom_tenzo_127x127mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_127X127"},
        {"custom_tenzo_12x12in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_12X12"},
        {"custom_tenzo_210x594mm_blank25mm", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_210X594_MARGIN_25"},
    };
    table.max_load_factor(1.0F);
    if (roll) {
        table.emplace("na_ledger_11x17in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_LEDGER");
        table.emplace("na_legal_8.5x14in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_LEGAL");
        table.emplace("na_letter_8.5x11in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_LETTER");
    } else {
        table.emplace("na_ledger_11x17in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_PRO_LEDGER");
        table.emplace("na_legal_8.5x14in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_PRO_LEGAL");
        table.emplace("na_letter_8.5x11in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_PRO_LETTER");
        table.emplace("custom_tenzo_9x13in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_9X13");
        table.emplace("na_edp_11x14in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_11X14");
        table.emplace("custom_tenzo_17x25in", "IDS_VURIRAZOVOVLIBRARY_PAPERSIZE_17X25");
    }
    return table;
}

const std::unordered_map<std::string, std::string>& localizePaperSizeMap(bool roll) {
    if (roll) {
        static const auto withRoll = makeLocalizePaperSizeMap(true);
        return withRoll;
    }
    static const auto withoutRoll = makeLocalizePaperSizeMap(false);
    return withoutRoll;
}

} // namespace

std::unordered_map<std::string, std::string> PaperSizeSettingData::getLocalizePaperSizeMap() const {
    return localizePaperSizeMap(printerSpec_->hasRollInputBinType());
}

bool PaperSizeSettingData::excludeUnsupportedPaperSizes(const std::string& mediaId,
                                                        std::vector<std::string>& sizes) const {
    const std::shared_ptr<discovery::HMIInfo> hmi = printerSpec_->hmiInfo(mediaId);
    if (!hmi) {
        return false;
    }
    const std::vector<std::string>& unsupported = hmi->unsupportedPaperSizes;
    std::erase_if(sizes, [&](const std::string& id) {
        return std::find(unsupported.begin(), unsupported.end(), id) != unsupported.end();
    });
    if (sizes.empty()) {
        return true;
    }
    if (mediaId == RESTRICTED_MEDIA_ID) {
        std::erase_if(sizes, [](const std::string& id) {
            return id == "jpn_hagaki_100x148mm" || id == "custom_tenzo_200x148mm" ||
                   id == PrintSettingUtility::customSizeID();
        });
    }
    if (!sizes.empty()) {
        const std::vector<std::string>& bins = hmi->inputBinSet.inputBinIds;
        sizes = bins.empty()
                    ? std::vector<std::string>()
                    : printerSpec_->printCapabilityInfo().filterToAvailablePaperSizes(sizes, bins);
    }
    return true;
}

std::vector<std::string> PaperSizeSettingData::papersizeValues(const std::string& mediaId) const {
    std::vector<std::string> sizes = printerSpec_->printCapabilityInfo().mediaCapability.paperSizes;
    if (sizes.empty() || !excludeUnsupportedPaperSizes(mediaId, sizes)) {
        return {};
    }
    std::vector<std::string> result;
    for (const std::string& id : sizes) {
        result.push_back(id);
        if (PrintSettingUtility::IsCustomPaper(id)) {
            continue;
        }
        if (std::string landscape =
                PaperSizeLandscapeInfoCreator::getPaperSizeLandscapeID(id, printerSpec_);
            !landscape.empty()) {
            result.push_back(std::move(landscape));
        }
    }
    return result;
}

void PaperSizeSettingData::initialize(const std::string& mediaId,
                                      const PaperSizeSettingData* previous) {
    const std::vector<std::string> candidates = papersizeValues(mediaId);
    if (candidates.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const auto& table = localizePaperSizeMap(printerSpec_->hasRollInputBinType());
    std::vector<std::string> values;
    Names names;
    for (const std::string& candidate : candidates) {
        std::string key = candidate;
        const std::size_t marker = candidate.find(PAPER_LANDSCAPE);
        const bool landscape = marker != std::string::npos;
        if (landscape) {
            key.erase(marker, 2);
        }
        const auto row = table.find(key);
        if (row == table.end()) {
            continue;
        }
        values.push_back(candidate);
        std::string name = ResourceManager::getString(row->second);
        if (landscape) {
            // Appended piece by piece: gcc 12 at -O3 warns falsely of an
            // overlapping copy in " " + text (-Wrestrict).
            name += ' ';
            name += ResourceManager::getString(LANDSCAPE_KEY);
        }
        names[candidate] = std::move(name);
    }
    if (values.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    static const std::string defalutPaperSize = "iso_a4_210x297mm";
    const std::string defaultValue =
        std::find(values.begin(), values.end(), defalutPaperSize) != values.end() ? defalutPaperSize
                                                                                  : values.front();
    std::string current = defaultValue;
    if (previous != nullptr && isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                               previous->currentValue(), values)) {
        current = previous->currentValue();
    }
    updateValues(PrintSettingStatus::Available, current, values, defaultValue, names);
}

void PaperSizeSettingData::updateByPriority(const std::string& mediaId) {
    const PrintSettingStatus oldStatus = status_;
    const std::string oldValue = currentValue_;
    initialize(mediaId, nullptr);
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        currentValue_ = oldValue;
    }
}

bool PaperSizeSettingData::currentIsCustom() const {
    return PrintSettingUtility::IsCustomPaper(currentValue());
}

bool PaperSizeSettingData::hasCustom() const {
    return membership::contains(values_, PrintSettingUtility::customSizeID());
}

DP_SETTING_DEFINE_COPIES(PaperSizeSettingData)

} // namespace dp::print
