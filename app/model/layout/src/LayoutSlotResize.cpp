// Resizing the current slot (and the selection) by typed and chosen sizes and
// by dragging a corner or an edge; the last slot size follows every resize.
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/LayoutSlotEditor.h"

#include "LayoutEditorGeometry.h"

#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"

#include "qmk/common/Size100mm.h"
#include "qmk/layout/ILastSlotSizeSettingAccessor.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCalcInfo.h"

#include <stdexcept>

namespace qmk::model {

namespace {

// Grows a length by the factor the current slot grew by.
int32_t scaled(int32_t length, int32_t before, int32_t delta) {
    // A zero base gives no factor and would divide by zero, so the length is kept.
    if (before == 0) {
        return length;
    }
    // The division is done in double to keep the fraction. For length 500, before 1000 and delta
    // 100 this is 500 + 0.5 * 100 = 550, where an integer division would yield 0 and no growth.
    // The cast then drops any fraction.
    const double grown = length + static_cast<double>(length) / before * delta;
    return static_cast<int32_t>(grown);
}

} // namespace

// ---- centring after an edit --------------------------------------------------------------------

void LayoutSlotEditor::repositionImageOnCenteringMode(bool centeringMode) {
    // Called after an edit to bring the slots back in line with the chosen centring. The mode
    // passed in is compared with the one from the previous call, so the member must be updated on
    // each pass that gets beyond the guard.
    auto info = pages();
    auto setting = context_.setting();
    const TypeID category = setting ? setting->getLayoutCategoryType() : kCategoryStandard;
    // Gallery wrap may go on without pages because its path never dereferences info: it either
    // returns early or reaches centreSlotsOnCenterAlignment, which checks for pages itself.
    if ((!info && category != kCategoryGalleryWrap) || !setting) {
        return;
    }
    const bool previous = centeringMode_;
    centeringMode_ = centeringMode;
    auto center = setting->getCurrentCenterAlignment();
    const CenterAlignmentID id = center ? center->getId() : 0;
    if (category == kCategoryStandard || category == kCategoryGalleryWrap) {
        // An unchanged mode means only the slots moved, so the same alignment is applied again. A
        // changed mode leaves the slots alone here unless the alignment is one of the two that
        // swap.
        if (previous == centeringMode) {
            if (category == kCategoryGalleryWrap) {
                return;
            }
            info->changeCenterAlignment(id, paperRect(),
                                        context_.textSetting &&
                                            context_.textSetting->isDisplayPrintPhotoInfo(),
                                        centeringMode);
        } else if (id == 2 || id == 3) {
            // The one-axis centrings trade places with the switched alignment.
            setting->setCurrentCenterAlignmentById(id == 2 ? 3 : 2);
            // The swapped alignment is already in the setting, and centeringMode_ already holds
            // the new mode; the helper reads both.
            centreSlotsOnCenterAlignment();
        }
        // The id is the one read before any swap, which does not matter since 2 and 3 are both
        // non-zero. Callers that notify the host themselves can thus cause a second notification
        // for one edit.
        if (id != 0 && !setting->getIsBorderlessLayout()) {
            host_.slotEditorSlotChanged();
        }
        return;
    }
    // In the remaining categories an edit ends the centring: the alignment falls back to 0 and no
    // slot is moved.
    if (id != 0) {
        setting->setCurrentCenterAlignmentById(0);
    }
}

// ---- resizing ---------------------------------------------------------------------------------

void LayoutSlotEditor::resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect,
                                              Corner corner) {
    // Sets both sides at once. The stored ratio is recomputed even when ignoreAspect is false,
    // because the update is called with true.
    auto info = pages();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    const Size target = size.toSize();
    bool changed = false;
    // A single slot, or a selection under the all-images mode, takes one update worked out from
    // the current slot. Otherwise the loop below gives each selected slot its own record and
    // rectangle.
    if (!isSelectMulti() || applyingMode() == ImageSlotApplyingAllImages) {
        auto record = recordFor(current, ignoreAspect);
        changed = updateCurrentImageSlotRect(
            LayoutCalc::resizeRect(rectOf(current), target, *record, RectSizeWidth, corner), true);
    } else {
        // Every selected slot takes the size, also after one that already had it.
        auto page = info->getCurrentLayoutPageInfo();
        // The |= evaluates its right side for every slot. Rewriting it as changed || update(...)
        // would skip all slots after the first that changed.
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            auto record = recordFor(slot, ignoreAspect);
            changed |= updateImageSlotRect(
                LayoutCalc::resizeRect(rectOf(slot), target, *record, RectSizeWidth, corner), true,
                page, slot);
        }
    }
    if (changed) {
        // Re-centring comes before the notification so that the host sees the final positions.
        repositionImageOnCenteringMode(host_.slotEditorSwitchAlignment());
        host_.slotEditorSlotChanged();
    }
    // Runs also when nothing changed, so the remembered size still follows the current slot.
    updateLastSlotSetting();
}

