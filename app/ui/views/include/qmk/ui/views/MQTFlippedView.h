// A view whose origin is the top left. Qt's widgets are so already: the class
// names the role for the views that stand on it.
#pragma once

#include <QWidget>

namespace qmk::ui {

class MQTFlippedView : public QWidget {
public:
    using QWidget::QWidget;
    static constexpr bool isFlipped() { return true; }
};

} // namespace qmk::ui
