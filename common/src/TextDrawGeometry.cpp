/*
 * Maps a rotation code and an alignment code to the rectangle, angle and alignment for drawing
 * text. Codes 1, 2 and 3 are quarter turns of 90, 180 and 270 degrees; other values mean no turn.
 */
#include "qmk/common/TextDrawGeometry.h"

namespace qmk::common {

// Quarter turns swap width and height and move the origin to another corner. For left 10, top 20,
// width 100, height 30, code 1 gives 110, 20, 30, 100 and code 3 gives 10, 50, 30, 100.
RectValue<double> textDrawRectForRotate(const RectValue<double>& rect, int32_t rotate) {
    switch (rotate) {
    case 1:
        return {rect.left + rect.width, rect.top, rect.height, rect.width};
    case 3:
        return {rect.left, rect.top + rect.height, rect.height, rect.width};
    default:
        return rect;
    }
}

// Unlike textDrawRectForRotate, code 3 uses the top right corner too.
RectValue<double> previewTextDrawRectForRotate(const RectValue<double>& rect, int32_t rotate) {
    if (rotate == 1 || rotate == 3) {
        return {rect.left + rect.width, rect.top, rect.height, rect.width};
    }
    return rect;
}

double textDrawAngleDegreesForRotate(int32_t rotate) {
    switch (rotate) {
    case 1:
        return 90.0;
    case 2:
        return 180.0;
    case 3:
        return 270.0;
    default:
        return 0.0;
    }
}

TextDrawAlignment textDrawAlignmentForTextAlignment(int32_t alignment) {
    switch (alignment) {
    case 2:
        return TextDrawAlignment::Right;
    case 1:
        return TextDrawAlignment::Center;
    default:
        return TextDrawAlignment::Left;
    }
}

} // namespace qmk::common
