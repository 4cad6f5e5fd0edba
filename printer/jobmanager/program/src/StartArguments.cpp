// The argument check of the manager's start.
#include "StartArguments.h"

#include "dp/jobmanager/SendJobList.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace dp {

namespace {

// Reduces the one start argument to a plain path, by expanding its tilde and then dropping
// trailing slashes, and accepts it only if the text equals the spool folder's path.
std::string homeOf(const std::string& user) {
    if (user.empty()) {
        if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
            return home;
        }
    }
    passwd entry{};
    passwd* found = nullptr;
    // The strings in entry point into this buffer, so it must live until pw_dir has been copied
    // into the returned string.
    std::vector<char> buffer(16384);
    const int error =
        user.empty() ? ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)
                     : ::getpwnam_r(user.c_str(), &entry, buffer.data(), buffer.size(), &found);
    if (error != 0 || found == nullptr || entry.pw_dir == nullptr) {
        return {};
    }
    return entry.pw_dir;
}

std::string withoutTrailingSlash(std::string path) {
    // Stopping at one character keeps "/" itself, while "/a//" becomes "/a".
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

} // namespace

std::string expandTilde(const std::string& path) {
    if (path.empty() || path.front() != '~') {
        return path;
    }
    const std::size_t slash = path.find('/');
    // For "~bob/x" slash is 4, so three characters give "bob"; "~/x" gives an empty name, which
    // homeOf takes as the current user.
    const std::string user =
        path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1);
    const std::string home = homeOf(user);
    if (home.empty()) {
        return path;
    }
    return withoutTrailingSlash(home) + (slash == std::string::npos ? "" : path.substr(slash));
}

std::optional<std::string> spoolFolderArgument(int argc, const char* const* argv) {
    if (argc != 2 || argv == nullptr || argv[1] == nullptr) {
        return std::nullopt;
    }
    const std::string folder = withoutTrailingSlash(expandTilde(argv[1]));
    const std::string spool = SendJobList::spoolFolderPath();
    // The comparison is by text, so another spelling of the same folder, such as one with "..", is
    // refused.
    if (folder.empty() || spool.empty() || folder != spool) {
        return std::nullopt;
    }
    return folder;
}

} // namespace dp
