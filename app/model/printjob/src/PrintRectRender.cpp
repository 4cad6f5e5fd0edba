// PrintRectRender: the rectangle through the page transform, its stroke
// thickness taken as context units.
#include "qmk/printjob/PrintRectRender.h"

#include <utility>

namespace qmk::model {

PrintRectRender::PrintRectRender(std::shared_ptr<RectDraw> draw,
                                 std::shared_ptr<common::AffineTransform> transform)
    : draw_(std::move(draw))
    , transform_(std::move(transform)) {}

int32_t PrintRectRender::getZIndex() const {
    return draw_->getZIndex();
}

int32_t PrintRectRender::renderIfNeeded(common::IPrintRender& render, const RectDouble&) const {
    const auto dst = draw_->getDstRect();
    const RectDouble rect = transform_->convertRect(dst ? *dst : Rect());
    const auto stroke = draw_->getStroke();
    const auto fill = draw_->getFill();
    // No fill colour: a clear fill.
    render.drawRect(rect.getValue(), stroke ? stroke->getValue() : common::RgbaColorValue(),
                    draw_->getStrokeThickness(),
                    fill ? fill->getValue() : common::RgbaColorValue());
    return 0;
}

} // namespace qmk::model
