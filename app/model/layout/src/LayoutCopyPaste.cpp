// Copying the current slot (or the selection) into the layout's own
// pasteboard and pasting the copies on the current page, also after the
// paper or its 90-degree rotation changed; the pasteboard forgets copies
// whose images are gone.
#include "qmk/layout/Layout.h"

#include "qmk/image/IImageRootModifier.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/LayoutCalc.h"

#include <algorithm>

namespace qmk::model {

namespace {

// The copies of the pasteboard's current state are image slots.
bool holdsImageSlots(const LayoutPasteboard& board) {
    const int32_t type = board.getPasteboardState() == LayoutPasteboardStateMultiple
                             ? board.getItemsType()
                             : board.getItemType();
    return type == LayoutPasteboardItem::kImageSlotType;
}

Rect rectOf(const std::shared_ptr<ImageSlotInfo>& slot) {
    return slot && slot->getRect_100mm() ? Rect(*slot->getRect_100mm()) : Rect();
}

} // namespace

bool Layout::canCopyCurrentImageSlot() const {
    return getCurrentLayoutInfo() && getCurrentImageSlot() && isAvailableSlotOperation();
}

void Layout::copyCurrentImageSlot() {
    if (!canCopyCurrentImageSlot()) {
        return;
    }
    auto info = getCurrentLayoutInfo();
    const bool turned = context_.rotate90 && context_.rotate90->isActualRotate90Angle();
    const Rect paper = paperRect_100mm();
    if (!isSelectMultiCurrentImageSlot()) {
        pasteboard_.write(turned, paper, getCurrentImageSlot());
        pasteboard_.setPasteboardState(LayoutPasteboardStateSingle);
        return;
    }
    // The copies keep the stacking order of their originals.
    std::vector<size_t> sorted = info->getCurrentSlotIndexes();
    std::sort(sorted.begin(), sorted.end());
    auto page = info->getCurrentLayoutPageInfo();
    const size_t count = page ? page->numOfImageSlots() : 0;
    LayoutPasteboard::Slots slots;
    std::vector<size_t> indexes;
    for (size_t index : sorted) {
        // A selected slot that is not on the page cannot be copied.
        if (index < count) {
            slots.push_back(info->getImageSlotInfoAtIndex(index));
            indexes.push_back(index);
        }
    }
    pasteboard_.writeItems(turned, paper, slots, indexes);
    pasteboard_.setPasteboardState(LayoutPasteboardStateMultiple);
}

MQTResult Layout::pasteImageSlot(const ImageIDSets& imageIDSets, const Point& point,
                                 const ILayoutSlotSorter& sorter) {
    if (!canPasteImageSlotOnCurrentPage(true)) {
        return MQTResultNothing;
    }
    auto info = getCurrentLayoutInfo();
    auto imageAt = [&](size_t i) -> std::shared_ptr<ImageIDSet> {
        // A list shorter than the copies leaves the rest without images.
        return i < imageIDSets.size() ? imageIDSets[i] : nullptr;
    };

    if (pasteboard_.getPasteboardState() == LayoutPasteboardStateSingle) {
        auto item = pasteboard_.getItem();
        if (isSelectMultiCurrentImageSlot()) {
            setIsMultiImageSlotSelectMode(false);
        }
        pasteImageSlot(imageAt(0), point, sorter, item->isRotate90Angle(), item->getPaperSizeRect(),
                       item->getImageSlot(), true);
        return MQTResultSuccess;
    }

    const LayoutPasteboard::Items items = pasteboard_.getItems();
    if (!info->canAddImageSlotOnCurrentPage(items.size())) {
        return MQTResultPasteNotFit;
    }
    LayoutPasteboard::Slots pasted;
    std::vector<size_t> indexes;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!isSelectMultiCurrentImageSlot()) {
            setIsMultiImageSlotSelectMode(true);
        }
        // Each copy lands a tenth of its size right of and below its original.
        const Rect r = rectOf(item->getImageSlot());
        const Point center(r.getLeft() + r.getWidth() / 2 + r.getWidth() / 10,
                           r.getTop() + r.getHeight() / 2 + r.getHeight() / 10);
        auto slot = pasteImageSlot(imageAt(i), center, sorter, item->isRotate90Angle(),
                                   item->getPaperSizeRect(), item->getImageSlot(), false);
        const int index = info->getTargetSlotIndex(slot);
        if (index < 0) {
            return MQTResultNothing;
        }
        pasted.push_back(slot);
        indexes.push_back(static_cast<size_t>(index));
    }
    // Exactly the copies end selected, and a further paste cascades from them.
    info->removeImageSlotInfoAll();
    setCurrentImageSlotInfoAtIndexes(indexes);
    pasteboard_.writeItems(context_.rotate90 && context_.rotate90->isActualRotate90Angle(),
                           paperRect_100mm(), pasted, indexes);
    return MQTResultSuccess;
}

