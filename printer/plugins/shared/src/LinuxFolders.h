// Where the plug-ins' files live on Linux: the private runtime and temporary
// folders, the program's own name, the resource and data folders.
#pragma once

#include <string>

namespace admbase::linux_folders {

// The private per-user runtime folder for lock files:
// $XDG_RUNTIME_DIR/marquetta, else $XDG_CACHE_HOME/marquetta/run (default
// ~/.cache), made with mode 0700 and checked to be the user's own real
// folder. Empty when no such folder can be had.
std::string privateRuntimeFolder();
// $XDG_CACHE_HOME/marquetta/tmp, made and checked the same way.
std::string privateTemporaryFolder();
// $XDG_DATA_HOME/marquetta (default ~/.local/share/marquetta), not created.
std::string dataFolder();
// $MQT_RESOURCE_DIR, else <prefix>/share/marquetta beside the program.
std::string resourceFolder();
// The running program's file (/proc/self/exe) and its file name.
std::string programPath();
std::string programName();

// Makes path and the folders above it that are missing, with mode.
bool makeFolders(const std::string& path, unsigned mode);
// Makes path (its parent must exist) with mode 0700, or checks that an
// existing one is a folder of this user's, not a link, and closes it to
// others.
bool makePrivateFolder(const std::string& path);

} // namespace admbase::linux_folders
