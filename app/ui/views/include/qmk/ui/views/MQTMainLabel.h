// A plain label in the main label colour, enabled or not.
#pragma once

#include <QLabel>

namespace qmk::ui {

class MQTMainLabel : public QLabel {
public:
    explicit MQTMainLabel(QWidget* parent = nullptr);
};

} // namespace qmk::ui