// Resizes one slot by its position among all slots of the current page, not by its position in the
// selection. Without a current slot it returns quietly, even for a bad index.
void LayoutSlotEditor::resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect,
                                              Corner corner, size_t index) {
    auto info = pages();
    if (!info || !info->getCurrentImageSlotInfo()) {
        return;
    }
    const ImageSlots slots = currentPageSlots();
    // An index past the end throws rather than being ignored, so callers have to check it first,
    // as the list-driven cases of the ImageSlotResizeType overload do.
    if (index >= slots.size()) {
        throw std::out_of_range("slot index beyond the current page");
    }
    const auto& slot = slots[index];
    auto record = recordFor(slot, ignoreAspect);
    const Rect r =
        LayoutCalc::resizeRect(rectOf(slot), size.toSize(), *record, RectSizeWidth, corner);
    bool changed = false;
    if (!isSelectMulti() || applyingMode() == ImageSlotApplyingAllImages) {
        changed = updateCurrentImageSlotRect(r, true);
    } else {
        changed = updateImageSlotRect(r, true, info->getCurrentLayoutPageInfo(), slot);
    }
    if (changed) {
        repositionImageOnCenteringMode(host_.slotEditorSwitchAlignment());
        host_.slotEditorSlotChanged();
    }
    updateLastSlotSetting();
}

// Sets one side, named by type, and leaves the other to LayoutCalc and the slot's record. A
// ratio-keeping resize must not rewrite the stored ratio, or rounding in the new rectangle could
// shift it a little each time.
void LayoutSlotEditor::resizeCurrentImageSlot(int32_t value, RectSizeType type, bool ignoreAspect,
                                              Corner corner) {
    auto info = pages();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    // A free resize recomputes the stored ratio, a ratio-keeping one does not.
    const bool updateAspect = ignoreAspect;
    bool changed = false;
    if (!isSelectMulti() || applyingMode() == ImageSlotApplyingAllImages) {
        auto record = recordFor(current, ignoreAspect);
        changed = updateCurrentImageSlotRect(
            LayoutCalc::resizeRect(rectOf(current), value, type, *record, corner), updateAspect);
    } else {
        auto page = info->getCurrentLayoutPageInfo();
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            auto record = recordFor(slot, ignoreAspect);
            changed |= updateImageSlotRect(
                LayoutCalc::resizeRect(rectOf(slot), value, type, *record, corner), updateAspect,
                page, slot);
        }
    }
    if (changed) {
        repositionImageOnCenteringMode(host_.slotEditorSwitchAlignment());
        host_.slotEditorSlotChanged();
    }
    updateLastSlotSetting();
}

