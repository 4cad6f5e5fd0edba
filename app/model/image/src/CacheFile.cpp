/*
 * Creates a file and writes a buffer to it in a loop, reporting an existing name apart from other
 * failures, and deletes files by path.
 */
#include "CacheFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qmk::model {

CacheFileResult writeCacheFile(const std::string& path, const uint8_t* bytes, uint64_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return errno == EEXIST ? CacheFileResult::Exists : CacheFileResult::Failed;
    }
    // Writes may stop short (a full disk, a size limit): loop until all bytes
    // are out or the system refuses.
    constexpr uint64_t kChunk = 1 << 30;
    uint64_t written = 0;
    bool ok = true;
    while (written < size) {
        // Each call asks for at most 1 GiB; 2.5 GiB takes at least three calls, and a short write
        // continues from the bytes already out.
        const ssize_t n = ::write(fd, bytes + written,
                                  static_cast<std::size_t>(std::min(kChunk, size - written)));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            ok = false;
            break;
        }
        written += static_cast<uint64_t>(n);
    }
    // Closing can report a late write error, so it counts as a failed write too.
    if (::close(fd) != 0) {
        ok = false;
    }
    if (!ok) {
        ::unlink(path.c_str());
        return CacheFileResult::Failed;
    }
    return CacheFileResult::Written;
}

void removeCacheFile(const std::string& path) {
    ::unlink(path.c_str());
}

} // namespace qmk::model
