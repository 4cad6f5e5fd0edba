// Draws a new frame by dragging, while there is none yet; the drawing
// callback hears true at the press and false at the release, before the
// last rectangle reaches the editor.
#pragma once

#include "qmk/presentation/preview/EditSelectedAreaMouseEventHandler.h"

#include <functional>

namespace qmk::view_model {

class DrawFrameMouseEventHandler : public EditSelectedAreaMouseEventHandler {
public:
    DrawFrameMouseEventHandler(const std::function<void(bool)>& drawing,
                               std::shared_ptr<AffineTransformPresentationModel> transform,
                               std::shared_ptr<model::ISelectedAreaEditor> editor,
                               const model::RectDouble& area, const model::RectDouble& rect,
                               unsigned long index);

    bool isEnableMouseDown(const model::PointDouble& point) const override;
    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;

    // The corner of the new frame at which the press point lies.
    static model::CornerEdge getStartCornerPointType(const model::PointDouble& press,
                                                     const model::PointDouble& current);
    // The rectangle the two points span.
    static model::RectDouble createTrimRect(const model::PointDouble& press,
                                            const model::PointDouble& current);

private:
    void drawStep(const model::PointDouble& point, bool flag);

    std::function<void(bool)> drawing_;
};

} // namespace qmk::view_model
