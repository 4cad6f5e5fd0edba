// The page preview's cursor list, built whenever its drawing changes: the
// resize cursors of the selected slots' knobs first, then every slot from
// the last to the first with the move cursor on its knob areas and body, and
// the arrow over the rest of the drawing area.
#pragma once

#include "qmk/color/SelectedAreaTypes.h"
#include "qmk/presentation/preview/MouseCursorTypes.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

#include <memory>

namespace qmk::model {
class ILayoutAccessor;
}

namespace qmk::view_model {

class AffineTransformPresentationModel;
class MouseCursorPresentationModel;
class RectDoublePresentationModel;

class MouseCursorEventHandlerFactory {
public:
    // The cursor of a knob by the corner or edge seen in the view.
    static MouseCursorTypeID resizeCursorOf(model::CornerEdge cornerEdge);

    MouseEventHandlerList
    createMouseCursorEventHandlerAll(const std::shared_ptr<MouseCursorPresentationModel>& cursor,
                                     const RectDoublePresentationModel& drawArea,
                                     const AffineTransformPresentationModel& transform,
                                     const model::ILayoutAccessor& layout) const;
    std::shared_ptr<MouseEventHandler> createDisplayMouseCursorEventHandler(
        const std::shared_ptr<MouseCursorPresentationModel>& cursor, const model::RectDouble& rect,
        unsigned long index) const;
    MouseEventHandlerList createResizeMouseCursorEventHandlers(
        const std::shared_ptr<MouseCursorPresentationModel>& cursor,
        const AffineTransformPresentationModel& transform, const model::RectDouble& slotViewRect,
        unsigned long firstIndex) const;
    MouseEventHandlerList createReactionResizeRectMoveCursorEventHandlers(
        const std::shared_ptr<MouseCursorPresentationModel>& cursor,
        const AffineTransformPresentationModel& transform, const model::RectDouble& slotViewRect,
        unsigned long firstIndex) const;
    std::shared_ptr<MouseEventHandler>
    createMoveMouseCursorEventHandlers(const std::shared_ptr<MouseCursorPresentationModel>& cursor,
                                       const AffineTransformPresentationModel& transform,
                                       const model::RectDouble& slotViewRect,
                                       unsigned long index) const;
};

} // namespace qmk::view_model
