// The tool button's look.
#include "qmk/ui/views/MQTToolButton.h"

#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>

namespace qmk::ui {

void MQTToolButton::setImageNamePrefix(const QString& prefix) {
    imageNamePrefix_ = prefix;
    for (int state = MQTDrawStateNormal; state <= MQTDrawStateDisabled; ++state) {
        stateImages_[state] = MQTStateImage(prefix + QStringLiteral("_%1"), state);
    }
    update();
}

void MQTToolButton::setIconImage(const QImage& image) {
    iconImage_ = image;
    update();
}

void MQTToolButton::drawWithState(QPainter& painter, int state) {
    if (state >= MQTDrawStateNormal && state <= MQTDrawStateDisabled) {
        MQTDrawImageInRect(painter, stateImages_[state], rect());
    }
    if (!iconImage_.isNull()) {
        painter.drawImage(
            QPointF((width() - iconImage_.width()) / 2.0, (height() - iconImage_.height()) / 2.0),
            iconImage_);
    }
    // Centred in the inset frame and not cut to it: a button no taller
    // than a line of text (the floating menu's) still shows its title whole.
    painter.setPen(textColor());
    painter.drawText(QRectF(rect()).adjusted(5.0, 8.0, -5.0, -8.0),
                     Qt::AlignCenter | Qt::TextDontClip, text());
}

} // namespace qmk::ui
