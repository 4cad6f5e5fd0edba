// The skinned pop-up's look.
#include "qmk/ui/views/MQTPopUpButton.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QFontMetricsF>
#include <QIcon>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace qmk::ui {

MQTPopUpButton::MQTPopUpButton(QWidget* parent)
    : MQTHoverTracking<QComboBox>(parent)
    , textColor_(MQTMainControlEnabledTextColor()) {}

// The picture depends on three facts read at paint time: enabled, list open and pointer inside.
// popupShown_ is kept by showPopup and hidePopup, so both overrides must keep it in step with the
// list.
int MQTPopUpButton::drawState() const {
    return MQTDrawStateFor(isEnabled(), popupShown_, isMouseEntering());
}

void MQTPopUpButton::setTextColor(const QColor& color) {
    textColor_ = color;
    update();
}

// The flag is raised and a repaint queued before the base class opens the list, so the next paint
// already shows the open state.
void MQTPopUpButton::showPopup() {
    popupShown_ = true;
    update();
    QComboBox::showPopup();
}

// Here the base class closes the list first, and the flag drops afterwards, so the repaint picks
// the closed look.
void MQTPopUpButton::hidePopup() {
    QComboBox::hidePopup();
    popupShown_ = false;
    update();
}

QImage MQTPopUpButton::leftImageFor(int state) const {
    return MQTStateImage(QStringLiteral("p_combobox_l_%1"), state);
}

QImage MQTPopUpButton::centerImageFor(int state) const {
    return MQTStateImage(QStringLiteral("p_combobox_c_%1"), state);
}

QImage MQTPopUpButton::rightImageFor(int state) const {
    return MQTStateImage(QStringLiteral("p_combobox_r_%1"), state);
}

double MQTPopUpButton::calcLineHeight() const {
    // The huge rectangle puts no limit on the measurement, and the ceiling gives whole pixels: a
    // height of 13.2 becomes 14.
    return std::ceil(
        QFontMetricsF(font())
            .boundingRect(QRectF(0, 0, 2147483647.0, 2147483647.0), 0, QStringLiteral("g"))
            .height());
}

QImage MQTPopUpButton::currentIconImage() const {
    const QVariant decoration = itemData(currentIndex(), Qt::DecorationRole);
    // An item that carries a QImage is returned in its own pixel size; an icon is rendered at
    // iconSize() instead. With neither, the result is a null image, which iconRect and titleRect
    // test for.
    if (decoration.canConvert<QImage>() && !decoration.value<QImage>().isNull()) {
        return decoration.value<QImage>();
    }
    const QIcon icon = itemIcon(currentIndex());
    return icon.isNull() ? QImage() : icon.pixmap(iconSize()).toImage();
}

// The picture is scaled to the content's height with its proportions kept: a 32 by 32 picture in a
// content 16 high gets a scale of 0.5 and fills 16 by 16. A null picture gives an empty rectangle
// at the content's corner, so the title starts there.
QRectF MQTPopUpButton::iconRect(const QRectF& content, const QImage& icon) const {
    if (icon.isNull() || icon.height() <= 0) {
        return QRectF(content.topLeft(), QSizeF(0.0, 0.0));
    }
    const double scale = content.height() / icon.height();
    return QRectF(content.x() + 2.0, content.y(), icon.width() * scale, icon.height() * scale);
}

QRectF MQTPopUpButton::titleRect() const {
    const QRectF content = QRectF(rect()).adjusted(contentMarginLeft, contentMarginTop,
                                                   -contentMarginRight, -contentMarginBottom);
    const QImage icon = currentIconImage();
    const QRectF iconArea = iconRect(content, icon);
    const double line = calcLineHeight();
    const double x = iconArea.right() + (icon.isNull() ? 0.0 : 2.0);
    // Without an icon the area's height is 0, the second value is negative, and the title stays at
    // the content's top.
    const double y = std::max(iconArea.y(), (iconArea.height() - line) * 0.5);
    return QRectF(x, y, content.width() - x, line);
}

void MQTPopUpButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawWithState(painter, drawState());
    MQTDrawFocusRing(painter, *this);
}

void MQTPopUpButton::drawWithState(QPainter& painter, int state) {
    MQTDrawThreeSlices(painter, leftImageFor(state), centerImageFor(state), rightImageFor(state),
                       width(), height(), false);
    const QRectF content = QRectF(rect()).adjusted(contentMarginLeft, contentMarginTop,
                                                   -contentMarginRight, -contentMarginBottom);
    const QImage icon = currentIconImage();
    if (!icon.isNull()) {
        painter.drawImage(iconRect(content, icon), icon);
    }
    const QRectF title = titleRect();
    // Save and restore keep the title's clip and pen away from the focus ring, which paintEvent
    // draws next with the same painter.
    painter.save();
    painter.setClipRect(title);
    painter.setPen(textColor_);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
    painter.restore();
}

} // namespace qmk::ui
