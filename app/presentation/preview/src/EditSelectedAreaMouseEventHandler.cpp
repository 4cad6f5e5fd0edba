/*
 * Turns mouse gestures on a selected area from view coordinates into the coordinate space the area
 * editor works in, then hands them to that editor. The area is stored as it was given at
 * construction, in view space, and the methods pass it, the press point and the current point back
 * through the transform before calling the editor. Resizing and moving therefore start from the
 * area as it stood when the handler was built, not from the result of the previous drag step.
 */
#include "qmk/presentation/preview/EditSelectedAreaMouseEventHandler.h"

#include "qmk/presentation/framework/AffineTransformPresentationModel.h"

#include <utility>

namespace qmk::view_model {

EditSelectedAreaMouseEventHandler::EditSelectedAreaMouseEventHandler(
    std::shared_ptr<AffineTransformPresentationModel> transform,
    std::shared_ptr<model::ISelectedAreaEditor> editor, const model::RectDouble& area,
    const model::RectDouble& rect, unsigned long index)
    : MouseEventHandler(rect, index)
    , transform_(std::move(transform))
    , editor_(std::move(editor))
    , area_(area) {}

model::RectDouble EditSelectedAreaMouseEventHandler::invertedArea() const {
    model::RectDouble out;
    transform_->invertRect(area_, out);
    return out;
}

model::PointDouble
EditSelectedAreaMouseEventHandler::inverted(const model::PointDouble& point) const {
    model::PointDouble out;
    transform_->invertPoint(point, out);
    return out;
}

// The corner is converted along with the rectangle, because a rotated or mirrored view can show a
// corner of the area at a different place.
void EditSelectedAreaMouseEventHandler::drawSelectedAreaRect(const model::RectDouble& rect,
                                                             model::CornerEdge corner, bool flag) {
    model::RectDouble out;
    transform_->invertRect(rect, out);
    editor_->select(out, transform_->invertCornerEdge(corner), flag);
}

void EditSelectedAreaMouseEventHandler::resizeSelectedAreaRect(model::CornerEdge cornerEdge,
                                                               const model::PointDouble& point) {
    editor_->resize(invertedArea(), transform_->invertCornerEdge(cornerEdge), inverted(point));
}

// Applies the whole distance since the press to the original top-left corner. With an inverted
// left of 100, a press at x 30 and the pointer now at x 45, the new left is 100 + 45 - 30 = 115.
void EditSelectedAreaMouseEventHandler::moveSelectedAreaRect(const model::PointDouble& point) {
    const model::RectDouble r = invertedArea();
    const model::PointDouble press = inverted(pressPoint());
    const model::PointDouble current = inverted(point);
    const auto origin = model::PointDouble::create(r.getLeft() + current.getX() - press.getX(),
                                                   r.getTop() + current.getY() - press.getY());
    editor_->move(*origin);
}

void EditSelectedAreaMouseEventHandler::moveAndResizeSelectedAreat(
    const model::PointDouble& point, const model::PointDouble& anchor) {
    editor_->moveAndResize(invertedArea(), inverted(pressPoint()), inverted(point),
                           inverted(anchor));
}

} // namespace qmk::view_model
