// The gallery wrap's two previews, apart from the gallery wrap so that what
// only names the preview type reads no more than this.
#pragma once

#include <cstdint>

namespace qmk::model {

// 0 the whole (unfolded) preview, 1 the frames as placed on the paper.
using GWPreviewType = int32_t;
inline constexpr GWPreviewType kGWWholePreview = 0;
inline constexpr GWPreviewType kGWPrintPreview = 1;

} // namespace qmk::model
