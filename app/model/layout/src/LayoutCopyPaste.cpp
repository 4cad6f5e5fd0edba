// Copying the current slot (or the selection) into the layout's own
// pasteboard and pasting the copies on the current page, also after the
// paper or its 90-degree rotation changed; the pasteboard forgets copies
// whose images are gone.
#include "qmk/layout/LayoutCopyPasteEditor.h"

#include "LayoutEditorGeometry.h"

#include "qmk/image/IImageRootModifier.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutNewSlotEditor.h"
#include "qmk/layout/LayoutPageEditor.h"
#include "qmk/layout/LayoutSlotEditor.h"

#include <algorithm>

namespace qmk::model {

namespace {

// The copies of the pasteboard's current state are image slots.
bool holdsImageSlots(const LayoutPasteboard& board) {
    // The single copy and the group of copies have separate types, and the state says which of
    // them counts.
    const int32_t type = board.getPasteboardState() == LayoutPasteboardStateMultiple
                             ? board.getItemsType()
                             : board.getItemType();
    return type == LayoutPasteboardItem::kImageSlotType;
}

} // namespace

// Without a rotation calculator the paper counts as not turned.
bool LayoutCopyPasteEditor::isTurned() const {
    return context_.rotate90 && context_.rotate90->isActualRotate90Angle();
}

bool LayoutCopyPasteEditor::canCopyCurrentImageSlot() const {
    auto info = context_.pages();
    return info && info->getCurrentImageSlotInfo() && newSlots_.isAvailableSlotOperation();
}

void LayoutCopyPasteEditor::copyCurrentImageSlot() {
    if (!canCopyCurrentImageSlot()) {
        return;
    }
    auto info = context_.pages();
    const bool turned = isTurned();
    const Rect paper = paperRect_100mm(context_);
    if (!newSlots_.isSelectMulti()) {
        pasteboard_.write(turned, paper, info->getCurrentImageSlotInfo());
        // The state tells the paste which copies to read: getItem after a single copy, getItems
        // after a multiple one.
        pasteboard_.setPasteboardState(LayoutPasteboardStateSingle);
        return;
    }
    // The copies keep the stacking order of their originals.
    std::vector<size_t> sorted = info->getCurrentSlotIndexes();
    std::sort(sorted.begin(), sorted.end());
    // With no current page the count is 0, so every selected index is dropped and an empty group
    // is written.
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

MQTResult LayoutCopyPasteEditor::pasteImageSlot(const ImageIDSets& imageIDSets, const Point& point,
                                                const ILayoutSlotSorter& sorter) {
    // This check also establishes that the pages exist, which is why info is used below without a
    // test of its own.
    if (!canPasteImageSlotOnCurrentPage(true)) {
        return MQTResult::Nothing;
    }
    auto info = context_.pages();
    auto imageAt = [&](size_t i) -> std::shared_ptr<ImageIDSet> {
        // A list shorter than the copies leaves the rest without images.
        return i < imageIDSets.size() ? imageIDSets[i] : nullptr;
    };

    if (pasteboard_.getPasteboardState() == LayoutPasteboardStateSingle) {
        auto item = pasteboard_.getItem();
        // A single copy is pasted as the current slot, so the multiple selection is ended first.
        newSlots_.leaveMultiSelection();
        pasteImageSlot(imageAt(0), point, sorter, item->isRotate90Angle(), item->getPaperSizeRect(),
                       item->getImageSlot(), true);
        return MQTResult::Success;
    }

    const LayoutPasteboard::Items items = pasteboard_.getItems();
    // Room for the whole group is checked before the first slot is added, so a group that is too
    // large adds nothing.
    if (!info->canAddImageSlotOnCurrentPage(items.size())) {
        return MQTResult::PasteNotFit;
    }
    LayoutPasteboard::Slots pasted;
    std::vector<size_t> indexes;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (!newSlots_.isSelectMulti()) {
            info->setIsMultiImageSlotSelectMode(true);
        }
        // Each copy lands a tenth of its size right of and below its original.
        const Rect r = rectOf(item->getImageSlot());
        // The point argument is not used for a group. A slot with left 1000 and width 5000 has its
        // centre at 3500 and its copy's centre at 4000.
        const Point center(r.getLeft() + r.getWidth() / 2 + r.getWidth() / 10,
                           r.getTop() + r.getHeight() / 2 + r.getHeight() / 10);
        auto slot = pasteImageSlot(imageAt(i), center, sorter, item->isRotate90Angle(),
                                   item->getPaperSizeRect(), item->getImageSlot(), false);
        const int index = info->getTargetSlotIndex(slot);
        if (index < 0) {
            return MQTResult::Nothing;
        }
        pasted.push_back(slot);
        indexes.push_back(static_cast<size_t>(index));
    }
    // Exactly the copies end selected, and a further paste cascades from them.
    info->removeImageSlotInfoAll();
    host_.pageEditorSelectSlots(indexes);
    // Written with the present paper and turn, because the pasted rectangles already refer to
    // those.
    pasteboard_.writeItems(isTurned(), paperRect_100mm(context_), pasted, indexes);
    return MQTResult::Success;
}

// Places one copy on the current page: the rectangle is converted to the present paper, limited
// and centred, and only then added. Returns null without pages or a copied slot.
std::shared_ptr<ImageSlotInfo> LayoutCopyPasteEditor::pasteImageSlot(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const Point& center,
    const ILayoutSlotSorter& sorter, bool copiedRotate90Angle, const Rect& copiedPaperRect,
    const std::shared_ptr<ImageSlotInfo>& copied, bool makeCurrent) {
    auto info = context_.pages();
    if (!info || !copied) {
        return nullptr;
    }
    const Rect paper = paperRect_100mm(context_);
    const Size maxSize = newSlots_.newSlotMaxSize_100mm();
    // Stays 0 unless the rectangle has to be turned, so addRotate below gets no extra turn for
    // paper in the same position.
    RelativeImageRotate turn = 0;

    Rect r = rectOf(copied);
    const bool turnedNow = isTurned();
    if (context_.rotate90 && turnedNow != copiedRotate90Angle) {
        // Carried over from the paper of the copy time; the image turns along.
        r = context_.rotate90->rotateRectOnPaper(!copiedRotate90Angle, copiedPaperRect, r, &turn);
    }
    // Limited before centring, because shrinking an oversized slot afterwards would keep its left
    // and top and so shift its centre. The second pass limits the position that centring produced.
    r = LayoutCalc::limitRect(r, paper, maxSize);
    r = LayoutCalc::limitRect(r.moveCenterToPoint(center), paper, maxSize);

    auto slot = info->addImageSlot(r, copied->getIsAspectRatioFixed(), copied->getInitialRotate(),
                                   copied->getRelativeRotate(), copied->getIsInscribed(),
                                   imageIDSet, makeCurrent);
    if (slot) {
        // The slot is created with the rotations of its original, and the turn of the paper is
        // added on top.
        slot->addRotate(turn);
        host_.pageEditorSortAddedSlots(sorter);
        slots_.repositionImageOnCenteringMode(host_.pageEditorSwitchAlignment());
    }
    host_.pageEditorPagesChanged(nullptr);
    return slot;
}

bool LayoutCopyPasteEditor::canPasteImageSlotOnCurrentPage(bool includingCurrent) const {
    if (context_.imageModifier) {
        for (const auto& id : getCopiedImageIDs()) {
            // One image that has reached its maximum count blocks the paste, while copies without
            // an image id are passed over.
            if (id && context_.imageModifier->isMaxCount(*id, includingCurrent)) {
                return false;
            }
        }
    }
    auto info = context_.pages();
    if (!info) {
        return false;
    }
    // Asks for room for one slot only, even when the pasteboard holds a group; pasteImageSlot and
    // canPasteImageSlotsOnCurrentPage check the full number.
    return holdsImageSlots(pasteboard_) && newSlots_.isAvailableSlotOperation() &&
           info->canAddImageSlotOnCurrentPage(1);
}

bool LayoutCopyPasteEditor::canPasteImageSlotsOnCurrentPage() const {
    auto info = context_.pages();
    if (!info) {
        return false;
    }
    const bool multiple = pasteboard_.getPasteboardState() == LayoutPasteboardStateMultiple;
    // A pasteboard in the single state counts as one slot. Unlike canPasteImageSlotOnCurrentPage,
    // this check does not look at image counts.
    const size_t count = multiple ? pasteboard_.getItems().size() : 1;
    return holdsImageSlots(pasteboard_) && newSlots_.isAvailableSlotOperation() &&
           info->canAddImageSlotOnCurrentPage(count);
}

bool LayoutCopyPasteEditor::canCreateImageSlotOnCurrentPage() const {
    auto info = context_.pages();
    auto page = info ? info->getCurrentLayoutPageInfo() : nullptr;
    // The count must be strictly below the maximum, since one more slot is to be added: with a
    // maximum of 10, a page of 9 passes and a page of 10 does not.
    return newSlots_.isAvailableSlotOperation() && page &&
           page->numOfImageSlots() < page->getMaxImageSlotCount();
}

std::vector<std::shared_ptr<ImageID>> LayoutCopyPasteEditor::getCopiedImageIDs() const {
    // One entry per copy, without removing duplicates, so two copies of the same image list its id
    // twice.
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

void LayoutCopyPasteEditor::clearPasteboardIfNeeds(
    const std::vector<std::shared_ptr<Image>>& images) {
    // Both the single copy and the group are checked, whichever the current state points to, so
    // the inactive one does not keep copies of images that are gone.
    pasteboard_.clearIfNeeds(images);
    pasteboard_.clearIfNeedsForMultiple(images);
}

} // namespace qmk::model
