// The colour views' drawing and fixed backgrounds.
#include "qmk/ui/views/MQTColorView.h"

#include "qmk/ui/views/MQTColors.h"

#include <QPainter>

namespace qmk::ui {

// Paints a flat fill and an optional frame from three stored values, each of whose setters asks
// for a repaint; an invalid colour leaves its part undrawn.
void MQTColorView::setBackgroundColor(const QColor& color) {
    backgroundColor_ = color;
    update();
}

void MQTColorView::setFrameColor(const QColor& color) {
    frameColor_ = color;
    update();
}

void MQTColorView::setFrameLineWidth(double width) {
    frameLineWidth_ = width;
    update();
}

void MQTColorView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRectF bounds(rect());
    if (backgroundColor_.isValid()) {
        painter.fillRect(bounds, backgroundColor_);
    }
    if (frameColor_.isValid() && frameLineWidth_ > 0.0) {
        QPen pen(frameColor_);
        pen.setWidthF(frameLineWidth_);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the widget's edge, so its outer half is clipped: a width of 2
        // shows 1 pixel.
        painter.drawRect(bounds);
    }
}

} // namespace qmk::ui
