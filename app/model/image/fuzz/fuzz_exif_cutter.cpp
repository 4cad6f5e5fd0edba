// A JPEG file, or a TIFF body wrapped in an APP1 segment of one, through the
// EXIF cutter and then the photo-information reader. The file is a memory
// file opened by its /proc path, so the cutter reads it as it reads any file.
// A block it makes must be at most 65,535 bytes with a length field that
// says so.
#include "FuzzInput.h"
#include "PictInfoReader.h"
#include "qmk/image/ExifCutter.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int memoryFile() {
    static const int fd = memfd_create("fuzz_exif_cutter", MFD_CLOEXEC);
    if (fd < 0) {
        std::abort();
    }
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qmk::model;
    if (size < 1) {
        return 0;
    }
    std::vector<std::uint8_t> file;
    if (data[0] & 1) {
        file = {0xFF, 0xD8};
        const auto app1 = qmk::fuzz::app1Around(data + 1, size - 1);
        file.insert(file.end(), app1.begin(), app1.end());
        file.insert(file.end(), {0xFF, 0xDA, 0x00, 0x08, 0, 0, 0, 0, 0, 0});
    } else {
        file.assign(data + 1, data + size);
    }
    const int fd = memoryFile();
    if (ftruncate(fd, 0) != 0 ||
        (!file.empty() && pwrite(fd, file.data(), file.size(), 0) != ssize_t(file.size()))) {
        std::abort();
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);

    std::unique_ptr<std::uint8_t[]> block;
    std::uint32_t blockSize = 0;
    if (!ExifCutter::getExifData(path, &block, &blockSize)) {
        return 0;
    }
    if (blockSize > 65535 || blockSize < 18 || block[0] != 0xFF || block[1] != 0xE1 ||
        std::uint32_t(block[2] << 8 | block[3]) != blockSize - 2) {
        std::abort();
    }
    AR_PICTINFOSTRING out{};
    GetPictureInfoStringFromAPP1(block.get(), &out, blockSize);
    return 0;
}
