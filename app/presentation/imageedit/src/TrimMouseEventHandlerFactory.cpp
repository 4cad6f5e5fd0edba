/*
 * Chooses the handler for a mouse press in the trim view. The image and trim rectangles are first
 * converted to view coordinates, then candidates are listed in order of priority and the first
 * that accepts the pressed point wins. Without a trim rectangle, drawing a new one is the only
 * candidate.
 */
#include "qmk/presentation/imageedit/TrimMouseEventHandlerFactory.h"

#include "qmk/presentation/imageedit/TrimDrawFactory.h"
#include "qmk/presentation/preview/DrawFrameMouseEventHandler.h"
#include "qmk/presentation/preview/MouseEventHandlerCalculator.h"
#include "qmk/presentation/preview/MoveAndResizeFrameMouseHandler.h"
#include "qmk/presentation/preview/MoveFrameMouseEventHandler.h"
#include "qmk/presentation/preview/ResizeFrameMouseEventHandler.h"

namespace qmk::view_model {

model::RectDouble TrimMouseEventHandlerFactory::trimRectInView(
    const std::shared_ptr<RectDoublePresentationModel>& trimRect,
    const std::shared_ptr<AffineTransformPresentationModel>& transform) {
    // A missing or empty rectangle gives a default one, which the caller tests with isEmpty.
    if (!trimRect || !transform || trimRect->isEmpty()) {
        return model::RectDouble();
    }
    return transform->convertRect(*trimRect->toRectDouble());
}

std::shared_ptr<MouseEventHandler> TrimMouseEventHandlerFactory::createMouseEventHandler(
    const std::shared_ptr<model::MouseEventData>& event, const model::RectDouble& imageRect,
    const std::shared_ptr<RectDoublePresentationModel>& trimRect, bool isGuide,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<model::ISelectedAreaEditor>& editor,
    const std::function<void(bool)>& drawing) const {
    if (imageRect.isEmpty() || !transform || !event || !event->getPosition()) {
        return nullptr;
    }
    const model::RectDouble image = transform->convertRect(imageRect);
    const model::RectDouble trim = trimRectInView(trimRect, transform);

    MouseEventHandlerList candidates;
    // The index follows the list order: drawing has 0. With guides, the handles have 1 to 4, the
    // knobs 5 to 12 and moving 13; without guides, the knobs have 1 to 8 and moving 9.
    unsigned long index = 0;
    candidates.push_back(std::make_shared<DrawFrameMouseEventHandler>(drawing, transform, editor,
                                                                      trim, image, index++));
    // The handles of an absent rectangle would sit at the view's origin, where
    // there is nothing to edit.
    if (!trim.isEmpty()) {
        if (isGuide) {
            for (const auto& [position, handle] :
                 TrimDrawFactory::createGuideRect(trim, model::GuidePosition::None)) {
                candidates.push_back(std::make_shared<MoveAndResizeFrameMouseHandler>(
                    transform, editor, trim, *handle->getDstRect_gunit()->toRectDouble(), index++));
            }
        }
        // Identifiers 0 to 3 are corners and 4 to 7 edges. Corners are asked first, so they win
        // where knobs overlap on a small rectangle.
        for (int32_t id = 0; id <= 7; ++id) {
            const auto cornerEdge = static_cast<model::CornerEdge>(id);
            const model::RectDouble knob =
                id <= 3 ? MouseEventHandlerCalculator::getCornerKnobRectOnlyView(trim, cornerEdge)
                        : MouseEventHandlerCalculator::getEdgeKnobRectOnlyView(trim, cornerEdge);
            candidates.push_back(std::make_shared<ResizeFrameMouseEventHandler>(
                transform, editor, trim, knob, index++, cornerEdge));
        }
        // Moving takes the whole trim rectangle as its area, so it must come last; placed earlier
        // it would take presses meant for the handles and knobs.
        candidates.push_back(
            std::make_shared<MoveFrameMouseEventHandler>(transform, editor, trim, trim, index++));
    }

    const model::PointDouble& at = *event->getPosition();
    for (const auto& candidate : candidates) {
        if (candidate->isEnableMouseDown(at)) {
            return candidate;
        }
    }
    // No candidate accepted the point, so the press starts nothing and the caller must expect
    // null.
    return nullptr;
}

} // namespace qmk::view_model
