// FileSystemUtils: path strings here, the disk through the installed file
// system.
#include "qmk/common/FileSystemUtils.h"

#include "AppFileVersion.h"
#include "InstalledServices.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#ifndef MQT_APP_VERSION
#error "MQT_APP_VERSION names the application's version"
#endif

namespace qmk::common {

namespace {

// The size test keeps the root: "a//" becomes "a", but "///" stops at "/". An empty path stays
// empty.
std::string withoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// std::stoi's reading without its exceptions.
bool readNumber(const std::string& text, int& out) {
    const char* start = text.c_str();
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an ERANGE left by an earlier call
    // would reject a good number.
    errno = 0;
    const long value = std::strtol(start, &end, 10);
    // end == start means that no digits were found. The int limits matter where long is wider than
    // int. out is written only on success.
    if (end == start || errno == ERANGE || value < INT_MIN || value > INT_MAX) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

} // namespace

bool parseAppFileVersion(const std::string& text, int* major, int* minor, int* build) {
    if (major == nullptr || minor == nullptr) {
        return false;
    }
    const size_t first = text.find('.');
    if (first == std::string::npos) {
        return false;
    }
    const size_t second = text.find('.', first + 1);
    if (second == std::string::npos) {
        return false;
    }
    if (!readNumber(text.substr(0, first), *major) ||
        !readNumber(text.substr(first + 1, second - first - 1), *minor)) {
        return false;
    }
    return build == nullptr || readNumber(text.substr(second + 1), *build);
}

std::string FileSystemUtils::getLastPathComponent(const std::string& path) {
    const std::string trimmed = withoutTrailingSeparators(path);
    const size_t slash = trimmed.find_last_of('/');
    // The root has to be returned whole: the part after its slash is empty. "/a/b/" gives "b".
    if (slash == std::string::npos || trimmed == "/") {
        return trimmed;
    }
    return trimmed.substr(slash + 1);
}

// Tidies "/a//./b/" to "/a/b". A relative path stays relative and keeps its "..", because there is
// no known folder to go up from; "a/../b" comes back unchanged.
std::string FileSystemUtils::getFullPath(const std::string& path) {
    if (path.empty()) {
        return path;
    }
    std::string expanded = path;
    // Just "~" and "~/..." mean the home folder; "~name" is an ordinary component. Without a known
    // home the "~" stays as it is.
    if (path[0] == '~' && (path.size() == 1 || path[1] == '/')) {
        const std::string home = installedFileSystem().homeFolder();
        if (!home.empty()) {
            expanded = home + path.substr(1);
        }
    }
    const bool absolute = expanded[0] == '/';
    std::vector<std::string> components;
    size_t start = 0;
    // With start equal to the size, one last empty component is read and skipped; start then
    // passes the end and the loop stops.
    while (start <= expanded.size()) {
        size_t slash = expanded.find('/', start);
        if (slash == std::string::npos) {
            slash = expanded.size();
        }
        const std::string component = expanded.substr(start, slash - start);
        start = slash + 1;
        if (component.empty() || component == ".") {
            continue;
        }
        if (component == ".." && absolute) {
            // At the root there is nothing to go up from, so "/.." stays "/".
            if (!components.empty()) {
                // The real parent: the folder a link up to here points into.
                std::string prefix;
                for (const std::string& c : components) {
                    prefix += "/" + c;
                }
                // Links must be resolved before the last component is dropped. If /a/link points
                // to /x/y, "/a/link/../f" is "/x/f"; dropping the name alone would give "/a/f".
                const std::string resolved = installedFileSystem().resolveLinks(prefix);
                components.clear();
                // Starts behind the leading slash of the resolved path and splits it again, since
                // it may share no component with the prefix.
                size_t at = 1;
                while (at < resolved.size()) {
                    size_t next = resolved.find('/', at);
                    if (next == std::string::npos) {
                        next = resolved.size();
                    }
                    if (next > at) {
                        components.push_back(resolved.substr(at, next - at));
                    }
                    at = next + 1;
                }
                if (!components.empty()) {
                    components.pop_back();
                }
            }
            continue;
        }
        components.push_back(component);
    }
    std::string standard = absolute ? "/" : "";
    for (size_t i = 0; i < components.size(); ++i) {
        if (i > 0) {
            standard += '/';
        }
        standard += components[i];
    }
    // A relative path with nothing left, such as "./", names the current folder.
    return standard.empty() ? "." : standard;
}

bool FileSystemUtils::isDirectoryPath(const std::string& path) {
    return installedFileSystem().isDirectory(path);
}

// Returns bare names, not paths, of the entries that are not directories. A folder that cannot be
// listed gives an empty list, just as an empty one does.
std::vector<std::string> FileSystemUtils::getFilesInDir(const std::string& path) {
    std::vector<std::string> names;
    if (!installedFileSystem().listDirectory(path, names)) {
        return {};
    }
    std::vector<std::string> files;
    for (const std::string& name : names) {
        if (!isDirectoryPath(appendPathComponent(path, name))) {
            files.push_back(name);
        }
    }
    return files;
}

std::string FileSystemUtils::getParentDir(const std::string& path) {
    const std::string trimmed = withoutTrailingSeparators(path);
    const size_t slash = trimmed.find_last_of('/');
    if (slash == std::string::npos) {
        return std::string();
    }
    if (trimmed == "/") {
        return trimmed;
    }
    // Cutting behind the slash rather than before it keeps the root: "/a" gives "/". Trimming then
    // turns "/a//b" into "/a".
    const std::string parent = withoutTrailingSeparators(trimmed.substr(0, slash + 1));
    return parent;
}

// Puts one slash at the join: "/a/" and "/b" give "/a/b". With an empty path the component is
// returned as it is, leading slashes included; an empty component leaves a slash at the end.
std::string FileSystemUtils::appendPathComponent(const std::string& path,
                                                 const std::string& component) {
    if (path.empty()) {
        return component;
    }
    std::string joined = withoutTrailingSeparators(path);
    size_t start = 0;
    while (start < component.size() && component[start] == '/') {
        ++start;
    }
    // After trimming, a slash is left at the end only if the path is the root.
    if (joined.back() != '/') {
        joined += '/';
    }
    return joined + component.substr(start);
}

bool FileSystemUtils::isFileExist(const std::string& path) {
    return installedFileSystem().exists(path);
}

std::FILE* FileSystemUtils::createFile(const std::string& path, const std::string& mode) {
    return installedFileSystem().openFile(path, mode);
}

bool FileSystemUtils::deleteFile(const std::string& path) {
    if (isDirectoryPath(path)) {
        return false;
    }
    return installedFileSystem().removeFile(path);
}

// Refuses a folder that has entries or cannot be listed; nothing is deleted recursively.
bool FileSystemUtils::deleteDirectory(const std::string& path) {
    if (!isDirectoryPath(path)) {
        return false;
    }
    std::vector<std::string> names;
    if (!installedFileSystem().listDirectory(path, names) || !names.empty()) {
        return false;
    }
    return installedFileSystem().removeEmptyDirectory(path);
}

bool FileSystemUtils::makeDirectory(const std::string& path) {
    return installedFileSystem().makeDirectory(path);
}

bool FileSystemUtils::replaceFile(const std::string& path, const void* data, size_t size) {
    return installedFileSystem().replaceFile(path, data, size);
}

// Unlike getParentDir(), this trims nothing: "/a/b" gives "/a" and "b", "a/" gives "a" and an
// empty name. "/b" and "b" give the same pair.
std::pair<std::string, std::string> FileSystemUtils::parsePath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return {std::string(), path};
    }
    return {path.substr(0, slash), path.substr(slash + 1)};
}

bool FileSystemUtils::isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        // char may be signed, and the bytes of a UTF-8 name from 0x80 up would then be negative
        // and be refused as control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

bool FileSystemUtils::getAppFileVersion(int* major, int* minor, int* build) {
    return parseAppFileVersion(MQT_APP_VERSION, major, minor, build);
}

} // namespace qmk::common
