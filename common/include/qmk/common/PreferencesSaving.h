// Every preference store saved, with the stores that could not be: the
// program's quit tells the user about them and may try again.
#pragma once

#include <string>
#include <vector>

namespace qmk::common {

// A store whose save failed: its name, its file and why.
struct PreferencesSaveFailure {
    std::string name;
    std::string path;
    std::string reason;
};

// Saves every registered store (as Preferences::saveAll); the stores that
// could not be saved, which stay modified in memory so that a later save may
// still write them.
std::vector<PreferencesSaveFailure> saveAllPreferences();

} // namespace qmk::common
