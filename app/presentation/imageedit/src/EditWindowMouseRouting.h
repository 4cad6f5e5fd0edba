// How both edit windows route the pointer between a press and its release:
// the handler the press chose takes the drags and the release; without one,
// a pointer move goes to the first hover handler that takes it.
#pragma once

#include "qmk/common/InputEventData.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

#include <memory>

namespace qmk::view_model {

class EditWindowMouseRouting {
public:
    static void drag(const std::shared_ptr<MouseEventHandler>& running,
                     const MouseEventHandlerList& hover, const model::PointDouble& at);
    // Ends the press once: the running handler is let go before its release
    // runs.
    static void end(std::shared_ptr<MouseEventHandler>& running,
                    const std::shared_ptr<model::MouseEventData>& event);
};

} // namespace qmk::view_model
