// Character-wrapped text through QTextLayout in points.
#include "qmk/platform/qt/WrappedText.h"

#include "qmk/platform/qt/QtFontChooser.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

namespace qmk::platform {
namespace {

// One line of text, unwrapped, drawn at (0, y) across the given width.
void paintSingleTextLine(QPainter& painter, const QString& text, const QFont& font, double y,
                         double width, Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::NoWrap);
    QTextLayout layout(text, pointsFont(font));
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        // The width must be set even without wrapping, since centre and right alignment are worked
        // out within it.
        line.setLineWidth(width);
        line.setPosition(QPointF(0.0, 0.0));
    }
    layout.endLayout();
    layout.draw(&painter, QPointF(0.0, y));
}

// The layout's options of a wrapped text: wrapped at any character.
QTextOption wrappedOption(Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAnywhere);
    return option;
}

} // namespace

// Wraps with the same font conversion and wrap mode as paintWrappedText(), so equal widths break
// the text alike; alignment shifts lines without moving their breaks.
int wrappedLineCount(const QString& text, const QFont& font, double width) {
    QTextLayout layout(text, pointsFont(font));
    layout.setTextOption(wrappedOption(Qt::AlignLeft));
    layout.beginLayout();
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width settles how much text this line takes, and so where the next createLine()
        // starts.
        line.setLineWidth(width);
        ++count;
    }
    layout.endLayout();
    return count;
}

void paintWrappedText(QPainter& painter, const QString& text, const QFont& font, QSizeF box,
                      Qt::Alignment alignment, bool truncateLastVisibleLine) {
    const QFont laidOut = pointsFont(font);
    QTextLayout layout(text, laidOut);
    layout.setTextOption(wrappedOption(alignment));
    const QFontMetricsF metrics(laidOut);
    layout.beginLayout();
    double y = 0.0;
    bool allFit = true;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(box.width());
        if (y + line.height() > box.height() && y > 0.0) {
            // The line that does not fit whole stays out of the drawing.
            allFit = false;
            break;
        }
        line.setPosition(QPointF(0.0, y));
        y += line.height();
        // Takes the next line to be as high as this one: in that box the second line ends at 20,
        // and 20 + 10 passes 25, so it is the last visible.
        const bool lastVisible = y + line.height() > box.height();
        const int end = line.textStart() + line.textLength();
        if (truncateLastVisibleLine && lastVisible && end < text.size()) {
            // The remaining text on one line, cut to the box's width.
            const QString rest = text.mid(line.textStart());
            const QString cut = metrics.elidedText(rest, Qt::ElideRight, box.width());
            layout.endLayout();
            // The current line is the layout's last and is skipped here, or it would show beneath
            // its shortened form.
            for (int i = 0; i < layout.lineCount() - 1; ++i) {
                layout.lineAt(i).draw(&painter, QPointF());
            }
            // Takes the unconverted font, as paintSingleTextLine() applies pointsFont() itself.
            paintSingleTextLine(painter, cut, font, line.y(), box.width(), alignment);
            return;
        }
    }
    layout.endLayout();
    if (allFit) {
        layout.draw(&painter, QPointF());
        return;
    }
    // The last line was created but did not fit and never got a position, so drawing the whole
    // layout would include it.
    for (int i = 0; i < layout.lineCount() - 1; ++i) {
        layout.lineAt(i).draw(&painter, QPointF());
    }
}

} // namespace qmk::platform
