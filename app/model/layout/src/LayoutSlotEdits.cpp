// Slot rectangle updates through calculation records, moving and centring the
// current slot (and the selection in multiple-selection mode).
#include "LayoutEditorGeometry.h"
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/layout/MarginAlignment.h"

#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCalcInfo.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"

#include <algorithm>
#include <stdexcept>

namespace qmk::model {

namespace {

// Start value for the minimum and, negated, for the maximum searches over slot edges. It has to
// lie beyond any real edge, yet far enough below the int32_t range that the sums made from it
// cannot overflow.
constexpr int32_t kGroupLimitStart = 1800000;

} // namespace

// ---- what the edits read of the context ------------------------------------------------------

std::shared_ptr<ImageSlotInfo> LayoutSlotEditor::currentSlot() const {
    auto info = pages();
    return info ? info->getCurrentImageSlotInfo() : nullptr;
}

// Returns a list by value, empty when there are no pages or no current page, so callers can test
// the size without a null check.
LayoutSlotEditor::ImageSlots LayoutSlotEditor::currentPageSlots() const {
    auto info = pages();
    auto page = info ? info->getCurrentLayoutPageInfo() : nullptr;
    return page ? page->getImageSlots() : ImageSlots{};
}

// Counts as single selection when there are no pages.
bool LayoutSlotEditor::isSelectMulti() const {
    auto info = pages();
    return info && info->getIsMultiImageSlotSelectMode();
}

std::shared_ptr<Rect> LayoutSlotEditor::paperRect() const {
    auto setting = context_.setting();
    auto paper = setting ? setting->getPaperSizeInfo() : nullptr;
    return paper ? paper->getPaperRect() : nullptr;
}

// Gives a copy, and a default Rect when the setting or its paper is absent, so callers can compute
// with it without testing for null.
Rect LayoutSlotEditor::paperRect_100mm() const {
    auto paper = paperRect();
    return paper ? Rect(*paper) : Rect();
}

// 0 stands for no setting or no alignment chosen.
MarginAlignmentID LayoutSlotEditor::marginAlignmentId() const {
    auto setting = context_.setting();
    auto alignment = setting ? setting->getCurrentMarginAlignment() : nullptr;
    return alignment ? alignment->getId() : 0;
}

ImageSlotApplyingMode LayoutSlotEditor::applyingMode() const {
    auto setting = context_.setting();
    return setting ? setting->getApplyingMode() : ImageSlotApplyingCurrent;
}

// The ratio is kept only if the slot has it fixed and the caller does not ask to ignore it. The
// slot is dereferenced at once and must not be null.
std::shared_ptr<LayoutCalcInfo>
LayoutSlotEditor::recordFor(const std::shared_ptr<ImageSlotInfo>& slot, bool ignoreAspect) const {
    return getCalcInfo(!ignoreAspect && slot->getIsAspectRatioFixed(), slot->getAspectRatio());
}

// ---- calculation records ----------------------------------------------------------------------

// A slot the user moves and sizes goes no larger than the slot fields offer;
// the slots of a borderless layout, which reach past the paper and which
// the user does not edit, keep the settings' largest size.
Size LayoutSlotEditor::editedSlotSizeMax() const {
    auto setting = context_.setting();
    if (setting && setting->isAvailableSlotOperation()) {
        return sheetSlotSizeMaxOf(context_);
    }
    // The built-in maximum of LayoutCalc serves only when there is no setting at all.
    return setting ? setting->getSlotSizeMax_100mm() : LayoutCalc::getMaxSlotSize_100mm();
}

// Record for a slot judged on its own: the limit area is the paper itself, and the final false
// leaves the limit to the area's origin off.
std::shared_ptr<LayoutCalcInfo> LayoutSlotEditor::getCalcInfo(bool keepAspectRatio,
                                                              double aspectRatio) const {
    auto info = pages();
    const Size maxSize = editedSlotSizeMax();
    return std::make_shared<LayoutCalcInfo>(marginAlignmentId(), host_.slotEditorSwitchAlignment(),
                                            info ? info->getPaperOrient() : LayoutOrientationNone,
                                            keepAspectRatio, aspectRatio, paperRect_100mm(),
                                            maxSize, false);
}

std::shared_ptr<LayoutCalcInfo> LayoutSlotEditor::getCalcInfo(bool keepAspectRatio,
                                                              double aspectRatio,
                                                              bool limitToAreaOrigin) const {
    auto info = pages();
    const Size maxSize = editedSlotSizeMax();
    // Only these four extremes matter: the selection touches the paper as long as its smallest
    // right and bottom edges and its largest left and top edges do. Without pages the start values
    // remain and the area becomes practically unlimited.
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
    return std::make_shared<LayoutCalcInfo>(marginAlignmentId(), host_.slotEditorSwitchAlignment(),
                                            info ? info->getPaperOrient() : LayoutOrientationNone,
                                            keepAspectRatio, aspectRatio, area, maxSize,
                                            limitToAreaOrigin);
}

// ---- rectangle updates ------------------------------------------------------------------------

namespace {

// The lambda captures the shared pointer by value, which keeps the record alive for as long as the
// limiter exists. It uses the limit area and the largest size; the aspect ratio in the record
// plays no part here.
LayoutInfo::RectLimiter limiterFor(const std::shared_ptr<LayoutCalcInfo>& record) {
    return [record](const Rect& r) {
        return LayoutCalc::limitRect(r, record->limitArea, record->maxSize);
    };
}

} // namespace

bool LayoutSlotEditor::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio) {
    auto setting = context_.setting();
    return updateCurrentImageSlotRect(
        rect, updateAspectRatio, setting ? setting->getApplyingMode() : ImageSlotApplyingCurrent);
}

