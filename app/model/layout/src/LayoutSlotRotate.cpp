// Turning the current slot, or every selected slot, by a quarter turn.
#include "qmk/layout/LayoutSlotEditor.h"

#include "LayoutEditorGeometry.h"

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
    // A slot that lay on the printable area (or on the paper) is turned
    // about its centre and kept there: moved back onto it, and made to fit
    // it where the turned slot is longer than the sheet is. One that
    // already reached off the paper only keeps touching it.
    const Rect area = sheetAreaOf(context_);
    auto turned = [&](const std::shared_ptr<ImageSlotInfo>& slot) {
        const Rect r = slot->getRect_100mm() ? Rect(*slot->getRect_100mm()) : Rect();
        const Rect rotated = LayoutCalc::rotateRect(r, paper, maxSize);
        if (area.getWidth() > 0 && liesWithin(r, area)) {
            return fitOnto(rotated, area);
        }
        if (area.getWidth() > 0 && liesWithin(r, paper)) {
            return fitOnto(rotated, paper);
        }
        return rotated;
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
