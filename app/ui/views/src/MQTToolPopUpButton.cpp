// The tool pop-up's look.
#include "qmk/ui/views/MQTToolPopUpButton.h"

#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>

namespace qmk::ui {

void MQTToolPopUpButton::setImageNamePrefix(const QString& prefix) {
    imageNamePrefix_ = prefix;
    for (int state = MQTDrawStateNormal; state <= MQTDrawStateDisabled; ++state) {
        stateImages_[state] = MQTStateImage(prefix + QStringLiteral("_%1"), state);
    }
    update();
}

void MQTToolPopUpButton::setDisplayString(const QString& text) {
    displayString_ = text;
    update();
}

void MQTToolPopUpButton::setIconImage(const QImage& image) {
    iconImage_ = image;
    update();
}

QString MQTToolPopUpButton::shownText() const {
    return displayString_.isEmpty() ? currentText() : displayString_;
}

void MQTToolPopUpButton::drawWithState(QPainter& painter, int state) {
    if (state >= MQTDrawStateNormal && state <= MQTDrawStateDisabled) {
        MQTDrawImageInRect(painter, stateImages_[state], rect());
    }
    if (!iconImage_.isNull()) {
        painter.drawImage(QPointF((width() - iconImage_.width()) * 0.5 - 4.0,
                                  (height() - iconImage_.height()) * 0.5),
                          iconImage_);
    }
    painter.setPen(textColor());
    painter.drawText(QRectF(rect()).adjusted(5.0, 8.0, -5.0, -8.0), Qt::AlignCenter, shownText());
}

} // namespace qmk::ui
