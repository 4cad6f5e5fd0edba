// The TIFF reader on libtiff: the first directory only, strips or tiles,
// either planar layout and byte order, extra samples dropped, 16-bit samples
// in native order. libtiff's errors and warnings go to handlers of this file
// only (they never print); an error during a read fails the read. Files
// beyond the limits of ImageFileReader.h (pixels, one allocation, strip or
// tile byte counts past the file's size) are refused when opened.
#include "ImageFileReader.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <new>
#include <sys/stat.h>
#include <tiffio.h>
#include <vector>

namespace qmk::model::imagefile {

namespace {

int swallowError(TIFF*, void* userData, const char*, const char*, va_list) {
    if (userData) {
        *static_cast<bool*>(userData) = true;
    }
    return 1;
}

int swallowWarning(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

// The density in dots per inch of a resolution value in its unit, when it
// can be one.
std::optional<double> toDpi(float value, uint16_t unit) {
    if (!std::isfinite(value) || value <= 0) {
        return std::nullopt;
    }
    return unit == RESUNIT_CENTIMETER ? double(value) * 2.54 : double(value);
}

// libtiff, loaded when the first TIFF is opened, so that the program starts
// without it and the codecs' libraries it brings; never unloaded.
struct TiffLibrary {
    decltype(&::TIFFClose) close = nullptr;
    decltype(&::TIFFGetField) getField = nullptr;
    decltype(&::TIFFGetFieldDefaulted) getFieldDefaulted = nullptr;
    decltype(&::TIFFGetStrileByteCountWithErr) getStrileByteCountWithErr = nullptr;
    decltype(&::TIFFIsCODECConfigured) isCODECConfigured = nullptr;
    decltype(&::TIFFIsTiled) isTiled = nullptr;
    decltype(&::TIFFNumberOfStrips) numberOfStrips = nullptr;
    decltype(&::TIFFOpenExt) openExt = nullptr;
    decltype(&::TIFFOpenOptionsAlloc) openOptionsAlloc = nullptr;
    decltype(&::TIFFOpenOptionsFree) openOptionsFree = nullptr;
    decltype(&::TIFFOpenOptionsSetErrorHandlerExtR) openOptionsSetErrorHandlerExtR = nullptr;
    decltype(&::TIFFOpenOptionsSetMaxSingleMemAlloc) openOptionsSetMaxSingleMemAlloc = nullptr;
    decltype(&::TIFFOpenOptionsSetWarningHandlerExtR) openOptionsSetWarningHandlerExtR = nullptr;
    decltype(&::TIFFReadScanline) readScanline = nullptr;
    decltype(&::TIFFReadTile) readTile = nullptr;
    decltype(&::TIFFScanlineSize) scanlineSize = nullptr;
    decltype(&::TIFFScanlineSize64) scanlineSize64 = nullptr;
    decltype(&::TIFFSetField) setField = nullptr;
    decltype(&::TIFFTileSize) tileSize = nullptr;
    decltype(&::TIFFTileSize64) tileSize64 = nullptr;
};

// The soname of the libtiff whose headers the tree is built with.
constexpr const char* kTiffSoname = "libtiff.so.6";

template <typename F> bool resolve(void* module, const char* name, F& entry) {
    entry = reinterpret_cast<F>(::dlsym(module, name));
    return entry != nullptr;
}

const TiffLibrary* loadTiffLibrary() {
    static TiffLibrary library;
    void* module = ::dlopen(kTiffSoname, RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return nullptr;
    }
    TiffLibrary& l = library;
    const bool complete =
        resolve(module, "TIFFClose", l.close) && resolve(module, "TIFFGetField", l.getField) &&
        resolve(module, "TIFFGetFieldDefaulted", l.getFieldDefaulted) &&
        resolve(module, "TIFFGetStrileByteCountWithErr", l.getStrileByteCountWithErr) &&
        resolve(module, "TIFFIsCODECConfigured", l.isCODECConfigured) &&
        resolve(module, "TIFFIsTiled", l.isTiled) &&
        resolve(module, "TIFFNumberOfStrips", l.numberOfStrips) &&
        resolve(module, "TIFFOpenExt", l.openExt) &&
        resolve(module, "TIFFOpenOptionsAlloc", l.openOptionsAlloc) &&
        resolve(module, "TIFFOpenOptionsFree", l.openOptionsFree) &&
        resolve(module, "TIFFOpenOptionsSetErrorHandlerExtR", l.openOptionsSetErrorHandlerExtR) &&
        resolve(module, "TIFFOpenOptionsSetMaxSingleMemAlloc", l.openOptionsSetMaxSingleMemAlloc) &&
        resolve(module, "TIFFOpenOptionsSetWarningHandlerExtR",
                l.openOptionsSetWarningHandlerExtR) &&
        resolve(module, "TIFFReadScanline", l.readScanline) &&
        resolve(module, "TIFFReadTile", l.readTile) &&
        resolve(module, "TIFFScanlineSize", l.scanlineSize) &&
        resolve(module, "TIFFScanlineSize64", l.scanlineSize64) &&
        resolve(module, "TIFFSetField", l.setField) &&
        resolve(module, "TIFFTileSize", l.tileSize) &&
        resolve(module, "TIFFTileSize64", l.tileSize64);
    return complete ? &library : nullptr;
}

// Null when libtiff cannot be loaded or lacks an entry the reader calls.
const TiffLibrary* tiffLibrary() {
    static const TiffLibrary* const library = loadTiffLibrary();
    return library;
}

// Only after open has found the library.
const TiffLibrary& tiff() {
    return *tiffLibrary();
}

class TiffFileReader final : public ImageFileReader {
public:
    ~TiffFileReader() override {
        if (tiff_) {
            tiff().close(tiff_);
        }
    }

    ReadStatus open(const std::string& path);
    ReadStatus readPixels(const PixelRegion& region, uint32_t minWidth, uint32_t minHeight,
                          DecodedPixels* out) override;

private:
    // Hands the part [x0, x1) of one decoded source row y (image
    // coordinates) to the output: from each source pixel of stride samples,
    // count samples starting at sample first, to output sample destFirst of
    // each pixel. Copied at full size; added to the boxes when shrinking.
    void copyRow(const uint8_t* source, uint32_t sourceX0, uint32_t x0, uint32_t x1, uint32_t y,
                 uint32_t stride, uint32_t first, uint32_t count, uint32_t destFirst,
                 const PixelRegion& region);
    // The boxes of the whole image at the size wanted (wantWhole).
    uint32_t wholeShrink() const {
        return std::max(1u, std::min(info_.width / wantWidth_, info_.height / wantHeight_) / 2);
    }
    void wholeSize(uint32_t* width, uint32_t* height) const override {
        const uint32_t shrink = wantsWhole() ? wholeShrink() : 1;
        *width = (info_.width + shrink - 1) / shrink;
        *height = (info_.height + shrink - 1) / shrink;
    }
    // Ok when the strip or tile buffer stays within the decoder's memory
    // (else TooLarge) and no strip or tile claims more bytes than the file
    // holds (else Unreadable).
    ReadStatus stripsFit(const std::string& path) const;
    ReadStatus readStrips(const PixelRegion& region);
    ReadStatus readTiles(const PixelRegion& region);
    // The box averages as samples of the output.
    void writeBoxes(const PixelRegion& region);

    TIFF* tiff_ = nullptr;
    bool failed_ = false; // set by the error handler
    uint16_t samplesPerPixel_ = 1;
    uint16_t planar_ = PLANARCONFIG_CONTIG;
    uint32_t colorSamples_ = 0;
    uint32_t sampleBytes_ = 1;
    bool minIsWhite_ = false;

    // The output of one read: at full size, rows rowBytes_ apart; when
    // shrinking, a sum per box of shrink_ × shrink_ source pixels and sample.
    uint8_t* out_ = nullptr;
    uint32_t rowBytes_ = 0;
    uint32_t shrink_ = 1;
    uint32_t boxColumns_ = 0;
    uint32_t boxRows_ = 0;
    std::vector<uint64_t> sums_;
};

ReadStatus TiffFileReader::open(const std::string& path) {
    if (tiffLibrary() == nullptr) {
        return ReadStatus::Unreadable;
    }
    TIFFOpenOptions* options = tiff().openOptionsAlloc();
    if (!options) {
        return ReadStatus::OutOfMemory;
    }
    tiff().openOptionsSetErrorHandlerExtR(options, swallowError, &failed_);
    tiff().openOptionsSetWarningHandlerExtR(options, swallowWarning, nullptr);
    tiff().openOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(kMaxDecoderMemory));
    // Read, not mapped: mapping a large file costs a page fault per page on
    // every open.
    tiff_ = tiff().openExt(path.c_str(), "rm", options);
    tiff().openOptionsFree(options);
    if (!tiff_) {
        return ReadStatus::Unreadable;
    }

    uint32_t width = 0, height = 0;
    uint16_t bits = 1, sampleFormat = SAMPLEFORMAT_UINT, photometric = 0, compression = 0;
    if (!tiff().getField(tiff_, TIFFTAG_IMAGEWIDTH, &width) ||
        !tiff().getField(tiff_, TIFFTAG_IMAGELENGTH, &height) || width == 0 || height == 0) {
        return ReadStatus::Unreadable;
    }
    if (uint64_t{width} * height > kMaxImagePixels) {
        return ReadStatus::TooLarge;
    }
    if (const ReadStatus fit = stripsFit(path); fit != ReadStatus::Ok) {
        return fit;
    }
    tiff().getFieldDefaulted(tiff_, TIFFTAG_BITSPERSAMPLE, &bits);
    tiff().getFieldDefaulted(tiff_, TIFFTAG_SAMPLESPERPIXEL, &samplesPerPixel_);
    tiff().getFieldDefaulted(tiff_, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    tiff().getFieldDefaulted(tiff_, TIFFTAG_PLANARCONFIG, &planar_);
    tiff().getFieldDefaulted(tiff_, TIFFTAG_COMPRESSION, &compression);
    uint16_t extraCount = 0;
    uint16_t* extraTypes = nullptr;
    tiff().getFieldDefaulted(tiff_, TIFFTAG_EXTRASAMPLES, &extraCount, &extraTypes);
    if (!tiff().getField(tiff_, TIFFTAG_PHOTOMETRIC, &photometric)) {
        photometric = samplesPerPixel_ >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    }
    if (!tiff().isCODECConfigured(compression)) {
        return ReadStatus::Unreadable;
    }
    info_.width = width;
    info_.height = height;
    info_.bitsPerComponent = bits;
    info_.alphaOnly = samplesPerPixel_ > 0 && extraCount >= samplesPerPixel_;

    uint32_t needed = 0;
    switch (photometric) {
    case PHOTOMETRIC_MINISWHITE:
        minIsWhite_ = true;
        [[fallthrough]];
    case PHOTOMETRIC_MINISBLACK:
        info_.colorModel = ColorModel::Gray;
        needed = 1;
        break;
    case PHOTOMETRIC_RGB:
        info_.colorModel = ColorModel::RGB;
        needed = 3;
        break;
    case PHOTOMETRIC_YCBCR:
        // JPEG-compressed YCbCr is handed out as RGB by the codec.
        if (compression == COMPRESSION_JPEG &&
            tiff().setField(tiff_, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB)) {
            info_.colorModel = ColorModel::RGB;
            needed = 3;
        }
        break;
    case PHOTOMETRIC_SEPARATED: {
        uint16_t inkSet = INKSET_CMYK;
        tiff().getFieldDefaulted(tiff_, TIFFTAG_INKSET, &inkSet);
        if (inkSet == INKSET_CMYK) {
            info_.colorModel = ColorModel::CMYK;
            needed = 4;
        }
        break;
    }
    default:
        break;
    }
    // Samples past the colour ones are extra samples, said or not.
    if (needed == 0 || samplesPerPixel_ < needed || sampleFormat != SAMPLEFORMAT_UINT) {
        info_.colorModel = ColorModel::Other;
    }
    colorSamples_ = needed;
    sampleBytes_ = bits / 8;

    uint32_t profileLength = 0;
    void* profile = nullptr;
    if (tiff().getField(tiff_, TIFFTAG_ICCPROFILE, &profileLength, &profile) && profile &&
        profileLength > 0) {
        const auto* p = static_cast<const uint8_t*>(profile);
        info_.iccProfile.assign(p, p + profileLength);
    }

    uint16_t unit = RESUNIT_INCH;
    tiff().getFieldDefaulted(tiff_, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (unit == RESUNIT_INCH || unit == RESUNIT_CENTIMETER) {
        float x = 0, y = 0;
        if (tiff().getField(tiff_, TIFFTAG_XRESOLUTION, &x)) {
            info_.dpiX = toDpi(x, unit);
        }
        if (tiff().getField(tiff_, TIFFTAG_YRESOLUTION, &y)) {
            info_.dpiY = toDpi(y, unit);
        }
    }
    // libtiff reports some damage of the directory as errors and goes on;
    // only errors while the pixels are read fail them.
    failed_ = false;
    return ReadStatus::Ok;
}

ReadStatus TiffFileReader::stripsFit(const std::string& path) const {
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0) {
        return ReadStatus::Unreadable;
    }
    const uint64_t buffer = tiff().isTiled(tiff_) ? uint64_t(tiff().tileSize64(tiff_))
                                                  : uint64_t(tiff().scanlineSize64(tiff_));
    if (buffer == 0) {
        return ReadStatus::Unreadable;
    }
    if (buffer > kMaxDecoderMemory) {
        return ReadStatus::TooLarge;
    }
    const uint32_t count = tiff().numberOfStrips(tiff_);
    for (uint32_t i = 0; i < count; ++i) {
        int error = 0;
        const uint64_t bytes = tiff().getStrileByteCountWithErr(tiff_, i, &error);
        if (error != 0 || bytes > uint64_t(file.st_size)) {
            return ReadStatus::Unreadable;
        }
    }
    return ReadStatus::Ok;
}

void TiffFileReader::copyRow(const uint8_t* source, uint32_t sourceX0, uint32_t x0, uint32_t x1,
                             uint32_t y, uint32_t stride, uint32_t first, uint32_t count,
                             uint32_t destFirst, const PixelRegion& region) {
    const size_t pixelIn = size_t{stride} * sampleBytes_;
    const uint8_t* in = source + size_t{x0 - sourceX0} * pixelIn + size_t{first} * sampleBytes_;
    if (shrink_ > 1) {
        // Into the boxes of this row; a box column holds shrink_ pixels.
        uint64_t* boxes =
            sums_.data() + size_t{(y - region.top) / shrink_} * boxColumns_ * colorSamples_;
        uint32_t box = (x0 - region.left) / shrink_;
        uint32_t inBox = (x0 - region.left) % shrink_;
        for (uint32_t x = x0; x < x1; ++x, in += pixelIn) {
            uint64_t* sum = boxes + size_t{box} * colorSamples_ + destFirst;
            if (sampleBytes_ == 2) {
                const auto* samples = reinterpret_cast<const uint16_t*>(in);
                for (uint32_t c = 0; c < count; ++c) {
                    sum[c] += samples[c];
                }
            } else {
                for (uint32_t c = 0; c < count; ++c) {
                    sum[c] += in[c];
                }
            }
            if (++inBox == shrink_) {
                inBox = 0;
                ++box;
            }
        }
        return;
    }
    const size_t pixelOut = size_t{colorSamples_} * sampleBytes_;
    const size_t copy = size_t{count} * sampleBytes_;
    uint8_t* to = out_ + size_t{y - region.top} * rowBytes_ + size_t{x0 - region.left} * pixelOut +
                  size_t{destFirst} * sampleBytes_;
    if (pixelIn == copy && pixelOut == copy) {
        std::memcpy(to, in, copy * (x1 - x0));
        return;
    }
    for (uint32_t x = x0; x < x1; ++x, in += pixelIn, to += pixelOut) {
        std::memcpy(to, in, copy);
    }
}

void TiffFileReader::writeBoxes(const PixelRegion& region) {
    for (uint32_t by = 0; by < boxRows_; ++by) {
        const uint64_t rows = std::min<uint64_t>(shrink_, region.height() - uint64_t{by} * shrink_);
        for (uint32_t bx = 0; bx < boxColumns_; ++bx) {
            const uint64_t columns =
                std::min<uint64_t>(shrink_, region.width() - uint64_t{bx} * shrink_);
            const uint64_t pixels = rows * columns;
            const size_t at = (size_t{by} * boxColumns_ + bx) * colorSamples_;
            for (uint32_t c = 0; c < colorSamples_; ++c) {
                const uint64_t value = (sums_[at + c] + pixels / 2) / pixels;
                if (sampleBytes_ == 2) {
                    const auto v = uint16_t(value);
                    std::memcpy(out_ + size_t{by} * rowBytes_ +
                                    (size_t{bx} * colorSamples_ + c) * 2,
                                &v, 2);
                } else {
                    out_[size_t{by} * rowBytes_ + size_t{bx} * colorSamples_ + c] = uint8_t(value);
                }
            }
        }
    }
}

ReadStatus TiffFileReader::readStrips(const PixelRegion& region) {
    const bool separate = planar_ == PLANARCONFIG_SEPARATE;
    const tmsize_t lineSize = tiff().scanlineSize(tiff_);
    const uint64_t pixelSamples = separate ? 1 : samplesPerPixel_;
    if (lineSize <= 0 || uint64_t(lineSize) < uint64_t{info_.width} * pixelSamples * sampleBytes_) {
        return ReadStatus::Unreadable;
    }
    std::unique_ptr<uint8_t[]> line(new (std::nothrow) uint8_t[size_t(lineSize)]);
    if (!line) {
        return ReadStatus::OutOfMemory;
    }
    // One plane after the other, so each strip is decoded once.
    const uint32_t planes = separate ? colorSamples_ : 1;
    for (uint32_t plane = 0; plane < planes; ++plane) {
        for (uint32_t y = region.top; y < region.bottom; ++y) {
            if (tiff().readScanline(tiff_, line.get(), y, uint16_t(plane)) < 0 || failed_) {
                return ReadStatus::Unreadable;
            }
            if (separate) {
                copyRow(line.get(), 0, region.left, region.right, y, 1, 0, 1, plane, region);
            } else {
                copyRow(line.get(), 0, region.left, region.right, y, samplesPerPixel_, 0,
                        colorSamples_, 0, region);
            }
        }
    }
    return ReadStatus::Ok;
}

ReadStatus TiffFileReader::readTiles(const PixelRegion& region) {
    uint32_t tileWidth = 0, tileHeight = 0;
    if (!tiff().getField(tiff_, TIFFTAG_TILEWIDTH, &tileWidth) ||
        !tiff().getField(tiff_, TIFFTAG_TILELENGTH, &tileHeight) || tileWidth == 0 ||
        tileHeight == 0) {
        return ReadStatus::Unreadable;
    }
    const tmsize_t tileSize = tiff().tileSize(tiff_);
    if (tileSize <= 0) {
        return ReadStatus::Unreadable;
    }
    std::unique_ptr<uint8_t[]> tile(new (std::nothrow) uint8_t[size_t(tileSize)]);
    if (!tile) {
        return ReadStatus::OutOfMemory;
    }
    const bool separate = planar_ == PLANARCONFIG_SEPARATE;
    const uint32_t planes = separate ? colorSamples_ : 1;
    const uint32_t stride = separate ? 1 : samplesPerPixel_;
    const size_t tileRowBytes = size_t{tileWidth} * stride * sampleBytes_;
    if (tileRowBytes * tileHeight > size_t(tileSize)) {
        return ReadStatus::Unreadable;
    }
    for (uint32_t plane = 0; plane < planes; ++plane) {
        for (uint32_t ty = region.top / tileHeight * tileHeight; ty < region.bottom;
             ty += tileHeight) {
            for (uint32_t tx = region.left / tileWidth * tileWidth; tx < region.right;
                 tx += tileWidth) {
                if (tiff().readTile(tiff_, tile.get(), tx, ty, 0, uint16_t(plane)) < 0 || failed_) {
                    return ReadStatus::Unreadable;
                }
                const uint32_t x0 = std::max(tx, region.left);
                const uint32_t x1 = std::min<uint64_t>(uint64_t{tx} + tileWidth, region.right);
                const uint32_t y0 = std::max(ty, region.top);
                const uint32_t y1 = std::min<uint64_t>(uint64_t{ty} + tileHeight, region.bottom);
                for (uint32_t y = y0; y < y1; ++y) {
                    const uint8_t* source = tile.get() + size_t{y - ty} * tileRowBytes;
                    copyRow(source, tx, x0, x1, y, stride, 0, separate ? 1 : colorSamples_,
                            separate ? plane : 0, region);
                }
            }
        }
    }
    return ReadStatus::Ok;
}

ReadStatus TiffFileReader::readPixels(const PixelRegion& asked, uint32_t minWidth,
                                      uint32_t minHeight, DecodedPixels* out) {
    if (info_.colorModel == ColorModel::Other || info_.alphaOnly ||
        (info_.bitsPerComponent != 8 && info_.bitsPerComponent != 16)) {
        return ReadStatus::Unsupported;
    }
    // TIFF has no reduced decode; a region four or more times the target is
    // shrunk while it is read, by whole boxes that leave it at least twice
    // the target, so the full-size pixels are never held.
    // With the whole image's size wanted, the boxes are those of the whole
    // image (the region widened to whole boxes), so a region's boxes are the
    // whole image's.
    PixelRegion region = asked;
    shrink_ = 1;
    if (wantsWhole()) {
        // The region is in boxes of the whole image.
        shrink_ = wholeShrink();
        const auto scaleUp = [this](uint32_t v, uint32_t limit) {
            return static_cast<uint32_t>(std::min<uint64_t>(limit, uint64_t{v} * shrink_));
        };
        region =
            PixelRegion{scaleUp(asked.left, info_.width), scaleUp(asked.top, info_.height),
                        scaleUp(asked.right, info_.width), scaleUp(asked.bottom, info_.height)};
        if (region.right <= region.left || region.bottom <= region.top) {
            return ReadStatus::Unreadable;
        }
    } else if (minWidth > 0 && minHeight > 0) {
        shrink_ =
            std::max(1u, std::min(region.width() / minWidth, region.height() / minHeight) / 2);
    }
    boxColumns_ = (region.width() + shrink_ - 1) / shrink_;
    boxRows_ = (region.height() + shrink_ - 1) / shrink_;
    const uint64_t rowBytes = uint64_t{boxColumns_} * colorSamples_ * sampleBytes_;
    if (rowBytes > UINT32_MAX) {
        return ReadStatus::OutOfMemory;
    }
    const uint64_t byteCount = rowBytes * boxRows_;
    auto bytes = allocatePixels(byteCount);
    if (!bytes) {
        return ReadStatus::OutOfMemory;
    }
    if (shrink_ > 1) {
        try {
            sums_.assign(size_t{boxColumns_} * boxRows_ * colorSamples_, 0);
        } catch (const std::bad_alloc&) {
            return ReadStatus::OutOfMemory;
        }
    }
    out_ = bytes.get();
    rowBytes_ = uint32_t(rowBytes);
    const ReadStatus status = tiff().isTiled(tiff_) ? readTiles(region) : readStrips(region);
    if (status != ReadStatus::Ok) {
        return status;
    }
    if (shrink_ > 1) {
        writeBoxes(region);
        sums_ = {};
    }
    // White is zero in these files; ours is black.
    if (minIsWhite_) {
        if (sampleBytes_ == 2) {
            auto* samples = reinterpret_cast<uint16_t*>(bytes.get());
            for (uint64_t i = 0; i < byteCount / 2; ++i) {
                samples[i] = uint16_t(0xFFFF - samples[i]);
            }
        } else {
            for (uint64_t i = 0; i < byteCount; ++i) {
                bytes[i] = uint8_t(0xFF - bytes[i]);
            }
        }
    }
    out->bytes = std::move(bytes);
    out->byteCount = byteCount;
    out->width = boxColumns_;
    out->height = boxRows_;
    out->rowBytes = uint32_t(rowBytes);
    return ReadStatus::Ok;
}

} // namespace

ReadStatus openTiffFile(const std::string& path, std::unique_ptr<ImageFileReader>* reader) {
    auto tiff = std::make_unique<TiffFileReader>();
    const ReadStatus status = tiff->open(path);
    if (status == ReadStatus::Ok) {
        *reader = std::move(tiff);
    }
    return status;
}

} // namespace qmk::model::imagefile
