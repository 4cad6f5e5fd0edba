/*
 * Computes the square corner knobs and the long edge knobs around a slot's rectangle. The geometry
 * works on plain left, top, width and height values, and the public methods convert to and from
 * RectDouble around it. Variants that take a transform also report which corner or edge the knob
 * stands for once the transform is inverted; the transform never affects the knob's place.
 */
#include "qmk/presentation/preview/MouseEventHandlerCalculator.h"

#include "qmk/presentation/framework/AffineTransformPresentationModel.h"

namespace qmk::view_model {

namespace {
constexpr double kKnobHalf = MouseEventHandlerCalculator::kKnobSize / 2.0;

// Relies on the four corners holding the enum values 0 to 3. Renumbering the enum would send
// corners to the edge geometry, which answers them with an empty rectangle.
bool isCornerId(model::CornerEdge value) {
    const auto n = static_cast<int32_t>(value);
    return n >= 0 && n <= 3;
}

common::RectValue<double> plain(const model::RectDouble& rect) {
    return {rect.getLeft(), rect.getTop(), rect.getWidth(), rect.getHeight()};
}

// Centres a knob on the corner point, so half of it lies outside the rectangle on each axis. With
// a knob size of 10 and a rectangle at (100, 50) sized 200 by 80, BottomRight is the point (300,
// 130) and its knob starts at (295, 125).
common::RectValue<double> cornerKnobArea(const common::RectValue<double>& rect,
                                         model::CornerEdge corner) {
    double x = 0.0;
    double y = 0.0;
    switch (corner) {
    case model::CornerEdge::TopLeft:
        x = rect.left;
        y = rect.top;
        break;
    case model::CornerEdge::TopRight:
        x = rect.left + rect.width;
        y = rect.top;
        break;
    case model::CornerEdge::BottomRight:
        x = rect.left + rect.width;
        y = rect.top + rect.height;
        break;
    case model::CornerEdge::BottomLeft:
        x = rect.left;
        y = rect.top + rect.height;
        break;
    // An edge passed here leaves the point at (0, 0), giving a knob around the origin and not an
    // empty one.
    default:
        break;
    }
    constexpr double size = MouseEventHandlerCalculator::kKnobSize;
    return {x - kKnobHalf, y - kKnobHalf, size, size};
}

// Fills the stretch between two corner knobs, centred across the edge line. For the same rectangle
// and a knob size of 10, Top starts at (105, 45) and is 190 wide, so it ends at 295, exactly where
// the TopRight knob begins.
common::RectValue<double> edgeKnobArea(const common::RectValue<double>& rect,
                                       model::CornerEdge edge) {
    constexpr double size = MouseEventHandlerCalculator::kKnobSize;
    const double l = rect.left;
    const double t = rect.top;
    const double w = rect.width;
    const double h = rect.height;
    switch (edge) {
    case model::CornerEdge::Top:
        return {l + kKnobHalf, t - kKnobHalf, w - size, size};
    case model::CornerEdge::Left:
        return {l - kKnobHalf, t + kKnobHalf, size, h - size};
    case model::CornerEdge::Right:
        return {l + w - kKnobHalf, t + kKnobHalf, size, h - size};
    case model::CornerEdge::Bottom:
        return {l + kKnobHalf, t + h - kKnobHalf, w - size, size};
    default:
        return {0.0, 0.0, 0.0, 0.0};
    }
}
} // namespace

model::RectDouble MouseEventHandlerCalculator::getCornerKnobRect(
    const model::RectDouble& rect, model::CornerEdge corner,
    const AffineTransformPresentationModel& transform, model::CornerEdge& outCorner) {
    // The rectangle is already in view coordinates, so the knob uses the corner as given; only the
    // reported corner passes through the inverted transform.
    outCorner = transform.invertCornerEdge(corner);
    return getCornerKnobRectOnlyView(rect, corner);
}

model::RectDouble
MouseEventHandlerCalculator::getEdgeKnobRect(const model::RectDouble& rect, model::CornerEdge edge,
                                             const AffineTransformPresentationModel& transform,
                                             model::CornerEdge& outEdge) {
    outEdge = transform.invertCornerEdge(edge);
    return getEdgeKnobRectOnlyView(rect, edge);
}

model::RectDouble
MouseEventHandlerCalculator::getCornerKnobRectOnlyView(const model::RectDouble& rect,
                                                       model::CornerEdge corner) {
    const common::RectValue<double> area = cornerKnobArea(plain(rect), corner);
    return model::RectDouble(area.left, area.top, area.width, area.height);
}

model::RectDouble
MouseEventHandlerCalculator::getEdgeKnobRectOnlyView(const model::RectDouble& rect,
                                                     model::CornerEdge edge) {
    const common::RectValue<double> area = edgeKnobArea(plain(rect), edge);
    return model::RectDouble(area.left, area.top, area.width, area.height);
}

// Needs no transform and reports no id, for callers that want only the geometry in plain values.
common::RectValue<double>
MouseEventHandlerCalculator::getCornerEdgeKnobArea(model::CornerEdge cornerEdge,
                                                   const common::RectValue<double>& rect) {
    return isCornerId(cornerEdge) ? cornerKnobArea(rect, cornerEdge)
                                  : edgeKnobArea(rect, cornerEdge);
}

void MouseEventHandlerCalculator::getCornerEdgeKnobRect(
    model::CornerEdge cornerEdge, const model::RectDouble& rect,
    const AffineTransformPresentationModel& transform, model::RectDouble& outRect,
    model::CornerEdge& outCornerEdge) {
    // The chosen call writes outCornerEdge as well, so both outputs are set on either branch.
    outRect = isCornerId(cornerEdge) ? getCornerKnobRect(rect, cornerEdge, transform, outCornerEdge)
                                     : getEdgeKnobRect(rect, cornerEdge, transform, outCornerEdge);
}

} // namespace qmk::view_model
