// A text font: a family (with bold and italic) or a font by name, with a fixed
// size or an automatic size chosen from the slot width and the text length.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/layoutgen/FontBase.h"
#include "qmk/layoutgen/FontSizeTable.h"
#include "qmk/layoutgen/IFontSize.h"

#include <memory>
#include <string>

namespace qmk::model {

class Font : public FontBase {
public:
    Font() = default;
    Font(const std::string& name, const std::shared_ptr<FontSize>& size, bool isFamily, bool isBold,
         bool isItalic);
    Font(const std::string& name, bool isFamily, bool isBold, bool isItalic,
         const FontSizeTable& widthTable, const FontSizeTable& textLengthTable);

    static std::shared_ptr<Font> createWithFontFamilyName(const std::string& name,
                                                          const std::shared_ptr<FontSize>& size,
                                                          bool bold, bool italic);
    static std::shared_ptr<Font> createWithFontFamilyName(const std::string& name,
                                                          const FontSizeTable& widthTable,
                                                          const FontSizeTable& textLengthTable,
                                                          bool bold, bool italic);
    static std::shared_ptr<Font> createWithFontName(const std::string& name,
                                                    const std::shared_ptr<FontSize>& size);

    // The size for a slot (only its width counts) and a text of textLength
    // characters; empty for a fixed-size font without a stored size.
    std::shared_ptr<IFontSize> getSize(const Size& slotSize, unsigned long textLength) const;
    using FontBase::getSize;

    const FontSizeTable& widthTable() const { return widthTable_; }
    const FontSizeTable& textLengthTable() const { return textLengthTable_; }

private:
    FontSizeTable widthTable_;
    FontSizeTable textLengthTable_;
};

} // namespace qmk::model
