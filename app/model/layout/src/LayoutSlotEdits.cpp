// Slot rectangle updates through calculation records, moving and centring the
// current slot (and the selection in multiple-selection mode).
#include "qmk/layout/Layout.h"

#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCalcInfo.h"

#include <algorithm>
#include <stdexcept>

namespace qmk::model {

namespace {

Rect rectOf(const std::shared_ptr<ImageSlotInfo>& slot) {
    return slot && slot->getRect_100mm() ? Rect(*slot->getRect_100mm()) : Rect();
}

constexpr int32_t kGroupLimitStart = 1800000;

} // namespace

// ---- calculation records ----------------------------------------------------------------------

std::shared_ptr<LayoutCalcInfo> Layout::getCalcInfo(bool keepAspectRatio,
                                                    double aspectRatio) const {
    auto setting = getSetting();
    auto info = getCurrentLayoutInfo();
    const Size maxSize =
        setting ? setting->getSlotSizeMax_100mm() : LayoutCalc::getMaxSlotSize_100mm();
    return std::make_shared<LayoutCalcInfo>(marginAlignmentId(), getSwitchAlignment(),
                                            info ? info->getPaperOrient() : LayoutOrientationNone,
                                            keepAspectRatio, aspectRatio, paperRect_100mm(),
                                            maxSize, false);
}

std::shared_ptr<LayoutCalcInfo> Layout::getCalcInfo(bool keepAspectRatio, double aspectRatio,
                                                    bool limitToAreaOrigin) const {
    auto setting = getSetting();
    auto info = getCurrentLayoutInfo();
    const Size maxSize =
        setting ? setting->getSlotSizeMax_100mm() : LayoutCalc::getMaxSlotSize_100mm();
    int32_t minBottom = kGroupLimitStart;
    int32_t maxTop = -kGroupLimitStart;
    int32_t minRight = kGroupLimitStart;
    int32_t maxLeft = -kGroupLimitStart;
    if (info) {
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            const Rect r = rectOf(slot);
            minBottom = std::min(minBottom, r.getBottom());
            maxTop = std::max(maxTop, r.getTop());
            minRight = std::min(minRight, r.getRight());
            maxLeft = std::max(maxLeft, r.getLeft());
        }
    }
    const Rect paper = paperRect_100mm();
    const Rect current = info ? rectOf(info->getCurrentImageSlotInfo()) : Rect();
    // Limiting the current slot against this area keeps every selected slot
    // touching the paper.
    const Rect area(current.getLeft() - minRight, current.getTop() - minBottom,
                    paper.getWidth() - maxLeft + current.getLeft(),
                    paper.getHeight() - maxTop + current.getTop());
    return std::make_shared<LayoutCalcInfo>(marginAlignmentId(), getSwitchAlignment(),
                                            info ? info->getPaperOrient() : LayoutOrientationNone,
                                            keepAspectRatio, aspectRatio, area, maxSize,
                                            limitToAreaOrigin);
}

// ---- rectangle updates ------------------------------------------------------------------------

namespace {

LayoutInfo::RectLimiter limiterFor(const std::shared_ptr<LayoutCalcInfo>& record) {
    return [record](const Rect& r) {
        return LayoutCalc::limitRect(r, record->limitArea, record->maxSize);
    };
}

} // namespace

bool Layout::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio) {
    auto setting = getSetting();
    return updateCurrentImageSlotRect(
        rect, updateAspectRatio, setting ? setting->getApplyingMode() : ImageSlotApplyingCurrent);
}

bool Layout::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                        ImageSlotApplyingMode mode) {
    auto info = getCurrentLayoutInfo();
    auto slot = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!slot) {
        return false;
    }
    auto record = getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
    return info->updateCurrentImageSlotRect(rect, mode, limiterFor(record), updateAspectRatio);
}

bool Layout::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                        ImageSlotApplyingMode mode, size_t index) {
    auto info = getCurrentLayoutInfo();
    if (!info || !info->getCurrentImageSlotInfo()) {
        return false;
    }
    const ImageSlots slots = getCurrentImageSlots();
    if (index >= slots.size()) {
        throw std::out_of_range("slot index beyond the current page");
    }
    const auto& slot = slots[index];
    auto record = getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
    return info->updateCurrentImageSlotRect(rect, mode, limiterFor(record), updateAspectRatio,
                                            index, true);
}

bool Layout::updateImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                 const std::shared_ptr<LayoutPageInfo>& page,
                                 const std::shared_ptr<ImageSlotInfo>& slot) {
    auto info = getCurrentLayoutInfo();
    if (!info || !page || !slot) {
        return false;
    }
    return info->updateImageSlotRect(rect, updateAspectRatio, page, slot);
}

// ---- moving -----------------------------------------------------------------------------------

