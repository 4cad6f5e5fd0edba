// The current slot's margin, alignment and aspect-ratio choices and the limit
// properties the settings panel bounds its input fields with.
#include "qmk/layout/Layout.h"

#include "qmk/common/Size100mm.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCalcInfo.h"
#include "qmk/layout/PositionType.h"

#include <algorithm>

namespace qmk::model {

namespace {

Rect rectOf(const std::shared_ptr<ImageSlotInfo>& slot) {
    return slot && slot->getRect_100mm() ? Rect(*slot->getRect_100mm()) : Rect();
}

constexpr int32_t kLargestSlotSide = 1800000;

} // namespace

// ---- choices ----------------------------------------------------------------------------------

bool Layout::changeCurrentMarginAlignment(const std::shared_ptr<MarginAlignment>& alignment) {
    auto setting = getSetting();
    if (!setting || setting->getCurrentMarginAlignment() == alignment) {
        return false;
    }
    setting->setCurrentMarginAlignment(alignment);
    return true;
}

bool Layout::changeCurrentImagePositionType(const std::shared_ptr<PositionType>& type) {
    auto setting = getSetting();
    if (!setting || setting->getCurrentImagePositionType() == type) {
        return false;
    }
    setting->setCurrentImagePositionType(type);
    return true;
}

bool Layout::changeCurrentCenterAlignment(const std::shared_ptr<CenterAlignment>& alignment) {
    auto setting = getSetting();
    if (!setting || setting->getCurrentCenterAlignment() == alignment) {
        return false;
    }
    setting->setCurrentCenterAlignment(alignment);
    changeCurrentToCustom(nullptr);
    return true;
}

bool Layout::changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) {
    auto info = getCurrentLayoutInfo();
    return info && info->changeIsAspectRatioFixedOfCurrentImageSlot(fixed);
}

void Layout::setIsBorderlessLayout(bool borderless) {
    auto setting = getSetting();
    if (!setting || setting->getIsBorderlessLayout() == borderless) {
        return;
    }
    setting->setIsBorderlessLayout(borderless);
    if (!setting->getCanBorderlessLayout()) {
        return;
    }
    if (!isCurrentLayoutFixed()) {
        auto info = getCurrentLayoutInfo();
        const unsigned page = info ? info->getCurrentPageNum() : 1;
        setCurrentLayoutTypeInfo(setting->getDefaultPresetLayoutTypeInfo());
        if (auto rebuilt = getCurrentLayoutInfo()) {
            rebuilt->gotoPageAt(page);
        }
        return;
    }
    applyPrototypeLayout(true, {false, false}, false, nullptr);
    fitImageSlotToImageSizeAllPage();
    updateLastSlotSettingIfNeeds();
}

void Layout::setIsApplyingAllPages(bool all) {
    if (auto setting = getSetting()) {
        setting->setIsApplyingAllPages(all);
    }
}

// ---- a typed margin ---------------------------------------------------------------------------

void Layout::changeCurrentImageSlotMargin(int32_t margin, MarginType type) {
    auto slot = getCurrentImageSlot();
    if (!slot) {
        return;
    }
    auto record = getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
    const Rect r = LayoutCalc::changeCurrentImageSlotMargin(rectOf(slot), paperRect_100mm(), margin,
                                                            type, *record);
    if (updateCurrentImageSlotRect(r, false)) {
        changeCurrentToCustom(nullptr);
    }
    updateLastSlotSetting();
}

// ---- limits -----------------------------------------------------------------------------------

Size100mm Layout::getMinWidthAndHeightInfo() const {
    int32_t width = kLargestSlotSide;
    int32_t height = kLargestSlotSide;
    ImageSlots slots = getCurrentImageSlotInfos();
    slots.push_back(getCurrentImageSlot());
    for (const auto& slot : slots) {
        const Rect r = rectOf(slot);
        if (slot) {
            width = std::min(width, r.getWidth());
            height = std::min(height, r.getHeight());
        }
    }
    return Size100mm(width, height);
}

void Layout::updateRectLimit() {
    auto slot = getCurrentImageSlot();
    auto paper = getPaperRect();
    auto setting = getSetting();
    if (!slot || !paper || !setting) {
        clearRectLimit();
        return;
    }
    if (!isSelectMultiCurrentImageSlot()) {
        setMinImageRect_100mm(Rect::create(LayoutCalc::getMinImageSlotRect(rectOf(slot))));
    } else {
        const Size s = getMinWidthAndHeightInfo().toSize();
        setMinImageRect_100mm(Rect::create(-s.getWidth(), -s.getHeight(), 254, 254));
    }
    setMaxImageRect_100mm(Rect::create(
        LayoutCalc::getMaxImageSlotRect(paper->getSize(), setting->getSlotSizeMax_100mm())));
}

void Layout::clearRectLimit() {
    setMinImageRect_100mm(Rect::create());
    setMaxImageRect_100mm(Rect::create());
}

void Layout::updateMarginLimit() {
    auto slot = getCurrentImageSlot();
    auto paper = getPaperRect();
    auto setting = getSetting();
    if (!slot || !paper || !setting) {
        clearMarginLimit();
        return;
    }
    const Rect r = rectOf(slot);
    const Size p = paper->getSize();
    const Size m = setting->getSlotSizeMax_100mm();
    // Built in one go: a rectangle assigned to announces its fields.
    const Rect positionRect = [&] {
        if (!isSelectMultiCurrentImageSlot()) {
            return r;
        }
        const Size s = getMinWidthAndHeightInfo().toSize();
        return Rect(-s.getWidth(), -s.getHeight(), s.getWidth(), s.getHeight());
    }();
    // A new object each time, so the panel hears of every update.
    setMinImageMargin_100mm(std::make_shared<Margin>(LayoutCalc::getMinImageSlotMargin(r, p, m)));
    setMaxImageMargin_100mm(std::make_shared<Margin>(LayoutCalc::getMaxImageSlotMargin(p)));
    setMinImageMarginPosition_100mm(
        std::make_shared<Margin>(LayoutCalc::getMinImageSlotMarginPosition(positionRect, p, m)));
    setMaxImageMarginPosition_100mm(
        std::make_shared<Margin>(LayoutCalc::getMaxImageSlotMarginPosition(r, p, m)));
}

void Layout::clearMarginLimit() {
    setMinImageMargin_100mm(std::make_shared<Margin>());
    setMaxImageMargin_100mm(std::make_shared<Margin>());
    setMinImageMarginPosition_100mm(std::make_shared<Margin>());
    setMaxImageMarginPosition_100mm(std::make_shared<Margin>());
}

void Layout::updateCurrentImageMargin() {
    auto slot = getCurrentImageSlot();
    auto paper = getPaperRect();
    if (!slot || !paper) {
        clearCurrentImageMargin();
        return;
    }
    setCurrentImageMargin_100mm(std::make_shared<Margin>(rectOf(slot).getMargin(*paper)));
}

void Layout::clearCurrentImageMargin() {
    setCurrentImageMargin_100mm(std::make_shared<Margin>());
}

} // namespace qmk::model
