// The tests the settings make of a value against its allowed values, and the
// classification of input bin and paper size identifiers. Identifiers are
// compared as exact, case-sensitive bytes.
#pragma once

#include "dp/ColorAdjustmentParameter.h"
#include "dp/Export.h"
#include "dp/InputBinType.h"
#include "dp/StringSetableValue.h"
#include "dp/geometry/Size.h"
#include "dp/geometry/SizeRange.h"
#include "dp/setting/ColorAdjustmentRange.h"

#include <string>

namespace dp::print {

class InputBinSettingData;

class DP_EXPORT PrintSettingUtility {
public:
    // The UTF-8 byte length of the value is at most the limit; text that is
    // not UTF-8 counts as 0 bytes.
    static bool IsInValues(const std::string& value, const StringSetableValue& limit);
    // Each of the seven values within its range, bounds included.
    static bool IsInValues(const ColorAdjustmentParameter& value,
                           const ColorAdjustmentRange& range);
    // Width and height within their ranges, bounds included.
    static bool IsInValues(const geometry::Size<unsigned int>& value,
                           const geometry::SizeRange& range);

    // "ROLL_01", "ROLL_02" or "ROLL_AUTO".
    static bool IsRollPaperBin(const std::string& inputBinId);
    // The setting is Available and its bin is a roll bin.
    static bool IsRollPaperBin(const InputBinSettingData& inputBin);
    // "CUT_SHEET".
    static bool IsCutSheetBin(const std::string& inputBinId);
    // The setting is Available and its bin is "CUT_SHEET".
    static bool IsCutSheetBin(const InputBinSettingData& inputBin);
    // The identifier of the user-defined size.
    static bool IsCustomPaper(const std::string& paperSizeId);
    static std::string customSizeID();
    // An underscore directly followed by a capital R anywhere in the
    // identifier marks the rotated variant of a paper size.
    static bool isLandscapePaper(const std::string& paperSizeId);
    static InputBinType convertInputBinToInputBinType(const std::string& inputBinId);
};

} // namespace dp::print
