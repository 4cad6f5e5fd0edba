// The localised texts of the printer library, from its string tables (one
// per language in <resources>/VuriraZovov/strings/, printer/README.md).
#pragma once

#include "dp/Export.h"

#include <string>
#include <vector>

namespace dp {

class DP_EXPORT ResourceManager {
public:
    // The text of the key in the table of the current language (LC_ALL,
    // LC_MESSAGES, LANG: pt_BR, else pt, else en); the key itself when that
    // table has no text for it.
    static std::string getString(const std::string& key);
    // The same text with each positional placeholder "%N$@" replaced by
    // argument N (1-based); placeholders beyond the arguments stay. An empty
    // text stays empty.
    static std::string getString(const std::string& key, const std::vector<std::string>& arguments);
};

} // namespace dp
