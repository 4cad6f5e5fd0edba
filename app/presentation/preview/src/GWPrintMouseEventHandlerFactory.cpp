/*
 * Chooses the mouse handler for a press on the gallery wrap preview. A list of candidates is made
 * from the frames, with handlers that run an action for a double click and handlers that open the
 * menu otherwise, and the first one that accepts the position is returned. The result is null when
 * the left button is not pressed, the event has no position or no frame is hit.
 */
#include "qmk/presentation/preview/GWPrintMouseEventHandlerFactory.h"

#include "qmk/common/Rect.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/preview/DelegateExecuteMouseEventHandler.h"
#include "qmk/presentation/preview/GWFrameMouseEventHandler.h"

namespace qmk::view_model {

namespace {
// Frames are hit in view coordinates, the same space as the event position, so each rectangle is
// converted first.
model::RectDouble gwPrintFrameView(const AffineTransformPresentationModel& transform,
                                   const RectPresentationModel& frame) {
    return transform.convertRect(model::Rect(frame.toRectIntType()));
}
} // namespace

std::shared_ptr<MouseEventHandler> GWPrintMouseEventHandlerFactory::createMouseEventHandler(
    const model::MouseEventData& event, const AffineTransformPresentationModel& transform,
    const FrameList& frames, const std::shared_ptr<IMenuDisplayDelegate>& menu,
    const std::function<void()>& action) {
    const auto& position = event.getPosition();
    if (!event.getIsLeftButtonPressed() || !position) {
        return nullptr;
    }
    // Just a count of exactly 2 is a double click; a third quick click is handled like a single
    // one.
    const auto candidates = event.getClickCount() == 2
                                ? createDoubleMouseClickEventHandler(transform, frames, action)
                                : createLeftMouseClickEventHandler(transform, frames, menu);
    for (const auto& candidate : candidates) {
        if (candidate->isEnableMouseDown(*position)) {
            return candidate;
        }
    }
    return nullptr;
}

MouseEventHandlerList GWPrintMouseEventHandlerFactory::createLeftMouseClickEventHandler(
    const AffineTransformPresentationModel& transform, const FrameList& frames,
    const std::shared_ptr<IMenuDisplayDelegate>& menu) {
    MouseEventHandlerList list;
    // Walks from the last frame to the first, so where frames overlap the later one is tried
    // first. The test comes before the decrement, which lets the unsigned index reach 0 and stop:
    // three frames give 2, 1, 0.
    for (size_t n = frames.size(); n-- > 0;) {
        if (frames[n]) {
            list.push_back(std::make_shared<GWFrameMouseEventHandler>(
                menu, gwPrintFrameView(transform, *frames[n]), n));
        }
    }
    return list;
}

MouseEventHandlerList GWPrintMouseEventHandlerFactory::createDoubleMouseClickEventHandler(
    const AffineTransformPresentationModel& transform, const FrameList& frames,
    const std::function<void()>& action) {
    MouseEventHandlerList list;
    // Uses the same backward order as the single click list, so both kinds of click pick the same
    // frame. Null frames are skipped, but n remains the position in the full list.
    for (size_t n = frames.size(); n-- > 0;) {
        if (frames[n]) {
            list.push_back(std::make_shared<DelegateExecuteMouseEventHandler>(
                action, gwPrintFrameView(transform, *frames[n]), n));
        }
    }
    return list;
}

} // namespace qmk::view_model
