// A tab: the view background, then the "<side>_tab_on" slices set on the
// bottom edge ("l" or "r" by isLeft; "H" while selected, else the state's
// letter) and the title centred in the middle slice. It asks for the title's
// width plus twice textMargin plus 8, by 37.
#pragma once

#include "qmk/ui/views/MQTHighlightButton.h"

namespace qmk::ui {

class MQTTabButton : public MQTHighlightButton {
public:
    using MQTHighlightButton::MQTHighlightButton;

    bool isLeft() const { return isLeft_; }
    void setIsLeft(bool value);
    bool isSelected() const { return isSelected_; }
    void setSelected(bool value);
    double textMargin() const { return textMargin_; }
    void setTextMargin(double value);

    QSize sizeHint() const override;

protected:
    void drawWithState(QPainter& painter, int state) override;

private:
    bool isLeft_ = false;
    bool isSelected_ = false;
    double textMargin_ = 0.0;
};

} // namespace qmk::ui
