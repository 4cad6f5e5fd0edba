// The media table of one media type, as value objects: per colour mode the
// borderless modes, per borderless mode the print purposes, per purpose the
// print qualities with their resolutions, clear coats, bit depth, output ICC
// profile and application filter; the input bins the media may be fed from
// and the media's flags. An entry of type "all" (isAllType) matches every
// value of its level; a value that did not convert is -1.
//
// Each level is built from the media plug-in's record of that level
// (dp/media/MediaRecords.h); the record stays the caller's, every value kept
// is copied out of it.
#pragma once

#include "dp/Export.h"
#include "dp/MediaPlugIn.h"
#include "dp/PrintSettingEnums.h"
#include "dp/discovery/ResolutionSet.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

struct _tagHMI_DATA_EX;
struct _tagPRINT_COLOR_MODE_EX;
struct _tagBORDERLESS_PRINT_EX;
struct _tagPRINT_PURPOSE_EX;
struct _tagPM_PRINTQUALITY_LIST;
struct _tagPM_STRING_LIST;

namespace dp::discovery {

// The prefix of the ICC profiles common to all media.
inline constexpr const char* COMMON_ICCPROFILE_PREFIX = "QZ_IJPrinter_Profile";

template <typename Enum> constexpr Enum noValue() {
    return static_cast<Enum>(-1);
}

// The shape every level of the tree shares: the values the parent allows,
// its default and one entry per child record.
template <typename Enum, typename Info> class HMILevelSet {
public:
    std::vector<Enum> types;
    Enum defaultType = noValue<Enum>();
    std::vector<Info> infos;

    // The index of the first entry matching the value; -1 when none does.
    int findInfo(Enum type) const {
        for (std::size_t i = 0; i < infos.size(); ++i) {
            if (infos[i].isEqualType(type)) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Copies the first matching entry; false, writing nothing, when none
    // matches or info is null.
    bool findInfo(Enum type, Info* info) const {
        const int index = findInfo(type);
        if (info == nullptr || index < 0) {
            return false;
        }
        *info = infos[static_cast<std::size_t>(index)];
        return true;
    }
};

// The library's clear coat of a plug-in bit (2 auto, 4 all, 8 off, 16
// exception_white); -1 for any other bit, 1 ("none") included.
DP_EXPORT ClearCoat ConvertClearCoat(std::uint16_t bit);

class DP_EXPORT ClearCoatSet {
public:
    ClearCoatSet() = default;
    // Empty when the record allows "none"; otherwise auto, all,
    // exception_white, off, as far as allowed.
    explicit ClearCoatSet(const _tagPRINT_QUALITY_EX* quality);

    std::vector<ClearCoat> types;
};

class DP_EXPORT PrintQualityInfo {
public:
    PrintQualityInfo() = default;
    explicit PrintQualityInfo(const _tagPRINT_QUALITY_EX* quality);

    PrintQuality type = noValue<PrintQuality>();
    ClearCoatSet clearCoatSet;
    ResolutionSet resolutionSet;
    std::string iccProfileName;
    std::string appFilterId;
    std::uint16_t bit = 0;
    PrintQualityThree threeType = noValue<PrintQualityThree>();

    // A quality entry matches only its own value.
    bool isEqualType(PrintQuality value) const { return type == value; }
};

class DP_EXPORT PrintQualitySet : public HMILevelSet<PrintQuality, PrintQualityInfo> {
public:
    PrintQualitySet() = default;
    explicit PrintQualitySet(const _tagPM_PRINTQUALITY_LIST& list);
};

class DP_EXPORT PrintPurposeInfo {
public:
    PrintPurposeInfo() = default;
    // The qualities come from the record's RGB list alone.
    explicit PrintPurposeInfo(const _tagPRINT_PURPOSE_EX& purpose);

    PrintPurpose type = noValue<PrintPurpose>();
    bool isAllType = false;
    PrintQualitySet printQualitySet;
    std::uint64_t operationFlag = 0;

    bool isEqualType(PrintPurpose value) const { return isAllType || type == value; }
    bool findPrintQualityInfo(PrintQuality quality, PrintQualityInfo* info) const {
        return printQualitySet.findInfo(quality, info);
    }
    bool isMonochromeToneEnable() const { return (operationFlag & 0x1U) != 0; }
    std::vector<std::string> allICCProfileNames() const {
        std::vector<std::string> names;
        for (const PrintQualityInfo& quality : printQualitySet.infos) {
            names.push_back(quality.iccProfileName);
        }
        return names;
    }
};

class DP_EXPORT PrintPurposeSet : public HMILevelSet<PrintPurpose, PrintPurposeInfo> {
public:
    PrintPurposeSet() = default;
    explicit PrintPurposeSet(const _tagBORDERLESS_PRINT_EX& borderless);
};

class DP_EXPORT BorderlessPrintInfo {
public:
    BorderlessPrintInfo() = default;
    explicit BorderlessPrintInfo(const _tagBORDERLESS_PRINT_EX& borderless);

    BorderlessPrint type = noValue<BorderlessPrint>();
    bool isAllType = false;
    PrintPurposeSet printPurposeSet;

    bool isEqualType(BorderlessPrint value) const { return isAllType || type == value; }
    bool findPrintPurposeInfo(PrintPurpose purpose, PrintPurposeInfo* info) const {
        return printPurposeSet.findInfo(purpose, info);
    }
    std::vector<std::string> allICCProfileNames() const {
        std::vector<std::string> names;
        for (const PrintPurposeInfo& purpose : printPurposeSet.infos) {
            const std::vector<std::string> more = purpose.allICCProfileNames();
            names.insert(names.end(), more.begin(), more.end());
        }
        return names;
    }
};

class DP_EXPORT BorderlessPrintSet : public HMILevelSet<BorderlessPrint, BorderlessPrintInfo> {
public:
    BorderlessPrintSet() = default;
    explicit BorderlessPrintSet(const _tagPRINT_COLOR_MODE_EX& colorMode);
};

class DP_EXPORT PrintColorModeInfo {
public:
    PrintColorModeInfo() = default;
    explicit PrintColorModeInfo(const _tagPRINT_COLOR_MODE_EX& colorMode);

    PrintColorMode type = noValue<PrintColorMode>();
    bool isAllType = false;
    BorderlessPrintSet borderlessPrintSet;

    bool isEqualType(PrintColorMode value) const { return isAllType || type == value; }
    bool findBorderlessPrintInfo(BorderlessPrint borderless, BorderlessPrintInfo* info) const {
        return borderlessPrintSet.findInfo(borderless, info);
    }
    std::vector<std::string> allICCProfileNames() const {
        std::vector<std::string> names;
        for (const BorderlessPrintInfo& borderless : borderlessPrintSet.infos) {
            const std::vector<std::string> more = borderless.allICCProfileNames();
            names.insert(names.end(), more.begin(), more.end());
        }
        return names;
    }
};

class DP_EXPORT PrintColorModeSet : public HMILevelSet<PrintColorMode, PrintColorModeInfo> {
public:
    PrintColorModeSet() = default;
    explicit PrintColorModeSet(const _tagHMI_DATA_EX& hmi);
};

class DP_EXPORT InputBinSet {
public:
    InputBinSet() = default;
    explicit InputBinSet(const _tagPM_STRING_LIST& list);

    std::vector<std::string> inputBinIds;
    // "" when the media names no default bin.
    std::string defaultInputBinId;
};

class DP_EXPORT HMIInfo {
public:
    HMIInfo() = default;
    explicit HMIInfo(const _tagHMI_DATA_EX& hmi);

    std::vector<std::string> unsupportedPaperSizes;
    PrintColorModeSet printColorModeSet;
    InputBinSet inputBinSet;
    std::string mediumCategory;
    std::uint64_t operationFlag = 0;
    std::vector<std::string> recommended25mmMarginPaperSizes;

    bool findPrintColorModeInfo(PrintColorMode colorMode, PrintColorModeInfo* info) const {
        return printColorModeSet.findInfo(colorMode, info);
    }
    bool findBorderlessPrintInfo(PrintColorMode colorMode, BorderlessPrint borderless,
                                 BorderlessPrintInfo* info) const {
        PrintColorModeInfo mode;
        return findPrintColorModeInfo(colorMode, &mode) &&
               mode.findBorderlessPrintInfo(borderless, info);
    }
    bool findPrintPurposeInfo(PrintColorMode colorMode, BorderlessPrint borderless,
                              PrintPurpose purpose, PrintPurposeInfo* info) const {
        BorderlessPrintInfo level;
        return findBorderlessPrintInfo(colorMode, borderless, &level) &&
               level.findPrintPurposeInfo(purpose, info);
    }
    bool findPrintQualityInfo(PrintColorMode colorMode, BorderlessPrint borderless,
                              PrintPurpose purpose, PrintQuality quality,
                              PrintQualityInfo* info) const {
        PrintPurposeInfo level;
        return findPrintPurposeInfo(colorMode, borderless, purpose, &level) &&
               level.findPrintQualityInfo(quality, info);
    }

    // Every quality's profile name in tree order; unique sorts and drops
    // duplicates, withoutCommonPrefix drops the profiles common to all media.
    std::vector<std::string> allICCProfileNames(bool unique, bool withoutCommonPrefix) const {
        std::vector<std::string> names;
        for (const PrintColorModeInfo& mode : printColorModeSet.infos) {
            const std::vector<std::string> more = mode.allICCProfileNames();
            names.insert(names.end(), more.begin(), more.end());
        }
        if (unique) {
            std::sort(names.begin(), names.end());
            names.erase(std::unique(names.begin(), names.end()), names.end());
        }
        if (withoutCommonPrefix) {
            std::erase_if(names, [](const std::string& name) {
                return name.starts_with(COMMON_ICCPROFILE_PREFIX);
            });
        }
        return names;
    }
    bool isExistICCProfile(const std::string& name) const {
        const std::vector<std::string> names = allICCProfileNames(true, false);
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    bool isExistICCProfilePrefix(const std::string& prefix) const {
        const std::vector<std::string> names = allICCProfileNames(true, false);
        return std::any_of(names.begin(), names.end(),
                           [&](const std::string& name) { return name.starts_with(prefix); });
    }

    bool isRecommended25mmMarginMedia() const { return (operationFlag & 0x40U) != 0; }
    bool isRecommended25mmMarginPapersize(const std::string& paperSizeId) const {
        return std::find(recommended25mmMarginPaperSizes.begin(),
                         recommended25mmMarginPaperSizes.end(),
                         paperSizeId) != recommended25mmMarginPaperSizes.end();
    }
    bool isRecommendedMonochromeMedia() const { return (operationFlag & 0x200U) != 0; }

    // The paper length limit the media's flags select, in hundredths of a
    // millimetre: 99060 for flag 1024 (tested first), 120000 for 256, else 0.
    unsigned int getLimitLengthBasedOnOperationflag() const {
        if ((operationFlag & 1024U) != 0) {
            return 99060;
        }
        if ((operationFlag & 256U) != 0) {
            return 120000;
        }
        return 0;
    }
};

} // namespace dp::discovery
