// Path helpers ("/" as separator) and the user's private temporary folder.
#pragma once

#include <string>

namespace qmk::model {

class PathUtil {
public:
    static std::string appendPathComponent(const std::string& path, const std::string& component);
    // The part after the last "/", a trailing "/" ignored.
    static std::string getLastPathComponent(const std::string& path);
    static bool isSeparator(char c) { return c == '/'; }
    // marquetta/tmp in the installed folders' cache folder (on Linux
    // $XDG_CACHE_HOME, default ~/.cache), both created private (mode 0700)
    // and checked to be the user's own; never the shared /tmp. Empty when no
    // such folder can be had.
    static std::string getTemporaryDirectory();
};

} // namespace qmk::model
