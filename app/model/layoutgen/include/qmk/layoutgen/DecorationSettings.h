// The decorations of the print-settings (with header and footer) texts and of
// the photo information: the platform's preferred family at automatic sizes,
// centred, in a colour that stands out from the blank area.
#pragma once

#include "qmk/layoutgen/DecorationSettingsBase.h"
#include "qmk/layoutgen/FontSizeTable.h"
#include "qmk/layoutgen/IFontGetter.h"

#include <memory>

namespace qmk::model {

class DecorationSettings : public DecorationSettingsBase {
public:
    static std::shared_ptr<DecorationSettings> create();
    static std::shared_ptr<DecorationSettings> create(const std::shared_ptr<IFontGetter>& getter);

    void initializeAtStartup();
    std::shared_ptr<TextDecoration> createDefaultPrintSettingInfoDecoration() const;
    std::shared_ptr<TextDecoration> createDefaultPhotoInfoDecoration() const;
    std::shared_ptr<TextDecoration>
    createTextDecoration(TextAlignment alignment, const FontSizeTable& widthTable,
                         const FontSizeTable& textLengthTable) const;
    // White on a black blank area, black otherwise.
    std::shared_ptr<RgbaColor> createSetColor(bool isBlackBlankArea) const;
    // Both decorations take one new colour object for the layout's blank area.
    void updateOnModelRelation(bool isBlackBlankArea);

    std::shared_ptr<IFontGetter> getFontGetter() const { return fontGetter_; }

    static const FontSizeTable& printSettingInfoFontTable();
    static const FontSizeTable& photoInfoFontTable();
    static const FontSizeTable& autoShrinkTable();

private:
    std::shared_ptr<IFontGetter> fontGetter_;
};

} // namespace qmk::model
