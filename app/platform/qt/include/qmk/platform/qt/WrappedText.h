// The one text layout of the drawing: text wrapped at characters in a box,
// its last visible line cut, on the painter's current transform.
#pragma once

#include <QFont>
#include <QPainter>
#include <QSizeF>
#include <QString>

namespace qmk::platform {

// Lays the text out from (0, 0) in a box of the given size, wrapping at
// characters, in the painter's pen. Lines are laid out in the font's points
// (`pointsFont`), so they are the painter's units on any device. The first line
// is always drawn; a later line that does not fit whole is not. With
// truncateLastVisibleLine, the last line that fits is cut with an ellipsis
// when more text follows.
void paintWrappedText(QPainter& painter, const QString& text, const QFont& font, QSizeF box,
                      Qt::Alignment alignment, bool truncateLastVisibleLine = true);

// The number of lines the text takes when it is laid out as paintWrappedText
// lays it out in a box of that width (in points): 1 when it fits on one line.
int wrappedLineCount(const QString& text, const QFont& font, double width);

} // namespace qmk::platform
