// Picks the handler of a press in the gallery-wrap print preview, whose page
// shows the gallery wrap's frames: a double press runs the action, any other
// left press opens the floating menu at the release; the last frame in the
// list is asked first.
#pragma once

#include "qmk/common/InputEventData.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

#include <functional>
#include <memory>
#include <vector>

namespace qmk::view_model {

class AffineTransformPresentationModel;
class IMenuDisplayDelegate;
class RectPresentationModel;

class GWPrintMouseEventHandlerFactory {
public:
    using FrameList = std::vector<std::shared_ptr<RectPresentationModel>>;

    // None for the right button or a press off every frame.
    static std::shared_ptr<MouseEventHandler> createMouseEventHandler(
        const model::MouseEventData& event, const AffineTransformPresentationModel& transform,
        const FrameList& frames, const std::shared_ptr<IMenuDisplayDelegate>& menu,
        const std::function<void()>& action);
    static MouseEventHandlerList
    createLeftMouseClickEventHandler(const AffineTransformPresentationModel& transform,
                                     const FrameList& frames,
                                     const std::shared_ptr<IMenuDisplayDelegate>& menu);
    static MouseEventHandlerList
    createDoubleMouseClickEventHandler(const AffineTransformPresentationModel& transform,
                                       const FrameList& frames,
                                       const std::function<void()>& action);
};

} // namespace qmk::view_model
