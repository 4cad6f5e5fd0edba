// Picks the handler of a press in the trim window, in this order: drawing a
// new rectangle (anywhere on the image, only while there is none), the guide
// handles (while the guide is shown), the corner knobs, the edge knobs, and
// moving from inside the rectangle. The window makes one on the stack for
// each press.
#pragma once

#include "qmk/color/ISelectedAreaEditor.h"
#include "qmk/common/InputEventData.h"
#include "qmk/common/RectDouble.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

#include <functional>
#include <memory>

namespace qmk::view_model {

class TrimMouseEventHandlerFactory {
public:
    virtual ~TrimMouseEventHandlerFactory() = default;

    // imageRect and trimRect in image pixels (trimRect may be null); the
    // handler works in view points through transform. drawing hears whether
    // a new rectangle is being drawn. Null for an empty image rectangle, a
    // missing transform, or a press no candidate accepts.
    std::shared_ptr<MouseEventHandler> createMouseEventHandler(
        const std::shared_ptr<model::MouseEventData>& event, const model::RectDouble& imageRect,
        const std::shared_ptr<RectDoublePresentationModel>& trimRect, bool isGuide,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const std::shared_ptr<model::ISelectedAreaEditor>& editor,
        const std::function<void(bool)>& drawing) const;

    // The trim rectangle in view points: the empty rectangle for none, for
    // the empty one or without a transform.
    static model::RectDouble
    trimRectInView(const std::shared_ptr<RectDoublePresentationModel>& trimRect,
                   const std::shared_ptr<AffineTransformPresentationModel>& transform);
};

} // namespace qmk::view_model
