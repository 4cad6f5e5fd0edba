/*
 * Holds the measurements of a sample print page, filled from keyed property data or from a ready
 * set of values, and answers whether they are plausible and whether two sets are equal. Neither
 * constructor checks its input, so fitsPage() has to be called before the numbers are relied on
 * for layout.
 */
#include "qmk/layoutgen/SamplePrintLayoutData.h"

#include <algorithm>
#include <cmath>

namespace qmk::model {

SamplePrintLayoutData::SamplePrintLayoutData(const std::string& paperSizeID,
                                             PatternPrintPatternSizeID patternSize,
                                             const common::PropertyValue& d)
    : paperSizeID_(paperSizeID)
    , patternSize_(patternSize) {
    // Captures d by reference, which is fine as the lambda does not outlive the constructor.
    auto i = [&d](const char* key) { return d.getValueForKey(key).intValue(); };
    numHSlots_ = i("NumHSlots");
    numVSlots_ = i("NumVSlots");
    numSlots_ = i("NumSlots");
    paperWidth_ = i("PaperWidth");
    paperHeight_ = i("PaperHeight");
    slotWidth_ = i("SlotWidth");
    slotHeight_ = i("SlotHeight");
    spacingWidth_ = i("SpacingWidth");
    spacingHeight_ = i("SpacingHeight");
    marginTop_ = i("MarginTop");
    marginBottom_ = i("MarginBottom");
    marginLeft_ = i("MarginLeft");
    marginRight_ = i("MarginRight");
    fontSize_ = d.getValueForKey("FontSize").doubleValue();
    fontHeight_ = i("FontHeight");
    spacingSlotString_ = i("SpacingSlotString");
    descriptionTop_ = i("DescriptionTop");
    descRightWidth_ = i("DescRightWidth");
    // The key is looked up exactly as spelled, so it has to stay in step with the property data;
    // renaming it on one side alone would break the lookup.
    spaceingOmnidirect_ = i("SpaceingOmnidirect");
    textRotateType_ = i("TextRotateType");
    textLeft_ = i("TextLeft");
    textRight_ = i("TextRight");
}

// Copies each value as given, including those that fitsPage() would reject.
SamplePrintLayoutData::SamplePrintLayoutData(const std::string& paperSizeID,
                                             PatternPrintPatternSizeID patternSize, const Values& v)
    : paperSizeID_(paperSizeID)
    , patternSize_(patternSize)
    , numHSlots_(v.numHSlots)
    , numVSlots_(v.numVSlots)
    , numSlots_(v.numSlots)
    , paperWidth_(v.paperWidth)
    , paperHeight_(v.paperHeight)
    , slotWidth_(v.slotWidth)
    , slotHeight_(v.slotHeight)
    , spacingWidth_(v.spacingWidth)
    , spacingHeight_(v.spacingHeight)
    , marginTop_(v.marginTop)
    , marginBottom_(v.marginBottom)
    , marginLeft_(v.marginLeft)
    , marginRight_(v.marginRight)
    , fontSize_(v.fontSize)
    , fontHeight_(v.fontHeight)
    , spacingSlotString_(v.spacingSlotString)
    , descriptionTop_(v.descriptionTop)
    , descRightWidth_(v.descRightWidth)
    , spaceingOmnidirect_(v.spaceingOmnidirect)
    , textRotateType_(v.textRotateType)
    , textLeft_(v.textLeft)
    , textRight_(v.textRight) {}

bool SamplePrintLayoutData::fitsPage() const {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The order matters: both grid sides are known to lie between 0 and kMaxGridSide before they
    // are multiplied, because || stops at the first failure. A grid of 3 by 4 then accepts 0 to 12
    // slots, so a partly filled grid passes.
    if (!within(paperWidth_, 1, kMaxPaperSide_100mm) ||
        !within(paperHeight_, 1, kMaxPaperSide_100mm) || !within(numHSlots_, 0, kMaxGridSide) ||
        !within(numVSlots_, 0, kMaxGridSide) || !within(numSlots_, 0, numHSlots_ * numVSlots_)) {
        return false;
    }
    // The longer side bounds every length, whichever way it runs. For paper of 21000 by 29700 a
    // slot width of 25000 passes; lengths are tested one by one, and their sums are not looked at.
    const int side = std::max(paperWidth_, paperHeight_);
    for (const int length :
         {slotWidth_, slotHeight_, spacingWidth_, spacingHeight_, marginTop_, marginBottom_,
          marginLeft_, marginRight_, fontHeight_, spacingSlotString_, descriptionTop_,
          descRightWidth_, spaceingOmnidirect_}) {
        if (!within(length, 0, side)) {
            return false;
        }
    }
    // Text offsets may be negative, unlike the lengths above, but by no more than the longer side.
    // A font size of zero, below zero, NaN or infinity fails, and the rotate type has to be 1 or
    // 2.
    return within(textLeft_, -side, side) && within(textRight_, -side, side) &&
           std::isfinite(fontSize_) && fontSize_ > 0 && fontSize_ <= 1000 &&
           (textRotateType_ == 1 || textRotateType_ == 2);
}

// Compares both identifiers and every measurement, so a newly added field must be added here too
// or differences in it go unnoticed. The font size is compared exactly, without tolerance; a NaN
// there makes an object differ even from itself.
bool SamplePrintLayoutData::SameData(const SamplePrintLayoutData& o) const {
    return paperSizeID_ == o.paperSizeID_ && patternSize_ == o.patternSize_ &&
           numHSlots_ == o.numHSlots_ && numVSlots_ == o.numVSlots_ && numSlots_ == o.numSlots_ &&
           paperWidth_ == o.paperWidth_ && paperHeight_ == o.paperHeight_ &&
           slotWidth_ == o.slotWidth_ && slotHeight_ == o.slotHeight_ &&
           spacingWidth_ == o.spacingWidth_ && spacingHeight_ == o.spacingHeight_ &&
           marginTop_ == o.marginTop_ && marginBottom_ == o.marginBottom_ &&
           marginLeft_ == o.marginLeft_ && marginRight_ == o.marginRight_ &&
           fontSize_ == o.fontSize_ && fontHeight_ == o.fontHeight_ &&
           spacingSlotString_ == o.spacingSlotString_ && descriptionTop_ == o.descriptionTop_ &&
           descRightWidth_ == o.descRightWidth_ && spaceingOmnidirect_ == o.spaceingOmnidirect_ &&
           textRotateType_ == o.textRotateType_ && textLeft_ == o.textLeft_ &&
           textRight_ == o.textRight_;
}

} // namespace qmk::model
