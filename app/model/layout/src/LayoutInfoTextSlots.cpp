/*
 * Keeps the header, footer and photo info text slots of the pages in line with their calculators.
 * A text input calculator is looked up by type, asked for a rectangle, and the result is applied
 * to all pages or to the slot list of a new page. A calculator that is absent or declines yields
 * no new slot. New calculators cause a full rebuild of the header and footer, whereas a new paper
 * size only updates the existing slots.
 */
#include "LayoutInfoTextSlots.h"

#include "qmk/layout/ImageTextSlotRectCalculator.h"
#include "qmk/printsettings/PaperSizeInfo.h"

namespace qmk::model {

LayoutInfoTextSlots::LayoutInfoTextSlots(LayoutInfoBase& info, TextInputCalcs textInputCalcs,
                                         std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc)
    : info_(info)
    , textInputCalcs_(std::move(textInputCalcs))
    , photoInfoCalc_(std::move(photoInfoCalc)) {}

std::shared_ptr<FixedLayoutTextSlotCalculator>
LayoutInfoTextSlots::getTextInputCalc(TextSlotTypeID type) const {
    LayoutPosition wanted;
    if (type == kTextSlotHeader) {
        wanted = kLayoutPositionHeader;
    } else if (type == kTextSlotFooter) {
        wanted = kLayoutPositionFooter;
    } else {
        return nullptr;
    }
    // Null entries are allowed in the list. If two calculators share a position, the first one is
    // used.
    for (const auto& calc : textInputCalcs_) {
        if (calc && calc->position() == wanted) {
            return calc;
        }
    }
    return nullptr;
}

void LayoutInfoTextSlots::appendNewPageTextSlots(LayoutPageInfoBase::TextSlots& slots) const {
    // The header is appended before the footer. Each is decided separately, so a page can have
    // either one alone.
    for (TextSlotTypeID type : {kTextSlotHeader, kTextSlotFooter}) {
        auto calc = getTextInputCalc(type);
        Rect rect;
        if (calc && calc->calculateIfNeeded(rect)) {
            slots.push_back(TextSlotInfo::create(rect, calc->getSlotContentRotate(), type));
        }
    }
}

void LayoutInfoTextSlots::attachTextInputSlot(TextSlotTypeID type) {
    auto calc = getTextInputCalc(type);
    Rect rect;
    // calculateIfNeeded also fills rect, so rect is valid only after it has returned true. The
    // calculation runs once and all pages share its result.
    if (!calc || !calc->calculateIfNeeded(rect)) {
        return;
    }
    for (const auto& page : info_.getLayoutPages()) {
        page->attachTextInputSlot(type, rect, calc->getSlotContentRotate());
    }
}

void LayoutInfoTextSlots::detachTextInputSlot(TextSlotTypeID type) {
    for (const auto& page : info_.getLayoutPages()) {
        page->detachTextInputSlot(type);
    }
}

void LayoutInfoTextSlots::updateTextInputSlotSlot(TextSlotTypeID type) {
    auto calc = getTextInputCalc(type);
    Rect rect;
    if (!calc || !calc->calculateIfNeeded(rect)) {
        return;
    }
    for (const auto& page : info_.getLayoutPages()) {
        // The slot is changed in place rather than detached and attached again. Rectangle and
        // rotation are set together because both come from the same calculator.
        page->setTextInputSlotRect(type, rect);
        page->setTextInputSlotRotate(type, calc->getSlotContentRotate());
    }
}

void LayoutInfoTextSlots::rebuildTextInputSlots() {
    // Detaching does not ask for a calculator, but attaching gives up without one. Clearing both
    // types first is what removes the slots of a calculator that is no longer in the list.
    detachTextInputSlot(kTextSlotHeader);
    detachTextInputSlot(kTextSlotFooter);
    attachTextInputSlot(kTextSlotHeader);
    attachTextInputSlot(kTextSlotFooter);
}

void LayoutInfoTextSlots::setTextInputCalcs(TextInputCalcs calcs) {
    // The new list must be stored before the rebuild, which looks its calculators up in this
    // member.
    textInputCalcs_ = std::move(calcs);
    rebuildTextInputSlots();
}

void LayoutInfoTextSlots::onPaperSizeInfoChanged(const PaperSizeInfo& info) {
    for (TextSlotTypeID type : {kTextSlotHeader, kTextSlotFooter}) {
        auto calc = getTextInputCalc(type);
        if (!calc) {
            continue;
        }
        // Both rectangles are set before the slots are updated, since the update asks the
        // calculator for its result straight away. A missing paper or printable rectangle is
        // passed as a default Rect.
        calc->setPaperSize(info.getPaperRect() ? Rect(*info.getPaperRect()) : Rect());
        calc->setPrintableRect(info.getPrintableRect() ? Rect(*info.getPrintableRect()) : Rect());
        updateTextInputSlotSlot(type);
    }
}

Rect LayoutInfoTextSlots::calcSlotLayoutRect_100mm(const Rect& area) const {
    // Only calculators whose text slot is on the current page are counted. A calculator that
    // exists but has no slot there does not affect the area, and without a page the list stays
    // empty.
    TextInputCalcs calcs;
    if (auto page = info_.getCurrentLayoutPageInfo()) {
        for (const auto& slot : page->getTextSlots()) {
            if (auto calc = slot ? getTextInputCalc(slot->getTextSlotType()) : nullptr) {
                calcs.push_back(calc);
            }
        }
    }
    return FixedLayoutTextSlotCalculator::calcAvailableArea(calcs, area);
}

void LayoutInfoTextSlots::attachPhotoInfoSlot() {
    if (!photoInfoCalc_) {
        return;
    }
    for (const auto& page : info_.getLayoutPages()) {
        // The page receives a plain pointer, and the calculator's ownership stays with this
        // object.
        page->attachPhotoInfoSlots(photoInfoCalc_.get());
    }
}

void LayoutInfoTextSlots::detachPhotoInfoSlot() {
    if (!photoInfoCalc_) {
        return;
    }
    for (const auto& page : info_.getLayoutPages()) {
        page->detachPhotoInfoSlots();
    }
}

void LayoutInfoTextSlots::reattachPhotoInfoSlots(LayoutPageInfo& page) const {
    // Detaching first lets the new slots replace the old ones instead of being added to them.
    page.detachPhotoInfoSlots();
    page.attachPhotoInfoSlots(photoInfoCalc_.get());
}

} // namespace qmk::model
