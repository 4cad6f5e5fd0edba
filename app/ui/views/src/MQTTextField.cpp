// The entry field's frame and size.
#include "qmk/ui/views/MQTTextField.h"

#include "qmk/ui/views/MQTColors.h"

#include <QPainter>

namespace qmk::ui {

// Paints its own background and frame beneath a line edit's text. The constructor turns off the
// built-in frame and the macOS focus ring and makes the base colour transparent, so the base
// class, painting second, leaves the drawn background visible.
MQTTextField::MQTTextField(QWidget* parent)
    : MQTHoverTracking<QLineEdit>(parent)
    , frameColor_(MQTTextFieldFrameColor())
    , disabledFrameColor_(MQTTextFieldDisabledFrameColor())
    , backgroundColor_(MQTTextFieldBackgroundColor()) {
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, MQTTextFieldTextColor());
    colours.setColor(QPalette::Base, Qt::transparent);
    setPalette(colours);
    setTextMargins(3, 1, 3, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MQTTextField::setFrameColor(const QColor& color) {
    frameColor_ = color;
    update();
}

void MQTTextField::setDisabledFrameColor(const QColor& color) {
    disabledFrameColor_ = color;
    update();
}

// The width of 0 leaves the width to the layout through the expanding policy; the height is the
// line edit's own.
QSize MQTTextField::sizeHint() const {
    return QSize(0, MQTHoverTracking<QLineEdit>::sizeHint().height());
}

void MQTTextField::paintEvent(QPaintEvent* event) {
    {
        // Closed at the end of this block, before the base class starts painting on the widget.
        QPainter painter(this);
        const QRectF bounds(rect());
        painter.fillRect(bounds, backgroundColor_);
        QPen pen(isEnabled() ? frameColor_ : disabledFrameColor_);
        pen.setWidthF(2.0);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // The pen of 2 is centred on the widget's edge, so its outer half is clipped and a line of
        // 1 shows.
        painter.drawRect(bounds);
    }
    MQTHoverTracking<QLineEdit>::paintEvent(event);
}

} // namespace qmk::ui
