// Localized texts of the layout model, looked up by their "IDS_" keys.
#pragma once

#include <string>

namespace qmk::model {

// The text of a string key in the current language. The application's string
// tables are installed by the main model; until they are, the key itself
// stands for its text.
std::string layoutString(const char* key);

} // namespace qmk::model
