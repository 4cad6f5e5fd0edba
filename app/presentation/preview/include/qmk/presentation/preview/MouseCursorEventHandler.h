// A hit rectangle that, when the pointer moves over it without a press,
// sets its cursor on the window's cursor model; presses do nothing.
#pragma once

#include "qmk/presentation/preview/MouseCursorTypes.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

namespace qmk::view_model {

class MouseCursorPresentationModel;

class MouseCursorEventHandler : public MouseEventHandler {
public:
    MouseCursorEventHandler(std::shared_ptr<MouseCursorPresentationModel> cursor,
                            const model::RectDouble& rect, MouseCursorTypeID type,
                            unsigned long index);

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;
    void doMouseMove(const model::PointDouble& point) const override;
    // All four edges included.
    bool isEnableMouseMove(const model::PointDouble& point) const override;

    MouseCursorTypeID cursorType() const { return type_; }

private:
    std::shared_ptr<MouseCursorPresentationModel> cursor_;
    MouseCursorTypeID type_;
};

} // namespace qmk::view_model
