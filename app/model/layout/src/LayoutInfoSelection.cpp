/*
 * Translates between the slot objects that the page list holds as its selection and their
 * positions on the current page. It stores no index: each call reads the page and the selection
 * again from the page list. An index taken here is therefore good only until the page's slots
 * change.
 */
#include "LayoutInfoSelection.h"

namespace qmk::model {

LayoutInfoSelection::LayoutInfoSelection(LayoutInfoBase& info)
    : info_(info) {}

size_t LayoutInfoSelection::getCurrentSlotIndex() const {
    const auto page = info_.getCurrentLayoutPageInfo();
    const auto slot = info_.getCurrentImageSlotInfo();
    if (!page || !slot) {
        // 0 is also the position of the first slot, so a caller that must tell the two cases apart
        // has to check for a current slot itself.
        return 0;
    }
    const int index = page->getImageSlotIndex(slot);
    // One past the last position stands for "not on this page". With 3 slots the answer is 3,
    // which the range checks in the index methods below turn away.
    return index < 0 ? page->numOfImageSlots() : static_cast<size_t>(index);
}

std::vector<size_t> LayoutInfoSelection::getCurrentSlotIndexes() const {
    const auto page = info_.getCurrentLayoutPageInfo();
    if (!page) {
        return {};
    }
    if (!info_.getIsMultiImageSlotSelectMode()) {
        return {getCurrentSlotIndex()};
    }
    std::vector<size_t> indexes;
    for (const auto& slot : info_.getCurrentImageSlotInfos()) {
        const int index = page->getImageSlotIndex(slot);
        // A slot that is not on the page still gets an entry, so the result has one index per
        // selected slot, in the same order.
        indexes.push_back(index < 0 ? page->numOfImageSlots() : static_cast<size_t>(index));
    }
    return indexes;
}

int LayoutInfoSelection::getTargetSlotIndex(const std::shared_ptr<ImageSlotInfo>& slot) const {
    const auto page = info_.getCurrentLayoutPageInfo();
    return page ? page->getImageSlotIndex(slot) : -1;
}

void LayoutInfoSelection::setCurrentImageSlotAtIndex(size_t index, bool makeCurrent) {
    const auto page = info_.getCurrentLayoutPageInfo();
    if (!page || index >= page->numOfImageSlots()) {
        return;
    }
    auto slot = page->getImageSlot(index);
    // In multi-selection the current slot is passed on as well, and the page list decides what
    // selecting it again means.
    if (!info_.getIsMultiImageSlotSelectMode() && slot == info_.getCurrentImageSlotInfo()) {
        return;
    }
    info_.setCurrentImageSlotInfo(slot, makeCurrent);
}

void LayoutInfoSelection::removeImageSlotInfoAtIndex(size_t index) {
    const auto page = info_.getCurrentLayoutPageInfo();
    if (!page || index >= page->numOfImageSlots()) {
        return;
    }
    info_.removeImageSlotInfo(page->getImageSlot(index));
}

void LayoutInfoSelection::removeImageSlotInfoAll() {
    info_.setCurrentImageSlotInfo(nullptr, true);
}

void LayoutInfoSelection::validateCurrentImageSlot() {
    const auto page = info_.getCurrentLayoutPageInfo();
    const auto current = info_.getCurrentImageSlotInfo();
    if (!page) {
        // The selection is reset only when there is something to clear, so repeated calls without
        // a page do not set it again.
        if (current || !info_.getCurrentImageSlotInfos().empty()) {
            info_.setCurrentImageSlotInfo(nullptr, true);
        }
        return;
    }
    if (current && page->isExistImageSlot(*current)) {
        return;
    }
    info_.setCurrentImageSlotInfo(page->getFirstImageSlot(), true);
}

} // namespace qmk::model
