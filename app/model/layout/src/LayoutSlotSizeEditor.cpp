/*
 * Gives image slots their first size from the slot size settings, turning them first where the
 * image lies across the paper. A slot's size comes either from the settings or from the last slot
 * size, and is then applied through LayoutSlotEditor, which owns the rectangle update and the
 * centring. Turning has to precede resizing, because the computed sizes already describe the
 * turned slot. An empty size or a zero value means that nothing is known, and the slot keeps its
 * size.
 */
#include "qmk/layout/LayoutSlotSizeEditor.h"
#include "LayoutEditorGeometry.h"

#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/ILastSlotSizeSettingAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCalcInfo.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

#include <string>

namespace qmk::model {

namespace {

// The kinds of size a slot size setting names.
constexpr SlotSizeItemType kItemPaperSizeData = 0;
constexpr SlotSizeItemType kItemImageSize = 1;
constexpr SlotSizeItemType kItemPaperSize = 2;
// Handled in updateImageSlotWithSlotSizeSettingsAtStartup, since only a width is known. In
// getImageSlotSizeWithSlotSizeSettings it matches no case and gives 0 x 0.
constexpr SlotSizeItemType kItemRollWidth = 3;

// A null slot and a slot without an image id both count as having no valid image.
bool hasValidImage(const std::shared_ptr<ImageSlotInfo>& slot) {
    auto id = slot ? slot->getImageID() : nullptr;
    return id && id->isValid();
}

} // namespace

void LayoutSlotSizeEditor::updateAllImageSlotWithSlotSizeSettingsAtStartup() {
    auto info = context_.pages();
    if (!info) {
        return;
    }
    for (const auto& page : info->getLayoutPages()) {
        if (!page) {
            continue;
        }
        // Iterates over a copy of the page's list, as the calls below change the layout.
        const auto slots = page->getImageSlots();
        for (const auto& slot : slots) {
            updateImageSlotWithSlotSizeSettingsAtStartup(page, slot);
        }
    }
    // One last centring once all slots have their final sizes; the centring done while turning a
    // slot came before its resize.
    slots_.repositionImageOnCenteringMode(host_.slotEditorSwitchAlignment());
    if (auto setting = context_.setting()) {
        // Nesting drops the all-images flag, the other categories drop the all-pages flag; the
        // respective other flag is left as it was.
        if (setting->getLayoutCategoryType() == kCategoryNesting) {
            setting->setIsApplyingAllImages(false);
        } else {
            setting->setIsApplyingAllPages(false);
        }
    }
    host_.slotEditorSlotChanged();
}

void LayoutSlotSizeEditor::updateImageSlotWithSlotSizeSettingsAtStartup(
    const std::shared_ptr<LayoutPageInfo>& page, const std::shared_ptr<ImageSlotInfo>& slot) {
    // Empty slots keep their size, as do all slots when there are no slot size settings.
    if (!hasValidImage(slot) || !context_.slotSizeSettings) {
        return;
    }
    const DefaultSlotSizeType type = context_.slotSizeSettings->getDefaultSlotSizeType();
    const SlotSizeItemType item = context_.slotSizeSettings->getSlotSizeItemType();
    // Starting value only: with the last slot size in use, getImageSlotSizeWithSlotSizeSettings
    // may replace it by the recorded flag.
    bool inscribed = context_.slotSizeSettings->isInscribed();
    if (type == DefaultSlotSizeFromSetting && item == kItemRollWidth) {
        // Without print settings the width is 0, which the resize refuses. The slot may still be
        // turned, but keeps its size.
        const int32_t width =
            context_.printSetting ? context_.printSetting->getRollPaperWidth() : 0;
        RotateOperation operation = kRotateCounterClockwise;
        // Only the direction is needed here, so the target angle is not asked for. The turn comes
        // before the resize, as otherwise the width just set would end up as the height.
        if (needImageRotateWithSlotSizeSettingsAtStartup(slot, nullptr, &operation)) {
            rotateImageSlot(operation, page, slot);
        }
        // The height follows the slot's ratio, also for a slot that keeps none.
        const bool wasFixed = slot->getIsAspectRatioFixed();
        // The resize reads this flag from the slot, so it is set for the one call and put back
        // after it.
        if (!wasFixed) {
            slot->setIsAspectRatioFixed(true);
        }
        resizeImageSlotWithSlotSizeSettings(width, RectSizeWidth, false, page, slot);
        if (!wasFixed) {
            slot->setIsAspectRatioFixed(false);
        }
    } else {
        Size size(0, 0);
        bool rotate = false;
        RotateOperation operation = kRotateCounterClockwise;
        getImageSlotSizeWithSlotSizeSettings(slot, &size, &inscribed, &rotate, &operation);
        if (rotate) {
            rotateImageSlot(operation, page, slot);
        }
        // Both sides are given, so the ratio is ignored and recomputed from the new rectangle.
        resizeImageSlotWithSlotSizeSettings(Size100mm(size), true, page, slot);
    }
    // Written last and regardless of whether the resize changed anything.
    slot->setIsInscribed(inscribed);
}

// Decides whether the image has to be turned to lie along the paper. On unturned paper rotation 1
// goes back to 0 counterclockwise and 3 goes to 0 clockwise; on turned paper rotation 0 goes to 3
// counterclockwise. Any other pairing returns false and leaves both outputs untouched.
bool LayoutSlotSizeEditor::needImageRotateWithSlotSizeSettingsAtStartup(
    const std::shared_ptr<ImageSlotInfo>& slot, ImageRotate* target,
    RotateOperation* operation) const {
    if (!hasValidImage(slot)) {
        return false;
    }
    const bool turned = context_.rotate90 && context_.rotate90->isActualRotate90Angle();
    const ImageRotate rotation = slot->getRotate();
    ImageRotate aim = 0;
    RotateOperation turn = kRotateCounterClockwise;
    if (!turned && rotation == 1) {
        turn = kRotateCounterClockwise;
    } else if (!turned && rotation == 3) {
        turn = kRotateClockwise;
    } else if (turned && rotation == 0) {
        aim = 3;
        turn = kRotateCounterClockwise;
    } else {
        return false;
    }
    // Either output may be null when the caller does not need it.
    if (target) {
        *target = aim;
    }
    if (operation) {
        *operation = turn;
    }
    return true;
}

void LayoutSlotSizeEditor::getImageSlotSizeWithSlotSizeSettings(
    const std::shared_ptr<ImageSlotInfo>& slot, Size* size, bool* inscribed, bool* rotate,
    RotateOperation* operation) const {
    // All four outputs are required; if one is null, none is written.
    if (!size || !inscribed || !rotate || !operation) {
        return;
    }
    *rotate = false;
    // Only rotate has been set by now. Size and inscribed keep the caller's values, so callers
    // should initialise them.
    if (!slot || !context_.slotSizeSettings) {
        return;
    }
    const bool turned = context_.rotate90 && context_.rotate90->isActualRotate90Angle();
    auto setting = context_.setting();
    const TypeID category = setting ? setting->getLayoutCategoryType() : kCategoryStandard;

    // The last slot size never asks for a turn, so rotate stays false on this path.
    if (context_.slotSizeSettings->getDefaultSlotSizeType() != DefaultSlotSizeFromSetting) {
        // The last slot size, recorded on the unturned paper.
        Size100mm last(0, 0);
        if (context_.lastSlotAccessor) {
            context_.lastSlotAccessor->getSlotSizeSetting(inscribed, &last);
        }
        if (turned) {
            last = Size100mm(last.height(), last.width());
        }
        // The fallback comes after the swap on purpose: it receives the rotate90 calculator
        // itself, and its result is used without swapping here.
        if (last.isEmpty() && context_.printSetting) {
            auto fallback = context_.slotSizeSettings->defaultSlotSize(
                category, document_, *context_.printSetting, context_.rotate90);
            last = fallback ? Size100mm(*fallback) : Size100mm(0, 0);
        }
        *size = last.toSize();
        return;
    }

    Size result(0, 0);
    switch (context_.slotSizeSettings->getSlotSizeItemType()) {
    case kItemPaperSizeData: {
        std::string id;
        std::string name;
        bool isCustom = false;
        Size100mm paper(0, 0);
        // The id, name and custom flag are fetched because the call returns them together with the
        // size; only the size is used.
        context_.slotSizeSettings->getPaperSizeData(&id, &name, &isCustom, &paper);
        // On turned paper a 21000 x 29700 sheet gives a 29700 x 21000 slot.
        result = turned ? Size::swap(paper.toSize()) : paper.toSize();
        break;
    }
    case kItemImageSize: {
        auto id = slot->getImageID();
        if (id && id->isValid() && context_.imageRoot) {
            auto original = context_.imageRoot->originalImageSize_100mm(*id);
            // An image whose original size is not available gives 0 x 0, which later leaves the
            // slot's size alone.
            const Size image = original ? original->toSize() : Size(0, 0);
            ImageRotate target = 0;
            RotateOperation turn = kRotateCounterClockwise;
            // If a turn is due, the size is computed for the angle the image will have afterwards,
            // otherwise for its present one. The caller therefore has to turn the slot before
            // applying the size.
            if (needImageRotateWithSlotSizeSettingsAtStartup(slot, &target, &turn)) {
                *rotate = true;
                *operation = turn;
                result = LayoutCalc::rotatedImageSize(image, target);
            } else {
                result = LayoutCalc::rotatedImageSize(image, slot->getRotate());
            }
        }
        break;
    }
    case kItemPaperSize:
        if (category != kCategoryNesting) {
            // The limit area is asked for with no fixed ratio, so the slot may fill all of it.
            result = slots_.getCalcInfo(false, slot->getAspectRatio())->limitArea.getSize();
        } else if (context_.printSetting) {
            // Nesting lays images out on the printer's default paper.
            auto paper = context_.printSetting->getDefaultPaperSize();
            result = paper ? paper->toSize() : Size(0, 0);
        }
        break;
    default:
        break;
    }
    *size = result;
    *inscribed = context_.slotSizeSettings->isInscribed();
}

// Turns the slot and its image together. The host is not notified directly from here, though the
// centring may do so.
void LayoutSlotSizeEditor::rotateImageSlot(RotateOperation operation,
                                           const std::shared_ptr<LayoutPageInfo>& page,
                                           const std::shared_ptr<ImageSlotInfo>& slot) {
    if (!page || !slot) {
        return;
    }
    auto setting = context_.setting();
    const Size maxSize =
        setting ? setting->getSlotSizeMax_100mm() : LayoutCalc::getMaxSlotSize_100mm();
    const Rect turned = LayoutCalc::rotateRect(rectOf(slot), paperRect_100mm(context_), maxSize);
    // The true recomputes the stored ratio, which a quarter turn inverts: 2:3 becomes 3:2. A later
    // ratio-keeping resize relies on it.
    slots_.updateImageSlotRect(turned, true, page, slot);
    slots_.repositionImageOnCenteringMode(host_.slotEditorSwitchAlignment());
    // The image turns inside by the same quarter.
    slot->rotateImage(operation);
}

bool LayoutSlotSizeEditor::resizeImageSlotWithSlotSizeSettings(
    int32_t value, RectSizeType type, bool ignoreAspect,
    const std::shared_ptr<LayoutPageInfo>& page, const std::shared_ptr<ImageSlotInfo>& slot) {
    // Zero stands for an unknown size, such as a roll width without print settings, and must not
    // collapse the slot.
    if (!page || !slot || value == 0) {
        return false;
    }
    // ignoreAspect overrides the slot's own flag; otherwise the slot decides whether its ratio
    // binds.
    auto record = slots_.getCalcInfo(ignoreAspect ? false : slot->getIsAspectRatioFixed(),
                                     slot->getAspectRatio());
    // The centre of the limit area is the reference point here, where the resizes in
    // LayoutSlotEditor pass a corner.
    const Rect r =
        LayoutCalc::resizeRect(rectOf(slot), value, type, *record, record->limitArea.centerPoint());
    return slots_.updateImageSlotRect(r, ignoreAspect, page, slot);
}

bool LayoutSlotSizeEditor::resizeImageSlotWithSlotSizeSettings(
    const Size100mm& size, bool ignoreAspect, const std::shared_ptr<LayoutPageInfo>& page,
    const std::shared_ptr<ImageSlotInfo>& slot) {
    // The two-sided counterpart of the zero check above: an empty size leaves the slot as it is
    // and reports no change.
    if (!page || !slot || size.isEmpty()) {
        return false;
    }
    auto record = slots_.getCalcInfo(ignoreAspect ? false : slot->getIsAspectRatioFixed(),
                                     slot->getAspectRatio());
    const Rect r = LayoutCalc::resizeRect(rectOf(slot), size.toSize(), *record, RectSizeWidth,
                                          record->limitArea.centerPoint());
    // The stored ratio is recomputed only when it was ignored, so a ratio-keeping resize does not
    // alter it.
    return slots_.updateImageSlotRect(r, ignoreAspect, page, slot);
}

} // namespace qmk::model
