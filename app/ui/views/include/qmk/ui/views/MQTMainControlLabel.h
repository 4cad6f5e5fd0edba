// The panels' control label: the main control colours, enabled and disabled.
#pragma once

#include "qmk/ui/views/MQTControlLabel.h"

namespace qmk::ui {

class MQTMainControlLabel : public MQTControlLabel {
public:
    explicit MQTMainControlLabel(QWidget* parent = nullptr);
};

} // namespace qmk::ui
