// ProfileFileHeader: one open and one read of the header, no stream buffer.
#include "qmk/image/ProfileFileHeader.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qmk::model {

namespace {

constexpr std::size_t kHeaderSize = 128;

std::uint32_t bigEndianAt(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

// Reads the first size bytes; false when the file holds fewer.
bool readStart(int fd, unsigned char* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes + done, size - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::optional<ProfileFileHeader> ProfileFileHeader::read(const std::string& path) {
    // Without O_NONBLOCK a named pipe put where a profile was would hold the
    // open until a writer came.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat st {};
    unsigned char header[kHeaderSize];
    const bool read =
        ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && readStart(fd, header, sizeof header);
    ::close(fd);
    if (!read) {
        return std::nullopt;
    }
    return ProfileFileHeader(bigEndianAt(header + 12), bigEndianAt(header + 16));
}

} // namespace qmk::model
