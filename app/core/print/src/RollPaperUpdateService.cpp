/*
 * Changes the roll paper and, in the nesting layout category, fits the sheet to the new roll. The
 * public changes run as model operations and pass through afterRollPaperOptionChanged, which leads
 * to the fit only for nesting. The fit computes the paper rectangle from the roll width, limits
 * its length to the printer's range, stores the size, and then optionally synchronizes the layout
 * and rearranges the slots. Other services call the same fit after changing printer, paper or
 * input bin.
 */
#include "qmk/core/print/RollPaperUpdateService.h"

#include "qmk/common/Range.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size100mm.h"
#include "qmk/core/layout/LayoutSlotModifyService.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/layout/ILayoutSettingModifier.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/IPrintSettingModifier.h"
#include "qmk/printsettings/IPrinterModifier.h"

#include <algorithm>
#include <cstdint>

namespace qmk::service {

bool RollPaperUpdateService::changeCurrentRollPaperIndex(int32_t index,
                                                         LayoutSlotModifyService* slots) {
    return relationManager_.operateModel([this, index, &slots] {
        // Taken before the index changes; the comparison below needs the old width to tell whether
        // the slots must be arranged again.
        const uint32_t widthBefore = printer_.getRollpaperWidthBeforeCurrentPrinterChange();
        if (!printer_.changeCurrentRollPaperIndex(index)) {
            return MQTResult::Nothing;
        }
        afterRollPaperOptionChanged(slots, static_cast<int64_t>(widthBefore) !=
                                               printSettingAccessor_.getRollPaperWidth());
        return MQTResult::Success;
    }) == MQTResult::Success;
}

// The caller states whether the width changed, so no widths are compared here.
bool RollPaperUpdateService::changeRollPaperOption(
    const std::shared_ptr<model::RollPaperOption>& option, LayoutSlotModifyService* slots,
    bool rollWidthChanged) {
    return relationManager_.operateModel([this, option, &slots, rollWidthChanged] {
        if (!printer_.changeRollPaperOption(option)) {
            return MQTResult::Nothing;
        }
        afterRollPaperOptionChanged(slots, rollWidthChanged);
        return MQTResult::Success;
    }) == MQTResult::Success;
}

void RollPaperUpdateService::afterRollPaperOptionChanged(LayoutSlotModifyService* slots,
                                                         bool rollWidthChanged) {
    if (layoutCategory_.getCurrentLayoutCategoryTypeID() == model::kCategoryNesting) {
        applyNestingRollPaperSize(slots, {.arrange = rollWidthChanged});
    }
}

int32_t RollPaperUpdateService::currentRollPaperWidth() const {
    return printSettingAccessor_.getRollPaperWidth();
}

bool RollPaperUpdateService::applyNestingRollPaperSize(LayoutSlotModifyService* slots,
                                                       const NestingRollFit& fit) {
    // With no nesting layout there is nothing to fit, which counts as success.
    if (layoutCategory_.getCurrentLayoutCategoryTypeID() != model::kCategoryNesting) {
        return true;
    }
    // A caller already inside a model operation sets ownTransaction to false, and the fit then
    // runs directly as part of that operation.
    if (!fit.ownTransaction) {
        return fitNestingPaper(slots, fit) == MQTResult::Success;
    }
    return relationManager_.operateModel([&] { return fitNestingPaper(slots, fit); }) ==
           MQTResult::Success;
}

MQTResult RollPaperUpdateService::fitNestingPaper(LayoutSlotModifyService* slots,
                                                  const NestingRollFit& fit) {
    const int32_t width = printSettingAccessor_.getRollPaperWidth();
    // A zero or negative width is passed as 0, because converting -1 to unsigned would give a huge
    // width.
    const auto rect =
        layout_.calcPaperRect(fit.preview, width > 0 ? static_cast<unsigned>(width) : 0u);
    // An empty rectangle stops the fit before any size is stored, so the previous paper size
    // stays.
    if (!rect || rect->getWidth() <= 0 || rect->getHeight() <= 0) {
        return MQTResult::Nothing;
    }
    // The sheet's length held within the lengths the printer takes for the
    // roll: the preview's long strip on a printer whose rolls end shorter,
    // a short print on one whose rolls start longer.
    int32_t length = rect->getHeight();
    const model::Range heights = printSettingAccessor_.customPaperSizeRanges_100mm().second;
    // std::clamp needs its lower bound not above its upper one, so an inverted range, or one whose
    // maximum is not positive, leaves the length alone. With a range of 2000 to 30000, a length of
    // 50000 becomes 30000 and one of 1500 becomes 2000.
    if (heights.getMax() > 0 && heights.getMin() <= heights.getMax()) {
        length = std::clamp(length, heights.getMin(), heights.getMax());
    }
    const model::Size100mm size(rect->getWidth(), length);
    if (printSettingModifier_.applyNestingRollPaperSize(size) != MQTResult::Success) {
        return MQTResult::Nothing;
    }
    // Has to follow the stored size, so that the layout takes over the new paper and the slots are
    // then arranged on it.
    if (fit.synchronize) {
        layoutSetting_.synchronizePrintSetting();
    }
    // Callers may pass no slot service, in which case the paper is fitted but the slots stay where
    // they are.
    if (fit.arrange && slots != nullptr) {
        slots->arrangeAllSlotsOnCurrentPage(fit.reorder, false);
    }
    return MQTResult::Success;
}

} // namespace qmk::service
