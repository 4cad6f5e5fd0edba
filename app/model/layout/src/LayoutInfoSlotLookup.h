// Look-ups of image slots on the current page of a page list: by index, by
// point and by image, and the empty and free places of the page.
#pragma once

#include "qmk/layout/LayoutInfoBase.h"

namespace qmk::model {

class LayoutInfoSlotLookup {
public:
    // The page list outlives this object.
    explicit LayoutInfoSlotLookup(const LayoutInfoBase& info);

    // The topmost slot under the point; none without a current page.
    std::shared_ptr<ImageSlotInfo> imageSlotAtPosition(const Point& point) const;
    // None without a current page; throws std::out_of_range for an index
    // beyond its slots.
    std::shared_ptr<ImageSlotInfo> getImageSlotInfoAtIndex(size_t index) const;
    // An empty rectangle without a current page.
    std::shared_ptr<Rect> getImageSlotRectAtIndex_100mm(size_t index) const;
    // The slot of the current page that shows that image item.
    std::shared_ptr<ImageSlotInfo> searchImageSlotInfo(const ImageID& id, int itemID) const;
    bool isExistEmptySlotOnCurrentPage() const;
    std::shared_ptr<ImageSlotInfo> getFirstEmptyImageSlotOnCurrentPage() const;
    size_t getEmptySlotCountOnCurrentPage() const;
    size_t getCanAddImageSlotCountOnCurrentPage() const;
    bool canAddImageSlotOnCurrentPage(size_t n) const;

private:
    const LayoutInfoBase& info_;
};

} // namespace qmk::model
