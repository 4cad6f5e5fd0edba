// ApplicationDataPath: the resource folder from the environment or from the
// program's own location.
#include "qmk/common/ApplicationDataPath.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace qmk {

std::string ApplicationDataPath::getXMLResourceDirPath() {
    if (const char* folder = std::getenv("MQT_RESOURCE_DIR");
        folder != nullptr && *folder != '\0') {
        return folder;
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) {
        return std::string();
    }
    return (program.parent_path().parent_path() / "share" / "marquetta").string();
}

} // namespace qmk
