/*
 * Reads an image file named by its path: one call describes it (size, depth, profile, EXIF,
 * resolution), another delivers pixels trimmed and scaled to a requested size. Both open the file
 * through imagefile::openImageFile. For pixels, readImageData works out the source region, lets
 * the reader decode it at a size near the target and has ImageReducer do the rest. Readers whose
 * decode is still running are kept between createImageData calls, so that successive bands of one
 * unchanged file need not start over. That list is shared state and is guarded by a mutex; calls
 * by image index are refused.
 */
#include "qmk/imagesource/SingleConnectionProvider.h"

#include "ImageFileReader.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/ExifCutter.h"
#include "qmk/image/ImageReducer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <new>
#include <sys/stat.h>
#include <vector>

namespace qmk::model {

namespace {

using imagefile::ColorModel;
using imagefile::ReadStatus;

// The switch has no default, so a compiler can warn when a ReadStatus is added. A value outside
// the enumerators falls through to ReadFailed.
unsigned int toResult(ReadStatus status) {
    switch (status) {
    case ReadStatus::Ok:
        return ILResult::Success;
    case ReadStatus::FileNotFound:
        return ILResult::FileNotFound;
    case ReadStatus::Unreadable:
        return ILResult::ReadFailed;
    case ReadStatus::Unsupported:
        return ILResult::UnsupportedFormat;
    case ReadStatus::OutOfMemory:
        return ILResult::OutOfMemory;
    case ReadStatus::TooLarge:
        return ILResult::TooLarge;
    }
    return ILResult::ReadFailed;
}

// The colour format of a model; false for one we do not deliver.
bool toColorFormat(ColorModel model, ColorFormat* format) {
    switch (model) {
    case ColorModel::Gray:
        *format = ColorFormat::Gray;
        return true;
    case ColorModel::RGB:
        *format = ColorFormat::RGB;
        return true;
    case ColorModel::CMYK:
        *format = ColorFormat::CMYK;
        return true;
    case ColorModel::Other:
        return false;
    }
    return false;
}

// Only 8 and 16 bits per component are delivered; for anything else *depth is left untouched.
bool toBitDepth(uint32_t bits, BitDepth* depth) {
    if (bits != 8 && bits != 16) {
        return false;
    }
    *depth = bits == 8 ? BitDepth::Bits8 : BitDepth::Bits16;
    return true;
}

// Thousandths of a dot per inch, truncated; 72 dpi when the axis has none or
// a value that does not fit.
uint32_t toThousandths(const std::optional<double>& dpi) {
    // The limit keeps the product within a signed 32-bit number and the conversion defined. 300.5
    // dpi gives 300500; zero, negative and NaN values fail the first comparison and end as 72000.
    constexpr double kLimit = double(std::numeric_limits<int32_t>::max());
    if (dpi && *dpi > 0 && *dpi * 1000.0 <= kLimit) {
        return static_cast<uint32_t>(*dpi * 1000.0);
    }
    return 72000;
}

// The whole content of the file; false when it cannot be opened or read.
unsigned int readWholeFile(const std::string& path, std::unique_ptr<uint8_t[]>* bytes,
                           uint64_t* size) {
    // An empty path is treated like a file that will not open.
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file) {
        return ILResult::FileNotFound;
    }
    // Stands until the read has fully succeeded, so a failed seek, an unknown length or a short
    // read all end as ReadFailed.
    unsigned int result = ILResult::ReadFailed;
    long length = -1;
    // The length is found by seeking to the end, and the last seek goes back to the start; without
    // it fread would find nothing.
    if (std::fseek(file, 0, SEEK_END) == 0 && (length = std::ftell(file)) >= 0 &&
        std::fseek(file, 0, SEEK_SET) == 0) {
        // One spare byte keeps the allocation non-empty for an empty file. *size reports the
        // length without it.
        std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[size_t(length) + 1]);
        if (!data) {
            result = ILResult::OutOfMemory;
        } else if (std::fread(data.get(), 1, size_t(length), file) == size_t(length)) {
            *bytes = std::move(data);
            *size = uint64_t(length);
            result = ILResult::Success;
        }
    }
    // Each path after a successful open comes through here, so the file is closed on failure too.
    std::fclose(file);
    return result;
}