void LayoutSlotEditor::resizeCurrentImageSlot(ImageSlotResizeType type, unsigned value,
                                              const std::vector<Size100mm>& sizes, Corner corner) {
    auto info = pages();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (current) {
        // Indexes and slots are copied before the switch, since the resizes below work on the live
        // layout while the loops still read these lists.
        const std::vector<size_t> selected = info->getCurrentSlotIndexes();
        const ImageSlots slots = currentPageSlots();
        switch (type) {
        case 0:
            // Sizes pair up with the selected slots in order and the shorter list ends the loop:
            // three sizes for two selected slots leave the third unused.
            for (size_t i = 0; i < sizes.size() && i < selected.size(); ++i) {
                const Size entry = sizes[i].toSize();
                // A zero side marks an entry to skip, and the following entries keep their
                // pairing. The index check protects slots[selected[i]] below.
                if (entry.getWidth() == 0 || entry.getHeight() == 0 ||
                    selected[i] >= slots.size()) {
                    continue;
                }
                // The size is turned by the image's rotation in the slot before it is applied, so
                // the slot matches the image as it is shown.
                const Size turned =
                    LayoutCalc::rotatedImageSize(entry, slots[selected[i]]->getRotate());
                resizeCurrentImageSlot(Size100mm(turned), true, corner, selected[i]);
            }
            break;
        // Fills the area the slot is allowed to take. Ratios are ignored, and a selection outside
        // the all-images mode gets the same size for each slot.
        case 1: {
            auto record = recordFor(current, false);
            resizeCurrentImageSlot(Size100mm(record->limitArea.getSize()), true, corner);
            break;
        }
        case 2: {
            // The ratio is fixed just for this one call so that the height follows the typed
            // width. The flag is put back afterwards, so the user's own choice survives.
            const bool fixed = current->getIsAspectRatioFixed();
            if (!fixed) {
                current->setIsAspectRatioFixed(true);
            }
            resizeCurrentImageSlot(static_cast<int32_t>(value), RectSizeWidth, false, corner);
            if (!fixed) {
                current->setIsAspectRatioFixed(false);
            }
            break;
        }
        case 3:
            // Same pairing and skipping as in case 0, but the size goes in unturned and the layout
            // does the fitting itself. The host is notified for each slot that changed, not once
            // at the end.
            for (size_t i = 0; i < sizes.size() && i < selected.size(); ++i) {
                const Size entry = sizes[i].toSize();
                if (entry.getWidth() == 0 || entry.getHeight() == 0 ||
                    selected[i] >= slots.size()) {
                    continue;
                }
                auto record = getCalcInfo(false, slots[selected[i]]->getAspectRatio());
                if (info->fitTargetImageSlotToImageSize(sizes[i], *record, applyingMode(),
                                                        paperRect_100mm(), selected[i])) {
                    host_.slotEditorSlotChanged();
                }
                updateLastSlotSetting();
            }
            break;
        default:
            break;
        }
    }
    // The type is remembered even when there was no current slot or the type matched no case.
    currentImageSlotType_ = type;
}

// Keeps the current slot's size and inscribed flag for later slots. The resizes, the typed margin
// and the turns end with this call.
void LayoutSlotEditor::updateLastSlotSetting() {
    auto slot = currentSlot();
    if (!slot || !context_.lastSlotModifier) {
        return;
    }
    Size size = rectOf(slot).getSize();
    // Stored in the orientation of the unturned paper.
    if (context_.rotate90 && context_.rotate90->isActualRotate90Angle()) {
        size = Size(size.getHeight(), size.getWidth());
    }
    context_.lastSlotModifier->setSlotSizeSetting(slot->getIsInscribed(), Size100mm(size));
}

// ---- dragging a corner or an edge -------------------------------------------------------------

