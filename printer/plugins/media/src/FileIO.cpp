#include "FileIO.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    uint32_t done = 0;
    while (done < fileSize) {
        const ssize_t n = ::read(fd, buffer + done, fileSize - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<uint32_t>(n);
    }
    ::close(fd);
    return done == fileSize;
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
    uint64_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<uint64_t>(n);
    }
    const bool closed = ::close(fd) == 0;
    if (done != size || !closed) {
        if (plain)
            ::unlink(path);
        return false;
    }
    return true;
}
