/*
 * Tells JPEG from TIFF by a file's first bytes, not its name, and hands the path to the matching
 * format reader; it also allocates pixel buffers, with an empty pointer for failure.
 */
#include "ImageFileReader.h"

#include <cerrno>
#include <cstdio>
#include <new>

namespace qmk::model::imagefile {

std::unique_ptr<uint8_t[]> allocatePixels(uint64_t byteCount) {
    // The second test matters where size_t has 32 bits: the cast below would cut 4294967296 bytes
    // to 0.
    if (byteCount == 0 || byteCount > SIZE_MAX) {
        return {};
    }
    // Every byte is written by the decoder, so the buffer is not cleared.
    return std::unique_ptr<uint8_t[]>(new (std::nothrow) uint8_t[static_cast<size_t>(byteCount)]);
}

ReadStatus openImageFile(const std::string& path, std::unique_ptr<ImageFileReader>* reader) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::FileNotFound
                                                   : ReadStatus::Unreadable;
    }
    unsigned char magic[4] = {};
    // A short read is not an error in itself: three bytes can still match JPEG, while an empty
    // file matches nothing and ends as Unreadable.
    const size_t got = std::fread(magic, 1, sizeof magic, file);
    std::fclose(file);
    if (got >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) {
        return openJpegFile(path, reader);
    }
    // Classic and big TIFF, in either byte order.
    if (got == 4 && ((magic[0] == 'I' && magic[1] == 'I' && (magic[2] == 42 || magic[2] == 43) &&
                      magic[3] == 0) ||
                     (magic[0] == 'M' && magic[1] == 'M' && magic[2] == 0 &&
                      (magic[3] == 42 || magic[3] == 43)))) {
        return openTiffFile(path, reader);
    }
    return ReadStatus::Unreadable;
}

} // namespace qmk::model::imagefile