// Does not tell the host about a change. The moving methods do that themselves when this returns
// true, so a new caller has to decide on the notification too.
bool LayoutSlotEditor::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                                  ImageSlotApplyingMode mode) {
    auto info = pages();
    auto slot = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!slot) {
        return false;
    }
    auto record = getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
    return info->updateCurrentImageSlotRect(rect, mode, limiterFor(record), updateAspectRatio);
}

bool LayoutSlotEditor::updateCurrentImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                                  ImageSlotApplyingMode mode, size_t index) {
    auto info = pages();
    if (!info || !info->getCurrentImageSlotInfo()) {
        return false;
    }
    // The order of the checks matters to callers: without a current slot the result is false, even
    // for a bad index. After that an index equal to the slot count already throws, for example 3
    // on a page of three slots.
    const ImageSlots slots = currentPageSlots();
    if (index >= slots.size()) {
        throw std::out_of_range("slot index beyond the current page");
    }
    const auto& slot = slots[index];
    // The record comes from the indexed slot, not from the current one, whose aspect settings may
    // differ.
    auto record = getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
    return info->updateCurrentImageSlotRect(rect, mode, limiterFor(record), updateAspectRatio,
                                            index, true);
}

// Unlike the updates of the current slot, this one passes no limiter. The callers in the moving
// code therefore run the rectangle through LayoutCalc with the slot's own record first.
bool LayoutSlotEditor::updateImageSlotRect(const Rect& rect, bool updateAspectRatio,
                                           const std::shared_ptr<LayoutPageInfo>& page,
                                           const std::shared_ptr<ImageSlotInfo>& slot) {
    auto info = pages();
    if (!info || !page || !slot) {
        return false;
    }
    return info->updateImageSlotRect(rect, updateAspectRatio, page, slot);
}

// ---- moving -----------------------------------------------------------------------------------

