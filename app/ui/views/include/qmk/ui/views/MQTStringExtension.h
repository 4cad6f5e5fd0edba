// Text helpers the views and formatters share.
#pragma once

#include <QString>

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
};

} // namespace qmk::ui
