// The tab's look and size.
#include "qmk/ui/views/MQTTabButton.h"

#include "qmk/ui/views/MQTColors.h"
#include "qmk/ui/views/MQTSkinImages.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace qmk::ui {

// Paints a tab from three slices of artwork with its text over the middle one, and sizes it from
// that text. A selected tab uses its own letter in the image names in place of the draw state's.
// The side and the selection only need a repaint, while the text margin enters the size hint and
// so has to notify the layout.
void MQTTabButton::setIsLeft(bool value) {
    isLeft_ = value;
    update();
}

void MQTTabButton::setSelected(bool value) {
    isSelected_ = value;
    update();
}

void MQTTabButton::setTextMargin(double value) {
    textMargin_ = value;
    updateGeometry();
}

QSize MQTTabButton::sizeHint() const {
    const qreal measured =
        text().isEmpty() ? 0.0
                         : QFontMetricsF(font())
                               .boundingRect(QRectF(0, 0, 2147483647.0, 2147483647.0), 0, text())
                               .width();
    // A text measured at 40.2 with a margin of 10 gives 41 + 10 + 3 + 10 + 5 = 69.
    const double width = std::ceil(measured) + textMargin_ + 3.0 + textMargin_ + 5.0;
    return QSize(static_cast<int>(std::ceil(width)), 37);
}

void MQTTabButton::drawWithState(QPainter& painter, int state) {
    painter.fillRect(rect(), MQTViewBackgroundColor());
    const QString side = isLeft_ ? QStringLiteral("l") : QStringLiteral("r");
    const QString letter = isSelected_ ? QStringLiteral("H") : MQTDrawStateLetter(state);
    const auto slice = [&](const char* part) {
        // A state without a letter gives three null slices, leaving only the background and the
        // text.
        return letter.isEmpty()
                   ? QImage()
                   : MQTNamedImage(QStringLiteral("%1_tab_on_%2_%3").arg(side, part, letter));
    };
    const QRectF centre =
        MQTDrawThreeSlices(painter, slice("L"), slice("C"), slice("R"), width(), height(), true);
    painter.setPen(textColor());
    painter.drawText(centre.adjusted(5.0, 5.0, -5.0, -5.0), Qt::AlignCenter, text());
}

} // namespace qmk::ui
