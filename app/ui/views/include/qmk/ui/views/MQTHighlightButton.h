// The base of the skinned push buttons: a push button that knows whether the
// pointer is over it (only while its window is active) and draws itself for
// one of the four draw states: disabled, else pressed, else pointer over, else
// normal. The plain button draws the three "p_btn" slices with its title
// centred in textColor; subclasses draw their own artwork for the state.
#pragma once

#include "qmk/ui/views/MQTHoverTracking.h"

#include <QColor>
#include <QPushButton>

namespace qmk::ui {

class MQTHighlightButton : public MQTHoverTracking<QPushButton> {
public:
    explicit MQTHighlightButton(QWidget* parent = nullptr);

    int drawState() const;
    const QColor& textColor() const { return textColor_; }
    void setTextColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Draws the control for the state over its whole rectangle.
    virtual void drawWithState(QPainter& painter, int state);

private:
    QColor textColor_;
};

} // namespace qmk::ui