// What tells a file from the one it was: device, inode, size, last change.
struct FileIdentity {
    // Device and inode catch a file replaced by another under the same path; size and change time
    // catch one rewritten in place.
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec changed {};

    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

// stat follows symbolic links, so the identity is that of the file pointed to. On false *identity
// is unchanged, and readImageData then works without kept decodes.
bool fileIdentity(const std::string& path, FileIdentity* identity) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) {
        return false;
    }
    *identity = FileIdentity{st.st_dev, st.st_ino, st.st_size, st.st_mtim};
    return true;
}

} // namespace

// The JPEG decodes left running, the most recently used last.
struct SingleConnectionProvider::KeptDecodes {
    // The list holds at most this many readers between calls; keep lets it reach one more for a
    // moment before dropping the front.
    static constexpr size_t kMost = 2;

    struct Kept {
        std::string path;
        FileIdentity identity;
        std::unique_ptr<imagefile::ImageFileReader> reader;
    };

    // Guards list. It is held only while entries are moved in or out, never while a reader
    // decodes.
    std::mutex mutex;
    std::vector<Kept> list;

    // The reader kept for the file, taken out of the list; none when none is
    // kept or the file has changed since.
    std::unique_ptr<imagefile::ImageFileReader> take(const std::string& path,
                                                     const FileIdentity& identity) {
        // Taking the reader out of the list gives it a single owner: two threads asking for the
        // same file cannot run one decode together. The second finds nothing, or another entry,
        // and opens the file itself if need be.
        std::lock_guard lock(mutex);
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->path == path) {
                std::unique_ptr<imagefile::ImageFileReader> reader;
                // A changed file makes the kept decode worthless, so the entry is erased together
                // with its reader and null is returned.
                if (it->identity == identity) {
                    reader = std::move(it->reader);
                }
                list.erase(it);
                return reader;
            }
        }
        return nullptr;
    }

    // Keeps a reader whose decode runs on, dropping the least recently used.
    void keep(const std::string& path, const FileIdentity& identity,
              std::unique_ptr<imagefile::ImageFileReader> reader) {
        // Declared outside the locked block so that the dropped reader is destroyed after the
        // mutex is released; ending a running decode then does not hold up other threads.
        std::unique_ptr<imagefile::ImageFileReader> dropped;
        {
            std::lock_guard lock(mutex);
            try {
                list.push_back(Kept{path, identity, std::move(reader)});
            } catch (const std::bad_alloc&) {
                // Keeping a reader is only a saving. Without memory for it the reader is let go,
                // and the next call opens the file again.
                return;
            }
            // New entries go to the back, so the front is the oldest. With A and B kept, adding C
            // drops A. A reader that is taken and kept again moves to the back, which makes the
            // order one of last use.
            if (list.size() > kMost) {
                dropped = std::move(list.front().reader);
                list.erase(list.begin());
            }
        }
    }
};

SingleConnectionProvider::SingleConnectionProvider()
    : kept_(std::make_unique<KeptDecodes>()) {}

// Defined here because deleting kept_ needs the complete KeptDecodes type.
SingleConnectionProvider::~SingleConnectionProvider() = default;

