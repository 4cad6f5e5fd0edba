/*
 * Describes a font whose size is either fixed or worked out for each slot. The constructor used
 * decides which by setting the auto-size flag, and getSize follows that flag.
 */
#include "qmk/layoutgen/Font.h"

#include "AutoFontSize.h"
#include "qmk/common/Property.h"

namespace qmk::model {

Font::Font(const std::string& name, const std::shared_ptr<FontSize>& size, bool isFamily,
           bool isBold, bool isItalic) {
    setName(name);
    setSize(size);
    setIsFamily(isFamily);
    setIsBold(isBold);
    setIsItalic(isItalic);
    setIsAutoSize(false);
}

// Sets no size of its own, so the size has to be asked for through getSize with a slot and a text
// length.
Font::Font(const std::string& name, bool isFamily, bool isBold, bool isItalic,
           const FontSizeTable& widthTable, const FontSizeTable& textLengthTable)
    : widthTable_(widthTable)
    , textLengthTable_(textLengthTable) {
    setName(name);
    setIsFamily(isFamily);
    setIsBold(isBold);
    setIsItalic(isItalic);
    setIsAutoSize(true);
}

std::shared_ptr<Font> Font::createWithFontFamilyName(const std::string& name,
                                                     const std::shared_ptr<FontSize>& size,
                                                     bool bold, bool italic) {
    return qmk::createInstance<Font, FontBase>(name, size, true, bold, italic);
}

// The tables go last and the size is left out, which selects the auto-size constructor.
std::shared_ptr<Font> Font::createWithFontFamilyName(const std::string& name,
                                                     const FontSizeTable& widthTable,
                                                     const FontSizeTable& textLengthTable,
                                                     bool bold, bool italic) {
    return qmk::createInstance<Font, FontBase>(name, true, bold, italic, widthTable,
                                               textLengthTable);
}

// The first false marks the name as that of a font, not of a family; bold and italic stay off.
std::shared_ptr<Font> Font::createWithFontName(const std::string& name,
                                               const std::shared_ptr<FontSize>& size) {
    return qmk::createInstance<Font, FontBase>(name, size, false, false, false);
}

// A fixed font ignores both arguments. The automatic result holds copies of the tables, so it
// stays valid after this font is gone.
std::shared_ptr<IFontSize> Font::getSize(const Size& slotSize, unsigned long textLength) const {
    if (getIsAutoSize()) {
        return std::make_shared<AutoFontSize>(slotSize, textLength, widthTable_, textLengthTable_);
    }
    return FontBase::getSize();
}

} // namespace qmk::model
