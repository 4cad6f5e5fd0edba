// Copy and paste of slots, done by the copy-and-paste editor; each paste holds
// the limits back until it is done.
#include "qmk/layout/LayoutCopyPasteCommands.h"

#include "LayoutLimitsHold.h"
#include "qmk/layout/LayoutCopyPasteEditor.h"

namespace qmk::model {

bool LayoutCopyPasteCommands::canCopyCurrentImageSlot() const {
    return copyPaste_.canCopyCurrentImageSlot();
}

void LayoutCopyPasteCommands::copyCurrentImageSlot() {
    copyPaste_.copyCurrentImageSlot();
}

MQTResult LayoutCopyPasteCommands::pasteImageSlot(const ImageIDSets& imageIDSets,
                                                  const Point& point,
                                                  const ILayoutSlotSorter& sorter) {
    LayoutLimitsHold hold(host_);
    return copyPaste_.pasteImageSlot(imageIDSets, point, sorter);
}

std::shared_ptr<ImageSlotInfo> LayoutCopyPasteCommands::pasteImageSlot(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const Point& center,
    const ILayoutSlotSorter& sorter, bool copiedRotate90Angle, const Rect& copiedPaperRect,
    const std::shared_ptr<ImageSlotInfo>& copied, bool makeCurrent) {
    LayoutLimitsHold hold(host_);
    return copyPaste_.pasteImageSlot(imageIDSet, center, sorter, copiedRotate90Angle,
                                     copiedPaperRect, copied, makeCurrent);
}

bool LayoutCopyPasteCommands::canPasteImageSlotOnCurrentPage(bool includingCurrent) const {
    return copyPaste_.canPasteImageSlotOnCurrentPage(includingCurrent);
}

bool LayoutCopyPasteCommands::canPasteImageSlotsOnCurrentPage() const {
    return copyPaste_.canPasteImageSlotsOnCurrentPage();
}

bool LayoutCopyPasteCommands::canCreateImageSlotOnCurrentPage() const {
    return copyPaste_.canCreateImageSlotOnCurrentPage();
}

std::vector<std::shared_ptr<ImageID>> LayoutCopyPasteCommands::getCopiedImageIDs() const {
    return copyPaste_.getCopiedImageIDs();
}

void LayoutCopyPasteCommands::clearPasteboardIfNeeds(
    const std::vector<std::shared_ptr<Image>>& images) {
    copyPaste_.clearPasteboardIfNeeds(images);
}

} // namespace qmk::model
