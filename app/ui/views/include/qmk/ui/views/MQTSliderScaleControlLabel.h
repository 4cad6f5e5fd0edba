// A slider's scale label: black while enabled, the disabled control colour
// while disabled.
#pragma once

#include "qmk/ui/views/MQTControlLabel.h"

namespace qmk::ui {

class MQTSliderScaleControlLabel : public MQTControlLabel {
public:
    explicit MQTSliderScaleControlLabel(QWidget* parent = nullptr);
};

} // namespace qmk::ui
