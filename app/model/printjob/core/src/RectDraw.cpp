/*
 * Builds rectangle drawings from copies of the given rectangle and colours, so later changes to
 * the caller's objects do not reach the drawing. The two factories differ only in the fill: the
 * shorter one never sets it, which leaves the property empty and the rectangle an outline.
 */
#include "qmk/printjob/RectDraw.h"

namespace qmk::model {

std::shared_ptr<RectDraw> RectDraw::create(const Rect& rect, unsigned int thickness,
                                           const RgbaColor& stroke, int zIndex) {
    auto draw = qmk::createInstance<RectDraw, RectDrawBase>();
    draw->setDstRect(Rect::create(rect));
    draw->setStrokeThickness(thickness);
    draw->setStroke(RgbaColor::create(stroke));
    draw->setZIndex(zIndex);
    return draw;
}

std::shared_ptr<RectDraw> RectDraw::create(const Rect& rect, unsigned int thickness,
                                           const RgbaColor& stroke, const RgbaColor& fill,
                                           int zIndex) {
    auto draw = qmk::createInstance<RectDraw, RectDrawBase>();
    draw->setDstRect(Rect::create(rect));
    draw->setStrokeThickness(thickness);
    draw->setStroke(RgbaColor::create(stroke));
    draw->setFill(RgbaColor::create(fill));
    draw->setZIndex(zIndex);
    return draw;
}

} // namespace qmk::model
