// Decides whether a name typed by the user holds anything besides blanks and
// line breaks, and hands it back without its surrounding blanks.
#pragma once

#include <string>

namespace qmk::model {

// Space, ideographic space, tab, carriage return and line feed, in UTF-8.
extern const char* const TRIM_CHARACTER_LSIT;

class TextValidator {
public:
    // trimmed always receives the text without leading and trailing blanks;
    // true when something is left.
    static bool checkIsValidText(const std::string& text, std::string& trimmed);
};

} // namespace qmk::model
