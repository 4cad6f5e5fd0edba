// Builds the hover handlers of the trim window, in the order the window
// offers them a pointer move: the eight knobs (bottom-right first), the guide
// handles while the guide is shown, the inside of the rectangle, and last the
// whole drawing area with the arrow. Without a rectangle (or with the empty
// one) only the arrow remains.
#pragma once

#include "qmk/common/RectDouble.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/imageedit/TrimMouseCursorEventHandler.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

#include <memory>

namespace qmk::view_model {

class TrimMouseMoveEventHandlerFactory {
public:
    using GuideCallback = TrimMouseCursorEventHandler::GuideCallback;

    virtual ~TrimMouseMoveEventHandlerFactory() = default;

    // trimRect in image pixels and drawArea in view points may be null.
    MouseEventHandlerList
    createMouseEventHandler(const std::shared_ptr<MouseCursorPresentationModel>& cursor,
                            const std::shared_ptr<RectDoublePresentationModel>& trimRect,
                            const std::shared_ptr<RectDoublePresentationModel>& drawArea,
                            bool isGuide,
                            const std::shared_ptr<AffineTransformPresentationModel>& transform,
                            const GuideCallback& callback) const;

    // Each numbers its handlers from first.
    MouseEventHandlerList createResizeMouseCursorEventHandlers(
        const std::shared_ptr<MouseCursorPresentationModel>& cursor,
        const AffineTransformPresentationModel& transform, const model::RectDouble& trim,
        unsigned long first, const GuideCallback& callback) const;
    MouseEventHandlerList createGuideRectMouseCursorEventHandler(
        const model::RectDouble& trim, const std::shared_ptr<MouseCursorPresentationModel>& cursor,
        const GuideCallback& callback, unsigned long first) const;
    std::shared_ptr<MouseEventHandler>
    createMoveMouseCursorEventHandlers(const std::shared_ptr<MouseCursorPresentationModel>& cursor,
                                       const model::RectDouble& rect, unsigned long index,
                                       const GuideCallback& callback) const;
    std::shared_ptr<MouseEventHandler>
    createInitMouseCursorEventHandler(const std::shared_ptr<MouseCursorPresentationModel>& cursor,
                                      const model::RectDouble& drawArea, unsigned long index,
                                      const GuideCallback& callback) const;
};

} // namespace qmk::view_model
