// The skinned scroll bar's knob.
#include "qmk/ui/views/MQTScroller.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace qmk::ui {

MQTScroller::MQTScroller(Qt::Orientation orientation, QWidget* parent)
    : MQTHoverTracking<QScrollBar>(orientation, parent)
    , backColor_(MQTViewBackgroundColor()) {}

void MQTScroller::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

// Held down here means the knob itself is being dragged, not a press elsewhere on the bar.
int MQTScroller::drawState() const {
    return MQTDrawStateFor(isEnabled(), isSliderDown(), isMouseEntering());
}

// The order is start cap, middle, end cap. paintEvent indexes the list by KnobPiece's part, so it
// must match the numbers in knobPieces.
QList<QImage> MQTScroller::knobImagesFor(int state) const {
    if (isHorizontal()) {
        return {MQTStateImage(QStringLiteral("p_scroll_tumami_land_l_%1"), state),
                MQTStateImage(QStringLiteral("p_scroll_tumami_land_center_%1"), state),
                MQTStateImage(QStringLiteral("p_scroll_tumami_land_r_%1"), state)};
    }
    return {MQTStateImage(QStringLiteral("p_scroll_tumami_port_top_%1"), state),
            MQTStateImage(QStringLiteral("p_scroll_tumami_port_center_%1"), state),
            MQTStateImage(QStringLiteral("p_scroll_tumami_port_bottom_%1"), state)};
}

QRectF MQTScroller::knobRect() const {
    // Asking the style keeps the drawn knob where QScrollBar itself takes the mouse to be on the
    // slider.
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

QList<MQTScroller::KnobPiece> MQTScroller::knobPieces(const QRectF& knob, bool horizontal,
                                                      const QSizeF& startCap,
                                                      const QSizeF& endCap) {
    QList<KnobPiece> pieces;
    if (horizontal) {
        // One stretched middle piece fills the space between the caps: a knob 100 wide with caps
        // of 6 leaves 88.
        const double middleWidth = knob.width() - startCap.width() - endCap.width();
        pieces.append({0, QRectF(knob.x(), knob.y(), startCap.width(), knob.height())});
        pieces.append(
            {1, QRectF(knob.x() + startCap.width(), knob.y(), middleWidth, knob.height())});
        pieces.append({2, QRectF(knob.x() + startCap.width() + middleWidth, knob.y(),
                                 endCap.width(), knob.height())});
        return pieces;
    }
    pieces.append({0, QRectF(knob.x(), knob.y(), knob.width(), startCap.height())});
    // The vertical middle is built from rows one point high on whole coordinates. A knob at y 10,
    // 50 high with caps of 6, gives first 16 and last 54, so 38 rows, and the end cap covers 54 to
    // 60.
    const int first = static_cast<int>(knob.y() + startCap.height());
    const int last = static_cast<int>(first + knob.height() - startCap.height() - endCap.height());
    // A knob shorter than its caps gets no rows and the caps overlap: at y 10 and height 10, last
    // is 14, and the end cap still finishes at 20.
    for (int row = first; row < last; ++row) {
        pieces.append({1, QRectF(knob.x(), row, knob.width(), 1.0)});
    }
    pieces.append({2, QRectF(knob.x(), last, knob.width(), endCap.height())});
    return pieces;
}

void MQTScroller::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background is filled before the knob is checked, so a bar without a knob still gets its
    // colour.
    painter.fillRect(rect(), backColor_);
    const QList<QImage> images = knobImagesFor(drawState());
    const QRectF knob = knobRect();
    if (knob.isEmpty()) {
        return;
    }
    // The caps take their size along the bar from the images themselves; a missing cap image has
    // size zero, and the middle then takes up its space.
    for (const KnobPiece& piece :
         knobPieces(knob, isHorizontal(), images[0].size(), images[2].size())) {
        MQTDrawImageInRect(painter, images[piece.part], piece.rect);
    }
}

} // namespace qmk::ui
