// An image file through the file source: its size, format and profile, then its pixels
// at a size and trim taken from the input's first bytes. The file is a
// memory file opened by its /proc path, so the readers read it as they read
// any file. A failure result is no finding; a crash, a sanitizer report, a
// hang or output on the console is. Images of more than a megapixel are not
// decoded, so a small input cannot ask for gigabytes or minutes.
#include "ImageFileReader.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include <cstdlib>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int memoryFile() {
    static const int fd = memfd_create("fuzz_image_file_source", MFD_CLOEXEC);
    if (fd < 0) {
        std::abort();
    }
    return fd;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qmk::platform::installLinuxPlatformServices();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qmk::model;
    if (size < 4) {
        return 0;
    }
    // Byte 0: the requested size as a share of the image; bytes 1-3: a trim.
    const std::uint8_t shape = data[0];
    const std::uint8_t trimTop = data[1], trimLeft = data[2], trimExtent = data[3];
    data += 4;
    size -= 4;
    const int fd = memoryFile();
    if (ftruncate(fd, 0) != 0 || (size && pwrite(fd, data, size, 0) != ssize_t(size))) {
        std::abort();
    }
    const std::string path = "/proc/self/fd/" + std::to_string(fd);

    std::shared_ptr<ImageDataSpec> spec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    const unsigned int specResult =
        SingleConnectionProvider::createImageDataSpecSub(path, &spec, &exif, &resolution);
    if (specResult == 0 && (!spec || !exif || !resolution)) {
        std::abort();
    }

    std::unique_ptr<imagefile::ImageFileReader> reader;
    if (imagefile::openImageFile(path, &reader) != imagefile::ReadStatus::Ok) {
        return 0;
    }
    const std::uint64_t width = reader->info().width, height = reader->info().height;
    reader.reset();
    if (width * height > (1u << 20)) {
        return 0;
    }
    // Between 1/16 and twice the image's size.
    const ILImageSize requested{
        std::uint32_t(std::max<std::uint64_t>(1, width * (shape % 32 + 1) / 16)),
        std::uint32_t(std::max<std::uint64_t>(1, height * (shape / 32 + 1) / 4))};
    ILTrimRect trim;
    if (shape & 1) {
        trim.top = trimTop % (requested.height + 1);
        trim.left = trimLeft % (requested.width + 1);
        trim.bottom = trim.top + 1 + trimExtent % requested.height;
        trim.right = trim.left + 1 + trimExtent % requested.width;
    }
    std::unique_ptr<DataStore> pixels;
    unsigned int rowBytes = 0;
    BitDepth depth = BitDepth::None;
    ILImageSize delivered;
    const unsigned int result = SingleConnectionProvider::createImageDataSub(
        path, requested, trim, &pixels, &rowBytes, &depth, &delivered);
    if (result == 0) {
        const std::uint64_t want = std::uint64_t{rowBytes} * delivered.height;
        if (!pixels || pixels->dataSize() != want || delivered.width == 0 ||
            delivered.height == 0) {
            std::abort();
        }
        // Touch every byte so uninitialised or short buffers show.
        volatile std::uint8_t sum = 0;
        for (std::uint64_t i = 0; i < want; ++i) {
            sum = std::uint8_t(sum + pixels->data()[i]);
        }
    }
    return 0;
}
