/*
 * Reads the custom paper dimensions that the printer accepts, in hundredths of a millimetre, and
 * stores them in the model twice: as one overall width and height range, and as separate limits
 * per input bin. fetch handles the cases without data, and fetchRanges does the merging.
 */
#include "qmk/printsettings/DpPrintSettingCustomPaperSizeRange.h"

#include "qmk/printsettings/PrintSetting.h"

#include "dp/setting/PrintSettingManager.h"

#include <algorithm>
#include <limits>

namespace qmk::model {

bool DpPrintSettingCustomPaperSizeRange::fetch(const dp::print::PrintSettingManager& settings,
                                               PrintSetting& setting) {
    return fetch(settings.paperSizeCustomSize(), setting);
}

bool DpPrintSettingCustomPaperSizeRange::fetch(
    const dp::print::PaperSizeCustomSizeSettingData& data, PrintSetting& setting) {
    const auto table = data.capabilities();
    // Clearing ranges and limits here keeps the model from showing those of an earlier printer.
    // Unavailable with a filled table is still read.
    if (data.status() == dp::PrintSettingStatus::Unsupported || table.empty()) {
        setting.setCustomPaperSizeWidthRange_100mm(nullptr);
        setting.setCustomPaperSizeHeightRange_100mm(nullptr);
        setting.setCustomPaperSizeLimits_100mm({});
        return false;
    }
    uint32_t minWidth = 0;
    uint32_t maxWidth = 0;
    uint32_t minHeight = 0;
    uint32_t maxHeight = 0;
    CustomPaperSizeLimits limits;
    fetchRanges(table, minWidth, maxWidth, minHeight, maxHeight, &limits);
    setting.setCustomPaperSizeWidthRange_100mm(
        Range::create(static_cast<int32_t>(minWidth), static_cast<int32_t>(maxWidth)));
    setting.setCustomPaperSizeHeightRange_100mm(
        Range::create(static_cast<int32_t>(minHeight), static_cast<int32_t>(maxHeight)));
    setting.setCustomPaperSizeLimits_100mm(limits);
    return true;
}

// Merges the bins' ranges into their outer bounds. Widths 1000-2000 and 3000-4000 give 1000-4000,
// although 2500 fits neither bin, so an exact check needs the per-bin limits. limits may be null
// if the bounds are enough.
void DpPrintSettingCustomPaperSizeRange::fetchRanges(const RangeTable& table, uint32_t& minWidth,
                                                     uint32_t& maxWidth, uint32_t& minHeight,
                                                     uint32_t& maxHeight,
                                                     CustomPaperSizeLimits* limits) {
    if (limits) {
        limits->clear();
    }
    // Starting at the largest value lets the first bin replace it. An empty table would leave the
    // minimums above the maximums of 0; fetch turns such a table away beforehand.
    minWidth = std::numeric_limits<uint32_t>::max();
    minHeight = std::numeric_limits<uint32_t>::max();
    maxWidth = 0;
    maxHeight = 0;
    for (const auto& [bin, range] : table) {
        minWidth = std::min(minWidth, range.width.min);
        maxWidth = std::max(maxWidth, range.width.max);
        minHeight = std::min(minHeight, range.height.min);
        maxHeight = std::max(maxHeight, range.height.max);
        if (limits) {
            limits->emplace(bin, std::make_pair(Range(static_cast<int32_t>(range.width.min),
                                                      static_cast<int32_t>(range.width.max)),
                                                Range(static_cast<int32_t>(range.height.min),
                                                      static_cast<int32_t>(range.height.max))));
        }
    }
}

} // namespace qmk::model
