// Runs an action once on its press; drags and the release do nothing.
#pragma once

#include "qmk/presentation/preview/MouseEventHandler.h"

#include <functional>

namespace qmk::view_model {

class DelegateExecuteMouseEventHandler : public MouseEventHandler {
public:
    DelegateExecuteMouseEventHandler(std::function<void()> action, const model::RectDouble& rect,
                                     unsigned long index);

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;

private:
    std::function<void()> action_;
};

} // namespace qmk::view_model
