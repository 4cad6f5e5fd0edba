// The spin-arrow number field's look.
#include "qmk/ui/views/MQTSpinButtonTextField.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>

namespace qmk::ui {

// Draws a picture behind a line edit's text, one for the enabled and one for the disabled state.
// The edit's frame is off and its base colour transparent, so the base class can paint the text
// afterwards without covering the picture.
MQTSpinButtonTextField::MQTSpinButtonTextField(QWidget* parent)
    : QLineEdit(parent) {
    setFrame(false);
    setPlaceholderText(QString());
    QPalette colours = palette();
    colours.setColor(QPalette::Text, MQTTextFieldTextColor());
    colours.setColor(QPalette::Base, Qt::transparent);
    setPalette(colours);
}

void MQTSpinButtonTextField::setEnabledImage(const QImage& image) {
    enabledImage_ = image;
    update();
}

void MQTSpinButtonTextField::setDisabledImage(const QImage& image) {
    disabledImage_ = image;
    update();
}

void MQTSpinButtonTextField::paintEvent(QPaintEvent* event) {
    {
        // This painter must be gone before the base class opens its own on the same widget.
        QPainter painter(this);
        MQTDrawImageInRect(painter, isEnabled() ? enabledImage_ : disabledImage_, rect());
    }
    QLineEdit::paintEvent(event);
}

} // namespace qmk::ui
