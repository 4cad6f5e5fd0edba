// The skinned controls' draw states and named artwork.
#include "qmk/ui/views/MQTSkinImages.h"

#include "qmk/platform/qt/ApplicationImages.h"

#include <QHash>
#include <QPalette>
#include <QPen>
#include <QWidget>

#include <string>
#include <utility>

namespace qmk::ui {

// Turns a control's flags into a draw state, the state into a letter and the letter into a named
// image, then paints images whole or as three slices. An unknown state or an empty file path gives
// a null image, and the drawing functions skip null images, so absent artwork leaves its place
// unpainted. Loaded images stay in one cache shared by the callers.
int MQTDrawStateFor(bool enabled, bool pressed, bool mouseEntering) {
    if (!enabled) {
        return MQTDrawStateDisabled;
    }
    if (pressed) {
        return MQTDrawStatePressed;
    }
    return mouseEntering ? MQTDrawStateMouseOver : MQTDrawStateNormal;
}

QString MQTDrawStateLetter(int state) {
    switch (state) {
    case MQTDrawStateNormal:
        return QStringLiteral("N");
    case MQTDrawStateMouseOver:
        return QStringLiteral("R");
    case MQTDrawStatePressed:
        return QStringLiteral("C");
    case MQTDrawStateDisabled:
        return QStringLiteral("D");
    default:
        return {};
    }
}

QImage MQTNamedImage(const QString& name) {
    // Kept by file, so a changed resource folder reads its own images.
    static QHash<QString, QImage> cache;
    const std::string plainName = name.toStdString();
    const QString file = platform::ApplicationImages::path(plainName);
    if (file.isEmpty()) {
        return {};
    }
    auto found = cache.find(file);
    // Whatever was read is stored, a null image included, so each file is asked for once.
    if (found == cache.end()) {
        // Read in a wait of the start, if it was.
        found = cache.insert(file, platform::ApplicationImages::imageFrom(plainName, file));
    }
    return *found;
}

QImage MQTStateImage(const QString& format, int state) {
    const QString letter = MQTDrawStateLetter(state);
    return letter.isEmpty() ? QImage() : MQTNamedImage(format.arg(letter));
}

// The ends keep their own size and the centre stretches between them: with a width of 100, a left
// of 8 and a right of 10, it starts at 8 and is 82 wide. That rectangle is returned for the caller
// to place content in.
QRectF MQTDrawThreeSlices(QPainter& painter, const QImage& left, const QImage& centre,
                          const QImage& right, qreal width, qreal height, bool bottomAligned) {
    const qreal leftWidth = left.isNull() ? 0.0 : left.width();
    const qreal rightWidth = right.isNull() ? 0.0 : right.width();
    const auto yOf = [&](const QImage& image) {
        return bottomAligned ? height - image.height() : 0.0;
    };
    if (!left.isNull()) {
        painter.drawImage(QRectF(0.0, yOf(left), left.width(), left.height()), left);
    }
    QRectF centreRect(leftWidth, 0.0, width - leftWidth - rightWidth, 0.0);
    if (!centre.isNull()) {
        // Setting y moves only the top edge and so changes the height, which is why the height is
        // set after it.
        centreRect.setY(yOf(centre));
        centreRect.setHeight(centre.height());
        // A control narrower than its two ends leaves no width here, and the centre is not drawn.
        if (centreRect.width() > 0.0) {
            painter.drawImage(centreRect, centre);
        }
    }
    if (!right.isNull()) {
        painter.drawImage(QRectF(width - rightWidth, yOf(right), rightWidth, right.height()),
                          right);
    }
    return centreRect;
}

void MQTDrawImageInRect(QPainter& painter, const QImage& image, const QRectF& rect) {
    if (!image.isNull()) {
        painter.drawImage(rect, image);
    }
}

void MQTDrawFocusRing(QPainter& painter, const QWidget& control, const QRectF& rect) {
    if (!control.hasFocus()) {
        return;
    }
    constexpr qreal kWidth = 2.0;
    // A null rectangle stands for the whole control.
    const QRectF around = rect.isNull() ? QRectF(control.rect()) : rect;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(control.palette().color(QPalette::Active, QPalette::Highlight), kWidth));
    // The pen is centred on its path, so moving the path in by half the pen's width, 1 here, keeps
    // the ring inside the rectangle and unclipped.
    painter.drawRoundedRect(around.adjusted(kWidth / 2, kWidth / 2, -kWidth / 2, -kWidth / 2), 3.0,
                            3.0);
    painter.restore();
}

} // namespace qmk::ui
