// The entry field of the dark panels: its background filled and a flat
// 2-point frame centred on its edge (1 point of it inside) in frameColor, or
// disabledFrameColor while disabled, instead of the platform's bezel. It has
// no width of its own (it stretches with its layout) and the height of one
// line.
#pragma once

#include "qmk/ui/views/MQTHoverTracking.h"

#include <QColor>
#include <QLineEdit>

namespace qmk::ui {

class MQTTextField : public MQTHoverTracking<QLineEdit> {
public:
    explicit MQTTextField(QWidget* parent = nullptr);

    const QColor& frameColor() const { return frameColor_; }
    void setFrameColor(const QColor& color);
    const QColor& disabledFrameColor() const { return disabledFrameColor_; }
    void setDisabledFrameColor(const QColor& color);
    const QColor& backgroundColor() const { return backgroundColor_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor frameColor_;
    QColor disabledFrameColor_;
    QColor backgroundColor_;
};

} // namespace qmk::ui
