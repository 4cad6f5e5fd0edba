// The close bar's layout and look.
#include "qmk/ui/views/MQTCloseBarButton.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QPainter>

namespace qmk::ui {

// Draws the bar that opens and closes a panel, and shows or hides the panel's views to match. Two
// values drive it: the bar type (1, 2, or anything else as the default) and the deployed state
// from the base class. Replacing one of the three views reapplies the visibility rules at once.
// Painting reads the same two values to choose the fill, the arrow and the arrow's place.
MQTCloseBarButton::MQTCloseBarButton(QWidget* parent)
    : MQTExpandViewButton(parent)
    , upArrowImage_(MQTNamedImage(QStringLiteral("p_close_land_open_N")))
    , downArrowImage_(MQTNamedImage(QStringLiteral("p_close_land_close_N")))
    , leftArrowImage_(MQTNamedImage(QStringLiteral("p_close_port_open_N")))
    , rightArrowImage_(MQTNamedImage(QStringLiteral("p_close_port_close_N"))) {}

// Gives the same picture as arrowImage() for the same type and state, but looks it up by name on
// each call; the two mappings must be changed together.
QImage MQTCloseBarButton::buttonImageForType(int type, bool isOpen) {
    const char* name = type == 1   ? (isOpen ? "p_close_port_open_N" : "p_close_port_close_N")
                       : type == 2 ? (isOpen ? "p_close_port_close_N" : "p_close_port_open_N")
                                   : (isOpen ? "p_close_land_close_N" : "p_close_land_open_N");
    return MQTNamedImage(QString::fromLatin1(name));
}

void MQTCloseBarButton::setCloseBarType(int type) {
    if (type != closeBarType_) {
        closeBarType_ = type;
        expandOrCollapse();
    }
}

void MQTCloseBarButton::setCenterView(QWidget* view) {
    centerView_ = view;
    isDeplyedChanged();
}

void MQTCloseBarButton::setLeftSideBar(QWidget* view) {
    leftSideBar_ = view;
    isDeplyedChanged();
}

void MQTCloseBarButton::setRightSideBar(QWidget* view) {
    rightSideBar_ = view;
    isDeplyedChanged();
}

// Collapsed with type 1, the left side bar and the expand view show while the centre view is
// hidden; collapsed with type 0, the centre view alone shows. Deployed, both side bars are hidden
// whatever the type. Views that are not set are skipped.
void MQTCloseBarButton::isDeplyedChanged() {
    const bool deployed = isDeployed();
    const auto show = [](QWidget* view, bool visible) {
        if (view) {
            view->setVisible(visible);
        }
    };
    show(centerView_, deployed || closeBarType_ == 0);
    show(leftSideBar_, !deployed && closeBarType_ == 1);
    show(rightSideBar_, !deployed && closeBarType_ == 2);
    show(expandView(), deployed || closeBarType_ == 1 || closeBarType_ == 2);
    update();
}

const QImage& MQTCloseBarButton::arrowImage() const {
    const bool deployed = isDeployed();
    switch (closeBarType_) {
    case 1:
        return deployed ? leftArrowImage_ : rightArrowImage_;
    case 2:
        return deployed ? rightArrowImage_ : leftArrowImage_;
    default:
        return deployed ? downArrowImage_ : upArrowImage_;
    }
}

QRectF MQTCloseBarButton::arrowSquare() const {
    // A bar 200 wide has its square at x = 184, or at 0 for type 1.
    return QRectF(closeBarType_ == 1 ? 0.0 : width() - 16.0, 0.0, 16.0, 16.0);
}

void MQTCloseBarButton::drawWithState(QPainter& painter, int) {
    // Hovering wins over the deployed state.
    const QColor& fill = isMouseEntering() ? MQTExpandViewButtonHighlightBackgroundColor()
                         : isDeployed()    ? MQTViewBackgroundColor()
                                           : MQTCloseBarCloseBackgroundColor();
    const QRectF bounds(rect());
    painter.fillRect(bounds, fill);
    QPen pen(MQTViewFrameColor());
    pen.setWidthF(1.0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Half a pixel inwards, the one-pixel line falls wholly inside the widget.
    painter.drawRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
    const QImage& arrow = arrowImage();
    if (!arrow.isNull()) {
        const QRectF square = arrowSquare();
        painter.drawImage(QPointF(square.x() + (square.width() - arrow.width()) * 0.5,
                                  square.y() + (square.height() - arrow.height()) * 0.5),
                          arrow);
    }
}

} // namespace qmk::ui
