// The geometry of a turned text item: where the rotated text box stands, the
// angle of a quarter-turn rotate value and the paragraph alignment of a text
// alignment value. Plain functions with no state, so that the print drawing
// may call them on its band threads as the user interface does on the main
// thread.
#pragma once

#include "qmk/common/RectValue.h"

#include <cstdint>

namespace qmk::common {

// The paragraph alignment the platform's text drawing takes.
enum class TextDrawAlignment : int32_t { Left = 0, Center = 1, Right = 2 };

// The rectangle in which a text turned by `rotate` quarter turns is laid out
// by the print drawing: a quarter turn (1) moves the origin to the right edge
// (x + width, y), three quarter turns (3) to the bottom edge (x, y + height),
// both swapping width and height; every other value keeps the rectangle.
RectValue<double> textDrawRectForRotate(const RectValue<double>& rect, int32_t rotate);

// The same for the preview's text view, which lays a text turned by three
// quarter turns out from its far corner: 1 and 3 both move the origin to
// (x + width, y) and swap width and height; every other value keeps it.
RectValue<double> previewTextDrawRectForRotate(const RectValue<double>& rect, int32_t rotate);

// 90, 180 and 270 degrees for rotate 1, 2 and 3; 0 for every other value.
double textDrawAngleDegreesForRotate(int32_t rotate);

// Right for 2, centred for 1, left for every other value.
TextDrawAlignment textDrawAlignmentForTextAlignment(int32_t alignment);

} // namespace qmk::common
