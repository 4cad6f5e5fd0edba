/*
 * Changes the image slots of the current page and keeps the page list's selection in step with
 * them. New slots go through one common method that runs a maker and then selects its result,
 * while image assignment clears the selection, lets the page do the work and selects the slot
 * afterwards. Positions come from the selection object, rotations and photo info from the other
 * two helpers. Deleting, turning and restacking branch on the multi-selection mode, which decides
 * whether one slot or the whole selection is affected.
 */
#include "LayoutInfoSlotEdits.h"

#include <algorithm>

namespace qmk::model {

LayoutInfoSlotEdits::LayoutInfoSlotEdits(LayoutInfoBase& info, const LayoutInfoSelection& selection,
                                         const LayoutInfoTextSlots& texts,
                                         const LayoutInfoRotations& rotations)
    : info_(info)
    , selection_(selection)
    , texts_(texts)
    , rotations_(rotations) {}

// The two overloads below wrap their page call in a maker and end up here. The page check has to
// come before the maker runs, because those makers dereference the current page without checking
// it. If the maker leaves the slot null, the selection stays as it was and null is returned.
std::shared_ptr<ImageSlotInfo> LayoutInfoSlotEdits::addImageSlot(const SlotMaker& maker,
                                                                 bool select) {
    if (!info_.getCurrentLayoutPageInfo()) {
        return nullptr;
    }
    std::shared_ptr<ImageSlotInfo> slot;
    maker(&slot);
    if (slot) {
        info_.setCurrentImageSlotInfo(slot, select);
    }
    return slot;
}

std::shared_ptr<ImageSlotInfo>
LayoutInfoSlotEdits::addImageSlot(const Rect& rect, const Size& imageSize,
                                  const std::shared_ptr<ImageIDSet>& imageIDSet, bool isInscribed) {
    // The maker captures by reference, which holds only because it is run before this call
    // returns. It must not be stored.
    return addImageSlot(
        [&](std::shared_ptr<ImageSlotInfo>* out) {
            // No fixed rotation is passed, so without paper rules the rotation follows from the
            // shapes of the rectangle and the image.
            const auto r =
                rotations_.getInitialISlotImageRotates(rect.getSize(), imageSize, nullptr);
            info_.getCurrentLayoutPageInfo()->addImageSlot(rect, r.first, r.second, imageIDSet, out,
                                                           isInscribed, texts_.photoInfo());
        },
        true);
}

std::shared_ptr<ImageSlotInfo>
LayoutInfoSlotEdits::addImageSlot(const Rect& rect, bool isAspectRatioFixed, ImageRotate rotate,
                                  RelativeImageRotate relative, bool isInscribed,
                                  const std::shared_ptr<ImageIDSet>& imageIDSet, bool select) {
    // Here the caller supplies both rotations, and nothing is worked out from the image's shape.
    return addImageSlot(
        [&](std::shared_ptr<ImageSlotInfo>* out) {
            info_.getCurrentLayoutPageInfo()->addImageSlot(rect, isAspectRatioFixed, rotate,
                                                           relative, isInscribed, imageIDSet,
                                                           texts_.photoInfo(), out);
        },
        select);
}

void LayoutInfoSlotEdits::deleteCurrentImageSlot() {
    const auto current = info_.getCurrentImageSlotInfo();
    const auto page = info_.getCurrentLayoutPageInfo();
    if (!current || !page) {
        return;
    }
    if (info_.getIsMultiImageSlotSelectMode()) {
        // The selection is copied by value before the mode is switched off, so the loop does not
        // depend on what the switch or the deletions do to the live selection.
        const LayoutInfoBase::ImageSlots selected = info_.getCurrentImageSlotInfos();
        info_.setIsMultiImageSlotSelectMode(false);
        for (const auto& slot : selected) {
            page->deleteImageSlot(slot);
        }
    } else {
        page->deleteImageSlot(current);
    }
}

void LayoutInfoSlotEdits::removeSlotImageRelation(
    const std::vector<std::shared_ptr<Image>>& images) {
    for (const auto& page : info_.getLayoutPages()) {
        page->removeSlotImageRelation(images);
    }
    // Sent once, after the loop over the pages, so that whoever listens finds the relations
    // already removed everywhere.
    info_.notifyCurrentImageSlotInfoChanged(nullptr);
}

void LayoutInfoSlotEdits::rotateCurrentImage(RotateOperation operation) {
    const auto page = info_.getCurrentLayoutPageInfo();
    if (!page || !info_.getCurrentImageSlotInfo()) {
        return;
    }
    if (info_.getIsMultiImageSlotSelectMode()) {
        // The indexes are collected once, before the first image is turned.
        for (size_t index : selection_.getCurrentSlotIndexes()) {
            page->rotateImageAtIndex(operation, index);
        }
    } else {
        page->rotateImageAtIndex(operation, selection_.getCurrentSlotIndex());
    }
}

void LayoutInfoSlotEdits::changeCurrentImageSlotZOrder(ZOrderOperation operation) {
    const auto page = info_.getCurrentLayoutPageInfo();
    // A current slot is required in multi-selection too; without one the selected slots are not
    // moved.
    if (!page || !info_.getCurrentImageSlotInfo()) {
        return;
    }
    if (!info_.getIsMultiImageSlotSelectMode()) {
        page->changeImageSlotZOrderAtIndex(operation, selection_.getCurrentSlotIndex());
        return;
    }
    // Moving one slot shifts the indexes beyond it: to the front, the lowest
    // goes first and the others are one lower each time; to the back, the
    // highest goes first and the others are one higher.
    std::vector<size_t> sorted = selection_.getCurrentSlotIndexes();
    // The indexes come in selection order, which need not be the drawing order that the shifting
    // below relies on.
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // Take slots A B C D E with B and D selected, so sorted is 1, 3. To the front, index 1 gives A
    // C D E B, then 3 - 1 = 2 moves D and gives A C E B D. To the back, index 3 gives D A B C E,
    // then 1 + 1 = 2 moves B and gives B D A C E. B stays ahead of D both times. The second branch
    // takes every operation other than ZOrderBringToFront.
    for (size_t i = 0; i < n; ++i) {
        if (operation == ZOrderBringToFront) {
            page->changeImageSlotZOrderAtIndex(operation, sorted[i] - i);
        } else {
            page->changeImageSlotZOrderAtIndex(operation, sorted[n - 1 - i] + i);
        }
    }
}

bool LayoutInfoSlotEdits::changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) {
    if (!info_.getIsMultiImageSlotSelectMode()) {
        const auto current = info_.getCurrentImageSlotInfo();
        return current && current->changeIsAspectRatioFixed(fixed);
    }
    bool changed = false;
    for (const auto& slot : info_.getCurrentImageSlotInfos()) {
        // The loop does not stop at the first change, since the remaining selected slots must get
        // the new setting too.
        if (slot && slot->changeIsAspectRatioFixed(fixed)) {
            changed = true;
        }
    }
    return changed;
}

