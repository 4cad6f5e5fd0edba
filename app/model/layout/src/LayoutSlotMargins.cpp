// The current slot's margin, alignment and aspect-ratio choices and the limit
// properties the settings panel bounds its input fields with.
#include "LayoutEditorGeometry.h"
#include "qmk/layout/LayoutSlotEditor.h"

#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"

#include "qmk/common/Size100mm.h"
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCalcInfo.h"
#include "qmk/layout/PositionType.h"

#include <algorithm>

namespace qmk::model {

namespace {

// Seed for the minimum search in getMinWidthAndHeightInfo: a slot side longer than this is
// reported as this value, and so is a search that finds no slot.
constexpr int32_t kLargestSlotSide = 1800000;

} // namespace

// ---- choices ----------------------------------------------------------------------------------

bool LayoutSlotEditor::changeCurrentMarginAlignment(
    const std::shared_ptr<MarginAlignment>& alignment) {
    auto setting = context_.setting();
    // Shared pointers compare by identity here, so another object with an equal id still counts as
    // a change. False means nothing was stored. The host is not notified from here; the caller
    // learns of the change only through the result.
    if (!setting || setting->getCurrentMarginAlignment() == alignment) {
        return false;
    }
    setting->setCurrentMarginAlignment(alignment);
    return true;
}

bool LayoutSlotEditor::changeCurrentImagePositionType(const std::shared_ptr<PositionType>& type) {
    auto setting = context_.setting();
    if (!setting || setting->getCurrentImagePositionType() == type) {
        return false;
    }
    setting->setCurrentImagePositionType(type);
    return true;
}

// Unlike the margin alignment and the image position type, this choice moves slots at once. The
// new alignment has to be stored first, because centreSlotsOnCenterAlignment reads it back from
// the setting.
bool LayoutSlotEditor::changeCurrentCenterAlignment(
    const std::shared_ptr<CenterAlignment>& alignment) {
    auto setting = context_.setting();
    if (!setting || setting->getCurrentCenterAlignment() == alignment) {
        return false;
    }
    setting->setCurrentCenterAlignment(alignment);
    centreSlotsOnCenterAlignment();
    host_.slotEditorSlotChanged();
    return true;
}

// Applies the stored alignment with the centring mode last kept in centeringMode_. Id 0 means no
// centring, so slots placed by hand stay where they are, and categories other than the standard
// one are left untouched.
void LayoutSlotEditor::centreSlotsOnCenterAlignment() {
    auto info = pages();
    auto setting = context_.setting();
    auto center = setting ? setting->getCurrentCenterAlignment() : nullptr;
    if (!info || !center || center->getId() == 0 ||
        setting->getLayoutCategoryType() != kCategoryStandard) {
        return;
    }
    info->changeCenterAlignment(
        center->getId(), paperRect(),
        context_.textSetting && context_.textSetting->isDisplayPrintPhotoInfo(), centeringMode_);
}

bool LayoutSlotEditor::changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) {
    auto info = pages();
    return info && info->changeIsAspectRatioFixedOfCurrentImageSlot(fixed);
}

// ---- a typed margin ---------------------------------------------------------------------------

void LayoutSlotEditor::changeCurrentImageSlotMargin(int32_t margin, MarginType type) {
    auto slot = currentSlot();
    if (!slot) {
        return;
    }
    // The record carries the slot's own ratio and whether it is fixed, so the margin calculation
    // can respect a ratio-bound slot.
    auto record = getCalcInfo(slot->getIsAspectRatioFixed(), slot->getAspectRatio());
    const Rect r = LayoutCalc::changeCurrentImageSlotMargin(rectOf(slot), paperRect_100mm(), margin,
                                                            type, *record);
    // The false leaves the stored aspect ratio as it is. The host is told only when the rectangle
    // really changed.
    if (updateCurrentImageSlotRect(r, false)) {
        host_.slotEditorSlotChanged();
    }
    updateLastSlotSetting();
}

// ---- limits -----------------------------------------------------------------------------------

Size100mm LayoutSlotEditor::getMinWidthAndHeightInfo() const {
    // Width and height are minimised separately, so the result may match no single slot: 3000 x
    // 8000 and 5000 x 2000 give 3000 x 2000.
    int32_t width = kLargestSlotSide;
    int32_t height = kLargestSlotSide;
    auto info = pages();
    ImageSlots slots = info ? info->getCurrentImageSlotInfos() : ImageSlots{};
    // The current slot joins the selection so that it counts even when the selection is empty. If
    // it is already in the list the duplicate cannot alter a minimum.
    slots.push_back(currentSlot());
    for (const auto& slot : slots) {
        const Rect r = rectOf(slot);
        if (slot) {
            width = std::min(width, r.getWidth());
            height = std::min(height, r.getHeight());
        }
    }
    return Size100mm(width, height);
}

SlotLimits LayoutSlotEditor::limits() const {
    auto slot = currentSlot();
    auto paper = paperRect();
    auto setting = context_.setting();
    // Without a slot or a paper there is nothing to measure against, and default limits are
    // returned.
    if (!slot || !paper) {
        return {};
    }
    const Rect r = rectOf(slot);
    // With no setting only the current margin is known; the other six limits stay default.
    if (!setting) {
        return SlotLimits{Rect(),   Rect(),   Margin(),           Margin(),
                          Margin(), Margin(), r.getMargin(*paper)};
    }
    const Size p = paper->getSize();
    const Size m = sheetSlotSizeMaxOf(context_);
    // Each value is built in one go: a rectangle or margin assigned to
    // announces its fields.
    const bool multi = isSelectMulti();
    // A selection is bounded by its smallest sides, so one pair of limits serves all the selected
    // slots. For a single slot this size is never used.
    const Size smallest = multi ? getMinWidthAndHeightInfo().toSize() : Size();
    // For a selection the rectangle starts one smallest size left of and above the origin. With
    // 3000 x 2000 it runs from (-3000, -2000) to (0, 0), just touching the origin from outside. A
    // single slot uses its real rectangle.
    const Rect positionRect = multi ? Rect(-smallest.getWidth(), -smallest.getHeight(),
                                           smallest.getWidth(), smallest.getHeight())
                                    : r;
    // The minimum position margin is worked out from positionRect, while the other margin limits
    // that need a rectangle, and the current margin, use the current slot's own, also for a
    // selection.
    return SlotLimits{
        .minImageRect = multi ? Rect(-smallest.getWidth(), -smallest.getHeight(), 254, 254)
                              : LayoutCalc::getMinImageSlotRect(r),
        .maxImageRect = LayoutCalc::getMaxImageSlotRect(p, m),
        .minImageMargin = LayoutCalc::getMinImageSlotMargin(r, p, m),
        .maxImageMargin = LayoutCalc::getMaxImageSlotMargin(p),
        .minImageMarginPosition = LayoutCalc::getMinImageSlotMarginPosition(positionRect, p, m),
        .maxImageMarginPosition = LayoutCalc::getMaxImageSlotMarginPosition(r, p, m),
        .currentImageMargin = r.getMargin(*paper),
    };
}

} // namespace qmk::model
