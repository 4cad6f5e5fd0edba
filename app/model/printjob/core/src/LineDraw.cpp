/*
 * Builds a line from copies of the given points and colour, so the caller may change its own
 * objects afterwards without moving or recolouring the line; thickness and drawing order are plain
 * values.
 */
#include "qmk/printjob/LineDraw.h"

namespace qmk::model {

std::shared_ptr<LineDraw> LineDraw::create(const Point& start, const Point& end,
                                           const RgbaColor& stroke, unsigned int thickness,
                                           int zIndex) {
    auto line = qmk::createInstance<LineDraw, LineDrawBase>();
    line->setStartPoint_100mm(Point::create(start));
    line->setEndPoint_100mm(Point::create(end));
    line->setStroke(RgbaColor::create(stroke));
    line->setStrokeThickness(thickness);
    line->setZIndex(zIndex);
    return line;
}

} // namespace qmk::model
