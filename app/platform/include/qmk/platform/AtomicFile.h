// Replaces a file so that a crash or failure never leaves it half written:
// the new content goes to a fresh file beside the old one, is flushed to disk,
// and only then renamed over the old one.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace qmk::platform {

class AtomicFile {
public:
    // beforeRename (tests only) runs once the new file is complete and
    // flushed; returning false abandons the save as an interruption would,
    // leaving the old file untouched. True when the path holds the new content.
    static bool write(const std::string& path, const void* data, size_t size,
                      const std::function<bool(const std::string& tempPath)>& beforeRename = {});
};

} // namespace qmk::platform
