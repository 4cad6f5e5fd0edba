// The main label's colour.
#include "qmk/ui/views/MQTMainLabel.h"

#include "qmk/ui/views/MQTColors.h"

namespace qmk::ui {

MQTMainLabel::MQTMainLabel(QWidget* parent)
    : QLabel(parent) {
    // palette() returns a copy, so the new colour takes effect only through setPalette below.
    QPalette colours = palette();
    colours.setColor(foregroundRole(), MQTMainLabelTextColor());
    setPalette(colours);
}

} // namespace qmk::ui
