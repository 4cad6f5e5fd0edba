// The monochrome tone picker of the colour panel: the tone map picture with
// a marker at the current tone point, which a click or a drag moves. Values
// run from -100 (left) to 100 (right) and from -50 (bottom) to 50 (top),
// (0, 0) in the centre; they are measured from the bottom-left corner, so
// Qt's y is turned. The point lives in the colour panel's view model under
// "monochromePoint" (the object controller's "selection.monochromePoint"),
// bound through a key-path binding; currentX and currentY mirror it as whole
// numbers (truncated), and a change of either writes the point clamped. A
// change of the point never writes it back, a change of currentX never
// rewrites currentX. The interface sets the picture, the marker and the
// controller, then calls awakeFromNib. A disabled view draws no marker and
// takes no presses. Main thread only.
#pragma once

#include "qmk/ui/binding/KeyPathBinding.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QMouseEvent;
class QPaintEvent;

namespace qmk::ui {

class MQTToneMapViewDelegate;
class QMKObjectViewModel;

class MQTToneMapView : public QWidget {
public:
    explicit MQTToneMapView(QWidget* parent = nullptr);
    ~MQTToneMapView() override;

    // The colour panel's view model (held weakly through the binding).
    void setObjectController(const std::shared_ptr<QMKObjectViewModel>& controller);
    // The first time: the observations, then the point copied in.
    void awakeFromNib();

    QImage cursorImage;
    // The tone map picture, drawn over the whole view.
    QImage image;
    // Told of presses; not owned, must outlive the view or be cleared.
    MQTToneMapViewDelegate* toneMapDelegate = nullptr;

    int64_t currentX() const { return currentX_; }
    int64_t currentY() const { return currentY_; }
    // Stored and signalled; once set up, the point is written clamped.
    void setCurrentX(int64_t value);
    void setCurrentY(int64_t value);

    // The model point copied into currentX and currentY.
    void updateInternalPoint();
    // A point of the view measured from its bottom-left corner as a value,
    // clamped.
    QPointF valueForPoint(const QPointF& point) const;
    // The marker's origin (bottom-left) for a value, so that its centre lies
    // on the value.
    QPointF pointForValue(const QPointF& value) const;
    static QPointF correctPoint(const QPointF& value);
    // Where the marker is drawn, in Qt's coordinates; empty without a marker.
    QRectF markerRect() const;
    // A position in Qt's coordinates stored as the point.
    void updatePosition(const QPointF& position);

    // For the panel's fields: the property limited to its range.
    void currentXChanged();
    void currentYChanged();

    // Told when currentX or currentY changed (the panel's fields follow them).
    std::function<void(int64_t)> currentXValueChanged;
    std::function<void(int64_t)> currentYValueChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void modelPointChanged();
    void ownValueChanged();
    void storePoint(const QPointF& value);

    std::unique_ptr<KeyPathBinding> point_;
    int64_t currentX_ = 0;
    int64_t currentY_ = 0;
    bool setUp_ = false;
    bool observingModelPoint_ = false;
    bool observingOwnValues_ = false;
};

} // namespace qmk::ui
