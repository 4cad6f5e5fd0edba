// The user's choices for the texts printed beside the images (photo
// information, print-settings information, header and footer, their edge and
// the photo information's direction), each with whether it is available in
// the current layout situation; a choice takes effect only when both hold.
// Content and line-height requests go on to the text-setting manager.
#pragma once

#include "qmk/model/ITextSettingAccessor.h"
#include "qmk/model/ITextSettingManagerDelegate.h"
#include "qmk/model/LayoutDefinitions.h"
#include "qmk/model/TextFavoriteData.h"
#include "qmk/model/TextSettingBase.h"
#include "qmk/model/TextSettingManager.h"

#include <memory>

namespace qmk::model {

class TextSetting : public TextSettingBase, public ITextSettingAccessor {
public:
    static std::shared_ptr<TextSetting> create();
    void initialize() override;

    void initializeAtStartup(const std::shared_ptr<TextSettingManager>& manager);
    // Not owned; handed on to the manager.
    void setDelegate(ITextSettingManagerDelegate* delegate);

    // Recomputes the availability flags; true when any flag was written.
    bool updateTextInputSetting(bool isBorderlessLayout, TypeID category);
    void deserializeToDefault(bool isBorderlessLayout, TypeID category,
                              PresetLayoutType defaultPresetLayoutType);
    void serializeFavorite(favorite::TextData& data) const;
    // False when the favourite was saved for a situation with other text options.
    bool deserializeFavorite(const favorite::TextData& data, bool isBorderlessLayout,
                             TypeID category, bool checkPhotoInfo, bool checkTextSlots,
                             bool checkPosition);
    void swapHeaderAndFooterSetting();

    // Text-setting queries.
    bool isDisplayPrintPhotoInfo() const override;
    bool isDisplayPrintHeader() const override;
    bool isDisplayPrintFooter() const override;
    bool isDisplayPrintPrintSettings() const;
    bool isAlignPhotoInfoWithHFPosition() const;
    HeaderFooterPositionID currentHeaderFooterPosition() const;
    std::shared_ptr<TextSlotContent> getContentForTextSlot(const TextSlotInfo& slot) const;
    std::shared_ptr<TextSlotContent> getContentForTextSlotWithImageSlot(const ImageID& id,
                                                                        int index) const;
    unsigned getTextInputSlotLineHeight(int width, TextSlotTypeID type) const;
    unsigned getPhotoInfoSlotLineHeight(int width, const ImageID& id, int index) const;
    uint32_t getTextInputSlotLineCount() const;
    uint32_t getPhotoInfoSlotLineCount() const;

private:
    // The text and the print-settings flag of a header (1) or footer (2) slot.
    void textOfSlotType(TextSlotTypeID type, std::string& text, bool& withPrintSettings) const;

    std::shared_ptr<TextSettingManager> manager_;
    ITextSettingManagerDelegate* delegate_ = nullptr;
};

} // namespace qmk::model
