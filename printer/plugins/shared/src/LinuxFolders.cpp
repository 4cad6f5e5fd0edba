// The plug-ins' folders on Linux.
#include "LinuxFolders.h"

#include "qmk/base/PrivateFolders.h"

#include <cstdlib>
#include <unistd.h>

namespace admbase::linux_folders {

// Works out folders from environment variables and the running program's path. An empty string
// means that no answer was found, so callers test for it before appending a name. Nothing is
// cached.
std::string dataFolder() {
    // A relative XDG_DATA_HOME is ignored and the home folder used instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && data[0] == '/')
        return std::string(data) + "/marquetta";
    const std::string home = qmk::base::homeFolder();
    return home.empty() ? std::string() : home + "/.local/share/marquetta";
}

std::string resourceFolder() {
    if (const char* folder = std::getenv("MQT_RESOURCE_DIR"); folder != nullptr && *folder != '\0')
        return folder;
    const std::string program = programPath();
    const size_t slash = program.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    // Two levels are removed: "/usr/bin/tool" gives "/usr/bin", then "/usr", and so
    // "/usr/share/marquetta".
    const std::string bin = program.substr(0, slash);
    const size_t up = bin.find_last_of('/');
    return up == std::string::npos ? std::string() : bin.substr(0, up) + "/share/marquetta";
}

std::string programPath() {
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    // readlink writes no terminator, so the length must be passed.
    return std::string(buffer, static_cast<size_t>(length));
}

std::string programName() {
    const std::string path = programPath();
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace admbase::linux_folders