void LayoutSlotEditor::moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect,
                                                     Corner dragged, bool ignoreAspect) {
    auto info = pages();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    auto record = recordFor(current, ignoreAspect);
    const Rect r = LayoutCalc::moveAndResizeRect(oldRect, newRect, *record, dragged);
    // Must be taken before the update, as it is the base of the growth factor for the other
    // selected slots.
    const Size before = rectOf(current).getSize();
    if (updateCurrentImageSlotRect(r, ignoreAspect)) {
        repositionImageOnCenteringMode(host_.slotEditorSwitchAlignment());
        host_.slotEditorSlotChanged();
    }
    // Read back from the slot rather than taken from r, so the other slots follow the size really
    // reached, including limits applied on the way.
    const Size after = rectOf(current).getSize();
    if (isSelectMulti() && applyingMode() != ImageSlotApplyingAllImages) {
        // If the current slot went from 1000 to 1200 wide, dw is 200 and a slot 500 wide aims for
        // 600. The slots grow by the same factor, not by the same distance.
        const int32_t dw = after.getWidth() - before.getWidth();
        const int32_t dh = after.getHeight() - before.getHeight();
        auto page = info->getCurrentLayoutPageInfo();
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            // The current slot already has its new size; going through it again would scale it
            // twice.
            if (slot == current) {
                continue;
            }
            const Rect s = rectOf(slot);
            // The target keeps the slot's left and top. Which corner really stays put is settled
            // by moveAndResizeRect from the dragged corner.
            const Rect target(s.getLeft(), s.getTop(), scaled(s.getWidth(), before.getWidth(), dw),
                              scaled(s.getHeight(), before.getHeight(), dh));
            auto own = recordFor(slot, ignoreAspect);
            if (updateImageSlotRect(LayoutCalc::moveAndResizeRect(s, target, *own, dragged),
                                    ignoreAspect, page, slot)) {
                repositionImageOnCenteringMode(host_.slotEditorSwitchAlignment());
            }
        }
    }
    updateLastSlotSetting();
}

void LayoutSlotEditor::moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect,
                                                     Edge edge, Corner anchor, bool ignoreAspect) {
    auto info = pages();
    auto current = info ? info->getCurrentImageSlotInfo() : nullptr;
    if (!current) {
        return;
    }
    auto record = recordFor(current, ignoreAspect);
    // An edge drag names no fixed corner by itself, so the anchor is passed along with the edge.
    const Rect r = LayoutCalc::moveAndResizeRect(oldRect, newRect, *record, edge, anchor);
    const Size before = rectOf(current).getSize();
    if (updateCurrentImageSlotRect(r, ignoreAspect)) {
        repositionImageOnCenteringMode(host_.slotEditorSwitchAlignment());
        host_.slotEditorSlotChanged();
    }
    const Size after = rectOf(current).getSize();
    if (isSelectMulti() && applyingMode() != ImageSlotApplyingAllImages) {
        // Only the dragged axis is passed on. For a left or right edge dh is 0, and scaled then
        // returns the height unchanged, even if the current slot's height moved to keep its ratio.
        const bool horizontal = edge == EdgeLeft || edge == EdgeRight;
        const bool vertical = edge == EdgeTop || edge == EdgeBottom;
        const int32_t dw = horizontal ? after.getWidth() - before.getWidth() : 0;
        const int32_t dh = vertical ? after.getHeight() - before.getHeight() : 0;
        auto page = info->getCurrentLayoutPageInfo();
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            if (slot == current) {
                continue;
            }
            const Rect s = rectOf(slot);
            const Rect target(s.getLeft(), s.getTop(), scaled(s.getWidth(), before.getWidth(), dw),
                              scaled(s.getHeight(), before.getHeight(), dh));
            // Each slot is limited by its own record, so its ratio and not the current slot's
            // applies.
            auto own = recordFor(slot, ignoreAspect);
            if (!updateImageSlotRect(LayoutCalc::moveAndResizeRect(s, target, *own, edge, anchor),
                                     ignoreAspect, page, slot)) {
                break;
            }
            repositionImageOnCenteringMode(host_.slotEditorSwitchAlignment());
        }
    }
    updateLastSlotSetting();
}

} // namespace qmk::model
