// The layout's text settings as the layout document changes them: the user's
// text choices, their availability in the current layout situation and the
// text part of a favourite, on top of what everyone reads of them. Implemented
// by the text settings model of the layout generation, which builds on this
// library; the layout holds it by shared pointer.
#pragma once

#include "qmk/layout/ITextSettingAccessor.h"
#include "qmk/userdata/TextFavoriteData.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <string>

namespace qmk::model {

class ITextSettingModel : public ITextSettingAccessor {
public:
    ~ITextSettingModel() override = default;

    virtual bool getIsPrintPrintSettings() const = 0;
    virtual void setIsPrintPrintSettings(bool value) = 0;
    virtual bool getIsPrintPhotoInfo() const = 0;
    virtual void setIsPrintPhotoInfo(bool value) = 0;
    virtual bool getCanAlignPhotoInfoWithHFPosition() const = 0;
    virtual void setCanAlignPhotoInfoWithHFPosition(bool value) = 0;
    virtual bool getIsPrintHeaderSettings() const = 0;
    virtual void setIsPrintHeaderSettings(bool value) = 0;
    virtual bool getIsPrintFooterSettings() const = 0;
    virtual void setIsPrintFooterSettings(bool value) = 0;
    virtual std::string getHeaderText() const = 0;
    virtual void setHeaderText(std::string value) = 0;
    virtual std::string getFooterText() const = 0;
    virtual void setFooterText(std::string value) = 0;
    virtual HeaderFooterPositionID getCurrentHeaderFooterPositionIndex() const = 0;
    virtual void setCurrentHeaderFooterPositionIndex(HeaderFooterPositionID value) = 0;
    virtual bool getIsAlignPhotoInfoWithHFPosition() const = 0;
    virtual void setIsAlignPhotoInfoWithHFPosition(bool value) = 0;
    // Whether each choice is available in the current layout situation, and
    // the longest header and footer texts (what the text settings area shows).
    virtual bool getCanPrintPrintSettings() const = 0;
    virtual bool getCanPrintPhotoInfo() const = 0;
    virtual bool getCanPrintHeaderSettings() const = 0;
    virtual bool getCanPrintFooterSettings() const = 0;
    virtual bool getCanHeaderFooterPositionSettings() const = 0;
    virtual uint32_t getHeaderTextMaxLength() const = 0;
    virtual uint32_t getFooterTextMaxLength() const = 0;

    // Recomputes the availability flags; true when any flag was written.
    virtual bool updateTextInputSetting(bool isBorderlessLayout, TypeID category) = 0;
    virtual void swapHeaderAndFooterSetting() = 0;
    virtual void deserializeToDefault(bool isBorderlessLayout, TypeID category,
                                      PresetLayoutType defaultPresetLayoutType) = 0;
    virtual void serializeFavorite(favorite::TextData& data) const = 0;
    // False when the favourite was saved for a situation with other text
    // options; the three flags say whether the record is at least version
    // "1.1.0", "1.2.0" and "1.3.6".
    virtual bool deserializeFavorite(const favorite::TextData& data, bool isBorderlessLayout,
                                     TypeID category, bool atLeast110, bool atLeast120,
                                     bool atLeast136) = 0;
};

} // namespace qmk::model
