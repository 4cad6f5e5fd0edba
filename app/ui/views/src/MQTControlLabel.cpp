// The control label's colours.
#include "qmk/ui/views/MQTControlLabel.h"

#include <QEvent>

namespace qmk::ui {

MQTControlLabel::MQTControlLabel(QWidget* parent)
    : QLabel(parent) {}

void MQTControlLabel::keepOwnTextColor() {
    // The label's colour before any of its state colours applies.
    if (!ownTextColor_.isValid()) {
        ownTextColor_ = palette().color(QPalette::Active, foregroundRole());
    }
}

void MQTControlLabel::setEnabledTextColor(const QColor& color) {
    keepOwnTextColor();
    enabledTextColor_ = color;
    updateTextColor();
}

void MQTControlLabel::setDisabledTextColor(const QColor& color) {
    keepOwnTextColor();
    disabledTextColor_ = color;
    updateTextColor();
}

void MQTControlLabel::updateTextColor() {
    if (!enabledTextColor_.isValid() && !disabledTextColor_.isValid()) {
        return;
    }
    const QColor& wanted = isEnabled() ? enabledTextColor_ : disabledTextColor_;
    QPalette colours = palette();
    // Both groups, so that Qt's own greying of a disabled label shows the same.
    const QColor shown = wanted.isValid() ? wanted : ownTextColor_;
    colours.setColor(QPalette::Active, foregroundRole(), shown);
    colours.setColor(QPalette::Inactive, foregroundRole(), shown);
    colours.setColor(QPalette::Disabled, foregroundRole(), shown);
    setPalette(colours);
}

QColor MQTControlLabel::textColor() const {
    return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole());
}

void MQTControlLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        updateTextColor();
    }
}

} // namespace qmk::ui
