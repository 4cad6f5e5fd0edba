// Placing the current slot after paper and image changes, and the settings
// gallery wrap leaves at their defaults.
#include "qmk/layout/Layout.h"

#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/LayoutFavoriteEditor.h"
#include "qmk/layout/PositionType.h"

namespace qmk::model {

namespace {

bool sameRect(const std::shared_ptr<Rect>& a, const std::shared_ptr<Rect>& b) {
    // Two missing rectangles count as equal, one missing and one present as different. The null
    // tests come first so that neither pointer is followed while null.
    return (!a && !b) || (a && b && *a == *b);
}

bool samePaper(const std::shared_ptr<PaperSizeInfo>& a, const std::shared_ptr<PaperSizeInfo>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    // Both rectangles must match, so a change of margins alone, with the same paper size, counts
    // as a new paper.
    return sameRect(a->getPaperRect(), b->getPaperRect()) &&
           sameRect(a->getPrintableRect(), b->getPrintableRect());
}

} // namespace

void Layout::updateLayoutByFitRollPaperSizeChanged() {
    auto setting = getSetting();
    if (!setting) {
        return;
    }
    auto before = setting->getPaperSizeInfo();
    // A separate copy is needed because synchronizing may write into the same paper object;
    // comparing a kept pointer could then find no difference.
    auto kept = before ? PaperSizeInfo::create(*before) : nullptr;
    setting->synchronizePrintSetting();
    if (!samePaper(kept, setting->getPaperSizeInfo())) {
        // The slot is fitted again only after a real change, so its current size survives a call
        // that changes nothing.
        fitCurrentSlotToPrintableRect();
    }
}

void Layout::updateLayoutByLayoutCategoryChanged() {
    auto setting = getSetting();
    if (!setting) {
        return;
    }
    const TypeID before = setting->getLayoutCategoryType();
    setting->synchronizeLayoutCategory();
    const TypeID now = setting->getLayoutCategoryType();
    // Called after synchronization so that the preset is the default of the new category, not of
    // the old one.
    toDefaultPresetLayout();
    if (before == kCategoryGalleryWrap || now == kCategoryGalleryWrap) {
        // Applies on entering and on leaving gallery wrap, since its defaults must not carry over
        // either way.
        clearAtGalleryWrap();
    }
    if (!context_.textSetting) {
        return;
    }
    // Nesting runs header and footer along the other edge of the roll.
    if (before == kCategoryNesting || now == kCategoryNesting) {
        // Entering nesting swaps the two, and leaving it later swaps them back.
        context_.textSetting->swapHeaderAndFooterSetting();
        if (!context_.textSetting->getIsAlignPhotoInfoWithHFPosition()) {
            context_.textSetting->setIsAlignPhotoInfoWithHFPosition(true);
        }
    }
    // The text setting is updated before the page info, which is then refreshed from it.
    context_.textSetting->updateTextInputSetting(setting->getIsBorderlessLayout(), now);
    updateLayoutInfoOnTextSettingChanged();
}

void Layout::updateLayoutByImageChanged() {
    auto setting = getSetting();
    // While a favorite is being applied, image changes are part of that process and are not
    // handled here.
    if (!setting || !getCurrentLayoutTypeInfo() || favorites_.isApplying()) {
        return;
    }
    setting->synchronizeImageRoot();
    // A paste never brings back an image that is gone.
    clearPasteboardIfNeeds(setting->getImages());
}

} // namespace qmk::model
