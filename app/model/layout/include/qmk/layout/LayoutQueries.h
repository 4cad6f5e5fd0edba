// What the layout document answers about its pages, slots, paper and
// settings, read through its LayoutContext. Every answer is empty without a
// page list or settings.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutPrintValidator.h"
#include "qmk/layout/IPrintable.h"
#include "qmk/layout/LayoutInterfaceTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class ImageTextSlotRectCalculator;
class Point;
struct LayoutContext;

class LayoutQueries : public virtual ILayoutAccessor,
                      public virtual ILayoutPrintValidator,
                      public virtual IPrintable {
public:
    // The context outlives the queries.
    explicit LayoutQueries(const LayoutContext& context)
        : context_(context) {}

    // ---- paper and page
    std::shared_ptr<Rect> getPaperRect() const override;
    std::shared_ptr<Rect> calcPaperRect(bool preview, unsigned paperWidth) const override;
    std::shared_ptr<Rect> getPrintableRect() const override;
    Rect paperRect_100mm() const override;
    Rect pageRect_100mm() const override;
    Rect currentPageUnionRect_100mm() const override;
    Rect getCurrentPageUnionRect_100mm() const override;
    // The printable area the slots are arranged in, and the point slots are
    // sorted out to.
    Rect slotLayoutRect_100mm() const;
    Point getSortOutRangePoint() const;

    // ---- settings
    std::shared_ptr<LayoutInfo> currentLayoutInfo() const override;
    std::shared_ptr<LayoutSetting> layoutSetting() const override;
    TypeID layoutCategoryType() const override;
    bool isApplyBorderlessPrint() const override;
    bool isAddEmptyPageByAddSlotWithImage() const;
    bool isRollFit() const override;
    std::shared_ptr<MarginAlignment> currentMarginAlignment() const override;
    std::shared_ptr<CenterAlignment> currentCenterAlignment() const override;
    std::shared_ptr<CenterAlignment> prevCenterAlignment() const override;
    bool isAvailableSlotOperation() const override;
    bool needToSortAfterAddingSlot() const;

    // ---- slots and selection
    std::shared_ptr<ImageSlotInfo> getCurrentImageSlot() const override;
    // The current image slot of the current page; may be none.
    std::shared_ptr<ImageSlotInfo> getCurrentImageSlotInfo() const;
    ImageSlotList getCurrentImageSlotInfos() const override;
    ImageSlotList getCurrentImageSlots() const override;
    uint32_t currentLayoutImageSlotIndex() const override;
    std::vector<size_t> currentLayoutImageSlotIndexes() const override;
    bool isSelectMultiCurrentImageSlot() const override;
    bool isSelectedImageSlot(size_t index) const override;
    std::shared_ptr<ImageSlotInfo> slotInfoAtPosition(const Point& point) const override;
    Rect currentImageSlotRect_100mm() const override;
    std::vector<Rect> currentImageSlotRects_100mm() const override;
    std::shared_ptr<Rect> imageSlotRectAtIndex_100mm(size_t index) const override;
    std::vector<Rect> currentLayoutPageImageSlotRects_100mm() const override;
    std::vector<common::RectValue<int32_t>> currentLayoutPageImageSlotAreas_100mm() const override;
    std::shared_ptr<ImageSlotInfo> imageSlotInfo(const ImageID& id, int itemID) const override;
    ImageSlotList getImageSlotsAtPageIndex(size_t index) const override;
    std::shared_ptr<ImageTextSlotRectCalculator> getCurrentLayoutPhotoInfoCalc() const;

private:
    const LayoutContext& context_;
};

} // namespace qmk::model
