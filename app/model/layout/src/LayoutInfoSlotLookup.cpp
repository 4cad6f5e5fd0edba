/*
 * Answers questions about the current page's image slots without changing anything. Nearly all
 * methods fetch the current page, pass the question on to it and return a neutral value when there
 * is no page. The search by image instead walks the slots that the page list itself reports as
 * current.
 */
#include "LayoutInfoSlotLookup.h"

#include "qmk/image/ImageIDSet.h"

#include <stdexcept>

namespace qmk::model {

LayoutInfoSlotLookup::LayoutInfoSlotLookup(const LayoutInfoBase& info)
    : info_(info) {}

std::shared_ptr<ImageSlotInfo> LayoutInfoSlotLookup::imageSlotAtPosition(const Point& point) const {
    const auto page = info_.getCurrentLayoutPageInfo();
    return page ? page->imageSlotAtPosition(point) : nullptr;
}

std::shared_ptr<ImageSlotInfo> LayoutInfoSlotLookup::getImageSlotInfoAtIndex(size_t index) const {
    const auto page = info_.getCurrentLayoutPageInfo();
    if (!page) {
        return nullptr;
    }
    // Having no page is an ordinary state and gives null, while an index out of range is treated
    // as a caller's error. With 4 slots, 0 to 3 are accepted and 4 throws.
    if (index >= page->numOfImageSlots()) {
        throw std::out_of_range("LayoutInfo::getImageSlotInfoAtIndex");
    }
    return page->getImageSlot(index);
}

std::shared_ptr<Rect> LayoutInfoSlotLookup::getImageSlotRectAtIndex_100mm(size_t index) const {
    const auto page = info_.getCurrentLayoutPageInfo();
    // The index is not checked here but goes to the page as it is.
    return page ? page->getImageSlotRectAtIndex_100mm(index) : Rect::create();
}

std::shared_ptr<ImageSlotInfo> LayoutInfoSlotLookup::searchImageSlotInfo(const ImageID& id,
                                                                         int itemID) const {
    for (const auto& slot : info_.getObservingCurrentImageSlots()) {
        // Both the image ID and the item ID must match, so two slots that show different items of
        // one image are told apart. If several slots match, the first in the list is returned.
        // hasImage is asked before the image ID set is dereferenced.
        if (slot && slot->hasImage() && slot->getImageIDSet()->getImageID().getId() == id.getId() &&
            slot->getImageItemID() == itemID) {
            return slot;
        }
    }
    return nullptr;
}

bool LayoutInfoSlotLookup::isExistEmptySlotOnCurrentPage() const {
    const auto page = info_.getCurrentLayoutPageInfo();
    return page && page->isExistEmptyImageSlot();
}

std::shared_ptr<ImageSlotInfo> LayoutInfoSlotLookup::getFirstEmptyImageSlotOnCurrentPage() const {
    const auto page = info_.getCurrentLayoutPageInfo();
    return page ? page->getFirstEmptyImageSlot() : nullptr;
}

size_t LayoutInfoSlotLookup::getEmptySlotCountOnCurrentPage() const {
    const auto page = info_.getCurrentLayoutPageInfo();
    return page ? page->getEmptySlotCount() : 0;
}

size_t LayoutInfoSlotLookup::getCanAddImageSlotCountOnCurrentPage() const {
    const auto page = info_.getCurrentLayoutPageInfo();
    return page ? page->getCanAddImageSlotCount() : 0;
}

bool LayoutInfoSlotLookup::canAddImageSlotOnCurrentPage(size_t n) const {
    const auto page = info_.getCurrentLayoutPageInfo();
    // Without a page the answer is false even for n = 0.
    return page && page->canAddImageSlot(n);
}

} // namespace qmk::model
