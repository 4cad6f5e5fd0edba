// A font size chosen for one slot width and one text length: the width picks
// a row of the width table, long texts shrink it by the text-length table,
// and the first row of the width table is the floor.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/layoutgen/FontSizeTable.h"
#include "qmk/layoutgen/IFontSize.h"

#include <cstdint>

namespace qmk::model {

class AutoFontSize final : public IFontSize {
public:
    AutoFontSize(const Size& slotSize, unsigned long textLength, const FontSizeTable& widthTable,
                 const FontSizeTable& textLengthTable);

    uint32_t getFontSize_10pt() const override;
    double getFontSize() const override;

    uint32_t getAdjustSize() const;
    static uint32_t findFontSize(const Size& slotSize, const FontSizeTable& widthTable);
    static uint32_t multiplyCoefficientIfNeed(uint32_t size, const Size& slotSize,
                                              unsigned long textLength,
                                              const FontSizeTable& textLengthTable);

private:
    Size slotSize_;
    uint64_t textLength_;
    FontSizeTable widthTable_;
    FontSizeTable textLengthTable_;
};

} // namespace qmk::model
