// Line heights and the default font family as the engine that prints text
// measures them (Qt over fontconfig).
#pragma once

#include "qmk/layoutgen/IFontGetter.h"
#include "qmk/layoutgen/ITextSizeGetter.h"

#include <cstdint>
#include <string>

namespace qmk::model {

class TextSizeGetter : public ITextSizeGetter {
public:
    // One line of the content's font at fontSize points (the letter "g" laid
    // out), in 1/100 mm; fontSize truncated when the content has no
    // decoration or font, or its exact face is not installed. A family that
    // is not installed measures the system font.
    unsigned getLineHeight(const std::shared_ptr<TextSlotContent>& content,
                           double fontSize) const override;

    // A line of `points` in 1/100 mm, the points first raised to a whole
    // number: 11.2 points give 423.
    static uint32_t lineHeightOfPoints(double points);
};

class FontGetter : public IFontGetter {
public:
    // The family of the system font; fontconfig's "sans-serif" family when Qt
    // names none.
    std::string getHighPriorityFontFamilyName() const override;
};

} // namespace qmk::model
