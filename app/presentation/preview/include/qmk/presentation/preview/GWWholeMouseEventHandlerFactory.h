// Picks the handler of a press in the gallery-wrap preview that shows one
// whole frame: a double press runs the action, any other left press opens
// the floating menu at the release, the right button nothing.
#pragma once

#include "qmk/common/InputEventData.h"
#include "qmk/common/RectValue.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qmk::view_model {

class AffineTransformPresentationModel;
class IMenuDisplayDelegate;

class GWWholeMouseEventHandlerFactory {
public:
    // The frame in 1/100 mm; none off the frame.
    static std::shared_ptr<MouseEventHandler> createMouseEventHandler(
        const model::MouseEventData& event, const AffineTransformPresentationModel& transform,
        const common::RectValue<int32_t>& frame, const std::shared_ptr<IMenuDisplayDelegate>& menu,
        const std::function<void()>& action);
    static MouseEventHandlerList
    createLeftMouseClickEventHandler(const model::RectDouble& frameView,
                                     const std::shared_ptr<IMenuDisplayDelegate>& menu);
    static MouseEventHandlerList
    createDoubleMouseClickEventHandler(const model::RectDouble& frameView,
                                       const std::function<void()>& action);
};

} // namespace qmk::view_model
