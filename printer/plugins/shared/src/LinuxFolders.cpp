#include "LinuxFolders.h"

#include <cerrno>
#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace admbase::linux_folders {

namespace {

std::string absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

std::string homeFolder() {
    if (std::string home = absoluteVariable("HOME"); !home.empty())
        return home;
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/' ? entry->pw_dir
                                                                                   : "";
}

std::string cacheFolder() {
    if (std::string cache = absoluteVariable("XDG_CACHE_HOME"); !cache.empty())
        return cache;
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.cache";
}

} // namespace

bool makeFolders(const std::string& path, unsigned mode) {
    if (path.empty())
        return false;
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return S_ISDIR(info.st_mode);
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash), mode))
        return false;
    return ::mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

bool makePrivateFolder(const std::string& path) {
    if (path.empty())
        return false;
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0)
        return false;
    return true;
}

std::string privateRuntimeFolder() {
    if (const std::string runtime = absoluteVariable("XDG_RUNTIME_DIR"); !runtime.empty()) {
        struct stat info {};
        if (::stat(runtime.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            const std::string folder = runtime + "/marquetta";
            if (makePrivateFolder(folder))
                return folder;
        }
    }
    const std::string cache = cacheFolder();
    if (cache.empty() || !makeFolders(cache, 0700))
        return std::string();
    const std::string app = cache + "/marquetta";
    const std::string run = app + "/run";
    return makePrivateFolder(app) && makePrivateFolder(run) ? run : std::string();
}

std::string privateTemporaryFolder() {
    const std::string cache = cacheFolder();
    if (cache.empty() || !makeFolders(cache, 0700))
        return std::string();
    const std::string app = cache + "/marquetta";
    const std::string temp = app + "/tmp";
    return makePrivateFolder(app) && makePrivateFolder(temp) ? temp : std::string();
}

std::string dataFolder() {
    if (std::string data = absoluteVariable("XDG_DATA_HOME"); !data.empty())
        return data + "/marquetta";
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.local/share/marquetta";
}

std::string resourceFolder() {
    if (const char* folder = std::getenv("MQT_RESOURCE_DIR"); folder != nullptr && *folder != '\0')
        return folder;
    const std::string program = programPath();
    const size_t slash = program.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    const std::string bin = program.substr(0, slash);
    const size_t up = bin.find_last_of('/');
    return up == std::string::npos ? std::string() : bin.substr(0, up) + "/share/marquetta";
}

std::string programPath() {
    char buffer[4096];
    const ssize_t length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    return std::string(buffer, static_cast<size_t>(length));
}

std::string programName() {
    const std::string path = programPath();
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace admbase::linux_folders
