// The print button's look.
#include "qmk/ui/views/MQTPrintButton.h"

#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>

namespace qmk::ui {

void MQTPrintButton::drawWithState(QPainter& painter, int state) {
    // The background goes first because the title is drawn over it.
    MQTDrawThreeSlices(painter, MQTStateImage(QStringLiteral("f_printbtn_L_%1"), state),
                       MQTStateImage(QStringLiteral("f_printbtn_C_%1"), state),
                       MQTStateImage(QStringLiteral("f_printbtn_R_%1"), state), width(), height(),
                       false);
    // A copy is resized, so the button's own font keeps its size.
    QFont titleFont = font();
    titleFont.setPointSizeF(18.0);
    painter.setFont(titleFont);
    painter.setPen(textColor());
    // The title is centred in the button less 5 points a side: 100 by 40 leaves 90 by 30.
    painter.drawText(QRectF(rect()).adjusted(5.0, 5.0, -5.0, -5.0), Qt::AlignCenter, text());
}

} // namespace qmk::ui
