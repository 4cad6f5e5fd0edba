// The private folder rule, on POSIX calls.
#include "qmk/base/PrivateFolders.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace qmk::base {

namespace {

// Unset, empty and relative values all give "": the first character of an empty value is its
// terminator, not "/".
std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

class DiskFolders final : public FolderMaker {
public:
    // The base:: prefix matters in both methods: the member names hide the free functions, and a
    // plain makePrivateFolder(path) would call itself without end.
    bool makeFolders(const std::string& path) override { return base::makeFolders(path, 0700); }
    bool makePrivateFolder(const std::string& path) override {
        return base::makePrivateFolder(path);
    }
};

} // namespace

std::string homeFolder() {
    if (std::string home = absoluteVariable("HOME"); !home.empty()) {
        return home;
    }
    // getpwuid's record is shared by every caller; the reentrant form copies it.
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    // getpwuid_r returns 0 with a null found when the user has no entry, so both are tested.
    // pw_dir points into buffer, so it has to become a string of its own before buffer goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || entry.pw_dir == nullptr || entry.pw_dir[0] != '/') {
        return std::string();
    }
    return entry.pw_dir;
}

namespace {

// The XDG folder the variable names when it is absolute, else the home
// folder's default for it.
std::string xdgRoot(const char* variable, const char* homeDefault) {
    if (std::string root = absoluteVariable(variable); !root.empty()) {
        return root;
    }
    const std::string home = homeFolder();
    // With HOME=/home/u and XDG_CACHE_HOME unset, the cache root is /home/u/.cache. Without a home
    // the answer is "", not "/.cache".
    return home.empty() ? std::string() : home + "/" + homeDefault;
}

} // namespace

std::string cacheRoot() {
    return xdgRoot("XDG_CACHE_HOME", ".cache");
}

std::string dataRoot() {
    return xdgRoot("XDG_DATA_HOME", ".local/share");
}

std::string configRoot() {
    return xdgRoot("XDG_CONFIG_HOME", ".config");
}

std::string runtimeRoot() {
    const std::string runtime = absoluteVariable("XDG_RUNTIME_DIR");
    struct stat info {};
    // No default stands in for this folder: "" is what sends privateRuntimeFolder to the cache
    // root instead.
    if (runtime.empty() || ::stat(runtime.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid()) {
        return std::string();
    }
    return runtime;
}

FolderMaker& diskFolders() {
    static DiskFolders folders;
    return folders;
}

std::string privateRuntimeFolder(const std::string& runtimeRoot, const std::string& cacheRoot,
                                 FolderMaker& maker) {
    if (!runtimeRoot.empty()) {
        const std::string folder = runtimeRoot + "/marquetta";
        // A given runtime root is final: when its folder can't be made private the answer is "",
        // with no second try under the cache root.
        return maker.makePrivateFolder(folder) ? folder : std::string();
    }
    if (cacheRoot.empty() || !maker.makeFolders(cacheRoot)) {
        return std::string();
    }
    const std::string app = cacheRoot + "/marquetta";
    const std::string run = app + "/run";
    // The order matters: makePrivateFolder makes one level only, so the parent comes first, and a
    // refused parent stops the chain before anything is made inside it.
    return maker.makePrivateFolder(app) && maker.makePrivateFolder(run) ? run : std::string();
}

std::string privateTemporaryFolder(const std::string& cacheRoot, FolderMaker& maker) {
    if (cacheRoot.empty() || !maker.makeFolders(cacheRoot)) {
        return std::string();
    }
    const std::string app = cacheRoot + "/marquetta";
    const std::string temp = app + "/tmp";
    return maker.makePrivateFolder(app) && maker.makePrivateFolder(temp) ? temp : std::string();
}

std::string privateRuntimeFolder() {
    return privateRuntimeFolder(runtimeRoot(), cacheRoot(), diskFolders());
}

std::string privateTemporaryFolder() {
    return privateTemporaryFolder(cacheRoot(), diskFolders());
}

bool makeFolders(const std::string& path, unsigned mode) {
    if (path.empty()) {
        return false;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode);
    }
    const std::size_t slash = path.find_last_of('/');
    // Parents are made first, by recursion. For /a/b/c with only /a present, the calls go down to
    // /a, which exists, then make /a/b and /a/b/c on the way back. A slash at position 0 ends the
    // descent, as "/" needs no making.
    if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash), mode)) {
        return false;
    }
    // Another process may make the folder after the first stat, so EEXIST is let through; the last
    // stat then tells a folder from a file of that name.
    if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) {
        return false;
    }
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool makePrivateFolder(const std::string& path) {
    if (path.empty() || (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)) {
        return false;
    }
    // Checked and narrowed through one descriptor of the folder itself, so a
    // link swapped in between the check and the change is never followed.
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // The owner is checked before the mode is touched. A folder of mode 0755 has 0055 left under
    // the mask 0077 and is narrowed to 0700; one of 0700 has 0 left and is not changed.
    const bool ok = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) &&
                    info.st_uid == ::geteuid() &&
                    ((info.st_mode & 0077) == 0 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    return ok;
}

} // namespace qmk::base
