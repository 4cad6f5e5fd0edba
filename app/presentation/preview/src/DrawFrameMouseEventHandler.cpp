/*
 * Draws a new selection frame by dragging. The press stores its point and reports the start
 * through the callback; each drag step and the release then build the rectangle between that point
 * and the current one and pass it to the base class. Because every step starts again from the
 * press point, the press has to come first.
 */
#include "qmk/presentation/preview/DrawFrameMouseEventHandler.h"

#include <algorithm>
#include <utility>

namespace qmk::view_model {

DrawFrameMouseEventHandler::DrawFrameMouseEventHandler(
    const std::function<void(bool)>& drawing,
    std::shared_ptr<AffineTransformPresentationModel> transform,
    std::shared_ptr<model::ISelectedAreaEditor> editor, const model::RectDouble& area,
    const model::RectDouble& rect, unsigned long index)
    : EditSelectedAreaMouseEventHandler(std::move(transform), std::move(editor), area, rect, index)
    , drawing_(drawing) {}

// A press is accepted only while area() is empty, so a frame that exists is not drawn over.
bool DrawFrameMouseEventHandler::isEnableMouseDown(const model::PointDouble& point) const {
    return area().isEmpty() && MouseEventHandler::isEnableMouseDown(point);
}

void DrawFrameMouseEventHandler::doMouseDown(const model::PointDouble& point) {
    setPressPoint(point);
    if (drawing_) {
        drawing_(true);
    }
}

void DrawFrameMouseEventHandler::doMouseDrag(const model::PointDouble& point) {
    drawStep(point, true);
}

void DrawFrameMouseEventHandler::doMouseUp(const model::PointDouble& point) {
    // The callback hears of the end before the last step is drawn with the flag off.
    if (drawing_) {
        drawing_(false);
    }
    drawStep(point, false);
}

model::CornerEdge
DrawFrameMouseEventHandler::getStartCornerPointType(const model::PointDouble& press,
                                                    const model::PointDouble& current) {
    // Names the corner the drag started from: a press at (10, 10) moved to (30, 5) went right and
    // up, so it is BottomLeft. Equal coordinates count as not greater, so no movement gives
    // BottomRight.
    if (current.getX() > press.getX()) {
        return current.getY() > press.getY() ? model::CornerEdge::TopLeft
                                             : model::CornerEdge::BottomLeft;
    }
    return current.getY() > press.getY() ? model::CornerEdge::TopRight
                                         : model::CornerEdge::BottomRight;
}

model::RectDouble DrawFrameMouseEventHandler::createTrimRect(const model::PointDouble& press,
                                                             const model::PointDouble& current) {
    // Width and height cannot be negative whichever way the drag goes: (30, 40) to (10, 60) gives
    // left 10, top 40, width 20, height 20.
    const double left = std::min(press.getX(), current.getX());
    const double top = std::min(press.getY(), current.getY());
    return model::RectDouble(left, top, std::max(press.getX(), current.getX()) - left,
                             std::max(press.getY(), current.getY()) - top);
}

void DrawFrameMouseEventHandler::drawStep(const model::PointDouble& point, bool flag) {
    drawSelectedAreaRect(createTrimRect(pressPoint(), point),
                         getStartCornerPointType(pressPoint(), point), flag);
}

} // namespace qmk::view_model
