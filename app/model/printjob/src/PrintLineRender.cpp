// PrintLineRender: the line's points and thickness through the page transform.
#include "qmk/printjob/PrintLineRender.h"

#include "qmk/common/PointDouble.h"
#include "qmk/common/Rect.h"

#include <utility>

namespace qmk::model {

PrintLineRender::PrintLineRender(std::shared_ptr<LineDraw> draw,
                                 std::shared_ptr<common::AffineTransform> transform)
    : draw_(std::move(draw))
    , transform_(std::move(transform)) {}

int32_t PrintLineRender::getZIndex() const {
    return draw_->getZIndex();
}

// The band is ignored: each call draws the whole line in page coordinates and returns 0. Both
// draw_ and transform_ must be set.
int32_t PrintLineRender::renderIfNeeded(common::IPrintRender& render, const RectDouble&) const {
    const auto start = draw_->getStartPoint_100mm();
    const auto end = draw_->getEndPoint_100mm();
    const Point origin;
    // A missing end point is taken as the default Point.
    const PointDouble from = transform_->convertPoint(start ? *start : origin);
    const PointDouble to = transform_->convertPoint(end ? *end : origin);
    // The thickness goes through the transform as the width of a rectangle of no height, so it
    // follows the page scale like the points do. The cast keeps whole units only.
    const RectDouble thickness =
        transform_->convertRect(Rect(0, 0, static_cast<int32_t>(draw_->getStrokeThickness()), 0));
    const auto stroke = draw_->getStroke();
    render.drawLine(from.getValue(), to.getValue(),
                    stroke ? stroke->getValue() : common::RgbaColorValue(), thickness.getWidth());
    return 0;
}

} // namespace qmk::model
