#include "EditWindowMouseRouting.h"

#include <utility>

namespace qmk::view_model {

void EditWindowMouseRouting::drag(const std::shared_ptr<MouseEventHandler>& running,
                                  const MouseEventHandlerList& hover,
                                  const model::PointDouble& at) {
    if (running) {
        // Held here: the handler may replace the window's own for the call.
        const auto handler = running;
        if (handler->isEnableMouseDrag(at)) {
            handler->doMouseDrag(at);
        }
        return;
    }
    // A pointer move: the handler's redraw may replace the list, so each is
    // taken out of it before it runs.
    for (size_t i = 0; i < hover.size(); ++i) {
        const auto handler = hover[i];
        if (handler->isEnableMouseMove(at)) {
            handler->doMouseMove(at);
            return;
        }
    }
}

void EditWindowMouseRouting::end(std::shared_ptr<MouseEventHandler>& running,
                                 const std::shared_ptr<model::MouseEventData>& event) {
    const auto handler = std::move(running);
    running.reset();
    if (handler && event && event->getPosition()) {
        handler->doMouseUp(*event->getPosition());
    }
}

} // namespace qmk::view_model