void Layout::moveCurrentImageSlot(const Point& point) {
    auto info = getCurrentLayoutInfo();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    const bool selected = isSelectMultiCurrentImageSlot();
    auto record =
        getCalcInfo(current->getIsAspectRatioFixed(), current->getAspectRatio(), selected);
    const Rect moved = LayoutCalc::moveRect(rectOf(current), point, *record);
    const Point before = current->point();
    if (updateCurrentImageSlotRect(moved, false)) {
        changeCurrentToCustom(nullptr);
    }
    if (!selected) {
        return;
    }
    // The others follow by the displacement actually made after clamping.
    const Point after = current->point();
    const int32_t dx = after.getX() - before.getX();
    const int32_t dy = after.getY() - before.getY();
    auto page = info->getCurrentLayoutPageInfo();
    for (const auto& slot : info->getCurrentImageSlotInfos()) {
        if (slot == current) {
            continue;
        }
        const Point origin = slot->point();
        const Point target(origin.getX() + dx, origin.getY() + dy);
        auto own = getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
        if (!updateImageSlotRect(LayoutCalc::moveRect(rectOf(slot), target, *own), false, page,
                                 slot)) {
            break;
        }
    }
}

void Layout::moveCurrentImageSlot(int32_t value, RectOriginType type) {
    auto info = getCurrentLayoutInfo();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    if (!isSelectMultiCurrentImageSlot()) {
        auto record = getCalcInfo(current->getIsAspectRatioFixed(), current->getAspectRatio());
        if (updateCurrentImageSlotRect(LayoutCalc::moveRect(rectOf(current), value, type, *record),
                                       false)) {
            changeCurrentToCustom(nullptr);
        }
        return;
    }
    // Every selected slot takes the typed coordinate, also after one that
    // already had it.
    auto page = info->getCurrentLayoutPageInfo();
    bool changed = false;
    for (const auto& slot : info->getCurrentImageSlotInfos()) {
        auto record = getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
        changed |= updateImageSlotRect(LayoutCalc::moveRect(rectOf(slot), value, type, *record),
                                       false, page, slot);
    }
    if (changed) {
        changeCurrentToCustom(nullptr);
    }
}

namespace {

// Applies one calculation to the current slot, or to every selected slot; the
// layout turns custom when any slot changed.
template <typename Calc> void moveEach(Layout& layout, const Calc& calc) {
    auto info = layout.getCurrentLayoutInfo();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    bool changed = false;
    if (!layout.isSelectMultiCurrentImageSlot()) {
        auto record =
            layout.getCalcInfo(current->getIsAspectRatioFixed(), current->getAspectRatio());
        changed = layout.updateCurrentImageSlotRect(calc(rectOf(current), *record), false);
    } else {
        auto page = info->getCurrentLayoutPageInfo();
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            auto record = layout.getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
            changed |= layout.updateImageSlotRect(calc(rectOf(slot), *record), false, page, slot);
        }
    }
    if (changed) {
        layout.changeCurrentToCustom(nullptr);
    }
}

} // namespace

void Layout::moveCurrentImageSlotByRightMargin(int32_t margin) {
    moveEach(*this, [margin](const Rect& r, const LayoutCalcInfo& record) {
        return LayoutCalc::moveRectByRightMargin(r, margin, record);
    });
}

void Layout::moveCurrentImageSlotByBottomMargin(int32_t margin) {
    moveEach(*this, [margin](const Rect& r, const LayoutCalcInfo& record) {
        return LayoutCalc::moveRectByBottomMargin(r, margin, record);
    });
}

void Layout::moveCurrentImageSlotToCenter() {
    moveEach(*this, [](const Rect& r, const LayoutCalcInfo& record) {
        return LayoutCalc::moveRectToCenter(r, record);
    });
}

void Layout::moveCurrentImageSlotToHorizontalCenter() {
    auto info = getCurrentLayoutInfo();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    const Rect paper = paperRect_100mm();
    if (!isSelectMultiCurrentImageSlot()) {
        const Rect r = rectOf(current);
        moveCurrentImageSlot(Point(paper.getWidth() / 2 - r.getWidth() / 2, r.getTop()));
        return;
    }
    moveEach(*this, [&paper](const Rect& r, const LayoutCalcInfo& record) {
        return LayoutCalc::moveRect(r, Point(paper.getWidth() / 2 - r.getWidth() / 2, r.getTop()),
                                    record);
    });
}

void Layout::moveCurrentImageSlotToVerticalCenter() {
    auto info = getCurrentLayoutInfo();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    const Rect paper = paperRect_100mm();
    if (!isSelectMultiCurrentImageSlot()) {
        const Rect r = rectOf(current);
        moveCurrentImageSlot(Point(r.getLeft(), paper.getHeight() / 2 - r.getHeight() / 2));
        return;
    }
    moveEach(*this, [&paper](const Rect& r, const LayoutCalcInfo& record) {
        return LayoutCalc::moveRect(
            r, Point(r.getLeft(), paper.getHeight() / 2 - r.getHeight() / 2), record);
    });
}

void Layout::alignHorizontalCenter() {
    if (getSwitchAlignment()) {
        moveCurrentImageSlotToVerticalCenter();
    } else {
        moveCurrentImageSlotToHorizontalCenter();
    }
}

void Layout::alignVerticalCenter() {
    if (getSwitchAlignment()) {
        moveCurrentImageSlotToHorizontalCenter();
    } else {
        moveCurrentImageSlotToVerticalCenter();
    }
}

} // namespace qmk::model
