/*
 * Chooses the handler for a left press on the whole preview: a double click leads to the given
 * action, any other click count to the menu. The frame rectangle is first mapped through the
 * transform, and a handler is returned only if it accepts the pressed position.
 */
#include "qmk/presentation/preview/GWWholeMouseEventHandlerFactory.h"

#include "qmk/common/Rect.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/preview/DelegateExecuteMouseEventHandler.h"
#include "qmk/presentation/preview/GWFrameMouseEventHandler.h"

namespace qmk::view_model {

std::shared_ptr<MouseEventHandler> GWWholeMouseEventHandlerFactory::createMouseEventHandler(
    const model::MouseEventData& event, const AffineTransformPresentationModel& transform,
    const common::RectValue<int32_t>& frame, const std::shared_ptr<IMenuDisplayDelegate>& menu,
    const std::function<void()>& action) {
    const auto& position = event.getPosition();
    // The position may be absent, so it is tested here before the hit test dereferences it.
    if (!event.getIsLeftButtonPressed() || !position) {
        return nullptr;
    }
    // The handlers receive the converted rectangle, so the event position must be in the
    // transform's output units, not in those of frame.
    const model::RectDouble view = transform.convertRect(model::Rect(frame));
    const auto candidates = event.getClickCount() == 2
                                ? createDoubleMouseClickEventHandler(view, action)
                                : createLeftMouseClickEventHandler(view, menu);
    for (const auto& candidate : candidates) {
        if (candidate->isEnableMouseDown(*position)) {
            return candidate;
        }
    }
    // Reached when the press misses the frame; callers must expect null.
    return nullptr;
}

MouseEventHandlerList GWWholeMouseEventHandlerFactory::createLeftMouseClickEventHandler(
    const model::RectDouble& frameView, const std::shared_ptr<IMenuDisplayDelegate>& menu) {
    return {std::make_shared<GWFrameMouseEventHandler>(menu, frameView, 0)};
}

MouseEventHandlerList GWWholeMouseEventHandlerFactory::createDoubleMouseClickEventHandler(
    const model::RectDouble& frameView, const std::function<void()>& action) {
    return {std::make_shared<DelegateExecuteMouseEventHandler>(action, frameView, 0)};
}

} // namespace qmk::view_model
