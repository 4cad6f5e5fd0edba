#include "qmk/presentation/preview/MouseEventHandlerCalculator.h"

#include "qmk/presentation/framework/AffineTransformPresentationModel.h"

namespace qmk::view_model {

namespace {
constexpr double kKnobHalf = MouseEventHandlerCalculator::kKnobSize / 2.0;

bool isCornerId(model::CornerEdge value) {
    const auto n = static_cast<int32_t>(value);
    return n >= 0 && n <= 3;
}
} // namespace

model::RectDouble MouseEventHandlerCalculator::getCornerKnobRect(
    const model::RectDouble& rect, model::CornerEdge corner,
    const AffineTransformPresentationModel& transform, model::CornerEdge& outCorner) {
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
    double x = 0.0;
    double y = 0.0;
    switch (corner) {
    case model::CornerEdge::TopLeft:
        x = rect.getLeft();
        y = rect.getTop();
        break;
    case model::CornerEdge::TopRight:
        x = rect.getLeft() + rect.getWidth();
        y = rect.getTop();
        break;
    case model::CornerEdge::BottomRight:
        x = rect.getLeft() + rect.getWidth();
        y = rect.getTop() + rect.getHeight();
        break;
    case model::CornerEdge::BottomLeft:
        x = rect.getLeft();
        y = rect.getTop() + rect.getHeight();
        break;
    default:
        break;
    }
    return model::RectDouble(x - kKnobHalf, y - kKnobHalf, kKnobSize, kKnobSize);
}

model::RectDouble
MouseEventHandlerCalculator::getEdgeKnobRectOnlyView(const model::RectDouble& rect,
                                                     model::CornerEdge edge) {
    const double l = rect.getLeft();
    const double t = rect.getTop();
    const double w = rect.getWidth();
    const double h = rect.getHeight();
    switch (edge) {
    case model::CornerEdge::Top:
        return model::RectDouble(l + kKnobHalf, t - kKnobHalf, w - kKnobSize, kKnobSize);
    case model::CornerEdge::Left:
        return model::RectDouble(l - kKnobHalf, t + kKnobHalf, kKnobSize, h - kKnobSize);
    case model::CornerEdge::Right:
        return model::RectDouble(l + w - kKnobHalf, t + kKnobHalf, kKnobSize, h - kKnobSize);
    case model::CornerEdge::Bottom:
        return model::RectDouble(l + kKnobHalf, t + h - kKnobHalf, w - kKnobSize, kKnobSize);
    default:
        return model::RectDouble(0.0, 0.0, 0.0, 0.0);
    }
}

void MouseEventHandlerCalculator::getCornerEdgeKnobRect(
    model::CornerEdge cornerEdge, const model::RectDouble& rect,
    const AffineTransformPresentationModel& transform, model::RectDouble& outRect,
    model::CornerEdge& outCornerEdge) {
    outRect = isCornerId(cornerEdge) ? getCornerKnobRect(rect, cornerEdge, transform, outCornerEdge)
                                     : getEdgeKnobRect(rect, cornerEdge, transform, outCornerEdge);
}

} // namespace qmk::view_model
