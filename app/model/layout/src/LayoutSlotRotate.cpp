// Turning the current slot, or every selected slot, by a quarter turn.
#include "qmk/layout/LayoutSlotEditor.h"

#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"

#include "qmk/layout/LayoutCalc.h"

namespace qmk::model {

bool LayoutSlotEditor::canRotateCurrentImageSlot() const {
    auto setting = context_.setting();
    return pages() && currentSlot() && setting && setting->isAvailableSlotOperation();
}

void LayoutSlotEditor::rotateCurrentImageSlot(RotateOperation operation) {
    if (!canRotateCurrentImageSlot()) {
        return;
    }
    auto info = pages();
    auto setting = context_.setting();
    const Rect paper = paperRect_100mm();
    const Size maxSize =
        setting ? setting->getSlotSizeMax_100mm() : LayoutCalc::getMaxSlotSize_100mm();
    auto turned = [&](const std::shared_ptr<ImageSlotInfo>& slot) {
        const Rect r = slot->getRect_100mm() ? Rect(*slot->getRect_100mm()) : Rect();
        return LayoutCalc::rotateRect(r, paper, maxSize);
    };
    if (isSelectMulti()) {
        auto page = info->getCurrentLayoutPageInfo();
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            updateImageSlotRect(turned(slot), true, page, slot);
        }
    } else {
        updateCurrentImageSlotRect(turned(currentSlot()), true);
    }
    repositionImageOnCenteringMode(host_.slotEditorSwitchAlignment());
    // The images turn with their slots.
    info->rotateCurrentImage(operation);
    host_.slotEditorSlotChanged();
    updateLastSlotSetting();
}

} // namespace qmk::model
