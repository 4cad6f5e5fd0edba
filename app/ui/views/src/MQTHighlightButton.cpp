// The skinned push button: hover, draw state and the three-slice look.
#include "qmk/ui/views/MQTHighlightButton.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>

namespace qmk::ui {

MQTHighlightButton::MQTHighlightButton(QWidget* parent)
    : MQTHoverTracking<QPushButton>(parent)
    , textColor_(MQTMainControlEnabledTextColor()) {}

int MQTHighlightButton::drawState() const {
    return MQTDrawStateFor(isEnabled(), isDown(), isMouseEntering());
}

void MQTHighlightButton::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

void MQTHighlightButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawWithState(painter, drawState());
    MQTDrawFocusRing(painter, *this);
}

void MQTHighlightButton::drawWithState(QPainter& painter, int state) {
    MQTDrawThreeSlices(painter, MQTStateImage(QStringLiteral("p_btn_l_%1"), state),
                       MQTStateImage(QStringLiteral("p_btn_c_%1"), state),
                       MQTStateImage(QStringLiteral("p_btn_r_%1"), state), width(), height(),
                       false);
    painter.setPen(textColor_);
    painter.drawText(QRectF(rect()).adjusted(5.0, 2.0, -5.0, -2.0), Qt::AlignCenter, text());
}

} // namespace qmk::ui
