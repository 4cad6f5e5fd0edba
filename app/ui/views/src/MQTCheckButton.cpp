// The check box's states and look.
#include "qmk/ui/views/MQTCheckButton.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>

namespace qmk::ui {

MQTCheckButton::MQTCheckButton(QWidget* parent)
    : MQTHoverTracking<QCheckBox>(parent) {
    setTristate(true);
}

int MQTCheckButton::value() const {
    switch (checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::Unchecked:
        return 0;
    default:
        return -1;
    }
}

// Anything but 0 and 1 means mixed, so setValue(2) reads back as -1.
void MQTCheckButton::setValue(int value) {
    setCheckState(value == 1 ? Qt::Checked : value == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
}

int MQTCheckButton::drawState() const {
    return MQTDrawStateFor(isEnabled(), isDown(), isMouseEntering());
}

QImage MQTCheckButton::imageOnFor(int state) const {
    return MQTStateImage(QStringLiteral("p_checkbox_on_%1"), state);
}

QImage MQTCheckButton::imageOffFor(int state) const {
    return MQTStateImage(QStringLiteral("p_checkbox_off_%1"), state);
}

QImage MQTCheckButton::imageMixFor(int state) const {
    return MQTStateImage(QStringLiteral("p_checkbox_mix_%1"), state);
}

// Replaces Qt's three-step cycle for tristate boxes: a click turns mixed or checked into
// unchecked, and unchecked into checked. Mixed can thus be set by code but not reached by
// clicking.
void MQTCheckButton::nextCheckState() {
    setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
}

void MQTCheckButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int state = drawState();
    const int current = value();
    const QImage on = imageOnFor(state);
    const QImage box = current == 1 ? on : current == 0 ? imageOffFor(state) : imageMixFor(state);
    // The "on" picture gives the size for all three values, so the title does not shift when the
    // value changes. In a button 30 high, a picture 16 high starts at y 7.
    const qreal boxWidth = on.isNull() ? 0.0 : on.width();
    const qreal boxHeight = on.isNull() ? 0.0 : on.height();
    if (!box.isNull()) {
        painter.drawImage(QRectF(0.0, (height() - boxHeight) * 0.5, boxWidth, boxHeight), box);
    }
    painter.setPen(MQTMainControlEnabledTextColor());
    // With a button 100 wide and a box 16 wide, the title runs from x 18 to 98.
    painter.drawText(
        QRectF(boxWidth, 0.0, width() - boxWidth, height()).adjusted(2.0, 1.0, -2.0, -1.0),
        Qt::AlignLeft | Qt::AlignVCenter, text());
    MQTDrawFocusRing(painter, *this);
}

} // namespace qmk::ui
