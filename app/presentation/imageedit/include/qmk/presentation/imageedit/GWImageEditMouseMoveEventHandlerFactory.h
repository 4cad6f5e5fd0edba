// Builds the cursor handlers of the gallery-wrap image-edit window, in the
// order the window offers them a pointer move: the eight knobs of the frame
// set (bottom-right first), its inside (move), and last the whole display
// area (arrow).
#pragma once

#include "qmk/common/RectDouble.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

#include <memory>

namespace qmk::view_model {

class GWImageEditMouseMoveEventHandlerFactory {
public:
    // editable in image pixels, displayArea in view points; the window calls
    // it only with a transform and an editable model.
    static MouseEventHandlerList
    createMouseEventHandler(const std::shared_ptr<MouseCursorPresentationModel>& cursor,
                            const std::shared_ptr<RectDoublePresentationModel>& editable,
                            const std::shared_ptr<RectDoublePresentationModel>& displayArea,
                            const std::shared_ptr<AffineTransformPresentationModel>& transform);
    // Identifiers count up from first.
    static MouseEventHandlerList createResizeMouseCursorEventHandlers(
        const std::shared_ptr<MouseCursorPresentationModel>& cursor,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const model::RectDouble& frameSet, unsigned long first);
    static std::shared_ptr<MouseEventHandler>
    createMoveMouseCursorEventHandlers(const std::shared_ptr<MouseCursorPresentationModel>& cursor,
                                       const model::RectDouble& rect, unsigned long index);
    static std::shared_ptr<MouseEventHandler>
    createInitMouseCursorEventHandler(const std::shared_ptr<MouseCursorPresentationModel>& cursor,
                                      const model::RectDouble& rect, unsigned long index);
};

} // namespace qmk::view_model