// Maps a trim given in pixels of the requested size to pixels of the source, each axis with its
// own ratio. For a 6000x4000 source requested at 3000x2000, left 200 and right 400 become 400 and
// 800. The requested size must not be zero, which readImageData checks first, and the result is
// not limited to the source.
ILTrimRect calcSrcTrimRect(const ILImageSize& sourceSize, const ILImageSize& requestedSize,
                           const ILTrimRect& trim) {
    const double widthRatio = double(sourceSize.width) / double(requestedSize.width);
    const double heightRatio = double(sourceSize.height) / double(requestedSize.height);
    auto scale = [](uint32_t v, double ratio) {
        // Fractions are cut off. Values too large for 32 bits are held at the maximum, since
        // converting them would be undefined.
        const double scaled = double(v) * ratio;
        return scaled >= double(std::numeric_limits<uint32_t>::max())
                   ? std::numeric_limits<uint32_t>::max()
                   : static_cast<uint32_t>(scaled);
    };
    return ILTrimRect{scale(trim.top, heightRatio), scale(trim.left, widthRatio),
                      scale(trim.bottom, heightRatio), scale(trim.right, widthRatio)};
}

unsigned int SingleConnectionProvider::getAppVersion(unsigned int*, unsigned int*,
                                                     PluginAppType*) const {
    return ILResult::Success;
}

unsigned int SingleConnectionProvider::getImageCount(unsigned int*) const {
    return ILResult::Success;
}

unsigned int SingleConnectionProvider::getCurrentIndex(unsigned int*) const {
    return ILResult::NotSupported;
}

unsigned int SingleConnectionProvider::createImageName(unsigned int, std::string*) {
    return ILResult::NotSupported;
}

// This provider knows images by path only, so the index forms refuse and write nothing.
unsigned int SingleConnectionProvider::createImageDataSpec(unsigned int,
                                                           std::shared_ptr<ImageDataSpec>*,
                                                           std::shared_ptr<ExifData>*,
                                                           std::shared_ptr<Resolution>*) {
    return ILResult::NotSupported;
}

unsigned int SingleConnectionProvider::createImageData(
    unsigned int, const ILImageSize&, const ILTrimRect&, ILImageMode, unsigned int,
    std::unique_ptr<DataStore>*, unsigned int*, BitDepth*,
    std::vector<std::shared_ptr<AdditionalData>>*, ILImageSize*) {
    return ILResult::NotSupported;
}

unsigned int SingleConnectionProvider::createImageDataSpec(
    const std::string& path, std::shared_ptr<ImageDataSpec>* spec, std::shared_ptr<ExifData>* exif,
    std::shared_ptr<Resolution>* resolution) {
    return createImageDataSpecSub(path, spec, exif, resolution);
}

// Passes kept_ along, which is what lets a running decode be picked up by the next call. The image
// mode, develop mode and additional data have no part in reading a file.
unsigned int SingleConnectionProvider::createImageData(
    const std::string& path, const ILImageSize& size, const ILTrimRect& trim, ILImageMode,
    unsigned int, std::unique_ptr<DataStore>* pixels, unsigned int* rowBytes, BitDepth* depth,
    std::vector<std::shared_ptr<AdditionalData>>*, ILImageSize* resultSize) {
    return readImageData(path, size, trim, kept_.get(), pixels, rowBytes, depth, resultSize);
}

// Judges by format and depth alone; the profile bytes are not looked at. Gray and CMYK files pass
// toColorFormat but stop here, so createImageDataSpecSub describes RGB files only.
bool SingleConnectionProvider::validateImageFormat(const ColorFormat& format, const BitDepth& depth,
                                                   const std::unique_ptr<unsigned char[]>&,
                                                   unsigned long) {
    return format == ColorFormat::RGB && (depth == BitDepth::Bits8 || depth == BitDepth::Bits16);
}

