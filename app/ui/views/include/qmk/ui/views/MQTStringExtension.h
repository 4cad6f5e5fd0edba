// Text helpers the views and formatters share.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>

namespace qmk::ui {

class MQTStringExtension {
public:
    // The first n characters as the user sees them (a base character with
    // its combining marks, or a surrogate pair, is one); "" for n ≤ 0.
    static QString stringAtLength(const QString& text, int n);
    // The longest start of the text, cut between characters the user sees,
    // that holds at most units UTF-16 code units.
    static QString stringWithinUnits(const QString& text, int units);
    // The number of characters the user sees.
    static int composedLength(const QString& text);
    // True for a null or empty text.
    static bool isNilOrEmpty(const QString& text) { return text.isEmpty(); }

    // Draws the text turned into a rectangle with the print drawing's text
    // layout (wrapped at characters, lines that do not fit whole left out):
    // the transform (when given) first, then the origin moved to the
    // rectangle's (x, y) and turned by the angle in degrees (clockwise on
    // screen), the text laid out from there in the rectangle's size and kept
    // inside it. In a preview text view a turn of exactly 270° lays it out
    // from (−width, −height) instead. The font defaults to the 12-point
    // sans-serif family, the paragraph style (the alignment) to left, the
    // colour to black; a background colour fills the laid-out rectangle.
    // With truncateLastVisibleLine the last line that fits is cut with an
    // ellipsis when more text follows. Without an active painter nothing is
    // drawn; the painter's state is left as it was.
    static void drawWithRect(const QString& text, QPainter* painter, const QRectF& rect,
                             double angleDegrees, const std::optional<QFont>& font,
                             std::optional<Qt::Alignment> fontStyle,
                             std::optional<QColor> fontColor, bool shouldAntialias,
                             std::optional<QColor> backgroundColor, bool truncateLastVisibleLine,
                             const std::optional<QTransform>& affineTransform,
                             bool inPreviewTextView);
    // The same outside a preview text view, as the print drawing does it.
    static void drawWithRect(const QString& text, QPainter* painter, const QRectF& rect,
                             double angleDegrees, const std::optional<QFont>& font,
                             std::optional<Qt::Alignment> fontStyle,
                             std::optional<QColor> fontColor, bool shouldAntialias,
                             std::optional<QColor> backgroundColor, bool truncateLastVisibleLine,
                             const std::optional<QTransform>& affineTransform);
    // The same in a preview text view.
    static void drawInPreviewTextWithRect(const QString& text, QPainter* painter,
                                          const QRectF& rect, double angleDegrees,
                                          const std::optional<QFont>& font,
                                          std::optional<Qt::Alignment> fontStyle,
                                          std::optional<QColor> fontColor, bool shouldAntialias,
                                          std::optional<QColor> backgroundColor,
                                          bool truncateLastVisibleLine,
                                          const std::optional<QTransform>& affineTransform);
};

} // namespace qmk::ui
