// Composed character sequences through QTextBoundaryFinder's grapheme
// boundaries.
#include "qmk/ui/views/MQTStringExtension.h"

#include <QTextBoundaryFinder>

namespace qmk::ui {

// Cuts and counts text by grapheme, so that a letter with its combining marks stays whole. Each
// function walks the boundaries from the start of the text, takes every position returned as the
// end of one grapheme and stops at a negative one, when none is left.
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

// The limit counts UTF-16 units: an e followed by a combining accent takes two, so a limit of 1
// gives empty text and a limit of 2 gives both.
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

} // namespace qmk::ui
