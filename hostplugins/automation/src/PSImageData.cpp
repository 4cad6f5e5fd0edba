/*
 * Backs a pixel buffer with an anonymous memory file mapped shared, so a duplicated descriptor
 * reaches the same bytes that are written through data.
 */
#include "PSImageData.h"

#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>

namespace qmk::hostplugin {

PLUGIN_RESULT PSImageData::createImageData(std::uint64_t size) {
    // An earlier buffer goes first, so a failure further down leaves the object empty.
    releaseImageData();
    if (size == 0) {
        return kPluginSuccess;
    }
    // Beyond this limit the cast to off_t below could not hold the size.
    if (size > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
        return kPluginOutOfMemory;
    }
    const int fd = ::memfd_create("marquetta-pixels", MFD_CLOEXEC);
    if (fd < 0) {
        return kPluginOutOfMemory;
    }
    void* mapped = MAP_FAILED;
    if (::ftruncate(fd, static_cast<off_t>(size)) == 0) {
        mapped = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    }
    if (mapped == MAP_FAILED) {
        ::close(fd);
        return kPluginOutOfMemory;
    }
    fd_ = fd;
    data = static_cast<std::uint8_t*>(mapped);
    dataSize = size;
    return kPluginSuccess;
}

void PSImageData::releaseImageData() {
    // munmap needs the mapped length, so dataSize is cleared last.
    if (data) {
        ::munmap(data, dataSize);
        data = nullptr;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    dataSize = 0;
}

// The caller owns the duplicate, which stays usable after releaseImageData.
int PSImageData::duplicateDescriptor() const {
    return fd_ >= 0 ? ::fcntl(fd_, F_DUPFD_CLOEXEC, 0) : -1;
}

} // namespace qmk::hostplugin
