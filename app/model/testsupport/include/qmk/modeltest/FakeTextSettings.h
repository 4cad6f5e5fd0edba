// The read interface of the text settings with a plain field for every
// answer: no contents, and line counts and heights as set.
#pragma once

#include "qmk/layout/ITextSettingAccessor.h"

#include <memory>

namespace qmk::model::fakes {

// Hands out each display, position and line measure straight from its own field, with no rule
// between them: align can be true while photoInfo is false, and heights are answered even while
// all texts are off. Both content lookups return null for any slot, so a caller gets measures but
// never text.
struct FakeTextSettings : ITextSettingAccessor {
    bool photoInfo = false;
    bool header = false;
    bool footer = false;
    bool printSettings = false;
    bool align = false;
    HeaderFooterPositionID position = HeaderFooterPositionLongEdge;
    // Counts and heights are set separately: raising textLines to 2 leaves the answered line
    // height at 400.
    unsigned textLines = 1;
    unsigned photoLines = 1;
    unsigned textLineHeight = 400;
    unsigned photoLineHeight = 400;

    bool isDisplayPrintPhotoInfo() const override { return photoInfo; }
    bool isDisplayPrintHeader() const override { return header; }
    bool isDisplayPrintFooter() const override { return footer; }
    std::shared_ptr<TextSlotContent> getContentForTextSlot(const TextSlotInfo*) const override {
        return nullptr;
    }
    std::shared_ptr<TextSlotContent> getContentForTextSlotWithImageSlot(const ImageID&,
                                                                        int) const override {
        return nullptr;
    }
    unsigned getTextInputSlotLineCount() const override { return textLines; }
    unsigned getPhotoInfoSlotLineCount() const override { return photoLines; }
    // The arguments are ignored, so text slots of different types cannot be given different
    // heights.
    unsigned getTextInputSlotLineHeight(int, TextSlotTypeID) const override {
        return textLineHeight;
    }
    unsigned getPhotoInfoSlotLineHeight(int, const ImageID&, int) const override {
        return photoLineHeight;
    }
    bool isDisplayPrintPrintSettings() const override { return printSettings; }
    HeaderFooterPositionID currentHeaderFooterPosition() const override { return position; }
    bool isAlignPhotoInfoWithHFPosition() const override { return align; }
};

} // namespace qmk::model::fakes
