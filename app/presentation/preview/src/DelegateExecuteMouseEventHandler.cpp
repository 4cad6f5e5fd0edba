/*
 * Runs a stored callback when it receives a press and ignores drags and releases, leaving its
 * rectangle and index to the base class.
 */
#include "qmk/presentation/preview/DelegateExecuteMouseEventHandler.h"

#include <utility>

namespace qmk::view_model {

DelegateExecuteMouseEventHandler::DelegateExecuteMouseEventHandler(std::function<void()> action,
                                                                   const model::RectDouble& rect,
                                                                   unsigned long index)
    : MouseEventHandler(rect, index)
    , action_(std::move(action)) {}

void DelegateExecuteMouseEventHandler::doMouseDown(const model::PointDouble&) {
    // Calling an empty std::function throws, so a handler made without an action simply ignores
    // the press.
    if (action_) {
        action_();
    }
}

void DelegateExecuteMouseEventHandler::doMouseDrag(const model::PointDouble&) {}

void DelegateExecuteMouseEventHandler::doMouseUp(const model::PointDouble&) {}

} // namespace qmk::view_model
