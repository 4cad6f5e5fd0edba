// The roll width size setting, and a roll width classified as one of the
// standard widths.
#include "dp/setting/RollMediaWidthSizeSettingData.h"

#include "dp/setting/RegisteredPrinterData.h"
#include "dp/setting/RollMediaWidthSettingData.h"
#include "dp/setting/RollWidthMap.h"

namespace dp::print {

// Turns the widths offered by a roll media width setting into a map from width value to numeric
// size, with the current size beside it. initialize takes the sizes from the printer's
// allRollWidthMap, and updateByPriority just runs it again, so no earlier size is carried over.
// getRollMediaWidth goes the other way, from a number to a value of rollWidthMap; it matches
// exactly and gives -1 cast to the enum when nothing fits.
RollMediaWidth RollMediaWidthSizeSettingData::getRollMediaWidth(unsigned int width) {
    for (const auto& [value, standardWidth] : rollWidthMap) {
        if (standardWidth == width) {
            return value;
        }
    }
    return static_cast<RollMediaWidth>(-1);
}

RollMediaWidthSizeSettingData::RollMediaWidthSizeSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataCapabilities(std::move(printerSpec)) {}

void RollMediaWidthSizeSettingData::clear(PrintSettingStatus status) {
    updateValues(status, 0U, {});
}

void RollMediaWidthSizeSettingData::initialize(const RollMediaWidthSettingData& rollMediaWidth) {
    const std::unordered_map<RollMediaWidth, unsigned int> all = printerSpec_->allRollWidthMap();
    if (rollMediaWidth.status() != PrintSettingStatus::Available) {
        clear(rollMediaWidth.status());
        return;
    }
    // A current value with no known size gives 0, and the status still becomes Available.
    const auto found = all.find(rollMediaWidth.currentValue());
    const unsigned int current = found == all.end() ? 0U : found->second;
    std::unordered_map<RollMediaWidth, unsigned int> widths;
    for (const RollMediaWidth value : rollMediaWidth.values()) {
        // Values without a size are dropped, so the map can be smaller than
        // rollMediaWidth.values().
        if (const auto it = all.find(value); it != all.end()) {
            widths.emplace(value, it->second);
        }
    }
    updateValues(PrintSettingStatus::Available, current, widths);
}

void RollMediaWidthSizeSettingData::updateByPriority(
    const RollMediaWidthSettingData& rollMediaWidth) {
    initialize(rollMediaWidth);
}

unsigned int RollMediaWidthSizeSettingData::customRollPaperWidthSize() const {
    const auto it = capabilities_.find(RollMediaWidth::Custom);
    // 0 means that no Custom width is offered.
    return it == capabilities_.end() ? 0U : it->second;
}

DP_SETTING_DEFINE_COPIES(RollMediaWidthSizeSettingData)

} // namespace dp::print
