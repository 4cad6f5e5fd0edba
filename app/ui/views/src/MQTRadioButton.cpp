// The radio button's look.
#include "qmk/ui/views/MQTRadioButton.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>

namespace qmk::ui {

int MQTRadioButton::drawState() const {
    return MQTDrawStateFor(isEnabled(), isDown(), isMouseEntering());
}

void MQTRadioButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int state = drawState();
    const QImage on = MQTStateImage(QStringLiteral("p_radiobtn_on_%1"), state);
    const QImage box = isChecked() ? on : MQTStateImage(QStringLiteral("p_radiobtn_off_%1"), state);
    // Measured from the "on" image in both cases, so the text does not move when the button is
    // checked. Without that image the size is zero and the text begins at the left edge.
    const qreal boxWidth = on.isNull() ? 0.0 : on.width();
    const qreal boxHeight = on.isNull() ? 0.0 : on.height();
    if (!box.isNull()) {
        // Centred vertically: a box 16 high in a button of 30 starts at y 7.
        painter.drawImage(QRectF(0.0, (height() - boxHeight) * 0.5, boxWidth, boxHeight), box);
    }
    painter.setPen(state == MQTDrawStateDisabled ? MQTMainControlDisabledTextColor()
                                                 : MQTMainControlEnabledTextColor());
    painter.drawText(
        QRectF(boxWidth, 0.0, width() - boxWidth, height()).adjusted(2.0, 1.0, -2.0, -1.0),
        Qt::AlignLeft | Qt::AlignVCenter, text());
    // Drawn last so that the box and the text cannot cover it.
    MQTDrawFocusRing(painter, *this);
}

} // namespace qmk::ui
