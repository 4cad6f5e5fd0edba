// Where the plug-ins' files live on Linux beside the private folders (those
// are the foundation's, qmk/base/PrivateFolders.h): the program's own name,
// the resource and data folders.
#pragma once

#include <string>

namespace admbase::linux_folders {

// $XDG_DATA_HOME/marquetta (default ~/.local/share/marquetta), not created.
std::string dataFolder();
// $MQT_RESOURCE_DIR, else <prefix>/share/marquetta beside the program.
std::string resourceFolder();
// The running program's file (/proc/self/exe) and its file name.
std::string programPath();
std::string programName();

} // namespace admbase::linux_folders
