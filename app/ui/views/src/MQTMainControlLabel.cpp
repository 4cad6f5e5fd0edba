// The main control label's colours.
#include "qmk/ui/views/MQTMainControlLabel.h"

#include "qmk/ui/views/MQTColors.h"

namespace qmk::ui {

MQTMainControlLabel::MQTMainControlLabel(QWidget* parent)
    : MQTControlLabel(parent) {
    setEnabledTextColor(MQTMainControlEnabledTextColor());
    setDisabledTextColor(MQTMainControlDisabledTextColor());
}

} // namespace qmk::ui
