// Turning the current slot, or every selected slot, by a quarter turn.
#include "qmk/layout/Layout.h"

#include "qmk/layout/LayoutCalc.h"

namespace qmk::model {

bool Layout::canRotateCurrentImageSlot() const {
    return getCurrentLayoutInfo() && getCurrentImageSlot() && isAvailableSlotOperation();
}

void Layout::rotateCurrentImageSlot(RotateOperation operation) {
    if (!canRotateCurrentImageSlot()) {
        return;
    }
    auto info = getCurrentLayoutInfo();
    auto setting = getSetting();
    const Rect paper = paperRect_100mm();
    const Size maxSize =
        setting ? setting->getSlotSizeMax_100mm() : LayoutCalc::getMaxSlotSize_100mm();
    auto turned = [&](const std::shared_ptr<ImageSlotInfo>& slot) {
        const Rect r = slot->getRect_100mm() ? Rect(*slot->getRect_100mm()) : Rect();
        return LayoutCalc::rotateRect(r, paper, maxSize);
    };
    if (isSelectMultiCurrentImageSlot()) {
        auto page = info->getCurrentLayoutPageInfo();
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            updateImageSlotRect(turned(slot), true, page, slot);
        }
    } else {
        updateCurrentImageSlotRect(turned(getCurrentImageSlot()), true);
    }
    repositionImageOnCenteringMode(getSwitchAlignment());
    // The images turn with their slots.
    info->rotateCurrentImage(operation);
    changeCurrentToCustom(nullptr);
    updateLastSlotSetting();
}

} // namespace qmk::model