std::shared_ptr<ImageSlotInfo>
Layout::pasteImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet, const Point& center,
                       const ILayoutSlotSorter& sorter, bool copiedRotate90Angle,
                       const Rect& copiedPaperRect, const std::shared_ptr<ImageSlotInfo>& copied,
                       bool makeCurrent) {
    auto info = getCurrentLayoutInfo();
    if (!info || !copied) {
        return nullptr;
    }
    const Rect paper = paperRect_100mm();
    const Size maxSize = newSlotMaxSize_100mm();
    RelativeImageRotate turn = 0;

    Rect r = rectOf(copied);
    const bool turnedNow = context_.rotate90 && context_.rotate90->isActualRotate90Angle();
    if (context_.rotate90 && turnedNow != copiedRotate90Angle) {
        // Carried over from the paper of the copy time; the image turns along.
        r = context_.rotate90->rotateRectOnPaper(!copiedRotate90Angle, copiedPaperRect, r, &turn);
    }
    r = LayoutCalc::limitRect(r, paper, maxSize);
    r = LayoutCalc::limitRect(r.moveCenterToPoint(center), paper, maxSize);

    auto slot = info->addImageSlot(r, copied->getIsAspectRatioFixed(), copied->getInitialRotate(),
                                   copied->getRelativeRotate(), copied->getIsInscribed(),
                                   imageIDSet, makeCurrent);
    if (slot) {
        slot->addRotate(turn);
        sortAdditionalSlotsOnCurrentPage(sorter);
        repositionImageOnCenteringMode(getSwitchAlignment());
    }
    changeCurrentToCustom(nullptr);
    return slot;
}

bool Layout::canPasteImageSlotOnCurrentPage(bool includingCurrent) const {
    if (context_.imageModifier) {
        for (const auto& id : getCopiedImageIDs()) {
            if (id && context_.imageModifier->isMaxCount(*id, includingCurrent)) {
                return false;
            }
        }
    }
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return false;
    }
    return holdsImageSlots(pasteboard_) && isAvailableSlotOperation() &&
           info->canAddImageSlotOnCurrentPage(1);
}

bool Layout::canPasteImageSlotsOnCurrentPage() const {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return false;
    }
    const bool multiple = pasteboard_.getPasteboardState() == LayoutPasteboardStateMultiple;
    const size_t count = multiple ? pasteboard_.getItems().size() : 1;
    return holdsImageSlots(pasteboard_) && isAvailableSlotOperation() &&
           info->canAddImageSlotOnCurrentPage(count);
}

bool Layout::canCreateImageSlotOnCurrentPage() const {
    auto info = getCurrentLayoutInfo();
    auto page = info ? info->getCurrentLayoutPageInfo() : nullptr;
    return isAvailableSlotOperation() && page &&
           page->numOfImageSlots() < page->getMaxImageSlotCount();
}

std::vector<std::shared_ptr<ImageID>> Layout::getCopiedImageIDs() const {
    std::vector<std::shared_ptr<ImageID>> ids;
    if (pasteboard_.getPasteboardState() == LayoutPasteboardStateMultiple) {
        for (const auto& item : pasteboard_.getItems()) {
            ids.push_back(item->getImageID());
        }
    } else if (auto item = pasteboard_.getItem()) {
        ids.push_back(item->getImageID());
    }
    return ids;
}

void Layout::clearPasteboardIfNeeds(const std::vector<std::shared_ptr<Image>>& images) {
    pasteboard_.clearIfNeeds(images);
    pasteboard_.clearIfNeedsForMultiple(images);
}

} // namespace qmk::model
