// Writing one image cache file: created exclusively in its folder, mode
// 0600, never through a link.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::model {

enum class CacheFileResult {
    Written,
    Exists, // a file of that name is there already; nothing was touched
    Failed, // not created, or removed again after a failed or short write
};

CacheFileResult writeCacheFile(const std::string& path, const uint8_t* bytes, uint64_t size);

// Removes the file; errors are ignored (the folder is cleared by the system).
void removeCacheFile(const std::string& path);

} // namespace qmk::model
