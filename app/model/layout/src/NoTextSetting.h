// The text settings of a layout that has none: no text is printed, a text
// slot has one line of no height and header and footer run along the long
// edge.
#pragma once

#include "qmk/layout/ITextSettingAccessor.h"

namespace qmk::model {

class NoTextSetting final : public ITextSettingAccessor {
public:
    std::shared_ptr<TextSlotContent> getContentForTextSlot(const TextSlotInfo*) const override {
        return nullptr;
    }
    std::shared_ptr<TextSlotContent> getContentForTextSlotWithImageSlot(const ImageID&,
                                                                        int) const override {
        return nullptr;
    }
    unsigned getTextInputSlotLineCount() const override { return 1; }
    unsigned getPhotoInfoSlotLineCount() const override { return 1; }
    unsigned getTextInputSlotLineHeight(int, TextSlotTypeID) const override { return 0; }
    unsigned getPhotoInfoSlotLineHeight(int, const ImageID&, int) const override { return 0; }
    bool isDisplayPrintPhotoInfo() const override { return false; }
    bool isDisplayPrintHeader() const override { return false; }
    bool isDisplayPrintFooter() const override { return false; }
    bool isDisplayPrintPrintSettings() const override { return false; }
    HeaderFooterPositionID currentHeaderFooterPosition() const override {
        return HeaderFooterPositionLongEdge;
    }
    bool isAlignPhotoInfoWithHFPosition() const override { return false; }
};

// The layout's text settings, or the ones that print nothing when it has none.
inline const ITextSettingAccessor& textSettingOrNone(const ITextSettingAccessor* text) {
    static const NoTextSetting none;
    return text != nullptr ? *text : none;
}

} // namespace qmk::model
