#include "FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace media {

bool CFileIO::ReadBinaryData(const char* path, uint8_t* buffer, uint32_t* size) {
    if (path == nullptr || size == nullptr)
        return false;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<uint64_t>(status.st_size) > UINT32_MAX) {
        ::close(fd);
        return false;
    }
    const auto fileSize = static_cast<uint32_t>(status.st_size);
    if (buffer == nullptr) {
        *size = fileSize;
        ::close(fd);
        return true;
    }
    if (*size != fileSize) {
        ::close(fd);
        return false;
    }
    const bool read = transferAll(
        fileSize, [&](uint64_t done) { return ::read(fd, buffer + done, fileSize - done); });
    ::close(fd);
    return read;
}

bool CFileIO::WriteBinaryData(const char* path, const uint8_t* data, uint64_t size) {
    if (path == nullptr || data == nullptr)
        return false;
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Only a plain file is removed again after a failed write.
    struct stat status {};
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    const bool written =
        transferAll(size, [&](uint64_t done) { return ::write(fd, data + done, size - done); });
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        if (plain)
            ::unlink(path);
        return false;
    }
    return true;
}

} // namespace media
