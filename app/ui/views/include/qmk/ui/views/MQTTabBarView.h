// The tab bar's flat background.
#pragma once

#include "qmk/ui/views/MQTColorView.h"

namespace qmk::ui {

class MQTTabBarView : public MQTColorView {
public:
    explicit MQTTabBarView(QWidget* parent = nullptr);
};

} // namespace qmk::ui
