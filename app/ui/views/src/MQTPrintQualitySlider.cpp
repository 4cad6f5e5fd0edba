// The print quality slider's snapping.
#include "qmk/ui/views/MQTPrintQualitySlider.h"

#include <QMouseEvent>
#include <QStyleOptionSlider>

#include <algorithm>
#include <cmath>

namespace qmk::ui {

MQTPrintQualitySlider::MQTPrintQualitySlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent) {
    setRange(1, 5);
    setTickInterval(1);
    setTickPosition(QSlider::TicksBelow);
    setPageStep(1);
}

// Slider values run opposite to levels: 5 asks about level 1, and 1 about level 5. With no
// isLevelEnabled_ set, no value is available.
bool MQTPrintQualitySlider::isAvailableValue(int value) const {
    if (value < 1 || value > 5 || !isLevelEnabled_) {
        return false;
    }
    return isLevelEnabled_(6 - value);
}

double MQTPrintQualitySlider::closestTickMarkValueToValue(double value) const {
    const int nearest = static_cast<int>(std::round(value));
    if (isAvailableValue(nearest)) {
        return nearest;
    }
    // Searches outwards one step at a time, trying the higher value first, so from 3 with both 2
    // and 4 available it gives 4. One side may run past the range while the other goes on, since
    // isAvailableValue rejects such values.
    for (int up = nearest, down = nearest; up < 6 || down > 0; ++up, --down) {
        if (isAvailableValue(up)) {
            return up;
        }
        if (isAvailableValue(down)) {
            return down;
        }
    }
    // Reached when no value is available; the nearest one is then only kept within the slider's
    // range.
    return std::clamp(static_cast<double>(nearest), static_cast<double>(minimum()),
                      static_cast<double>(maximum()));
}

double MQTPrintQualitySlider::valueAtPosition(const QPointF& position) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The handle's centre travels from half a handle inside one end to half a handle inside the
    // other. With a groove from 0, 110 wide, and a handle of 10, the start is 5 and the length
    // 100, so x 55 is halfway and gives 1 + 0.5 * 4 = 3.
    const double start = groove.x() + handle.width() / 2.0;
    // At least 1, so a groove no wider than the handle does not cause a division by zero.
    const double length = std::max(1.0, groove.width() - static_cast<double>(handle.width()));
    const double fraction = std::clamp((position.x() - start) / length, 0.0, 1.0);
    return minimum() + fraction * (maximum() - minimum());
}

void MQTPrintQualitySlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QSlider::mousePressEvent(event);
        return;
    }
    // Marks the drag that the move and release handlers test for; QSlider's own press handling is
    // bypassed, so the value goes straight to the pointer.
    setSliderDown(true);
    setValue(static_cast<int>(closestTickMarkValueToValue(valueAtPosition(event->position()))));
    event->accept();
}

void MQTPrintQualitySlider::mouseMoveEvent(QMouseEvent* event) {
    // Without a drag begun by the press handler, QSlider handles the move itself.
    if (!isSliderDown()) {
        QSlider::mouseMoveEvent(event);
        return;
    }
    setValue(static_cast<int>(closestTickMarkValueToValue(valueAtPosition(event->position()))));
    event->accept();
}

void MQTPrintQualitySlider::mouseReleaseEvent(QMouseEvent* event) {
    if (!isSliderDown()) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    setSliderDown(false);
    event->accept();
}

void MQTPrintQualitySlider::keyPressEvent(QKeyEvent* event) {
    // QSlider takes the step first, and the value it lands on is corrected afterwards.
    const int before = value();
    QSlider::keyPressEvent(event);
    const int after = value();
    if (after == before || isAvailableValue(after)) {
        return;
    }
    // A key step goes on to the next available value in its direction.
    const int step = after > before ? 1 : -1;
    // From 2 with 3 unavailable and 4 available, the key lands on 3 and this moves on to 4.
    for (int candidate = after; candidate >= 1 && candidate <= 5; candidate += step) {
        if (isAvailableValue(candidate)) {
            setValue(candidate);
            return;
        }
    }
    // Nothing is available further that way, so the search turns back: from 4 with 5 unavailable,
    // it returns to 4.
    setValue(static_cast<int>(closestTickMarkValueToValue(after)));
}

} // namespace qmk::ui
