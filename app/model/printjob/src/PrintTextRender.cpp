// PrintTextRender: the text's rectangle through the page transform.
#include "qmk/printjob/PrintTextRender.h"

#include "qmk/printjob/Converter.h"

#include <utility>

namespace qmk::model {

// Both pointers are used later without a check, so neither may be null.
PrintTextRender::PrintTextRender(std::shared_ptr<TextDraw> draw,
                                 std::shared_ptr<common::AffineTransform> transform)
    : draw_(std::move(draw))
    , transform_(std::move(transform)) {}

int32_t PrintTextRender::getZIndex() const {
    return draw_->getZIndex();
}

// The band is not looked at: the whole text is sent each time, whichever band is being printed.
// The result is 0 in each case.
int32_t PrintTextRender::renderIfNeeded(common::IPrintRender& render, const RectDouble&) const {
    // A draw without a rectangle is drawn with an empty one put through the transform.
    const auto dst = draw_->getDstRect();
    const RectDouble rect = transform_->convertRect(dst ? *dst : Rect());
    const auto color = draw_->getColor();
    // Without a colour the text gets a default RgbaColorValue.
    render.drawText(rect.getValue(), draw_->getTextData(), draw_->getMaxLineCount(),
                    draw_->getFontName(), draw_->getFontSize(), draw_->getIsFontFamily(),
                    draw_->getIsBold(), draw_->getIsItalic(), draw_->getAlignment(),
                    color ? color->getValue() : common::RgbaColorValue(),
                    Converter::SlotContentRotateToDouble(draw_->getRotate()));
    return 0;
}

} // namespace qmk::model
