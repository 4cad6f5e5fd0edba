// The language in which the printers' media names are shown: one of the
// HMN language ids, taken from the library's string tables at start-up.
#pragma once

#include "dp/Export.h"

#include <array>
#include <string>
#include <string_view>

namespace dp {

inline constexpr std::array<std::string_view, 10> HMN_LANGUAGES{"JP", "EN", "DE", "FR", "IT",
                                                                "ES", "PT", "RU", "SC", "KO"};

class DP_EXPORT LanguageSetting {
public:
    // Takes the localised text of "HMN_LANG_KEY"; when it is one of the
    // HMN_LANGUAGES it becomes the language id and the result is true,
    // otherwise the id stays as it was and the result is false.
    static bool initialize();
    // Empty until initialize() succeeded.
    static std::string hmnLanguageID();
};

} // namespace dp
