// The top-left-origin clip view of a scroll area (its viewport): interface
// files set it with QAbstractScrollArea::setViewport.
#pragma once

#include <QWidget>

namespace qmk::ui {

class MQTFlippedClipView : public QWidget {
public:
    using QWidget::QWidget;
    static constexpr bool isFlipped() { return true; }
};

} // namespace qmk::ui
