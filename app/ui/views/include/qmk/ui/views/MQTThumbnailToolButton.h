// A tool button inside a strip entry: pressed while enabled, it first makes
// its entry the strip's only selected one; a disabled one, or a right-button
// press, leaves the selection alone.
#pragma once

#include "qmk/ui/views/MQTToolButton.h"

namespace qmk::ui {

class MQTThumbnailToolButton : public MQTToolButton {
public:
    using MQTToolButton::MQTToolButton;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace qmk::ui
