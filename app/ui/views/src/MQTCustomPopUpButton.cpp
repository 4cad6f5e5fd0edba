// The custom pop-up's look.
#include "qmk/ui/views/MQTCustomPopUpButton.h"

#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>

namespace qmk::ui {

void MQTCustomPopUpButton::setImageNamePrefix(const QString& prefix) {
    imageNamePrefix_ = prefix;
    update();
}

QImage MQTCustomPopUpButton::leftImageFor(int state) const {
    return MQTStateImage(imageNamePrefix_ + QStringLiteral("_L_%1"), state);
}

QImage MQTCustomPopUpButton::centerImageFor(int state) const {
    return MQTStateImage(imageNamePrefix_ + QStringLiteral("_C_%1"), state);
}

QImage MQTCustomPopUpButton::rightImageFor(int state) const {
    return MQTStateImage(imageNamePrefix_ + QStringLiteral("_R_%1"), state);
}

void MQTCustomPopUpButton::drawWithState(QPainter& painter, int state) {
    MQTDrawThreeSlices(painter, leftImageFor(state), centerImageFor(state), rightImageFor(state),
                       width(), height(), false);
    painter.setPen(textColor());
    painter.drawText(QRectF(rect()).adjusted(5.0, 8.0, -5.0, -8.0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
}

} // namespace qmk::ui