void LayoutInfoSlotEdits::assignFirstEmptyImageSlotOnCurrentPage(
    const std::shared_ptr<ImageSize>& imageSize, const std::shared_ptr<ImageIDSet>& imageIDSet) {
    if (!info_.getCurrentLayoutPageInfo()) {
        return;
    }
    // The old selection goes first and the new one is set only after the page has assigned the
    // image, so the slot already has its image when it becomes current. A null result from the
    // page is passed on and leaves no new slot selected.
    info_.setCurrentImageSlotInfo(nullptr, true);
    auto slot = info_.getCurrentLayoutPageInfo()->assignFirstEmptyImageSlotOnCurrentPage(
        imageSize, imageIDSet, rotations_.rotationFunction(), texts_.photoInfo());
    info_.setCurrentImageSlotInfo(slot, true);
}

void LayoutInfoSlotEdits::assignSlotInfoAtPosition(
    const Point& point, const std::shared_ptr<ImageSize>& imageSize,
    const std::shared_ptr<ImageIDSet>& imageIDSet,
    const std::function<bool(const Size&)>& useImageSize) {
    if (!info_.getCurrentLayoutPageInfo()) {
        return;
    }
    info_.setCurrentImageSlotInfo(nullptr, true);
    // Follows the same clear, assign, select order. The rotation function and useImageSize are
    // both handed to the page, which applies them to the slot it finds at the point.
    auto slot = info_.getCurrentLayoutPageInfo()->assignSlotInfoAtPosition(
        point, imageSize, imageIDSet, rotations_.rotationFunction(), useImageSize,
        texts_.photoInfo());
    info_.setCurrentImageSlotInfo(slot, true);
}

void LayoutInfoSlotEdits::assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                                      const std::shared_ptr<ImageIDSet>& imageIDSet) {
    if (!info_.getCurrentLayoutPageInfo()) {
        return;
    }
    // The caller names the slot here, so that slot is selected again whatever the page does with
    // the image. No rotation function is passed along, unlike in the two methods above.
    info_.setCurrentImageSlotInfo(nullptr, true);
    info_.getCurrentLayoutPageInfo()->assignImage(slot, imageIDSet, texts_.photoInfo());
    info_.setCurrentImageSlotInfo(slot, true);
}

bool LayoutInfoSlotEdits::sortSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                                 const Point& outOfRange) {
    const auto page = info_.getCurrentLayoutPageInfo();
    // The selection is not touched. Positions read before a sort may no longer fit afterwards and
    // should be fetched again.
    return page && page->sortSlots(sorter, area, outOfRange, texts_.photoInfo());
}

bool LayoutInfoSlotEdits::sortAdditionalSlotsOnCurrentPage(const ILayoutSlotSorter& sorter,
                                                           const Rect& area,
                                                           const Point& outOfRange) {
    const auto page = info_.getCurrentLayoutPageInfo();
    return page && page->sortAdditionalSlots(sorter, area, outOfRange, texts_.photoInfo());
}

} // namespace qmk::model
