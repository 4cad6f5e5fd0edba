// A text settings model that keeps its values in plain fields and counts the
// calls the layout makes of it.
#pragma once

#include "qmk/layout/ITextSettingModel.h"

#include <string>
#include <utility>

namespace qmk::model::fakes {

// Keeps the user's choices apart from their availability and joins the two only in the display
// queries, so a header shows when printHeader and canPrintHeader are both true. Setters store what
// they get, without checks or counting. An availability update can rewrite the canPrint flags but
// leaves the choices alone, so a text hidden on a borderless layout comes back once it is
// available again. Storing and restoring a favorite carries the header and footer choices, their
// texts and the position, nothing else.
struct FakeTextSetting : ITextSettingModel {
    bool printPrintSettings = false;
    bool printPhotoInfo = false;
    // False by default, which keeps isAlignPhotoInfoWithHFPosition false although alignPhotoInfo
    // starts true; a test of alignment has to switch this on.
    bool canAlignPhotoInfo = false;
    bool printHeader = false;
    bool printFooter = false;
    std::string headerText;
    std::string footerText;
    HeaderFooterPositionID position = HeaderFooterPositionLongEdge;
    bool alignPhotoInfo = true;
    // The availability the display rules combine with the user's choices.
    bool canPrintPhotoInfo = true;
    bool canPrintHeader = true;
    bool canPrintFooter = true;
    // What updateTextInputSetting answers.
    bool availabilityChanges = false;
    // When set, updateTextInputSetting makes every text unavailable on a
    // borderless layout and available otherwise, as the real settings do
    // outside the nesting category.
    bool availabilityFollowsBorderless = false;
    // What deserializeFavorite answers.
    bool deserializeResult = true;

    // The counters only rise, so a test that checks a single step compares against the value
    // before it or sets the field back to 0.
    int updateCalls = 0;
    int swapCalls = 0;
    int defaultCalls = 0;
    // The whole data of the last deserializeFavorite call, including members that are not applied
    // to the fields here.
    favorite::TextData restored;

    bool isDisplayPrintPhotoInfo() const override { return canPrintPhotoInfo && printPhotoInfo; }
    bool isDisplayPrintHeader() const override { return canPrintHeader && printHeader; }
    bool isDisplayPrintFooter() const override { return canPrintFooter && printFooter; }
    // No contents; one line of no height.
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
    // Print settings have no availability flag: the choice alone decides, and
    // getCanPrintPrintSettings is always true.
    bool isDisplayPrintPrintSettings() const override { return printPrintSettings; }
    HeaderFooterPositionID currentHeaderFooterPosition() const override { return position; }
    bool isAlignPhotoInfoWithHFPosition() const override {
        // Permission and choice must both hold, while getIsAlignPhotoInfoWithHFPosition returns
        // the bare choice. With the defaults this gives false and that getter true.
        return canAlignPhotoInfo && alignPhotoInfo;
    }

    bool getIsPrintPrintSettings() const override { return printPrintSettings; }
    void setIsPrintPrintSettings(bool v) override { printPrintSettings = v; }
    bool getIsPrintPhotoInfo() const override { return printPhotoInfo; }
    void setIsPrintPhotoInfo(bool v) override { printPhotoInfo = v; }
    bool getCanAlignPhotoInfoWithHFPosition() const override { return canAlignPhotoInfo; }
    void setCanAlignPhotoInfoWithHFPosition(bool v) override { canAlignPhotoInfo = v; }
    bool getIsPrintHeaderSettings() const override { return printHeader; }
    void setIsPrintHeaderSettings(bool v) override { printHeader = v; }
    bool getIsPrintFooterSettings() const override { return printFooter; }
    void setIsPrintFooterSettings(bool v) override { printFooter = v; }
    std::string getHeaderText() const override { return headerText; }
    void setHeaderText(std::string v) override { headerText = std::move(v); }
    std::string getFooterText() const override { return footerText; }
    void setFooterText(std::string v) override { footerText = std::move(v); }
    HeaderFooterPositionID getCurrentHeaderFooterPositionIndex() const override { return position; }
    void setCurrentHeaderFooterPositionIndex(HeaderFooterPositionID v) override { position = v; }
    bool getIsAlignPhotoInfoWithHFPosition() const override { return alignPhotoInfo; }
    void setIsAlignPhotoInfoWithHFPosition(bool v) override { alignPhotoInfo = v; }
    bool getCanPrintPrintSettings() const override { return true; }
    bool getCanPrintPhotoInfo() const override { return canPrintPhotoInfo; }
    bool getCanPrintHeaderSettings() const override { return canPrintHeader; }
    bool getCanPrintFooterSettings() const override { return canPrintFooter; }
    bool getCanHeaderFooterPositionSettings() const override { return true; }
    // A fixed answer that is not enforced: setHeaderText and setFooterText keep text of any
    // length.
    uint32_t getHeaderTextMaxLength() const override { return 0; }
    uint32_t getFooterTextMaxLength() const override { return 0; }

    // The result is the preset availabilityChanges, not a comparison of the flags before and
    // after. With availabilityFollowsBorderless set and a borderless layout, the three flags turn
    // false and the call still returns false unless the test has set availabilityChanges as well.
    bool updateTextInputSetting(bool borderless, TypeID) override {
        ++updateCalls;
        if (availabilityFollowsBorderless) {
            // Overwrites all three flags on each call, including values a test set by hand before
            // it.
            canPrintPhotoInfo = canPrintHeader = canPrintFooter = !borderless;
        }
        return availabilityChanges;
    }
    void swapHeaderAndFooterSetting() override {
        ++swapCalls;
        // Choice and text move together, so a header "A" that is on and a footer "B" that is off
        // become a header "B" that is off and a footer "A" that is on. Availability and position
        // stay where they are.
        std::swap(printHeader, printFooter);
        std::swap(headerText, footerText);
    }
    // Only counted: the fields keep their values, so a test must not expect defaults afterwards.
    void deserializeToDefault(bool, TypeID, PresetLayoutType) override { ++defaultCalls; }
    // Fills these five members and leaves the others in data as the caller passed them.
    void serializeFavorite(favorite::TextData& data) const override {
        data.IsPrintHeaderSettings = printHeader;
        data.IsPrintFooterSettings = printFooter;
        data.HeaderText = headerText;
        data.FooterText = footerText;
        data.CurrentHeaderFooterPositionIndex = position;
    }
    bool deserializeFavorite(const favorite::TextData& data, bool, TypeID, bool, bool,
                             bool) override {
        // The fields take over the data even when deserializeResult is false, so a refused
        // favorite still shows in later queries. The availability flags are not touched.
        restored = data;
        printHeader = data.IsPrintHeaderSettings;
        printFooter = data.IsPrintFooterSettings;
        headerText = data.HeaderText;
        footerText = data.FooterText;
        position = data.CurrentHeaderFooterPositionIndex;
        return deserializeResult;
    }
};

} // namespace qmk::model::fakes
