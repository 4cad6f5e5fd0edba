// The kind of an image split, 0 (not split) to 8; the image-split file gives
// each kind its rows and columns.
#pragma once

#include <cstdint>

namespace qmk::model {

using GWImageSplitType = int32_t;

constexpr GWImageSplitType kGWImageSplitTypeCount = 9;

} // namespace qmk::model
