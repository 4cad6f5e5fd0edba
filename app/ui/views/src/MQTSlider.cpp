// The skinned slider's look and its continuous change.
#include "qmk/ui/views/MQTSlider.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace qmk::ui {

// Paints a slider as a filled track with a skinned knob, both placed by the style's own geometry,
// so the picture follows the handle the style reports. A press starts tracking_ and a release ends
// it. Destruction, hiding, disabling and the window losing activation end it as well, because the
// release may not arrive after them; the end call can therefore come without a start before it.
MQTSlider::MQTSlider(Qt::Orientation orientation, QWidget* parent)
    : MQTHoverTracking<QSlider>(orientation, parent)
    , backColor_(MQTViewBackgroundColor()) {
    connect(this, &QSlider::sliderPressed, this, [this] { tracking_.start(this); });
    connect(this, &QSlider::sliderReleased, this, [this] { tracking_.end(this); });
}

MQTSlider::~MQTSlider() {
    tracking_.end(this);
}

void MQTSlider::setBackColor(const QColor& color) {
    backColor_ = color;
    update();
}

QImage MQTSlider::knobImageFor(int state) const {
    return MQTStateImage(orientation() == Qt::Vertical ? QStringLiteral("p_sliderbar_port_%1")
                                                       : QStringLiteral("p_sliderbar_land_%1"),
                         state);
}

int MQTSlider::drawState() const {
    return MQTDrawStateFor(isEnabled(), isSliderDown(), isMouseEntering());
}

QRectF MQTSlider::knobRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

QRectF MQTSlider::grooveRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}

// Trims the groove by the empty margin between the style's handle and the smaller knob image: a
// handle 20 long with a knob of 14 takes 3 off each end. The normal knob is measured whatever the
// current state, so hovering or pressing does not change the track's length. Without a knob image
// the groove is used as it is.
QRectF MQTSlider::trackRect() const {
    QRectF track = grooveRect();
    const QImage knob = knobImageFor(MQTDrawStateNormal);
    if (!knob.isNull()) {
        const QRectF handle = knobRect();
        if (orientation() == Qt::Vertical) {
            const double inset = (handle.height() - knob.height()) * 0.5;
            track.adjust(0.0, inset, 0.0, -inset);
        } else {
            const double inset = (handle.width() - knob.width()) * 0.5;
            track.adjust(inset, 0.0, -inset, 0.0);
        }
    }
    return track;
}

void MQTSlider::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(trackRect(), backColor_);
    const QImage knob = knobImageFor(drawState());
    if (!knob.isNull()) {
        const QRectF handle = knobRect();
        // The image is drawn at its own size, centred on the handle rather than stretched to it.
        painter.drawImage(QPointF(handle.x() + (handle.width() - knob.width()) * 0.5,
                                  handle.y() + (handle.height() - knob.height()) * 0.5),
                          knob);
    }
    MQTDrawFocusRing(painter, *this);
}

void MQTSlider::hideEvent(QHideEvent* event) {
    tracking_.end(this);
    MQTHoverTracking<QSlider>::hideEvent(event);
}

void MQTSlider::changeEvent(QEvent* event) {
    // Both event types also arrive for the opposite change, so the new state is checked before
    // tracking is ended.
    if ((event->type() == QEvent::EnabledChange && !isEnabled()) ||
        (event->type() == QEvent::ActivationChange && !window()->isActiveWindow())) {
        tracking_.end(this);
    }
    MQTHoverTracking<QSlider>::changeEvent(event);
}

} // namespace qmk::ui