// Collects everything in locals and writes the three outputs at the very end, so a failure leaves
// the caller's pointers as they were.
unsigned int SingleConnectionProvider::createImageDataSpecSub(
    const std::string& path, std::shared_ptr<ImageDataSpec>* spec, std::shared_ptr<ExifData>* exif,
    std::shared_ptr<Resolution>* resolution) {
    if (!spec || !exif || !resolution) {
        return ILResult::InvalidArgument;
    }
    std::unique_ptr<imagefile::ImageFileReader> reader;
    if (const ReadStatus status = imagefile::openImageFile(path, &reader);
        status != ReadStatus::Ok) {
        return toResult(status);
    }
    const imagefile::ImageFileInfo& info = reader->info();
    ColorFormat format = ColorFormat::RGB;
    BitDepth depth = BitDepth::None;
    if (!toColorFormat(info.colorModel, &format) || info.alphaOnly ||
        !toBitDepth(info.bitsPerComponent, &depth)) {
        return ILResult::UnsupportedFormat;
    }

    // The embedded profile, else the application's sRGB profile.
    std::unique_ptr<uint8_t[]> profile;
    uint64_t profileSize = 0;
    if (!info.iccProfile.empty()) {
        // Copied because the description must own its profile after the reader is gone.
        profile.reset(new (std::nothrow) uint8_t[info.iccProfile.size()]);
        if (!profile) {
            return ILResult::OutOfMemory;
        }
        std::copy(info.iccProfile.begin(), info.iccProfile.end(), profile.get());
        profileSize = info.iccProfile.size();
    } else if (const unsigned int result =
                   readWholeFile(ColorProfileUtils::sRGBProfilePath(), &profile, &profileSize);
               result != ILResult::Success) {
        // Running out of memory is passed on; any other trouble with the sRGB profile is reported
        // as FileNotFound.
        return result == ILResult::OutOfMemory ? result : ILResult::FileNotFound;
    }

    if (!validateImageFormat(format, depth, profile, static_cast<unsigned long>(profileSize))) {
        return ILResult::UnsupportedFormat;
    }

    // The EXIF block; a file without one (every TIFF) has it empty.
    std::unique_ptr<uint8_t[]> exifBytes;
    uint32_t exifSize = 0;
    // Missing EXIF data does not fail the call. The reset makes sure that nothing half filled is
    // used, and the caller still gets an ExifData object, with null bytes and size 0.
    if (!ExifCutter::getExifData(path, &exifBytes, &exifSize)) {
        exifBytes.reset();
        exifSize = 0;
    }

    // The objects are all built before the first output is assigned. Moving a shared_ptr cannot
    // throw, so the outputs are set together or not at all.
    try {
        auto newSpec = std::make_shared<ImageDataSpec>();
        newSpec->colorFormat = ColorFormat::RGB;
        newSpec->width = info.width;
        newSpec->height = info.height;
        newSpec->bitDepth = depth;
        newSpec->colorProfile = ColorProfileData(std::move(profile), profileSize);
        auto newExif = exifBytes ? std::make_shared<ExifData>(std::move(exifBytes), exifSize)
                                 : std::make_shared<ExifData>(nullptr, 0);
        auto newResolution = std::make_shared<Resolution>(
            Resolution{toThousandths(info.dpiX), toThousandths(info.dpiY)});
        *spec = std::move(newSpec);
        *exif = std::move(newExif);
        *resolution = std::move(newResolution);
    } catch (const std::bad_alloc&) {
        return ILResult::OutOfMemory;
    }
    return ILResult::Success;
}

// Same reading as createImageData but with no kept decodes: the file is opened anew each time and
// its reader is dropped at the end.
unsigned int SingleConnectionProvider::createImageDataSub(const std::string& path,
                                                          const ILImageSize& size,
                                                          const ILTrimRect& trim,
                                                          std::unique_ptr<DataStore>* pixels,
                                                          unsigned int* rowBytes, BitDepth* depth,
                                                          ILImageSize* resultSize) {
    return readImageData(path, size, trim, nullptr, pixels, rowBytes, depth, resultSize);
}

