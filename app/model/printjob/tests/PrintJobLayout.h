// A layout reader with pages of slots, a paper and printable rectangle,
// the black blank area and registration marks as a test sets them, and
// texts that answer every slot with a content.
#pragma once

#include "LayoutAccessorStub.h"

#include "qmk/layout/ITextSettingAccessor.h"
#include "qmk/layout/TextSlotInfo.h"
#include "qmk/layoutgen/Font.h"
#include "qmk/layoutgen/FontSizeTable.h"
#include "qmk/layoutgen/TextDecoration.h"
#include "qmk/layoutgen/TextSlotContent.h"
#include "qmk/printjob/RegistrationMarks.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model::testing {

// Header and footer texts "slot", photo information "photo <id>"; bold
// "Serif" sized by the slot's extent (8 pt below 50 mm, 20 pt beyond),
// centred, red.
struct PrintJobTexts : ITextSettingAccessor {
    // The table pairs an extent in hundredths of a millimetre with a size in tenths of a point:
    // 5000 and 80 are 50 mm and 8 pt. One font object is shared by all contents made here.
    std::shared_ptr<Font> font = Font::createWithFontFamilyName(
        "Serif", FontSizeTable{{5000, 80}, {30000, 200}}, FontSizeTable{}, true, false);

    std::shared_ptr<TextSlotContent> contentOf(const std::string& text) const {
        return TextSlotContent::create(
            text,
            TextDecoration::create(TextAlignment::Center, RgbaColor::create(255, 0, 0, 255), font));
    }
    // The slot is not read, so header and footer slots get the same text.
    std::shared_ptr<TextSlotContent> getContentForTextSlot(const TextSlotInfo*) const override {
        return contentOf("slot");
    }
    // The item number is ignored: two items of image 7 both read "photo 7".
    std::shared_ptr<TextSlotContent> getContentForTextSlotWithImageSlot(const ImageID& id,
                                                                        int) const override {
        return contentOf("photo " + std::to_string(id.getId()));
    }
    unsigned getTextInputSlotLineCount() const override { return 2; }
    unsigned getPhotoInfoSlotLineCount() const override { return 3; }
    unsigned getTextInputSlotLineHeight(int, TextSlotTypeID) const override { return 0; }
    unsigned getPhotoInfoSlotLineHeight(int, const ImageID&, int) const override { return 0; }
    // Photo information and header are on, footer and print settings off. The content getters do
    // not consult these switches and answer regardless.
    bool isDisplayPrintPhotoInfo() const override { return true; }
    bool isDisplayPrintHeader() const override { return true; }
    bool isDisplayPrintFooter() const override { return false; }
    bool isDisplayPrintPrintSettings() const override { return false; }
    HeaderFooterPositionID currentHeaderFooterPosition() const override {
        return HeaderFooterPositionLongEdge;
    }
    bool isAlignPhotoInfoWithHFPosition() const override { return false; }
};

// Tests assign the fields directly, and the overrides read them at each call, so a change shows at
// once, even after the layout was handed out.
struct PrintJobLayout : LayoutAccessorStub {
    // Starts with one page that has no slots, so the page count is 1, not 0.
    std::vector<ImageSlotList> pages{{}};
    std::vector<TextSlotList> textPages{{}};
    uint32_t current = 0;
    // A4 in hundredths of a millimetre; the printable area keeps 300, or 3 mm, from each edge, as
    // 300 + 20400 + 300 = 21000.
    std::shared_ptr<Rect> paper = Rect::create(0, 0, 21000, 29700);
    std::shared_ptr<Rect> printable = Rect::create(300, 300, 20400, 29100);
    bool blackBlankArea = false;
    // Independent of marks: setting the flag alone leaves the marks null.
    bool usingMarks = false;
    std::shared_ptr<RegistrationMarks> marks;
    PrintJobTexts texts;

    uint32_t currentLayoutPageIndex() const override { return current; }
    // Counts the image pages only; a longer textPages does not add to it.
    uint32_t getTotalPageCount() const override { return static_cast<uint32_t>(pages.size()); }
    ImageSlotList getImageSlotsAtPageIndex(size_t index) const override {
        // An index past the end yields an empty list instead of an error.
        return index < pages.size() ? pages[index] : ImageSlotList();
    }
    TextSlotList getTextSlots(size_t index) const override {
        return index < textPages.size() ? textPages[index] : TextSlotList();
    }
    std::shared_ptr<Rect> getPaperRect() const override { return paper; }
    std::shared_ptr<Rect> getPrintableRect() const override { return printable; }
    bool getIsBlackBlankArea() const override { return blackBlankArea; }
    bool getIsUsingRegistrationMarks() const override { return usingMarks; }
    std::shared_ptr<RegistrationMarks> getRegistrationMarks() const override { return marks; }
    // Points into this object, so it must not be used after the layout is gone.
    const ITextSettingAccessor* getTextSettingAccessor() const override { return &texts; }
};

} // namespace qmk::model::testing
