// Localized texts of layout generation, looked up by their "IDS_" keys.
#pragma once

#include <string>
#include <vector>

namespace qmk::model {

// The text of a key, with parameters put into its template. The application's
// string tables are installed by the main model; until they are, the key
// itself stands for its text.
std::string layoutGenString(const std::string& key, const std::vector<std::string>& params = {});

} // namespace qmk::model
