// Paths, existence, listing, creation and deletion of files and folders, and
// the application's version. Path strings ("/" as separator, UTF-8) are
// worked on here; whatever touches the disk goes through the installed
// IFileSystem (std::logic_error when none is installed). Nothing throws
// otherwise: a failure is the result value each member names.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace qmk::common {

class FileSystemUtils {
public:
    // The last component, trailing "/" ignored: "/srv/" gives "srv", "/"
    // gives "/", "" gives "".
    static std::string getLastPathComponent(const std::string& path);
    // The standard form: a leading "~" or "~/" expanded to the home folder;
    // empty and "." components dropped; in an absolute path ".." removes the
    // component before it once the links up to it are resolved (where they
    // can be), and stops at "/"; no trailing "/". Empty for an empty path.
    static std::string getFullPath(const std::string& path);
    // True when a folder exists at the path (links followed).
    static bool isDirectoryPath(const std::string& path);
    // The names (not paths) of the folder's entries that are no folders,
    // hidden ones included, in listing order; empty when it cannot be listed.
    static std::vector<std::string> getFilesInDir(const std::string& path);
    // The path without its last component: "/srv/a" and "/srv/a/" give
    // "/srv", "/srv" and "/" give "/", a path without "/" gives "".
    static std::string getParentDir(const std::string& path);
    // The path and the component joined with one "/"; an empty path gives
    // the component.
    static std::string appendPathComponent(const std::string& path, const std::string& component);
    // True when anything exists at the path (a broken link counts as missing).
    static bool isFileExist(const std::string& path);
    // Opens the file with the C library's modes ("rb", "w", ...); null on
    // failure. The caller closes the stream.
    static std::FILE* createFile(const std::string& path, const std::string& mode);
    // False for a folder; otherwise true when the item was removed.
    static bool deleteFile(const std::string& path);
    // False unless the path is a folder without any entry; otherwise true
    // when it was removed.
    static bool deleteDirectory(const std::string& path);
    // Creates the folder and every missing parent; true when it exists afterwards.
    static bool makeDirectory(const std::string& path);
    // Replaces the file's content as one step (a fresh file beside it,
    // flushed, renamed over it), so readers see the old bytes or the new.
    static bool replaceFile(const std::string& path, const void* data, size_t size);
    // The text before the last "/" and the text after it; without "/" the
    // folder part is empty and the file part is the whole path.
    static std::pair<std::string, std::string> parsePath(const std::string& path);
    // True when the name can stand for one file or folder inside another:
    // not empty, not "." or "..", no "/" and no control character. Names
    // that come from outside (a printer, a file) are checked with it before
    // they become a path component.
    static bool isPlainFileName(const std::string& name);
    // The application's version "major.minor.build" as numbers. False when
    // major or minor is null, or when a requested number cannot be read;
    // build may be null. Numbers read before a failure stay written.
    static bool getAppFileVersion(int* major, int* minor, int* build);
};

} // namespace qmk::common
