// The thin decoders beneath the image-file source: one per format, each
// giving the facts the source needs of a file's first image (colour model,
// alpha, bits per component, size, embedded profile, resolution) and its
// pixels, decoded for a region of the image and, where the format can,
// already scaled towards a smaller target. Nothing here writes to the
// console or ends the process: a file that cannot be decoded is a result.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qmk::model::imagefile {

enum class ColorModel { Gray, RGB, CMYK, Other };

// The result of a reader operation, a subset of the loader's codes.
enum class ReadStatus {
    Ok,
    FileNotFound, // nothing at the path
    Unreadable,   // not a file of a known format, or it cannot be decoded
    Unsupported,  // a colour model, sample layout or depth we do not deliver
    OutOfMemory,
    TooLarge, // beyond the pixel or decoder memory limits below
};

struct ImageFileInfo {
    uint32_t width = 0;
    uint32_t height = 0;
    ColorModel colorModel = ColorModel::Other;
    // Only alpha (or other extra samples), no colour.
    bool alphaOnly = false;
    uint32_t bitsPerComponent = 0;
    // The embedded ICC profile; empty when the file carries none.
    std::vector<uint8_t> iccProfile;
    // Dots per inch, each axis only when the file says it.
    std::optional<double> dpiX;
    std::optional<double> dpiY;
};

// A rectangle of image pixels; right and bottom exclusive.
struct PixelRegion {
    uint32_t left = 0;
    uint32_t top = 0;
    uint32_t right = 0;
    uint32_t bottom = 0;

    uint32_t width() const { return right - left; }
    uint32_t height() const { return bottom - top; }
};

// Decoded pixels: packed rows top first, the colour model's samples
// interleaved (gray; R, G, B; C, M, Y, K), 16-bit samples native.
struct DecodedPixels {
    std::unique_ptr<uint8_t[]> bytes;
    uint64_t byteCount = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t rowBytes = 0;
};

class ImageFileReader {
public:
    virtual ~ImageFileReader() = default;

    const ImageFileInfo& info() const { return info_; }

    // The pixels of the region (inside the image, not empty), of gray, RGB or
    // CMYK images at 8 or 16 bits, at full size or smaller but never below
    // minWidth × minHeight (0 × 0: full size): the JPEG reader at the
    // smallest DCT scale that keeps the target, the TIFF reader shrunk by
    // whole boxes while it reads when the region is four or more times the
    // target, to no less than twice it.
    virtual ReadStatus readPixels(const PixelRegion& region, uint32_t minWidth, uint32_t minHeight,
                                  DecodedPixels* out) = 0;

    // The size the whole image is wanted at, for the regions read next (0 ×
    // 0: none). While one is set, the reader reads the whole image at one
    // scale chosen for that size (the JPEG reader's DCT scale, the TIFF
    // reader's boxes of the whole image), wholeSize gives the whole image's
    // size at it, and readPixels takes its region in those pixels and
    // ignores its minimum: the regions of one print are crops of one whole
    // image.
    void wantWhole(uint32_t width, uint32_t height) {
        wantWidth_ = width;
        wantHeight_ = height;
    }
    bool wantsWhole() const { return wantWidth_ > 0 && wantHeight_ > 0; }
    virtual void wholeSize(uint32_t* width, uint32_t* height) const {
        *width = info_.width;
        *height = info_.height;
    }

    // A reader may be asked for one region after another. The JPEG reader
    // keeps its decode running after a region that does not reach the
    // image's end, with that region's rows: a next region at the same scale
    // and columns whose rows start inside those rows or below them is read
    // on from there (readsOn), never from the file's start again; the bands
    // of one print so decode the file once. Any other region starts again
    // from the file's start. The pixels are the same either way.
    virtual bool readsOn(const PixelRegion& /*region*/, uint32_t /*minWidth*/,
                         uint32_t /*minHeight*/) const {
        return false;
    }
    // Whether a decode is running that a next region could read on with.
    virtual bool decodeRunning() const { return false; }
    // Goes on with a running decode on a thread of its own, as many rows
    // past the last region as that region had, while the caller works on
    // that region: the next band of a print then finds its rows decoded. A
    // next readPixels takes them (the pixels are the same); a reader that
    // goes first waits for them.
    virtual void readAhead() {}

protected:
    ImageFileInfo info_;
    uint32_t wantWidth_ = 0;
    uint32_t wantHeight_ = 0;
};

// The most pixels an image may declare: the print path counts an image's
// pixels in a signed 32-bit number (the HDR engine's pixel count), so no
// larger image can be printed. A file declaring more is refused when it is
// opened, before anything is allocated for it.
inline constexpr uint64_t kMaxImagePixels = 0x7FFFFFFF;
// The most memory one decoder may take for itself: libjpeg's ceiling (a
// progressive or multi-scan JPEG holds all its coefficients, 128 bytes a
// block), libtiff's largest single allocation and our strip or tile buffer.
// A file that needs more is refused when it is opened.
inline constexpr uint64_t kMaxDecoderMemory = uint64_t{1} << 30;
// The most scans a JPEG may have: real progressive files have about ten; a
// file of many tiny scans would make each one walk all its coefficients.
inline constexpr int kMaxJpegScans = 100;

// Opens the file at path and reads its first image's description. Ok with
// the reader; FileNotFound when nothing is at the path; Unreadable when the
// file is no JPEG or TIFF or its header cannot be decoded; TooLarge when it
// exceeds the pixel or memory limits above; Unsupported for a first image in a layout we cannot
// read at all.
ReadStatus openImageFile(const std::string& path, std::unique_ptr<ImageFileReader>* reader);

// The format readers; openImageFile picks one by the file's first bytes.
ReadStatus openJpegFile(const std::string& path, std::unique_ptr<ImageFileReader>* reader);
ReadStatus openTiffFile(const std::string& path, std::unique_ptr<ImageFileReader>* reader);

// The rows libjpeg has decoded in this process, read or skipped (a skipped
// row is still entropy-decoded): what a test counts to see that a file is
// decoded once.
uint64_t jpegRowsDecoded();

// A zeroed pixel buffer, or empty when it cannot be had.
std::unique_ptr<uint8_t[]> allocatePixels(uint64_t byteCount);

} // namespace qmk::model::imagefile
