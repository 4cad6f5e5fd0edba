// The user's choices for the texts printed beside the images (photo
// information, print-settings information, header and footer, their edge and
// the photo information's direction), each with whether it is available in
// the current layout situation; a choice takes effect only when both hold.
// Content and line-height requests go on to the text-setting manager.
#pragma once

#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layoutgen/ITextSettingManagerDelegate.h"
#include "qmk/layoutgen/TextSettingBase.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/userdata/TextFavoriteData.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>
#include <utility>

namespace qmk::model {

class TextSetting : public TextSettingBase, public ITextSettingModel {
public:
    static std::shared_ptr<TextSetting> create();
    void initialize() override;

    void initializeAtStartup(const std::shared_ptr<TextSettingManager>& manager);
    // Not owned; handed on to the manager.
    void setDelegate(ITextSettingManagerDelegate* delegate);

    // Recomputes the availability flags; true when any flag was written.
    bool updateTextInputSetting(bool isBorderlessLayout, TypeID category) override;
    void deserializeToDefault(bool isBorderlessLayout, TypeID category,
                              PresetLayoutType defaultPresetLayoutType) override;
    void serializeFavorite(favorite::TextData& data) const override;
    // False when the favourite was saved for a situation with other text options.
    bool deserializeFavorite(const favorite::TextData& data, bool isBorderlessLayout,
                             TypeID category, bool checkPhotoInfo, bool checkTextSlots,
                             bool checkPosition) override;
    void swapHeaderAndFooterSetting() override;

    // The layout document's view of the stored choices.
    bool getIsPrintPrintSettings() const override {
        return TextSettingBase::getIsPrintPrintSettings();
    }
    void setIsPrintPrintSettings(bool v) override { TextSettingBase::setIsPrintPrintSettings(v); }
    bool getIsPrintPhotoInfo() const override { return TextSettingBase::getIsPrintPhotoInfo(); }
    void setIsPrintPhotoInfo(bool v) override { TextSettingBase::setIsPrintPhotoInfo(v); }
    bool getCanAlignPhotoInfoWithHFPosition() const override {
        return TextSettingBase::getCanAlignPhotoInfoWithHFPosition();
    }
    void setCanAlignPhotoInfoWithHFPosition(bool v) override {
        TextSettingBase::setCanAlignPhotoInfoWithHFPosition(v);
    }
    bool getIsPrintHeaderSettings() const override {
        return TextSettingBase::getIsPrintHeaderSettings();
    }
    void setIsPrintHeaderSettings(bool v) override { TextSettingBase::setIsPrintHeaderSettings(v); }
    bool getIsPrintFooterSettings() const override {
        return TextSettingBase::getIsPrintFooterSettings();
    }
    void setIsPrintFooterSettings(bool v) override { TextSettingBase::setIsPrintFooterSettings(v); }
    std::string getHeaderText() const override { return TextSettingBase::getHeaderText(); }
    void setHeaderText(std::string v) override { TextSettingBase::setHeaderText(std::move(v)); }
    std::string getFooterText() const override { return TextSettingBase::getFooterText(); }
    void setFooterText(std::string v) override { TextSettingBase::setFooterText(std::move(v)); }
    HeaderFooterPositionID getCurrentHeaderFooterPositionIndex() const override {
        return TextSettingBase::getCurrentHeaderFooterPositionIndex();
    }
    void setCurrentHeaderFooterPositionIndex(HeaderFooterPositionID v) override {
        TextSettingBase::setCurrentHeaderFooterPositionIndex(v);
    }
    bool getIsAlignPhotoInfoWithHFPosition() const override {
        return TextSettingBase::getIsAlignPhotoInfoWithHFPosition();
    }
    void setIsAlignPhotoInfoWithHFPosition(bool v) override {
        TextSettingBase::setIsAlignPhotoInfoWithHFPosition(v);
    }
    bool getCanPrintPrintSettings() const override {
        return TextSettingBase::getCanPrintPrintSettings();
    }
    bool getCanPrintPhotoInfo() const override { return TextSettingBase::getCanPrintPhotoInfo(); }
    bool getCanPrintHeaderSettings() const override {
        return TextSettingBase::getCanPrintHeaderSettings();
    }
    bool getCanPrintFooterSettings() const override {
        return TextSettingBase::getCanPrintFooterSettings();
    }
    bool getCanHeaderFooterPositionSettings() const override {
        return TextSettingBase::getCanHeaderFooterPositionSettings();
    }
    uint32_t getHeaderTextMaxLength() const override {
        return TextSettingBase::getHeaderTextMaxLength();
    }
    uint32_t getFooterTextMaxLength() const override {
        return TextSettingBase::getFooterTextMaxLength();
    }

    // Text-setting queries.
    bool isDisplayPrintPhotoInfo() const override;
    bool isDisplayPrintHeader() const override;
    bool isDisplayPrintFooter() const override;
    bool isDisplayPrintPrintSettings() const override;
    bool isAlignPhotoInfoWithHFPosition() const override;
    HeaderFooterPositionID currentHeaderFooterPosition() const override;
    std::shared_ptr<TextSlotContent> getContentForTextSlot(const TextSlotInfo& slot) const;
    // None for no slot.
    std::shared_ptr<TextSlotContent>
    getContentForTextSlot(const TextSlotInfo* slot) const override {
        return slot ? getContentForTextSlot(*slot) : nullptr;
    }
    std::shared_ptr<TextSlotContent> getContentForTextSlotWithImageSlot(const ImageID& id,
                                                                        int index) const override;
    unsigned getTextInputSlotLineHeight(int width, TextSlotTypeID type) const override;
    unsigned getPhotoInfoSlotLineHeight(int width, const ImageID& id, int index) const override;
    uint32_t getTextInputSlotLineCount() const override;
    uint32_t getPhotoInfoSlotLineCount() const override;

private:
    // The text and the print-settings flag of a header (1) or footer (2) slot.
    void textOfSlotType(TextSlotTypeID type, std::string& text, bool& withPrintSettings) const;

    std::shared_ptr<TextSettingManager> manager_;
    ITextSettingManagerDelegate* delegate_ = nullptr;
};

} // namespace qmk::model
