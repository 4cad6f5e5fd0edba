// The header, footer and photo-information calculators of a page list, and
// the text slots they place on its pages.
//
// Type 1 (header) is served by the calculator at the header position, type 2
// (footer) by the one at the footer position; a page list without such a
// calculator has no slot of that type.
#pragma once

#include "qmk/layout/FixedLayoutTextSlotCalculator.h"
#include "qmk/layout/LayoutInfoBase.h"

#include <memory>
#include <vector>

namespace qmk::model {

class ImageTextSlotRectCalculator;
class PaperSizeInfo;

class LayoutInfoTextSlots {
public:
    using TextInputCalcs = std::vector<std::shared_ptr<FixedLayoutTextSlotCalculator>>;

    // The page list outlives this object.
    LayoutInfoTextSlots(LayoutInfoBase& info, TextInputCalcs textInputCalcs,
                        std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc);

    std::shared_ptr<FixedLayoutTextSlotCalculator> getTextInputCalc(TextSlotTypeID type) const;
    // The header and then the footer slot a new page starts with, for the
    // calculators that can place theirs.
    void appendNewPageTextSlots(LayoutPageInfoBase::TextSlots& slots) const;
    void attachTextInputSlot(TextSlotTypeID type);
    void detachTextInputSlot(TextSlotTypeID type);
    void updateTextInputSlotSlot(TextSlotTypeID type);
    // Detaches the headers of every page, then the footers, and attaches both
    // anew from the calculators.
    void rebuildTextInputSlots();
    void setTextInputCalcs(TextInputCalcs calcs);
    void onPaperSizeInfoChanged(const PaperSizeInfo& info);
    // The area left to image slots once the current page's header and footer
    // are taken out.
    Rect calcSlotLayoutRect_100mm(const Rect& area) const;

    const std::shared_ptr<ImageTextSlotRectCalculator>& getPhotoInfoCalc() const {
        return photoInfoCalc_;
    }
    // May be null: pages then get no photo-information slots.
    const ImageTextSlotRectCalculator* photoInfo() const { return photoInfoCalc_.get(); }
    // Every page's photo-information slots; nothing without a calculator.
    void attachPhotoInfoSlot();
    void detachPhotoInfoSlot();
    // One page's photo-information slots laid out again after its slots moved.
    void reattachPhotoInfoSlots(LayoutPageInfo& page) const;

private:
    LayoutInfoBase& info_;
    TextInputCalcs textInputCalcs_;
    std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc_;
};

} // namespace qmk::model
