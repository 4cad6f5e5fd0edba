// Moves the whole frame by the pointer's displacement since the press.
#pragma once

#include "qmk/presentation/preview/EditSelectedAreaMouseEventHandler.h"

namespace qmk::view_model {

class MoveFrameMouseEventHandler : public EditSelectedAreaMouseEventHandler {
public:
    using EditSelectedAreaMouseEventHandler::EditSelectedAreaMouseEventHandler;

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;
};

} // namespace qmk::view_model
