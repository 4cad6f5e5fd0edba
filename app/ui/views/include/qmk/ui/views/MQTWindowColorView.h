// The window's flat background.
#pragma once

#include "qmk/ui/views/MQTColorView.h"

namespace qmk::ui {

class MQTWindowColorView : public MQTColorView {
public:
    explicit MQTWindowColorView(QWidget* parent = nullptr);
};

} // namespace qmk::ui
