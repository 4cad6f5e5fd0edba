#include "qmk/presentation/imageedit/TrimMouseCursorEventHandler.h"

#include <cassert>
#include <utility>

namespace qmk::view_model {

TrimMouseCursorEventHandler::TrimMouseCursorEventHandler(
    model::GuidePosition position, GuideCallback callback,
    std::shared_ptr<MouseCursorPresentationModel> cursor, const model::RectDouble& rect,
    MouseCursorTypeID type, unsigned long index)
    : MouseCursorEventHandler(std::move(cursor), rect, type, index)
    , callback_(std::move(callback))
    , position_(position) {
    assert(callback_ && "a trim hover handler reports its guide handle");
}

void TrimMouseCursorEventHandler::doMouseMove(const model::PointDouble& point) const {
    MouseCursorEventHandler::doMouseMove(point);
    // The callback may redraw the overlay and so release this handler's list;
    // the window holds its own reference for the call.
    callback_(position_);
}

} // namespace qmk::view_model
