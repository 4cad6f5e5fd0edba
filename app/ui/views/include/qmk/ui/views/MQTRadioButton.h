// The radio button: the "p_radiobtn_on" or "_off" image of the draw state
// left of the title, which greys out only while disabled.
#pragma once

#include "qmk/ui/views/MQTHoverTracking.h"

#include <QRadioButton>

namespace qmk::ui {

class MQTRadioButton : public MQTHoverTracking<QRadioButton> {
public:
    using MQTHoverTracking<QRadioButton>::MQTHoverTracking;

    int drawState() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace qmk::ui
