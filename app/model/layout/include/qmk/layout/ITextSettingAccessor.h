// Read access to the text settings: which texts are printed. Implemented by
// the text settings model.
#pragma once

namespace qmk::model {

class ITextSettingAccessor {
public:
    virtual ~ITextSettingAccessor() = default;
    // Photo information can be printed and is chosen.
    virtual bool isDisplayPrintPhotoInfo() const = 0;
    virtual bool isDisplayPrintHeader() const = 0;
    virtual bool isDisplayPrintFooter() const = 0;
};

} // namespace qmk::model
