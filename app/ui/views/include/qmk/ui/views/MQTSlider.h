// The skinned slider: a flat track in backColor, inset along its axis so
// that it ends under the knob image's centre at either end, and the knob
// image ("p_sliderbar_port" vertical, "p_sliderbar_land" otherwise) of the
// state at its natural size in the middle of the knob: disabled, else being
// dragged, else the pointer over it, else normal. A drag opens one
// continuous change with the delegate (countStart, then countEnd whenever
// the drag ends, whatever ends it).
#pragma once

#include "qmk/ui/views/MQTCountTracking.h"
#include "qmk/ui/views/MQTHoverTracking.h"

#include <QColor>
#include <QImage>
#include <QSlider>

namespace qmk::ui {

using MQTSliderDelegate = MQTCountButtonDelegate;

class MQTSlider : public MQTHoverTracking<QSlider> {
public:
    explicit MQTSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~MQTSlider() override;

    std::shared_ptr<MQTSliderDelegate> sliderDelegate() const { return tracking_.delegate(); }
    void setSliderDelegate(std::weak_ptr<MQTSliderDelegate> delegate) {
        tracking_.setDelegate(std::move(delegate));
    }
    const QColor& backColor() const { return backColor_; }
    void setBackColor(const QColor& color);

    // The knob image of the state and the slider's orientation.
    QImage knobImageFor(int state) const;
    int drawState() const;
    // The knob's rectangle and the track's, as drawn.
    QRectF knobRect() const;
    QRectF grooveRect() const;
    QRectF trackRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    MQTCountTracking tracking_;
    QColor backColor_;
};

} // namespace qmk::ui
