// A hover area of the trim window: sets its cursor like any cursor handler
// and then tells the window which guide handle it stands for (None for the
// knobs, the inside and the rest of the drawing area).
#pragma once

#include "qmk/presentation/imageedit/GuidePosition.h"
#include "qmk/presentation/preview/MouseCursorEventHandler.h"

#include <functional>
#include <memory>

namespace qmk::view_model {

class TrimMouseCursorEventHandler : public MouseCursorEventHandler {
public:
    using GuideCallback = std::function<void(model::GuidePosition)>;

    // The callback must be set.
    TrimMouseCursorEventHandler(model::GuidePosition position, GuideCallback callback,
                                std::shared_ptr<MouseCursorPresentationModel> cursor,
                                const model::RectDouble& rect, MouseCursorTypeID type,
                                unsigned long index);

    void doMouseMove(const model::PointDouble& point) const override;

    model::GuidePosition guidePosition() const { return position_; }

private:
    GuideCallback callback_;
    model::GuidePosition position_;
};

} // namespace qmk::view_model
