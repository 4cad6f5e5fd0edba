// FileSystemUtils: joining paths here, folders through the installed file
// system.
#include "qmk/common/FileSystemUtils.h"

#include "InstalledServices.h"

namespace qmk::common {

std::string FileSystemUtils::appendPathComponent(const std::string& path,
                                                 const std::string& component) {
    if (path.empty()) {
        return component;
    }
    std::string joined = path;
    while (joined.size() > 1 && joined.back() == '/') {
        joined.pop_back();
    }
    size_t start = 0;
    while (start < component.size() && component[start] == '/') {
        ++start;
    }
    if (joined.back() != '/') {
        joined += '/';
    }
    return joined + component.substr(start);
}

bool FileSystemUtils::makeDirectory(const std::string& path) {
    return installedFileSystem().makeDirectory(path);
}

} // namespace qmk::common
