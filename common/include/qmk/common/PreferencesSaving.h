// What the user is told of the preference stores' files: the stores whose
// save failed (the program's quit tells them and may try again), and those
// whose file could not be read at start-up.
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

// A save of the file at the path that failed, named by the file: why, as
// the failed call left errno.
PreferencesSaveFailure fileSaveFailure(const std::string& path);
// The same for a folder a save needed that could not be made.
PreferencesSaveFailure folderSaveFailure(const std::string& path);

// Saves every registered store (as Preferences::saveAll); the stores that
// could not be saved, which stay modified in memory so that a later save may
// still write them.
std::vector<PreferencesSaveFailure> saveAllPreferences();

// A store whose file could not be read when it was loaded (cut off, empty, a
// folder in its place): its values are the defaults, and its first save
// keeps the file aside as "<file>.unreadable-<UTC time>" instead of
// replacing it.
struct UnreadablePreferences {
    std::string name;
    std::string path;
};

// The stores whose file could not be read since the last call: each is told once.
std::vector<UnreadablePreferences> takeUnreadablePreferences();

} // namespace qmk::common
