// The content area's flat background.
#pragma once

#include "qmk/ui/views/MQTColorView.h"

namespace qmk::ui {

class MQTContentColorView : public MQTColorView {
public:
    explicit MQTContentColorView(QWidget* parent = nullptr);
};

} // namespace qmk::ui
