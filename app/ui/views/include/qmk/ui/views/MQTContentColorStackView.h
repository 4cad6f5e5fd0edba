// The content area's stack on its flat background.
#pragma once

#include "qmk/ui/views/MQTColorStackView.h"

namespace qmk::ui {

class MQTContentColorStackView : public MQTColorStackView {
public:
    explicit MQTContentColorStackView(Qt::Orientation orientation = Qt::Vertical,
                                      QWidget* parent = nullptr);
};

} // namespace qmk::ui