// Gets a reader, works out region and target, decodes, hands a still running reader back to kept,
// then reduces if the sizes differ. With a null kept the sharing steps are skipped.
unsigned int SingleConnectionProvider::readImageData(const std::string& path,
                                                     const ILImageSize& size,
                                                     const ILTrimRect& trim, KeptDecodes* kept,
                                                     std::unique_ptr<DataStore>* pixels,
                                                     unsigned int* rowBytes, BitDepth* depth,
                                                     ILImageSize* resultSize) {
    // A zero width or height has to be refused here, because the ratios below divide by them.
    if (!pixels || !rowBytes || !depth || !resultSize || size.width == 0 || size.height == 0) {
        return ILResult::InvalidArgument;
    }
    // An all-zero trim means the whole image; any other must have a positive width and height.
    const bool trimming = !trim.isZero();
    if (trimming && (trim.right <= trim.left || trim.bottom <= trim.top)) {
        return ILResult::InvalidArgument;
    }
    // A decode kept for this unchanged file, else the file opened anew.
    FileIdentity identity;
    // The identity is taken before the file is opened. Should the file change afterwards, the
    // reader is filed under the old identity and a later take will not match it.
    const bool identified = kept && fileIdentity(path, &identity);
    std::unique_ptr<imagefile::ImageFileReader> reader;
    if (identified) {
        reader = kept->take(path, identity);
    }
    if (!reader) {
        if (const ReadStatus status = imagefile::openImageFile(path, &reader);
            status != ReadStatus::Ok) {
            return toResult(status);
        }
    }
    // Treated as belonging to the reader: nothing after the reader is handed over or reset may use
    // it, so the depth and format are copied out before that.
    const imagefile::ImageFileInfo& info = reader->info();

    // The source pixels to read and the size to deliver them at.
    imagefile::PixelRegion region{0, 0, info.width, info.height};
    ILImageSize target = size;
    // A trim inside the requested size (a band of a print) is the part of
    // the whole image read at that size: the reader reads the whole image's
    // pixels at one scale for that size, and the part is reduced as the
    // whole is. A trim that reaches beyond the requested size has the image
    // pixels under it stretched over the whole trim.
    const bool part = trimming && trim.right <= size.width && trim.bottom <= size.height;
    uint32_t wholeWidth = info.width;
    uint32_t wholeHeight = info.height;
    // Has to come before wholeSize and readPixels, which depend on it. It is called with zeros
    // when no part is wanted, so a kept reader does not go on with the size of an earlier request.
    reader->wantWhole(part ? size.width : 0, part ? size.height : 0);
    if (trimming) {
        const ILTrimRect source = calcSrcTrimRect({info.width, info.height}, size, trim);
        // A trim may reach past the image, so each edge is held to it. With a 100 pixel wide image
        // requested at 200, a trim from 250 to 300 maps to 125 and 150; both become 100, the
        // region is empty and the read fails.
        region.left = std::min(source.left, info.width);
        region.top = std::min(source.top, info.height);
        region.right = std::min(source.right, info.width);
        region.bottom = std::min(source.bottom, info.height);
        if (region.right <= region.left || region.bottom <= region.top) {
            return ILResult::ReadFailed;
        }
        // A trimmed read is delivered at the size of the trim, not of the request: left 100 and
        // right 300 give 200 columns.
        target = ILImageSize{trim.right - trim.left, trim.bottom - trim.top};
    }
    // The region is now reworked in pixels of the whole as the reader delivers it, which may be
    // smaller than the file's own size.
    if (part) {
        reader->wholeSize(&wholeWidth, &wholeHeight);
        // The whole's pixels under the trim's first and last pixels, as the
        // reduction places them.
        const auto from = [](uint32_t first, uint32_t whole, uint32_t requested) {
            const double scale = double(whole) / requested;
            // Rounds down, so a source pixel only partly under the first requested pixel is
            // included. With 1500 pixels for 1000 requested, a first of 101 gives 151.5 and so
            // 151.
            return std::min(whole, static_cast<uint32_t>(std::floor(double(first) * scale)));
        };
        const auto to = [](uint32_t end, uint32_t whole, uint32_t requested) {
            const double scale = double(whole) / requested;
            // Rounds up for the same reason at the far edge: an end of 203 gives 202 * 1.5 + 1.5 =
            // 304.5 and so 305. The end is at least 1, since the trim was found to be non-empty,
            // so end - 1 cannot wrap.
            return std::min(whole,
                            static_cast<uint32_t>(std::ceil(double(end - 1) * scale + scale)));
        };
        region.left = from(trim.left, wholeWidth, size.width);
        region.top = from(trim.top, wholeHeight, size.height);
        region.right = to(trim.right, wholeWidth, size.width);
        region.bottom = to(trim.bottom, wholeHeight, size.height);
        if (region.right <= region.left || region.bottom <= region.top) {
            return ILResult::ReadFailed;
        }
    }
    ColorFormat format = ColorFormat::RGB;
    BitDepth bitDepth = BitDepth::None;
    // Gray and CMYK are accepted here, although createImageDataSpec refuses them; only other
    // models, alpha-only images and other depths are turned away.
    if (!toColorFormat(info.colorModel, &format) || info.alphaOnly ||
        !toBitDepth(info.bitsPerComponent, &bitDepth)) {
        return ILResult::UnsupportedFormat;
    }

    imagefile::DecodedPixels decoded;
    // The target is a wish: the decoded size may differ from it, and the branches below go by what
    // actually came back.
    if (const ReadStatus status = reader->readPixels(region, target.width, target.height, &decoded);
        status != ReadStatus::Ok) {
        return toResult(status);
    }
    // A decode that runs on waits for the next region of the file.
    if (identified && reader->decodeRunning()) {
        // Must come before keep, which takes the reader over. Without an identity the reader
        // cannot be kept and ends at the reset.
        reader->readAhead();
        kept->keep(path, identity, std::move(reader));
    }
    reader.reset();

    try {
        // A part can be used as it is only when the decoded size is the target and the whole is at
        // the requested size, meaning a scale of 1. Matching the target size alone is not enough,
        // since the region may have been widened by the rounding.
        if (part && (decoded.width != target.width || decoded.height != target.height ||
                     wholeWidth != size.width || wholeHeight != size.height)) {
            ImageDataSpec spec;
            spec.colorFormat = format;
            spec.width = decoded.width;
            spec.height = decoded.height;
            spec.bitDepth = bitDepth;
            const DataStore source(std::move(decoded.bytes), decoded.byteCount);
            // Besides both whole sizes, the reducer gets where the decoded region starts in the
            // whole and where the trim starts in the request. Bands reduced one at a time thus
            // fall on the same grid as the whole image would.
            const auto reduced = ImageReducer::reducePart(
                spec, decoded.rowBytes, source, ImageSize{wholeWidth, wholeHeight}, region.left,
                region.top, ImageSize{size.width, size.height}, trim.left, trim.top,
                ImageSize{target.width, target.height});
            if (!reduced) {
                return ILResult::OutOfMemory;
            }
            *pixels = std::make_unique<DataStore>(reduced->data(), reduced->dataSize());
            *rowBytes = reduced->rowBytes();
        } else if (decoded.width == target.width && decoded.height == target.height) {
            *pixels = std::make_unique<DataStore>(std::move(decoded.bytes), decoded.byteCount);
            *rowBytes = decoded.rowBytes;
        } else {
            // Brought to the exact size by the area-average reducer.
            ImageDataSpec spec;
            spec.colorFormat = format;
            spec.width = decoded.width;
            spec.height = decoded.height;
            spec.bitDepth = bitDepth;
            const DataStore source(std::move(decoded.bytes), decoded.byteCount);
            // Here the decoded pixels stand for the entire target, so no offsets are needed.
            const auto reduced = ImageReducer::reduce(spec, decoded.rowBytes, source,
                                                      ImageSize{target.width, target.height});
            if (!reduced) {
                return ILResult::OutOfMemory;
            }
            *pixels = std::make_unique<DataStore>(reduced->data(), reduced->dataSize());
            *rowBytes = reduced->rowBytes();
        }
    } catch (const std::bad_alloc&) {
        // Catches the allocations of the pixel stores above; *depth and *resultSize have not been
        // written by then.
        return ILResult::OutOfMemory;
    }
    *depth = bitDepth;
    *resultSize = target;
    return ILResult::Success;
}

} // namespace qmk::model
