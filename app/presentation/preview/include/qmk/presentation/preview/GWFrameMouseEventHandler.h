// One gallery-wrap frame of the main window's gallery-wrap previews: the
// release opens the floating menu, wherever it happens.
#pragma once

#include "qmk/presentation/preview/IMenuDisplayDelegate.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

namespace qmk::view_model {

class GWFrameMouseEventHandler : public MouseEventHandler {
public:
    GWFrameMouseEventHandler(std::shared_ptr<IMenuDisplayDelegate> menu,
                             const model::RectDouble& rect, unsigned long index);

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;

private:
    std::shared_ptr<IMenuDisplayDelegate> menu_;
};

} // namespace qmk::view_model
