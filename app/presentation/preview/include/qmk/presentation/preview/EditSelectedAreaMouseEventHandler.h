// The base of the handlers that edit a frame selected on an image (the trim
// rectangle, the gallery-wrap image area): it keeps the frame as shown at the
// press and hands rectangles, corners and points, turned back into the
// editor's coordinates, to the frame's editor.
#pragma once

#include "qmk/color/ISelectedAreaEditor.h"
#include "qmk/color/SelectedAreaTypes.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

#include <memory>

namespace qmk::view_model {

class AffineTransformPresentationModel;

class EditSelectedAreaMouseEventHandler : public MouseEventHandler {
public:
    EditSelectedAreaMouseEventHandler(std::shared_ptr<AffineTransformPresentationModel> transform,
                                      std::shared_ptr<model::ISelectedAreaEditor> editor,
                                      const model::RectDouble& area, const model::RectDouble& rect,
                                      unsigned long index);

protected:
    void drawSelectedAreaRect(const model::RectDouble& rect, model::CornerEdge corner, bool flag);
    void resizeSelectedAreaRect(model::CornerEdge cornerEdge, const model::PointDouble& point);
    void moveSelectedAreaRect(const model::PointDouble& point);
    void moveAndResizeSelectedAreat(const model::PointDouble& point,
                                    const model::PointDouble& anchor);
    const model::RectDouble& area() const { return area_; }

private:
    model::RectDouble invertedArea() const;
    model::PointDouble inverted(const model::PointDouble& point) const;

    std::shared_ptr<AffineTransformPresentationModel> transform_;
    std::shared_ptr<model::ISelectedAreaEditor> editor_;
    model::RectDouble area_;
};

} // namespace qmk::view_model
