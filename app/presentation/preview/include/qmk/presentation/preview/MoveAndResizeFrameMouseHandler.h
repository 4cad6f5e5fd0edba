// Drags a guide of the frame, changing its position and size together; the
// anchor is the centre of the guide's hit rectangle at the press.
#pragma once

#include "qmk/presentation/preview/EditSelectedAreaMouseEventHandler.h"

namespace qmk::view_model {

class MoveAndResizeFrameMouseHandler : public EditSelectedAreaMouseEventHandler {
public:
    using EditSelectedAreaMouseEventHandler::EditSelectedAreaMouseEventHandler;

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;

private:
    model::PointDouble anchor_{0.0, 0.0};
};

} // namespace qmk::view_model
