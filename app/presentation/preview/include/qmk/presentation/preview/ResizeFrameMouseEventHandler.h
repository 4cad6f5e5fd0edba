// Drags one corner or edge of the frame; the editor computes the new frame
// from the frame at the press and the pointer.
#pragma once

#include "qmk/presentation/preview/EditSelectedAreaMouseEventHandler.h"

namespace qmk::view_model {

class ResizeFrameMouseEventHandler : public EditSelectedAreaMouseEventHandler {
public:
    // The corner or edge as seen in the view.
    ResizeFrameMouseEventHandler(std::shared_ptr<AffineTransformPresentationModel> transform,
                                 std::shared_ptr<model::ISelectedAreaEditor> editor,
                                 const model::RectDouble& area, const model::RectDouble& rect,
                                 unsigned long index, model::CornerEdge cornerEdge);

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;

private:
    model::CornerEdge cornerEdge_;
};

} // namespace qmk::view_model
