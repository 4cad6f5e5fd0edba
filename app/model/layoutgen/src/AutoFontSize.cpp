/*
 * Turns a slot width and a text length into a font size in tenths of a point. The width gives a
 * base size, the text length scales it, and the first width row sets the lower limit. Both tables
 * are walked from the front, so their rows must be in ascending key order.
 */
#include "AutoFontSize.h"

#include <algorithm>

namespace qmk::model {

AutoFontSize::AutoFontSize(const Size& slotSize, unsigned long textLength,
                           const FontSizeTable& widthTable, const FontSizeTable& textLengthTable)
    : slotSize_(slotSize)
    , textLength_(textLength)
    , widthTable_(widthTable)
    , textLengthTable_(textLengthTable) {}

uint32_t AutoFontSize::getFontSize_10pt() const {
    return getAdjustSize();
}

double AutoFontSize::getFontSize() const {
    return getFontSize_10pt() / 10.0;
}

uint32_t AutoFontSize::getAdjustSize() const {
    // An empty width table has no size to offer: 0.
    if (widthTable_.empty()) {
        return 0;
    }
    const uint32_t base = findFontSize(slotSize_, widthTable_);
    const uint32_t shrunk = multiplyCoefficientIfNeed(
        base, slotSize_, static_cast<unsigned long>(textLength_), textLengthTable_);
    // With the photo-info tables, width 25500 and 130 characters give base 106, scaled by 80
    // percent to 84. At width 12000 the base 51 would shrink to 40, so 51 is returned.
    return std::max(shrunk, widthTable_.begin()->second);
}

uint32_t AutoFontSize::findFontSize(const Size& slotSize, const FontSizeTable& widthTable) {
    if (widthTable.empty()) {
        return 0;
    }
    const int32_t width = slotSize.getWidth();
    for (const auto& [key, value] : widthTable) {
        // The key itself is excluded: with a first row of 15509, width 15509 already takes the
        // second row.
        if (static_cast<int32_t>(key) > width) {
            return value;
        }
    }
    return widthTable.rbegin()->second;
}

uint32_t AutoFontSize::multiplyCoefficientIfNeed(uint32_t size, const Size&,
                                                 unsigned long textLength,
                                                 const FontSizeTable& textLengthTable) {
    if (textLengthTable.empty()) {
        return size;
    }
    uint32_t percent = textLengthTable.rbegin()->second;
    for (const auto& [key, value] : textLengthTable) {
        // Here the key is included: 120 characters still match a row of 120, 121 go to the next.
        // Longer texts than the last key keep the last row's percentage.
        if (key >= textLength) {
            percent = value;
            break;
        }
    }
    // The cast drops the fraction, so 84.8 becomes 84.
    return static_cast<uint32_t>(percent / 100.0 * size);
}

} // namespace qmk::model
