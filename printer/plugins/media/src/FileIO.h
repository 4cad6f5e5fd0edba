// Whole-file binary reading and writing for the media exports, and the
// transfer loop they and the archive code share.
#pragma once

#include <cerrno>
#include <cstdint>
#include <sys/types.h>

namespace media {

// Repeats the transfer until size bytes went: step(done) moves bytes from
// done on and answers how many (-1 on an error); an interrupted step is
// tried again. False on an error or when a step moves nothing.
template <typename Step> bool transferAll(uint64_t size, Step step) {
    uint64_t done = 0;
    while (done < size) {
        const ssize_t n = step(done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<uint64_t>(n);
    }
    return true;
}

class CFileIO {
public:
    // Null buffer: the file's size into *size. With a buffer, *size must be
    // the file's size; exactly that many bytes are read.
    static bool ReadBinaryData(const char* path, uint8_t* buffer, uint32_t* size);
    // Replaces the file with the bytes; nothing is left behind on failure.
    static bool WriteBinaryData(const char* path, const uint8_t* data, uint64_t size);
};

} // namespace media
