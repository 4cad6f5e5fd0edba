// Picks the handler of a press in the gallery-wrap image-edit window: the
// four corner knobs, then the four edge knobs of the frame set, then moving
// from inside it. There is no drawing of a new rectangle and no guide.
#pragma once

#include "qmk/color/ISelectedAreaEditor.h"
#include "qmk/common/InputEventData.h"
#include "qmk/common/RectDouble.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

#include <memory>

namespace qmk::view_model {

class GWImageEditMouseEventHandlerFactory {
public:
    // imageRect and editable in image pixels; empty for an image rectangle
    // of all zeros, without an editable rectangle or transform, or for a
    // press no candidate accepts.
    static std::shared_ptr<MouseEventHandler>
    createMouseEventHandler(const std::shared_ptr<model::MouseEventData>& event,
                            const model::RectDouble& imageRect,
                            const std::shared_ptr<RectDoublePresentationModel>& editable,
                            const std::shared_ptr<AffineTransformPresentationModel>& transform,
                            const std::shared_ptr<model::ISelectedAreaEditor>& editor);
};

} // namespace qmk::view_model
