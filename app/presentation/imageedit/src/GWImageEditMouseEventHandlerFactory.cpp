/*
 * Chooses the handler for a press in the gallery wrap edit window. It converts the editable
 * rectangle to view points, lists a resize handler for each knob followed by one move handler, and
 * returns the first that accepts the pressed point, or null.
 */
#include "qmk/presentation/imageedit/GWImageEditMouseEventHandlerFactory.h"

#include "qmk/presentation/preview/MouseEventHandlerCalculator.h"
#include "qmk/presentation/preview/MoveFrameMouseEventHandler.h"
#include "qmk/presentation/preview/ResizeFrameMouseEventHandler.h"

namespace qmk::view_model {

std::shared_ptr<MouseEventHandler> GWImageEditMouseEventHandlerFactory::createMouseEventHandler(
    const std::shared_ptr<model::MouseEventData>& event, const model::RectDouble& imageRect,
    const std::shared_ptr<RectDoublePresentationModel>& editable,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<model::ISelectedAreaEditor>& editor) {
    if (imageRect.isEmpty() || !editable || !transform || !event || !event->getPosition()) {
        return nullptr;
    }
    const model::RectDouble frameSet = transform->convertRect(*editable->toRectDouble());

    MouseEventHandlerList candidates;
    // The cast relies on CornerEdge numbering the corners 0 to 3 and the edges 4 to 7. Corners are
    // listed first, so they win where a corner knob and an edge knob overlap.
    for (int32_t id = 0; id <= 7; ++id) {
        const auto cornerEdge = static_cast<model::CornerEdge>(id);
        const model::RectDouble knob =
            id <= 3 ? MouseEventHandlerCalculator::getCornerKnobRectOnlyView(frameSet, cornerEdge)
                    : MouseEventHandlerCalculator::getEdgeKnobRectOnlyView(frameSet, cornerEdge);
        candidates.push_back(std::make_shared<ResizeFrameMouseEventHandler>(
            transform, editor, frameSet, knob, static_cast<unsigned long>(id), cornerEdge));
    }
    // The move handler's hit area is the whole frame set, so it must stay last; earlier in the
    // list it could take presses meant for the parts of knobs lying inside the rectangle.
    candidates.push_back(
        std::make_shared<MoveFrameMouseEventHandler>(transform, editor, frameSet, frameSet, 8));

    const model::PointDouble& at = *event->getPosition();
    for (const auto& candidate : candidates) {
        if (candidate->isEnableMouseDown(at)) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace qmk::view_model
