// The sizes the printer accepts for a custom paper: the overall range and
// the range per input bin.
#pragma once

#include "qmk/printsettings/PrintSettingContext.h"

#include "dp/geometry/SizeRange.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace dp::print {
class PaperSizeCustomSizeSettingData;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;

class DpPrintSettingCustomPaperSizeRange {
public:
    using RangeTable = std::unordered_map<std::string, dp::geometry::SizeRange>;

    // The ranges and limits into the model; false (both ranges none, no
    // limits) when the printer reports no custom size.
    static bool fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting);
    static bool fetch(const dp::print::PaperSizeCustomSizeSettingData& data, PrintSetting& setting);
    // The union of the table's ranges and, when limits is given, one entry
    // per bin (the first for a bin listed twice).
    static void fetchRanges(const RangeTable& table, uint32_t& minWidth, uint32_t& maxWidth,
                            uint32_t& minHeight, uint32_t& maxHeight,
                            CustomPaperSizeLimits* limits);
};

} // namespace qmk::model
