// Rectangle helpers shared by the layout, preview and print code, for the
// integer Rect and the double RectDouble alike. Results are new values.
#pragma once

namespace qmk::model {
class Rect;
class RectDouble;
} // namespace qmk::model

namespace qmk::common {

class RectUtil {
public:
    // The largest rectangle with the shape's aspect ratio inside the
    // container, centred along the free axis; integer results are rounded
    // half away from zero. Shapes and containers without extent are not
    // meaningful here.
    template <class R> static R calcInscribedRect(const R& container, const R& shape);
    // The overlap of a and b; touching rectangles give a zero-width or
    // zero-height rectangle on the common edge, disjoint ones (0, 0, 0, 0).
    template <class R> static R getIntersect(const R& a, const R& b);
    // Left, top, width and height are all zero.
    template <class R> static bool isEmpty(const R& rect);
    // Width and height are both 0 or more.
    static bool isValid(const model::RectDouble& rect);
};

} // namespace qmk::common
