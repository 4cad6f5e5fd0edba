// Path helpers ("/" as separator) and the user's private temporary and
// runtime folders.
#pragma once

#include <string>

namespace qmk::model {

class PathUtil {
public:
    static std::string appendPathComponent(const std::string& path, const std::string& component);
    // The part after the last "/", a trailing "/" ignored.
    static std::string getLastPathComponent(const std::string& path);
    static bool isSeparator(char c) { return c == '/'; }
    // The private folders by the foundation's rule (qmk/base/PrivateFolders.h)
    // over the installed folders and file system: marquetta/tmp in the cache
    // folder (on Linux $XDG_CACHE_HOME, default ~/.cache), both created
    // private (mode 0700) and checked to be the user's own; never a folder
    // other users share. Empty when no such folder can be had.
    static std::string getTemporaryDirectory();
    // The private folder of sockets and locks: marquetta in the installed
    // folders' runtime folder (on Linux $XDG_RUNTIME_DIR when it is an
    // existing folder of the user's), else marquetta/run in the cache folder;
    // created and checked as the temporary folder is. Empty when no such
    // folder can be had.
    static std::string getRuntimeDirectory();
};

} // namespace qmk::model
