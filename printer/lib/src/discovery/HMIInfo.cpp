// The media plug-in's HMI record turned into the media table: every level's
// entries with their allowed values and defaults. Every record is read,
// never kept.
#include "dp/discovery/HMIInfo.h"

#include "discovery/RecordText.h"
#include "dp/discovery/ComLibParamConverter.h"
#include "dp/media/MediaRecords.h"

#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace dp::discovery {

namespace {

// A record's type for "all": the entry applies to every value of its level.
constexpr std::uint16_t kAllType = 0xFFFF;
// The clear-coat bit for "no clear coat".
constexpr std::uint16_t kNoClearCoat = 1;

const std::array<std::pair<std::string_view, PrintQualityThree>, 4> convertTable_PrintQualityThree{{
    {"none", PrintQualityThree::None},
    {"normal", PrintQualityThree::Normal},
    {"fine", PrintQualityThree::Fine},
    {"draft", PrintQualityThree::Draft},
}};

// Leaves the value untouched when the text has no row.
template <typename Table, typename Value>
void mapping(const Table& table, std::string_view text, Value* value) {
    for (const auto& [name, mapped] : table) {
        if (name == text) {
            *value = mapped;
            return;
        }
    }
}

// The value of a plug-in bit; -1 when the bit has none.
template <typename Enum> Enum converted(std::uint16_t bit) {
    Enum value = noValue<Enum>();
    const unsigned short in = bit;
    ComLibParamToDPParam(in, &value);
    return value;
}

// The allowed values of a level in ascending bit order.
template <typename Enum, std::size_t N>
std::vector<Enum> allowedTypes(std::uint16_t available, const std::array<std::uint16_t, N>& bits) {
    std::vector<Enum> types;
    for (const std::uint16_t bit : bits) {
        if ((available & bit) != 0) {
            types.push_back(converted<Enum>(bit));
        }
    }
    return types;
}

std::vector<std::string> stringsOf(const _tagPM_STRING_LIST& list) {
    std::vector<std::string> strings;
    char** const items = list.items;
    const std::uint32_t count = list.count;
    if (items == nullptr) {
        return strings;
    }
    strings.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        strings.push_back(textOf(items[i]));
    }
    return strings;
}

constexpr std::array<std::uint16_t, 2> kColorModeBits{1, 2};
constexpr std::array<std::uint16_t, 2> kBorderlessBits{1, 2};
constexpr std::array<std::uint16_t, 4> kPurposeBits{1, 2, 4, 8};
constexpr std::array<std::uint16_t, 5> kQualityBits{1, 2, 4, 8, 16};
constexpr std::array<std::uint16_t, 4> kClearCoatBits{2, 4, 16, 8};

} // namespace

ClearCoat ConvertClearCoat(std::uint16_t bit) {
    return converted<ClearCoat>(bit);
}

ClearCoatSet::ClearCoatSet(const _tagPRINT_QUALITY_EX* quality) {
    const std::uint16_t available = quality->availableClearCoats;
    if ((available & kNoClearCoat) != 0) {
        return;
    }
    // exception_white before off.
    for (const std::uint16_t bit : kClearCoatBits) {
        if ((available & bit) != 0) {
            types.push_back(ConvertClearCoat(bit));
        }
    }
}

PrintQualityInfo::PrintQualityInfo(const _tagPRINT_QUALITY_EX* quality)
    : type(converted<PrintQuality>(quality->printQuality))
    , clearCoatSet(quality)
    , resolutionSet(quality)
    , iccProfileName(textOf(quality->outputIccName))
    , bit(quality->bitDepth) {
    // The filter id, a NUL, then the three-position text.
    const char* const block = quality->appFilterId;
    if (block != nullptr) {
        appFilterId = block;
        mapping(convertTable_PrintQualityThree, block + std::strlen(block) + 1, &threeType);
    }
}

PrintQualitySet::PrintQualitySet(const _tagPM_PRINTQUALITY_LIST& list) {
    types = allowedTypes<PrintQuality>(list.availableQualities, kQualityBits);
    defaultType = converted<PrintQuality>(list.defaultQuality);
    const _tagPRINT_QUALITY_EX* const qualities = list.qualities;
    const std::uint32_t count = list.count;
    if (qualities != nullptr) {
        infos.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            infos.emplace_back(&qualities[i]);
        }
    }
}

PrintPurposeInfo::PrintPurposeInfo(const _tagPRINT_PURPOSE_EX& purpose)
    : type(converted<PrintPurpose>(purpose.printPurpose))
    , isAllType(purpose.printPurpose == kAllType)
    , printQualitySet(purpose.rgb)
    , operationFlag(purpose.operationFlags) {}

PrintPurposeSet::PrintPurposeSet(const _tagBORDERLESS_PRINT_EX& borderless) {
    types = allowedTypes<PrintPurpose>(borderless.availablePurposes, kPurposeBits);
    defaultType = converted<PrintPurpose>(borderless.defaultPurpose);
    appendInfos(infos, borderless.purposes, borderless.purposeCount);
}

BorderlessPrintInfo::BorderlessPrintInfo(const _tagBORDERLESS_PRINT_EX& borderless)
    : type(converted<BorderlessPrint>(borderless.borderless))
    , isAllType(borderless.borderless == kAllType)
    , printPurposeSet(borderless) {}

BorderlessPrintSet::BorderlessPrintSet(const _tagPRINT_COLOR_MODE_EX& colorMode) {
    types = allowedTypes<BorderlessPrint>(colorMode.availableBorderless, kBorderlessBits);
    defaultType = converted<BorderlessPrint>(colorMode.defaultBorderless);
    appendInfos(infos, colorMode.borderless, colorMode.borderlessCount);
}

PrintColorModeInfo::PrintColorModeInfo(const _tagPRINT_COLOR_MODE_EX& colorMode)
    : type(converted<PrintColorMode>(colorMode.colorMode))
    , isAllType(colorMode.colorMode == kAllType)
    , borderlessPrintSet(colorMode) {}

PrintColorModeSet::PrintColorModeSet(const _tagHMI_DATA_EX& hmi) {
    types = allowedTypes<PrintColorMode>(hmi.availableColorModes, kColorModeBits);
    defaultType = converted<PrintColorMode>(hmi.defaultColorMode);
    appendInfos(infos, hmi.colorModes, hmi.colorModeCount);
}

InputBinSet::InputBinSet(const _tagPM_STRING_LIST& list)
    : inputBinIds(stringsOf(list))
    , defaultInputBinId(textOf(list.defaultItem)) {}

HMIInfo::HMIInfo(const _tagHMI_DATA_EX& hmi)
    : unsupportedPaperSizes(stringsOf(hmi.unsupportedPaperSizes))
    , printColorModeSet(hmi)
    , inputBinSet(hmi.inputBins)
    , mediumCategory(textOf(hmi.mediumCategory))
    , operationFlag(hmi.operationFlags)
    , recommended25mmMarginPaperSizes(stringsOf(hmi.recommended25mmMarginPaperSizes)) {}

} // namespace dp::discovery
