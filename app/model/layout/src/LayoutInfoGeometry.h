// Slot geometry across the pages of a page list: updating a slot with an
// applying mode, fitting slots to their images, scaling by similarity, slots
// off the paper, centre alignment, quarter turns of all pages and re-applying
// a prototype layout. The photo-information slots follow the image slots.
#pragma once

#include "LayoutInfoRotations.h"
#include "LayoutInfoSelection.h"
#include "LayoutInfoTextSlots.h"

#include "qmk/layout/LayoutInfo.h"

namespace qmk::model {

class LayoutInfoGeometry {
public:
    using RectLimiter = LayoutInfo::RectLimiter;
    using PageCallback = LayoutInfo::PageCallback;

    // The page list and the other objects outlive this one.
    LayoutInfoGeometry(LayoutInfoBase& info, const LayoutInfoSelection& selection,
                       LayoutInfoTextSlots& texts, const LayoutInfoRotations& rotations);

    // The current slot, or with useSlotIndex the slot at that index; throws
    // std::out_of_range for an index beyond the current page. The limiter
    // bounds the other slots that take a new size.
    bool updateCurrentImageSlotRect(const Rect& rect, ImageSlotApplyingMode mode,
                                    const RectLimiter& limit, bool flag, size_t slotIndex,
                                    bool useSlotIndex);
    bool updateImageSlotRect(const Rect& rect, bool flag,
                             const std::shared_ptr<LayoutPageInfo>& page,
                             const std::shared_ptr<ImageSlotInfo>& slot);
    void applyCurrentImageSlotRectToAll();
    void applyCurrentImageSlotSizeToCurrentPage(const RectLimiter& limit, const Point& anchor);
    bool fitCurrentImageSlotToImageSize(const Size100mm& imageSize, const LayoutCalcInfo& info,
                                        ImageSlotApplyingMode mode, const Rect& bounds);
    bool fitTargetImageSlotToImageSize(const Size100mm& imageSize, const LayoutCalcInfo& info,
                                       ImageSlotApplyingMode mode, const Rect& bounds,
                                       size_t slotIndex);
    void fitImageSlotToImageSizeAllPage(const IImageRootAccessor* imageRoot, const Size& maxSize,
                                        bool reattachPhotoInfo, const Rect& area);
    void scaleAllSlotsBySimilarity(double sx, double sy, const RectLimiter& limit);
    void scaleAllSlotsOnPageBySimilarity(int page, double sx, double sy, const RectLimiter& limit);
    bool maintainOutsideImageSlots(const Rect& paperRect, const Size& maxSize);
    void changeCenterAlignment(CenterAlignmentID id, const std::shared_ptr<Rect>& paperRect,
                               bool reattachPhotoInfo, bool flag);
    void rotate90AngleAllPages(const Rect& paperRect, bool reattachPhotoInfo);
    void rotate90AngleAllPagesWithScaleAllSlots(const Rect& paperRect, bool reattachPhotoInfo,
                                                bool rotateBeforeCallback,
                                                const PageCallback& onPage,
                                                const IImageRootAccessor* imageRoot);
    bool needRotate90AnglePagesWithScaleAllSlots(const IImageRootAccessor* imageRoot) const;
    // One slot that is empty or shows a square image.
    static bool needRotate90AnglePageWithScaleAllSlots(const LayoutPageInfo& page,
                                                       const IImageRootAccessor* imageRoot);
    void applyPrototypeLayout(const LayoutPrototypeInfo& prototype, bool flag,
                              const std::pair<bool, bool>& reinitialize, bool reinitializeSquare,
                              const IImageRootAccessor* imageRoot, bool squareUsesImageSize);

private:
    LayoutInfoBase& info_;
    const LayoutInfoSelection& selection_;
    LayoutInfoTextSlots& texts_;
    const LayoutInfoRotations& rotations_;
};

} // namespace qmk::model
