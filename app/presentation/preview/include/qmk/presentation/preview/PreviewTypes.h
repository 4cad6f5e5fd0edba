// The small value types of the preview: zoom presets, preview types and the
// preview's upside angle. All are plain 32-bit values, as the tool bar and
// the favourites store them.
#pragma once

#include <cstdint>

namespace qmk::view_model {

// 0 fit to width, 1 show all, 2 400 %, 3 200 %, 4 100 %, 5 75 %, 6 50 %,
// 7 25 %; any other value counts as fit to width.
using ZoomPresetID = int32_t;
// 0 the paper preview, 1 the roll-paper preview.
using PreviewTypeID = int32_t;
// The angle the preview shows the page at, in quarter turns: 0 upright, 1
// 90 degrees, 2 180 degrees, 3 270 degrees.
using Rotate = int32_t;
// 0 hidden, 1 shown, 2 shown only when the program runs on its own.
using Visibility = int32_t;
// The mouse cursor the preview shows, as the user interface names it.
using MouseCursor = int32_t;

} // namespace qmk::view_model
