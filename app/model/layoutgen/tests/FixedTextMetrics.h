// Fixed font and text metrics standing in for the platform in tests.
#pragma once

#include "qmk/layoutgen/IFontGetter.h"
#include "qmk/layoutgen/ITextSizeGetter.h"
#include "qmk/layoutgen/TextSlotContent.h"

#include <cmath>
#include <string>

namespace qmk::model::testing {

class FixedFontGetter : public IFontGetter {
public:
    std::string getHighPriorityFontFamilyName() const override { return "DejaVu Sans"; }
};

// A line is the font size rounded up to whole points, converted to 1/100 mm;
// the last font size asked for is remembered.
class FixedTextSizeGetter : public ITextSizeGetter {
public:
    unsigned getLineHeight(const std::shared_ptr<TextSlotContent>&,
                           double fontSize) const override {
        lastFontSize = fontSize;
        return static_cast<unsigned>(std::lround(std::ceil(fontSize) * 2540.0 / 72.0));
    }
    mutable double lastFontSize = -1;
};

} // namespace qmk::model::testing
