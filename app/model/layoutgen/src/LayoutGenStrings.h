// Localized texts of layout generation, looked up by their "IDS_" keys.
#pragma once

#include <string>
#include <vector>

namespace qmk::model {

// The text of a key, with parameters put into its template, through the
// resource manager: until the user interface installs its string tables, the
// key itself stands for its text.
std::string layoutGenString(const std::string& key, const std::vector<std::string>& params = {});

} // namespace qmk::model
