/*
 * Shows a tone map picture with a marker on it and keeps the marker's two coordinates in step with
 * the model's "monochromePoint". A mouse position is turned into a value and stored through the
 * binding, whose callback brings it back into currentX_ and currentY_ for painting. A coordinate
 * set from outside goes the other way, from the setter to ownValueChanged() and on to the model.
 * Two flags, observingModelPoint_ and observingOwnValues_, mute one direction while the other
 * runs, so a change does not echo.
 */
#include "qmk/ui/views/MQTToneMapView.h"

#include "ipl/IplLimits.h"
#include "qmk/common/PointValue.h"
#include "qmk/ui/views/MQTToneMapViewDelegate.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qmk::ui {

namespace {

constexpr double kToneMapMaxX = ipl::kIplMonochromeXMax;
constexpr double kToneMapMaxY = ipl::kIplCorrectionMax;

} // namespace

MQTToneMapView::MQTToneMapView(QWidget* parent)
    : QWidget(parent)
    , point_(std::make_unique<KeyPathBinding>("monochromePoint",
                                              [this](const std::any&) { modelPointChanged(); })) {}

// The binding's callback captures this, so it is muted and the binding destroyed while the other
// members still exist.
MQTToneMapView::~MQTToneMapView() {
    observingModelPoint_ = false;
    point_.reset();
}

void MQTToneMapView::setObjectController(const std::shared_ptr<QMKObjectViewModel>& controller) {
    point_->setRoot(controller);
}

void MQTToneMapView::awakeFromNib() {
    if (setUp_) {
        return;
    }
    setUp_ = true;
    observingModelPoint_ = true;
    observingOwnValues_ = true;
    updateInternalPoint();
}

// The equality test ends repeated updates. The callback runs before the model is written.
void MQTToneMapView::setCurrentX(int64_t value) {
    if (value == currentX_) {
        return;
    }
    currentX_ = value;
    if (currentXValueChanged) {
        currentXValueChanged(value);
    }
    ownValueChanged();
}

void MQTToneMapView::setCurrentY(int64_t value) {
    if (value == currentY_) {
        return;
    }
    currentY_ = value;
    if (currentYValueChanged) {
        currentYValueChanged(value);
    }
    ownValueChanged();
}

void MQTToneMapView::modelPointChanged() {
    if (observingModelPoint_) {
        updateInternalPoint();
    }
}

void MQTToneMapView::updateInternalPoint() {
    const std::any held = point_->value();
    // A missing value, or one of another type, gives a null pointer and shows as (0, 0).
    const auto* point = std::any_cast<common::PointValue<double>>(&held);
    const bool observing = observingOwnValues_;
    // Without this, setCurrentX() would write the new x with the old y: going from (0, 0) to (10,
    // 20) would first store (10, 0).
    observingOwnValues_ = false;
    // Fractions are cut towards zero: 12.9 becomes 12 and -3.7 becomes -3.
    setCurrentX(point ? static_cast<int64_t>(std::trunc(point->x)) : 0);
    setCurrentY(point ? static_cast<int64_t>(std::trunc(point->y)) : 0);
    observingOwnValues_ = observing;
    update();
}

void MQTToneMapView::ownValueChanged() {
    if (!observingOwnValues_) {
        return;
    }
    observingModelPoint_ = false;
    storePoint(
        correctPoint(QPointF(static_cast<double>(currentX_), static_cast<double>(currentY_))));
    observingModelPoint_ = true;
    update();
}

void MQTToneMapView::storePoint(const QPointF& value) {
    point_->setValue(common::PointValue<double>{value.x(), value.y()});
}

void MQTToneMapView::currentXChanged() {
    const int64_t limited = std::clamp<int64_t>(currentX_, static_cast<int64_t>(-kToneMapMaxX),
                                                static_cast<int64_t>(kToneMapMaxX));
    if (limited != currentX_) {
        setCurrentX(limited);
    }
}

void MQTToneMapView::currentYChanged() {
    const int64_t limited = std::clamp<int64_t>(currentY_, static_cast<int64_t>(-kToneMapMaxY),
                                                static_cast<int64_t>(kToneMapMaxY));
    if (limited != currentY_) {
        setCurrentY(limited);
    }
}

QPointF MQTToneMapView::correctPoint(const QPointF& value) {
    return {std::clamp(value.x(), -kToneMapMaxX, kToneMapMaxX),
            std::clamp(value.y(), -kToneMapMaxY, kToneMapMaxY)};
}

// Expects y counted from the bottom. The left edge gives -kToneMapMaxX, the middle 0 and the right
// edge +kToneMapMaxX; a drag beyond the widget is clamped to the edge value.
QPointF MQTToneMapView::valueForPoint(const QPointF& point) const {
    const double w = width();
    const double h = height();
    if (w <= 0 || h <= 0) {
        return {};
    }
    return correctPoint({point.x() / w * 2 * kToneMapMaxX - kToneMapMaxX,
                         point.y() / h * 2 * kToneMapMaxY - kToneMapMaxY});
}

// Gives the marker's lower left corner, not its centre. With a width of 200 and a cursor 20 wide,
// value 0 gives 90, which puts the centre at 100.
QPointF MQTToneMapView::pointForValue(const QPointF& value) const {
    const double w = width();
    const double h = height();
    return {value.x() * w / (2 * kToneMapMaxX) + (w - cursorImage.width()) * 0.5,
            value.y() * h / (2 * kToneMapMaxY) + (h - cursorImage.height()) * 0.5};
}

QRectF MQTToneMapView::markerRect() const {
    if (cursorImage.isNull()) {
        return {};
    }
    const QPointF origin =
        pointForValue(QPointF(static_cast<double>(currentX_), static_cast<double>(currentY_)));
    // The origin counts from the bottom; Qt's rectangle from its top.
    return {origin.x(), height() - origin.y() - cursorImage.height(),
            static_cast<double>(cursorImage.width()), static_cast<double>(cursorImage.height())};
}

// Flips Qt's downward y first. The model observation stays on here, as the coordinates are updated
// through it.
void MQTToneMapView::updatePosition(const QPointF& position) {
    storePoint(valueForPoint(QPointF(position.x(), height() - position.y())));
    update();
}

void MQTToneMapView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!image.isNull()) {
        painter.drawImage(QRectF(rect()), image);
    }
    if (isEnabled() && !cursorImage.isNull()) {
        painter.drawImage(markerRect(), cursorImage);
    }
}

void MQTToneMapView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The delegate hears of the start before the press changes the value.
    if (toneMapDelegate) {
        toneMapDelegate->countStart(*this);
    }
    updatePosition(event->position());
}

void MQTToneMapView::mouseMoveEvent(QMouseEvent* event) {
    // A move event carries no single button, so the held buttons are tested.
    if (event->buttons() & Qt::LeftButton) {
        updatePosition(event->position());
    }
}

void MQTToneMapView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && toneMapDelegate) {
        toneMapDelegate->countEnd(*this);
    }
}

} // namespace qmk::ui
