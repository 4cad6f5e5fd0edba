// PathUtil.
#include "qmk/common/PathUtil.h"

#include "qmk/common/FileSystemUtils.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qmk::model {

namespace {

// Creates the folder 0700 when missing; true when it is a real folder (no
// link) owned by this user, after narrowing its mode to 0700.
bool ensurePrivateFolder(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        return false;
    }
    return (info.st_mode & 0077) == 0 || ::chmod(path.c_str(), 0700) == 0;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

} // namespace

std::string PathUtil::appendPathComponent(const std::string& path, const std::string& component) {
    return common::FileSystemUtils::appendPathComponent(path, component);
}

std::string PathUtil::getLastPathComponent(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') {
        trimmed.pop_back();
    }
    const size_t slash = trimmed.find_last_of('/');
    if (slash == std::string::npos || trimmed == "/") {
        return trimmed;
    }
    return trimmed.substr(slash + 1);
}

std::string PathUtil::getTemporaryDirectory() {
    std::string cache;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/') {
        cache = xdg;
    } else {
        const std::string home = homeFolder();
        if (home.empty()) {
            return std::string();
        }
        cache = home + "/.cache";
    }
    if (!common::FileSystemUtils::makeDirectory(cache)) {
        return std::string();
    }
    const std::string app = cache + "/marquetta";
    const std::string temp = app + "/tmp";
    if (!ensurePrivateFolder(app) || !ensurePrivateFolder(temp)) {
        return std::string();
    }
    return temp;
}

} // namespace qmk::model
