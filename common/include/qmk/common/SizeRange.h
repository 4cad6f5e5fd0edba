// The allowed widths and heights of a size, as two ranges; not observable.
#pragma once

#include "qmk/common/Range.h"

namespace qmk::model {

class SizeRange {
public:
    SizeRange(const Range& widthRange, const Range& heightRange);
    SizeRange(int32_t minWidth, int32_t maxWidth, int32_t minHeight, int32_t maxHeight);

    Range widthRange() const { return widthRange_; }
    Range heightRange() const { return heightRange_; }
    int32_t minWidth() const { return widthRange_.getMin(); }
    int32_t maxWidth() const { return widthRange_.getMax(); }
    int32_t minHeight() const { return heightRange_.getMin(); }
    int32_t maxHeight() const { return heightRange_.getMax(); }

private:
    Range widthRange_;
    Range heightRange_;
};

} // namespace qmk::model
