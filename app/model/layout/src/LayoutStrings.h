// Localized texts of the layout model, looked up by their "IDS_" keys.
#pragma once

#include <string>

namespace qmk::model {

// The text of a string key in the current language, through the resource
// manager: until the user interface installs its string tables, the key
// itself stands for its text.
std::string layoutString(const char* key);

} // namespace qmk::model
