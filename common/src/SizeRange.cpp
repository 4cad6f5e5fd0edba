// Width and height ranges of a size.
#include "qmk/common/SizeRange.h"

namespace qmk::model {

SizeRange::SizeRange(const Range& widthRange, const Range& heightRange)
    : widthRange_(widthRange)
    , heightRange_(heightRange) {}

SizeRange::SizeRange(int32_t minWidth, int32_t maxWidth, int32_t minHeight, int32_t maxHeight)
    : widthRange_(minWidth, maxWidth)
    , heightRange_(minHeight, maxHeight) {}

} // namespace qmk::model
