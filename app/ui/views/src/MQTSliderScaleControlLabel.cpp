// The slider scale label's colours.
#include "qmk/ui/views/MQTSliderScaleControlLabel.h"

#include "qmk/ui/views/MQTColors.h"

namespace qmk::ui {

MQTSliderScaleControlLabel::MQTSliderScaleControlLabel(QWidget* parent)
    : MQTControlLabel(parent) {
    setEnabledTextColor(Qt::black);
    setDisabledTextColor(MQTMainControlDisabledTextColor());
}

} // namespace qmk::ui
