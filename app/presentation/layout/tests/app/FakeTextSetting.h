// Text settings for a layout in a test: every choice stored and announced
// under the text settings' identifiers with no originator, the
// availabilities and longest texts set by the test. Nothing is laid out or
// printed from it.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"

#include <string>

namespace qmk::view_model::layouttest {

// Backs two groups of getters with one set of fields: the isDisplayPrint and isAlign ones a layout
// reads, and the getIs ones paired with the setters. A call to setIsPrintHeaderSettings(true)
// therefore changes both isDisplayPrintHeader and getIsPrintHeaderSettings, and the two cannot
// drift apart. Every setter goes through store, which assigns and then notifies; the other
// overrides give fixed answers or do nothing.
class FakeTextSetting : public model::Observable, public model::ITextSettingModel {
public:
    std::shared_ptr<model::TextSlotContent>
    getContentForTextSlot(const model::TextSlotInfo*) const override {
        // A null content for whatever slot is asked, so code under test has to cope with a text
        // slot that has nothing to show.
        return nullptr;
    }
    std::shared_ptr<model::TextSlotContent>
    getContentForTextSlotWithImageSlot(const model::ImageID&, int) const override {
        return nullptr;
    }
    unsigned getTextInputSlotLineCount() const override { return 1; }
    unsigned getPhotoInfoSlotLineCount() const override { return 1; }
    // Line height is zero for any slot and type, so one line of text (the count above) takes up no
    // room in a calculation.
    unsigned getTextInputSlotLineHeight(int, model::TextSlotTypeID) const override { return 0; }
    unsigned getPhotoInfoSlotLineHeight(int, const model::ImageID&, int) const override {
        return 0;
    }
    bool isDisplayPrintPhotoInfo() const override { return photoInfo_; }
    bool isDisplayPrintHeader() const override { return header_; }
    bool isDisplayPrintFooter() const override { return footer_; }
    bool isDisplayPrintPrintSettings() const override { return printSettings_; }
    model::HeaderFooterPositionID currentHeaderFooterPosition() const override { return position_; }
    bool isAlignPhotoInfoWithHFPosition() const override { return align_; }

    bool getIsPrintPrintSettings() const override { return printSettings_; }
    void setIsPrintPrintSettings(bool value) override {
        store(printSettings_, value, model::pid::TextSetting_IsPrintPrintSettings);
    }
    bool getIsPrintPhotoInfo() const override { return photoInfo_; }
    void setIsPrintPhotoInfo(bool value) override {
        store(photoInfo_, value, model::pid::TextSetting_IsPrintPhotoInfo);
    }
    bool getCanAlignPhotoInfoWithHFPosition() const override { return canAlign_; }
    // Changes only the availability. An alignment already chosen in align_ stays as it was, even
    // when this turns false.
    void setCanAlignPhotoInfoWithHFPosition(bool value) override {
        store(canAlign_, value, model::pid::TextSetting_CanAlignPhotoInfoWithHFPosition);
    }
    bool getIsPrintHeaderSettings() const override { return header_; }
    void setIsPrintHeaderSettings(bool value) override {
        store(header_, value, model::pid::TextSetting_IsPrintHeaderSettings);
    }
    bool getIsPrintFooterSettings() const override { return footer_; }
    void setIsPrintFooterSettings(bool value) override {
        store(footer_, value, model::pid::TextSetting_IsPrintFooterSettings);
    }
    std::string getHeaderText() const override { return headerText_; }
    // Taken by value and moved on, so a caller's temporary is not copied again. The length is not
    // checked against getHeaderTextMaxLength: a text of 65 characters is stored whole.
    void setHeaderText(std::string value) override {
        store(headerText_, std::move(value), model::pid::TextSetting_HeaderText);
    }
    std::string getFooterText() const override { return footerText_; }
    void setFooterText(std::string value) override {
        store(footerText_, std::move(value), model::pid::TextSetting_FooterText);
    }
    model::HeaderFooterPositionID getCurrentHeaderFooterPositionIndex() const override {
        return position_;
    }
    void setCurrentHeaderFooterPositionIndex(model::HeaderFooterPositionID value) override {
        store(position_, value, model::pid::TextSetting_CurrentHeaderFooterPositionIndex);
    }
    bool getIsAlignPhotoInfoWithHFPosition() const override { return align_; }
    void setIsAlignPhotoInfoWithHFPosition(bool value) override {
        store(align_, value, model::pid::TextSetting_IsAlignPhotoInfoWithHFPosition);
    }
    // The five availabilities from here on are constant and have no setter, so no announcement is
    // ever made for them.
    bool getCanPrintPrintSettings() const override { return true; }
    bool getCanPrintPhotoInfo() const override { return true; }
    bool getCanPrintHeaderSettings() const override { return true; }
    bool getCanPrintFooterSettings() const override { return true; }
    bool getCanHeaderFooterPositionSettings() const override { return true; }
    // Header and footer limits differ, 64 against 48, so a test that reads one in place of the
    // other fails.
    uint32_t getHeaderTextMaxLength() const override { return 64; }
    uint32_t getFooterTextMaxLength() const override { return 48; }

    bool updateTextInputSetting(bool, model::TypeID) override { return false; }
    void swapHeaderAndFooterSetting() override {}
    void deserializeToDefault(bool, model::TypeID, model::PresetLayoutType) override {}
    void serializeFavorite(model::favorite::TextData&) const override {}
    // Reports success without reading the favorite: the stored choices stay as they are and no
    // announcement follows.
    bool deserializeFavorite(const model::favorite::TextData&, bool, model::TypeID, bool, bool,
                             bool) override {
        return true;
    }

private:
    // Assigns before notifying, so an observer that reads the value back in its callback gets the
    // new one. There is no comparison with the old value: setting true over true announces again.
    // T is deduced from both arguments, so the field and the value must have exactly the same
    // type.
    template <class T> void store(T& held, T value, model::PropertyId id) {
        held = std::move(value);
        notifyPropertyChanged(id, this, nullptr);
    }

    // All choices start off and both texts empty; only the alignment's availability starts true.
    bool printSettings_ = false;
    bool photoInfo_ = false;
    bool canAlign_ = true;
    bool header_ = false;
    bool footer_ = false;
    std::string headerText_;
    std::string footerText_;
    model::HeaderFooterPositionID position_ = 0;
    bool align_ = false;
};

} // namespace qmk::view_model::layouttest
