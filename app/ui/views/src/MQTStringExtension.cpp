// Composed character sequences through QTextBoundaryFinder's grapheme
// boundaries; turned text through the print drawing's text layout.
#include "qmk/ui/views/MQTStringExtension.h"

#include "qmk/platform/qt/QtFontChooser.h"
#include "qmk/platform/qt/WrappedText.h"

#include <QTextBoundaryFinder>

namespace qmk::ui {

QString MQTStringExtension::stringAtLength(const QString& text, int n) {
    if (n <= 0 || text.isEmpty()) {
        return QString("");
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    qsizetype end = 0;
    while (count < n) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0) {
            break;
        }
        end = next;
        ++count;
    }
    return text.left(end);
}

QString MQTStringExtension::stringWithinUnits(const QString& text, int units) {
    if (units <= 0 || text.isEmpty()) {
        return QString("");
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    while (true) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0 || next > units) {
            break;
        }
        end = next;
    }
    return text.left(end);
}

int MQTStringExtension::composedLength(const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() >= 0) {
        ++count;
    }
    return count;
}

void MQTStringExtension::drawWithRect(const QString& text, QPainter* painter, const QRectF& rect,
                                      double angleDegrees, const std::optional<QFont>& font,
                                      std::optional<Qt::Alignment> fontStyle,
                                      std::optional<QColor> fontColor, bool shouldAntialias,
                                      std::optional<QColor> backgroundColor,
                                      bool truncateLastVisibleLine,
                                      const std::optional<QTransform>& affineTransform,
                                      bool inPreviewTextView) {
    if (painter == nullptr || !painter->isActive()) {
        return;
    }
    painter->save();
    if (affineTransform) {
        painter->setTransform(*affineTransform, true);
    }
    painter->translate(rect.topLeft());
    painter->rotate(angleDegrees);
    painter->setRenderHint(QPainter::Antialiasing, shouldAntialias);
    painter->setRenderHint(QPainter::TextAntialiasing, shouldAntialias);
    QRectF drawing(QPointF(0.0, 0.0), rect.size());
    if (angleDegrees == 270.0 && inPreviewTextView) {
        drawing.moveTopLeft(QPointF(-rect.width(), -rect.height()));
    }
    if (backgroundColor) {
        painter->fillRect(drawing, *backgroundColor);
    }
    const QFont drawnFont =
        font ? *font
             : platform::chooseFont(platform::sansSerifFamily(), 12.0, true, false, false)
                   .value_or(QFont());
    painter->setPen(fontColor.value_or(QColor(Qt::black)));
    painter->setClipRect(drawing, Qt::IntersectClip);
    painter->translate(drawing.topLeft());
    platform::paintWrappedText(*painter, text, drawnFont, drawing.size(),
                               fontStyle.value_or(Qt::AlignLeft), truncateLastVisibleLine);
    painter->restore();
}

void MQTStringExtension::drawWithRect(const QString& text, QPainter* painter, const QRectF& rect,
                                      double angleDegrees, const std::optional<QFont>& font,
                                      std::optional<Qt::Alignment> fontStyle,
                                      std::optional<QColor> fontColor, bool shouldAntialias,
                                      std::optional<QColor> backgroundColor,
                                      bool truncateLastVisibleLine,
                                      const std::optional<QTransform>& affineTransform) {
    drawWithRect(text, painter, rect, angleDegrees, font, fontStyle, fontColor, shouldAntialias,
                 backgroundColor, truncateLastVisibleLine, affineTransform, false);
}

void MQTStringExtension::drawInPreviewTextWithRect(
    const QString& text, QPainter* painter, const QRectF& rect, double angleDegrees,
    const std::optional<QFont>& font, std::optional<Qt::Alignment> fontStyle,
    std::optional<QColor> fontColor, bool shouldAntialias, std::optional<QColor> backgroundColor,
    bool truncateLastVisibleLine, const std::optional<QTransform>& affineTransform) {
    drawWithRect(text, painter, rect, angleDegrees, font, fontStyle, fontColor, shouldAntialias,
                 backgroundColor, truncateLastVisibleLine, affineTransform, true);
}

} // namespace qmk::ui