void LayoutSlotEditor::moveCurrentImageSlot(const Point& point) {
    auto info = pages();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    const bool selected = isSelectMulti();
    // The third argument selects the overload whose area is computed from the selection. The limit
    // to the area's origin is on only in multiple-selection mode.
    auto record =
        getCalcInfo(current->getIsAspectRatioFixed(), current->getAspectRatio(), selected);
    const Rect moved = LayoutCalc::moveRect(rectOf(current), point, *record);
    // Must be read before the update, since the update moves this same slot and the old position
    // is needed for the displacement.
    const Point before = current->point();
    if (updateCurrentImageSlotRect(moved, false)) {
        host_.slotEditorSlotChanged();
    }
    if (!selected) {
        return;
    }
    // The others follow by the displacement actually made after clamping.
    const Point after = current->point();
    // Example: a slot at x 1000 is asked to go to -500 but ends at 0. Then dx is -1000, not -1500,
    // and the others keep their distance to it.
    const int32_t dx = after.getX() - before.getX();
    const int32_t dy = after.getY() - before.getY();
    auto page = info->getCurrentLayoutPageInfo();
    for (const auto& slot : info->getCurrentImageSlotInfos()) {
        // The current slot has already been moved; without this test it would be shifted by dx and
        // dy a second time.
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

// Moves along one axis to a given value. A single slot goes through the applying mode of the
// setting, while selected slots are updated one by one.
void LayoutSlotEditor::moveCurrentImageSlot(int32_t value, RectOriginType type) {
    auto info = pages();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    if (!isSelectMulti()) {
        auto record = getCalcInfo(current->getIsAspectRatioFixed(), current->getAspectRatio());
        if (updateCurrentImageSlotRect(LayoutCalc::moveRect(rectOf(current), value, type, *record),
                                       false)) {
            host_.slotEditorSlotChanged();
        }
        return;
    }
    // Every selected slot takes the typed coordinate, also after one that
    // already had it.
    auto page = info->getCurrentLayoutPageInfo();
    bool changed = false;
    for (const auto& slot : info->getCurrentImageSlotInfos()) {
        auto record = getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
        // The compound assignment evaluates its right side every time. A short-circuiting changed
        // || update would skip the remaining slots after the first change.
        changed |= updateImageSlotRect(LayoutCalc::moveRect(rectOf(slot), value, type, *record),
                                       false, page, slot);
    }
    // One notification covers the whole selection, sent after the last slot has its new position.
    if (changed) {
        host_.slotEditorSlotChanged();
    }
}

// Shared frame of the moves that treat each slot on its own. The calc receives a slot's rectangle
// and the record made for that slot, and returns the new rectangle. With no current slot nothing
// happens, and the host is told once, only if something changed.
template <typename Calc> void LayoutSlotEditor::moveEach(const Calc& calc) {
    auto info = pages();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    bool changed = false;
    if (!isSelectMulti()) {
        auto record = getCalcInfo(current->getIsAspectRatioFixed(), current->getAspectRatio());
        changed = updateCurrentImageSlotRect(calc(rectOf(current), *record), false);
    } else {
        auto page = info->getCurrentLayoutPageInfo();
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            auto record = getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
            changed |= updateImageSlotRect(calc(rectOf(slot), *record), false, page, slot);
        }
    }
    if (changed) {
        host_.slotEditorSlotChanged();
    }
}

void LayoutSlotEditor::moveCurrentImageSlotByRightMargin(int32_t margin) {
    // The margin is captured by value and applied to every slot moveEach visits, so selected slots
    // of different widths each get their own left position.
    moveEach([margin](const Rect& r, const LayoutCalcInfo& record) {
        return LayoutCalc::moveRectByRightMargin(r, margin, record);
    });
}

void LayoutSlotEditor::moveCurrentImageSlotByBottomMargin(int32_t margin) {
    moveEach([margin](const Rect& r, const LayoutCalcInfo& record) {
        return LayoutCalc::moveRectByBottomMargin(r, margin, record);
    });
}

void LayoutSlotEditor::moveCurrentImageSlotToCenter() {
    // Each slot is centred from its own rectangle, so selected slots end up around the same centre
    // instead of moving as a group.
    moveEach([](const Rect& r, const LayoutCalcInfo& record) {
        return LayoutCalc::moveRectToCenter(r, record);
    });
}

void LayoutSlotEditor::moveCurrentImageSlotToHorizontalCenter() {
    auto info = pages();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    const Rect paper = paperRect_100mm();
    if (!isSelectMulti()) {
        const Rect r = rectOf(current);
        // The two halves are rounded separately: for paper width 21000 and slot width 5001 this
        // gives 10500 - 2500 = 8000, whereas halving the difference would give 7999. The
        // multiple-selection branch uses the same formula, so both agree.
        moveCurrentImageSlot(Point(paper.getWidth() / 2 - r.getWidth() / 2, r.getTop()));
        return;
    }
    // The point overload of moveCurrentImageSlot will not do here: it would centre the current
    // slot and shift the others by the same distance. Capturing the paper by reference works
    // because moveEach calls the lambda before it returns and does not store it.
    moveEach([&paper](const Rect& r, const LayoutCalcInfo& record) {
        return LayoutCalc::moveRect(r, Point(paper.getWidth() / 2 - r.getWidth() / 2, r.getTop()),
                                    record);
    });
}

void LayoutSlotEditor::moveCurrentImageSlotToVerticalCenter() {
    auto info = pages();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    const Rect paper = paperRect_100mm();
    if (!isSelectMulti()) {
        const Rect r = rectOf(current);
        // Keeps the left edge and changes the top: paper height 29700 and slot height 10000 give
        // 14850 - 5000 = 9850.
        moveCurrentImageSlot(Point(r.getLeft(), paper.getHeight() / 2 - r.getHeight() / 2));
        return;
    }
    moveEach([&paper](const Rect& r, const LayoutCalcInfo& record) {
        return LayoutCalc::moveRect(
            r, Point(r.getLeft(), paper.getHeight() / 2 - r.getHeight() / 2), record);
    });
}

void LayoutSlotEditor::alignHorizontalCenter() {
    // The host's switch exchanges the two axes. The same switch goes into every calculation
    // record, so this method and its vertical counterpart have to be kept as mirror images.
    if (host_.slotEditorSwitchAlignment()) {
        moveCurrentImageSlotToVerticalCenter();
    } else {
        moveCurrentImageSlotToHorizontalCenter();
    }
}

void LayoutSlotEditor::alignVerticalCenter() {
    if (host_.slotEditorSwitchAlignment()) {
        moveCurrentImageSlotToHorizontalCenter();
    } else {
        moveCurrentImageSlotToVerticalCenter();
    }
}

} // namespace qmk::model
