// The layout document's answers about its pages, slots, paper and settings.
#include "qmk/layout/LayoutQueries.h"

#include "NoTextSetting.h"
#include "PaperRectCalculator.h"
#include "qmk/common/Point.h"
#include "qmk/common/Range.h"
#include "qmk/layout/ILayoutCategoryTypeRules.h"
#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutCategoryTypeRulesFactory.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <algorithm>

namespace qmk::model {

// Returns null if the setting, the pages or a fitting calculator is missing, so callers must check
// the result. The calculator is chosen from the setting and the preview flag, then works on the
// pages and the given paper width.
std::shared_ptr<Rect> LayoutQueries::calcPaperRect(bool preview, unsigned paperWidth) const {
    const auto setting = context_.setting();
    const auto info = context_.pages();
    if (!setting || !info) {
        return nullptr;
    }
    const auto calculator = common::PaperRectCalculator::create(*setting, preview);
    if (!calculator) {
        return nullptr;
    }
    // The shortest custom paper the printer takes.
    const int minLength = context_.printSetting
                              ? context_.printSetting->customPaperSizeRanges_100mm().second.getMin()
                              : 0;
    // textSettingOrNone covers a context without a text setting. The minimum length is taken from
    // the second range, and is 0 without a print setting, which sets no lower bound.
    return calculator->calcPaperRect(*setting, textSettingOrNone(context_.textSetting.get()), *info,
                                     paperWidth, false, minLength, context_.imageRoot);
}

std::shared_ptr<LayoutInfo> LayoutQueries::currentLayoutInfo() const {
    return context_.pages();
}

std::shared_ptr<LayoutSetting> LayoutQueries::layoutSetting() const {
    return context_.setting();
}

// Null tells a missing paper apart from a real rectangle; paperRect_100mm turns that null into a
// default Rect for callers that only calculate.
std::shared_ptr<Rect> LayoutQueries::getPaperRect() const {
    auto setting = context_.setting();
    auto paper = setting ? setting->getPaperSizeInfo() : nullptr;
    return paper ? paper->getPaperRect() : nullptr;
}

std::shared_ptr<Rect> LayoutQueries::getPrintableRect() const {
    auto setting = context_.setting();
    auto paper = setting ? setting->getPaperSizeInfo() : nullptr;
    return paper ? paper->getPrintableRect() : nullptr;
}

Rect LayoutQueries::paperRect_100mm() const {
    auto paper = getPaperRect();
    // Hands out a copy, so changes made by the caller do not reach the paper in the setting.
    return paper ? Rect(*paper) : Rect();
}

Rect LayoutQueries::pageRect_100mm() const {
    // While slots can be edited the page is the paper itself. Otherwise it grows to take in slots
    // that reach past the paper.
    return isAvailableSlotOperation() ? paperRect_100mm() : currentPageUnionRect_100mm();
}

Rect LayoutQueries::currentPageUnionRect_100mm() const {
    return getCurrentPageUnionRect_100mm();
}

Rect LayoutQueries::getCurrentPageUnionRect_100mm() const {
    auto info = context_.pages();
    auto page = info ? info->getCurrentLayoutPageInfo() : nullptr;
    // On a paper 2000 wide, a slot reaching to 2500 makes the union 2500 wide, while slots inside
    // the paper leave it unchanged. Without a current page the result is a default Rect, not the
    // paper.
    return page ? paperRect_100mm().getUnionRect(page->getImageSlotsUnionRect_100mm()) : Rect();
}

// Works out the area slots may be laid in: the printable area, held to the paper where it
// surrounds it, then adjusted by the page info. The order matters because the page info starts
// from the rectangle already limited.
Rect LayoutQueries::slotLayoutRect_100mm() const {
    auto printable = getPrintableRect();
    Rect r = printable ? Rect(*printable) : Rect();
    const Rect paper = paperRect_100mm();
    // A printable area can be larger than the paper, as in borderless printing. From -50 to 2150
    // around a paper from 0 to 2100, the paper is used instead; an area that does not contain the
    // whole paper is kept as it is.
    if (r.containsRect(paper)) {
        r = paper;
    }
    if (auto info = context_.pages()) {
        // Without pages this step is skipped and the limited printable area is the answer.
        r = info->calcSlotLayoutRect_100mm(r);
    }
    // Registration marks take their room once the print road provides them.
    return r;
}

Point LayoutQueries::getSortOutRangePoint() const {
    auto paper = getPaperRect();
    // Built from the width and height, not from the right and bottom edges, so the paper's origin
    // plays no part.
    return paper ? Point(paper->getWidth(), paper->getHeight()) : Point(0, 0);
}

TypeID LayoutQueries::layoutCategoryType() const {
    // Without a setting the layout counts as standard, so code that branches on the category needs
    // no null check.
    return context_.setting() ? context_.setting()->getLayoutCategoryType() : kCategoryStandard;
}

bool LayoutQueries::isApplyBorderlessPrint() const {
    return context_.setting() && context_.setting()->getIsApplyBorderlessPrint();
}

bool LayoutQueries::isAddEmptyPageByAddSlotWithImage() const {
    // The answer depends on the category's rule object; a category for which the factory returns
    // none gives false.
    auto spec = LayoutCategoryTypeRulesFactory::factory(layoutCategoryType());
    return spec && spec->isAddEmptyPageByAddSlotWithImage();
}

bool LayoutQueries::isRollFit() const {
    return context_.setting() && context_.setting()->getIsRollFit();
}

std::shared_ptr<MarginAlignment> LayoutQueries::currentMarginAlignment() const {
    return context_.setting() ? context_.setting()->getCurrentMarginAlignment() : nullptr;
}

std::shared_ptr<CenterAlignment> LayoutQueries::currentCenterAlignment() const {
    return context_.setting() ? context_.setting()->getCurrentCenterAlignment() : nullptr;
}

std::shared_ptr<CenterAlignment> LayoutQueries::prevCenterAlignment() const {
    return context_.setting() ? context_.setting()->getPrevCenterAlignment() : nullptr;
}

bool LayoutQueries::isAvailableSlotOperation() const {
    return context_.setting() && context_.setting()->isAvailableSlotOperation();
}

bool LayoutQueries::needToSortAfterAddingSlot() const {
    // Only nesting layouts are sorted after a slot is added, and only if there are pages to sort.
    return layoutCategoryType() == kCategoryNesting && context_.pages();
}

std::shared_ptr<ImageSlotInfo> LayoutQueries::getCurrentImageSlot() const {
    auto info = context_.pages();
    return info ? info->getCurrentImageSlotInfo() : nullptr;
}

ImageSlotList LayoutQueries::getCurrentImageSlotInfos() const {
    auto info = context_.pages();
    return info ? info->getCurrentImageSlotInfos() : ImageSlotList{};
}

ImageSlotList LayoutQueries::getCurrentImageSlots() const {
    auto info = context_.pages();
    auto page = info ? info->getCurrentLayoutPageInfo() : nullptr;
    // An empty list can mean no pages, no current page or a page without slots; callers cannot
    // tell these apart.
    return page ? page->getImageSlots() : ImageSlotList{};
}

uint32_t LayoutQueries::currentLayoutImageSlotIndex() const {
    auto info = context_.pages();
    if (!info || !info->getCurrentImageSlotInfo()) {
        // All ones marks that no slot is current, since 0 is a real slot index. Callers must test
        // for it before using the result as an index.
        return 0xFFFFFFFFu;
    }
    return static_cast<uint32_t>(info->getCurrentSlotIndex());
}

std::vector<size_t> LayoutQueries::currentLayoutImageSlotIndexes() const {
    auto info = context_.pages();
    return info ? info->getCurrentSlotIndexes() : std::vector<size_t>{};
}

bool LayoutQueries::isSelectMultiCurrentImageSlot() const {
    auto info = context_.pages();
    return info && info->getIsMultiImageSlotSelectMode();
}

bool LayoutQueries::isSelectedImageSlot(size_t index) const {
    auto info = context_.pages();
    auto page = info ? info->getCurrentLayoutPageInfo() : nullptr;
    // The index refers to the current page and is checked here, so one past the last slot gives
    // false and getImageSlot is not reached.
    if (!page || index >= page->numOfImageSlots()) {
        return false;
    }
    const auto slot = page->getImageSlot(index);
    const auto selected = info->getCurrentImageSlotInfos();
    // The comparison is by slot pointer, not by content, so two slots with the same rectangle are
    // told apart.
    return std::find(selected.begin(), selected.end(), slot) != selected.end();
}

std::shared_ptr<ImageSlotInfo> LayoutQueries::slotInfoAtPosition(const Point& point) const {
    auto info = context_.pages();
    return info ? info->imageSlotAtPosition(point) : nullptr;
}

Rect LayoutQueries::currentImageSlotRect_100mm() const {
    auto slot = getCurrentImageSlot();
    // The default Rect stands for two cases, no current slot and a slot without a rectangle.
    return slot && slot->getRect_100mm() ? Rect(*slot->getRect_100mm()) : Rect();
}

// The list returned is never empty, so callers may read its first entry without a check.
std::vector<Rect> LayoutQueries::currentImageSlotRects_100mm() const {
    std::vector<Rect> rects;
    auto info = context_.pages();
    if (info) {
        if (!info->getIsMultiImageSlotSelectMode()) {
            // In single selection there is exactly one entry, which is a default Rect when no slot
            // is current.
            rects.push_back(currentImageSlotRect_100mm());
        } else {
            for (const auto& slot : info->getCurrentImageSlotInfos()) {
                // A slot without a rectangle still adds an entry, so the rectangles line up with
                // getCurrentImageSlotInfos by position.
                rects.push_back(slot && slot->getRect_100mm() ? Rect(*slot->getRect_100mm())
                                                              : Rect());
            }
        }
    }
    // Catches both missing pages and multiple selection with nothing selected; each then gives one
    // default Rect.
    if (rects.empty()) {
        rects.push_back(Rect());
    }
    return rects;
}

std::shared_ptr<Rect> LayoutQueries::imageSlotRectAtIndex_100mm(size_t index) const {
    auto info = context_.pages();
    // Without pages the caller gets a newly created rectangle, not null as from getPaperRect.
    return info ? info->getImageSlotRectAtIndex_100mm(index) : Rect::create();
}

std::vector<Rect> LayoutQueries::currentLayoutPageImageSlotRects_100mm() const {
    std::vector<Rect> rects;
    for (const auto& slot : getCurrentImageSlots()) {
        // One entry is added per slot, even without a rectangle, so entry 2 belongs to slot 2 of
        // the page. Unlike the list for the selected slots, this one is empty when the page has no
        // slots.
        rects.push_back(slot && slot->getRect_100mm() ? Rect(*slot->getRect_100mm()) : Rect());
    }
    return rects;
}

std::vector<common::RectValue<int32_t>>
LayoutQueries::currentLayoutPageImageSlotAreas_100mm() const {
    auto info = context_.pages();
    auto page = info ? info->getCurrentLayoutPageInfo() : nullptr;
    return page ? page->imageSlotAreas_100mm() : std::vector<common::RectValue<int32_t>>{};
}

std::shared_ptr<ImageSlotInfo> LayoutQueries::imageSlotInfo(const ImageID& id, int itemID) const {
    auto info = context_.pages();
    // The search needs both the image ID and the item ID, as one image can hold several items;
    // null is returned when there are no pages.
    return info ? info->searchImageSlotInfo(id, itemID) : nullptr;
}

ImageSlotList LayoutQueries::getImageSlotsAtPageIndex(size_t index) const {
    auto info = context_.pages();
    return info ? info->getImageSlotsAtPageIndex(index) : ImageSlotList{};
}

std::shared_ptr<ImageTextSlotRectCalculator> LayoutQueries::getCurrentLayoutPhotoInfoCalc() const {
    auto info = context_.pages();
    return info ? info->getPhotoInfoCalc() : nullptr;
}

std::shared_ptr<ImageSlotInfo> LayoutQueries::getCurrentImageSlotInfo() const {
    return getCurrentImageSlot();
}

} // namespace qmk::model
