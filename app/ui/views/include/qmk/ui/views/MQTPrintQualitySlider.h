// The custom print quality's slider: values 1 to 5, value v standing for the
// quality level 6 - v. It stops only on values whose level the printer
// allows (the availability asks the dialog's view model by level): the
// value rounds to the nearest whole one, and an unavailable one moves to the
// nearest available, the higher on equal distance. With no level available
// it stops on every value as a plain slider does.
#pragma once

#include <QSlider>

#include <functional>

namespace qmk::ui {

class MQTPrintQualitySlider : public QSlider {
public:
    explicit MQTPrintQualitySlider(QWidget* parent = nullptr);

    // Whether the quality level (1 to 5) may be chosen.
    void setLevelAvailability(std::function<bool(int level)> isLevelEnabled) {
        isLevelEnabled_ = std::move(isLevelEnabled);
    }
    bool isAvailableValue(int value) const;
    double closestTickMarkValueToValue(double value) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The slider's value under a point, not yet snapped.
    double valueAtPosition(const QPointF& position) const;

    std::function<bool(int)> isLevelEnabled_;
};

} // namespace qmk::ui
