/*
 * Produces new pixel buffers from existing ones: crops, mirrored and painted strips, blurs,
 * margins and joins. The pixel operations leave their source untouched and return null when the
 * format, the sizes or the stored bytes do not fit. Most follow one path: work out the row length
 * in 64 bits, check the source with holdsRows, allocate, fill rows in parallel ranges, and wrap
 * the result through makeImage. The larger operations are built from the smaller ones, so a margin
 * is a painted band joined to the image. Pixels kept in a file are reached only through
 * partImageData, which reads the rows it needs into memory.
 */
#include "qmk/image/ImageData.h"

#include "GaussianBlur.h"
#include "PixelBuffer.h"
#include "TiledBlur.h"
#include "qmk/common/Uuid.h"
#include "qmk/image/LocalCacheFileReader.h"
#include "qmk/image/PixelThreads.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace qmk::model {

namespace {

// Row lengths are computed in 64 bits but stored in a uint32_t, so a longer row has to be refused
// before makeImage narrows it.
constexpr uint64_t kMaxRowBytes = std::numeric_limits<uint32_t>::max();

bool isGrayOrRGB(ColorFormat format) {
    return format == ColorFormat::Gray || format == ColorFormat::RGB;
}

// The spec of a buffer built by an operation: the source's format, depth and
// profile with the new size.
ImageDataSpec specOfSize(const ImageDataSpec& source, uint64_t width, uint64_t height) {
    ImageDataSpec spec = source;
    spec.width = static_cast<uint32_t>(width);
    spec.height = static_cast<uint32_t>(height);
    return spec;
}

// Bytes per pixel of the operations that lay out three samples whatever the
// format (paint, margins, horizontal flip).
uint32_t threeSamplePixelBytes(BitDepth depth) {
    // Every depth other than Bits16 gets 3 bytes, including an unknown one.
    return depth == BitDepth::Bits16 ? 6 : 3;
}

// True when the buffer holds `rows` rows of `stride` bytes in memory.
bool holdsRows(const ImageData& image, uint64_t stride, uint64_t rows) {
    // A product that does not fit counts as not holding the rows. The isFile test matters by
    // itself: a file-backed image has a row length of 0, so the size comparison alone would ask
    // for 0 bytes and pass.
    uint64_t need = 0;
    return !image.isFile() && image.data() && multiply(stride, rows, need) &&
           image.dataSize() >= need;
}

// Takes ownership of pixels and narrows the sizes without checking them, so callers must have
// compared rowBytes with kMaxRowBytes first, or know that it came from an existing image. The
// result starts with an empty source rectangle, because its position in the original is not
// tracked.
std::shared_ptr<ImageData> makeImage(const ImageDataSpec& spec, uint64_t rowBytes,
                                     std::unique_ptr<uint8_t[]> pixels, uint64_t bytes,
                                     uint64_t width, uint64_t height) {
    return std::make_shared<ImageData>(
        specOfSize(spec, width, height), static_cast<uint32_t>(rowBytes), std::move(pixels), bytes,
        ImageSize{static_cast<uint32_t>(width), static_cast<uint32_t>(height)}, ImageRect{});
}

} // namespace

// Takes over the buffer. Each constructor draws a new uuid_, so two images with identical pixels
// still have different identities.
ImageData::ImageData(const ImageDataSpec& spec, uint32_t rowBytes,
                     std::unique_ptr<uint8_t[]>&& bytes, uint64_t byteCount, const ImageSize& size,
                     const ImageRect& sourceRect)
    : DataStore(std::move(bytes), byteCount)
    , spec_(spec)
    , rowBytes_(rowBytes)
    , imageSize_(size)
    , sourceRect_(sourceRect)
    , uuid_(common::Uuid().stringValue()) {}

ImageData::ImageData(const ImageDataSpec& spec, uint32_t rowBytes, const uint8_t* bytes,
                     uint64_t byteCount, const ImageSize& size, const ImageRect& sourceRect)
    : DataStore(bytes, byteCount)
    , spec_(spec)
    , rowBytes_(rowBytes)
    , imageSize_(size)
    , sourceRect_(sourceRect)
    , uuid_(common::Uuid().stringValue()) {}

// The row length is not known for a file, so it stays 0 here; partImageData derives it from the
// file size instead.
ImageData::ImageData(const ImageDataSpec& spec, const std::string& filePath, const ImageSize& size,
                     const ImageRect& sourceRect)
    : DataStore(filePath)
    , spec_(spec)
    , rowBytes_(0)
    , imageSize_(size)
    , sourceRect_(sourceRect)
    , uuid_(common::Uuid().stringValue()) {}

ImageData::~ImageData() = default;

// Cuts rect out of pixels in memory, treating the rows as packed: the stride comes from width and
// format, not from rowBytes_. The result keeps the requested width even where rect hangs over the
// left or right edge. A width or height below 1 is raised to 1.
std::shared_ptr<ImageData> ImageData::cropImage(const ImageRect& rect) const {
    if (!isGrayOrRGB(spec_.colorFormat) || bytesPerSample(spec_.bitDepth) == 0) {
        return {};
    }
    const uint64_t pixelBytes =
        (spec_.colorFormat == ColorFormat::Gray ? 1 : 3) * bytesPerSample(spec_.bitDepth);
    const int64_t width = imageSize_.width;
    const int64_t height = imageSize_.height;
    const uint64_t stride = pixelBytes * static_cast<uint64_t>(width);
    if (!holdsRows(*this, stride, static_cast<uint64_t>(height))) {
        return {};
    }
    // Rows below the bottom edge are dropped; the width is kept.
    const int64_t outWidth = std::max<int64_t>(rect.width, 1);
    const int64_t asked = std::max<int64_t>(rect.height, 1);
    // With a height of 100, top = 90 and 20 rows asked, 10 rows overhang and 10 remain. With top =
    // -5 nothing is cut: all 20 rows are kept and the first five stay 0. A rectangle wholly below
    // the image ends at 0 or less and is refused.
    const int64_t outHeight = asked - std::max<int64_t>(0, int64_t{rect.top} + asked - height);
    const uint64_t outRowBytes = pixelBytes * static_cast<uint64_t>(outWidth);
    if (outHeight <= 0 || outRowBytes > kMaxRowBytes) {
        return {};
    }
    const uint64_t bytes = outRowBytes * static_cast<uint64_t>(outHeight);
    // The source columns the rectangle covers; what lies outside stays 0.
    const int64_t firstColumn = std::clamp<int64_t>(rect.left, 0, width);
    // Example for a width of 100 and 10 output columns: left = -2 gives columns 0 to 8, copied to
    // output column 2 onwards; left = 95 gives 95 to 100, leaving the last five output columns 0.
    // Clamping both ends also makes the range empty when the rectangle misses the image.
    const int64_t endColumn = std::clamp<int64_t>(int64_t{rect.left} + outWidth, 0, width);
    const bool inside =
        rect.top >= 0 && firstColumn == rect.left && endColumn == int64_t{rect.left} + outWidth;
    // The buffer is cleared only when part of the rectangle lies outside the source, since
    // otherwise the copy below overwrites every byte.
    auto pixels = newPixels(bytes, !inside);
    const uint8_t* src = data();
    uint8_t* out = pixels.get();
    parallelRows(static_cast<std::size_t>(outHeight), rowsPerRange(outRowBytes),
                 [&](std::size_t begin, std::size_t end) {
                     for (std::size_t r = begin; r < end; ++r) {
                         const int64_t sy = rect.top + static_cast<int64_t>(r);
                         // Skipped rows keep the zeros set at allocation. Testing for an empty
                         // column range also keeps the length and offsets below from being
                         // computed out of a rectangle that misses the image.
                         if (sy < 0 || sy >= height || endColumn <= firstColumn) {
                             continue;
                         }
                         std::memcpy(
                             out + r * outRowBytes +
                                 static_cast<uint64_t>(firstColumn - rect.left) * pixelBytes,
                             src + static_cast<uint64_t>(sy) * stride +
                                 static_cast<uint64_t>(firstColumn) * pixelBytes,
                             static_cast<std::size_t>(endColumn - firstColumn) * pixelBytes);
                     }
                 });
    return makeImage(spec_, outRowBytes, std::move(pixels), bytes, static_cast<uint64_t>(outWidth),
                     static_cast<uint64_t>(outHeight));
}

// Pixels in memory go to cropImage, which fills what lies outside with 0. The file path is
// stricter: a negative origin or an empty size is refused, and nothing is padded.
std::shared_ptr<ImageData> ImageData::partImageData(const ImageRect& rect) const {
    if (!isFile()) {
        return cropImage(rect);
    }
    if (!isGrayOrRGB(spec_.colorFormat) || bytesPerSample(spec_.bitDepth) == 0 ||
        imageSize_.height == 0 || rect.left < 0 || rect.top < 0 || rect.width <= 0 ||
        rect.height <= 0) {
        return {};
    }
    const uint64_t pixelBytes =
        bytesPerSample(spec_.bitDepth) * (spec_.colorFormat == ColorFormat::Gray ? 1 : 3);
    LocalCacheFileReader reader(filePath());
    const uint64_t size = reader.dataSize();
    // The file holds the rows one after the other without a header.
    const uint64_t stride = size / imageSize_.height;
    const uint64_t rowLength = static_cast<uint64_t>(rect.width) * pixelBytes;
    const uint64_t rows = static_cast<uint64_t>(rect.height);
    // Every row must lie within the file; the last one reaches furthest.
    uint64_t lastOffset = 0;
    // The order of the tests matters, because each subtraction is unsigned and relies on the test
    // before it. For a file of 15000 bytes with 50 rows the stride is 300; a 20 × 10 RGB piece at
    // 8 bits from left 10, top 40 has its last row at 14700, and 14700 + 30 + 60 = 14790 still
    // fits.
    if (rowLength > kMaxRowBytes ||
        !multiply(static_cast<uint64_t>(rect.top) + rows - 1, stride, lastOffset) ||
        lastOffset > size || static_cast<uint64_t>(rect.left) * pixelBytes > size - lastOffset ||
        rowLength > size - lastOffset - static_cast<uint64_t>(rect.left) * pixelBytes) {
        return {};
    }
    const uint64_t bytes = rowLength * rows;
    auto pixels = newPixels(bytes, false);
    for (uint64_t r = 0; r < rows; ++r) {
        const uint64_t offset = (static_cast<uint64_t>(rect.top) + r) * stride +
                                static_cast<uint64_t>(rect.left) * pixelBytes;
        // One failed read discards the whole piece, so a partly filled buffer never leaves this
        // method.
        if (!reader.read(offset, rowLength, pixels.get() + r * rowLength)) {
            return {};
        }
    }
    return makeImage(spec_, rowLength, std::move(pixels), bytes, static_cast<uint64_t>(rect.width),
                     rows);
}

std::shared_ptr<ImageData> ImageData::paintImage(const ImageSize& size, GWPaintColor color) const {
    return paintImage(spec_, size, color);
}

std::shared_ptr<ImageData> ImageData::paintImage(const ImageDataSpec& spec, const ImageSize& size,
                                                 GWPaintColor color) {
    // The row always has three samples per pixel, whatever the format in spec says.
    const uint64_t rowBytes = uint64_t{threeSamplePixelBytes(spec.bitDepth)} * size.width;
    if (rowBytes > kMaxRowBytes) {
        return {};
    }
    const uint64_t bytes = rowBytes * size.height;
    // White is every bit set at either depth (255, 65535); black is 0.
    const bool white = color == GWPaintColor::White;
    // Black needs no pass of its own, because clearing the buffer already paints it; white skips
    // the clearing and sets every byte below.
    auto pixels = newPixels(bytes, !white);
    if (white) {
        uint8_t* out = pixels.get();
        parallelRows(size.height, rowsPerRange(rowBytes), [&](std::size_t begin, std::size_t end) {
            std::memset(out + begin * rowBytes, 0xFF, (end - begin) * rowBytes);
        });
    }
    return makeImage(spec, rowBytes, std::move(pixels), bytes, size.width, size.height);
}

namespace {

// Output row r, pixel c takes source row top + r, pixel left + width - 1 - c;
// pixels outside the source stay 0.
template <std::size_t P>
void mirrorRows(const uint8_t* src, uint64_t stride, int64_t sourceWidth, int64_t sourceHeight,
                int64_t left, int64_t top, int64_t width, uint8_t* out, std::size_t begin,
                std::size_t end) {
    const uint64_t outRowBytes = P * static_cast<uint64_t>(width);
    for (std::size_t r = begin; r < end; ++r) {
        const int64_t sy = top + static_cast<int64_t>(r);
        if (sy < 0 || sy >= sourceHeight) {
            continue;
        }
        const uint8_t* in = src + static_cast<uint64_t>(sy) * stride;
        uint8_t* o = out + r * outRowBytes;
        for (int64_t c = 0; c < width; ++c) {
            const int64_t sx = left + width - 1 - c;
            if (sx >= 0 && sx < sourceWidth) {
                std::memcpy(o + static_cast<uint64_t>(c) * P, in + static_cast<uint64_t>(sx) * P,
                            P);
            }
        }
    }
}

} // namespace

std::shared_ptr<ImageData> ImageData::flipHorizontal(const ImageRect& rect) const {
    const int64_t width = imageSize_.width;
    const int64_t height = imageSize_.height;
    if (width == 0 || height == 0) {
        return {};
    }
    const uint32_t pixelBytes = threeSamplePixelBytes(spec_.bitDepth);
    const uint64_t stride = uint64_t{pixelBytes} * static_cast<uint64_t>(width);
    if (!holdsRows(*this, stride, static_cast<uint64_t>(height))) {
        return {};
    }
    // A zero rectangle stands for the whole image. Any other one is limited to the image's size
    // but not moved inside it, so it can still hang over an edge, and the buffer is then cleared
    // first.
    const bool whole = rect.isZero();
    const int64_t left = whole ? 0 : rect.left;
    const int64_t top = whole ? 0 : rect.top;
    const int64_t outWidth = whole ? width : std::min<int64_t>(rect.width, width);
    const int64_t outHeight = whole ? height : std::min<int64_t>(rect.height, height);
    if (outWidth <= 0 || outHeight <= 0) {
        return {};
    }
    const uint64_t outRowBytes = uint64_t{pixelBytes} * static_cast<uint64_t>(outWidth);
    const uint64_t bytes = outRowBytes * static_cast<uint64_t>(outHeight);
    const bool inside =
        left >= 0 && top >= 0 && left + outWidth <= width && top + outHeight <= height;
    auto pixels = newPixels(bytes, !inside);
    const uint8_t* src = data();
    uint8_t* out = pixels.get();
    parallelRows(
        static_cast<std::size_t>(outHeight), rowsPerRange(outRowBytes),
        [&](std::size_t begin, std::size_t end) {
            if (pixelBytes == 6) {
                mirrorRows<6>(src, stride, width, height, left, top, outWidth, out, begin, end);
            } else {
                mirrorRows<3>(src, stride, width, height, left, top, outWidth, out, begin, end);
            }
        });
    return makeImage(spec_, outRowBytes, std::move(pixels), bytes, static_cast<uint64_t>(outWidth),
                     static_cast<uint64_t>(outHeight));
}

// Turns the rows upside down and, on request, adds a mirrored square at either end. Whole rows of
// rowBytes_ are copied, so bytes past the pixels travel along.
std::shared_ptr<ImageData> ImageData::flipVertical(bool mirrorLeft, bool mirrorRight) const {
    const uint64_t height = imageSize_.height;
    const uint64_t rowBytes = rowBytes_;
    if (!holdsRows(*this, rowBytes, height)) {
        return {};
    }
    const uint64_t bytes = rowBytes * height;
    auto pixels = newPixels(bytes, false);
    const uint8_t* src = data();
    uint8_t* out = pixels.get();
    parallelRows(static_cast<std::size_t>(height), rowsPerRange(rowBytes),
                 [&](std::size_t begin, std::size_t end) {
                     for (std::size_t r = begin; r < end; ++r) {
                         // For four rows, output row 0 takes source row 3 and output row 3 takes
                         // row 0.
                         std::memcpy(out + r * rowBytes, src + (height - 1 - r) * rowBytes,
                                     static_cast<std::size_t>(rowBytes));
                     }
                 });
    auto flipped = makeImage(spec_, rowBytes, std::move(pixels), bytes, imageSize_.width, height);
    if (!mirrorLeft && !mirrorRight) {
        return flipped;
    }
    // Both squares come from the flipped strip before anything is joined.
    const auto side = static_cast<int32_t>(height);
    const auto width = static_cast<int32_t>(imageSize_.width);
    // The square is as wide as the strip is high. Mirroring columns 0 to side - 1 puts column 0
    // last, right beside the strip's own column 0, so the picture continues across the join. On a
    // strip 100 wide and 20 high, both squares make the result 140 wide.
    const auto leftSquare = mirrorLeft ? flipped->flipHorizontal({0, 0, side, side}) : nullptr;
    const auto rightSquare =
        mirrorRight ? flipped->flipHorizontal({width - side, 0, side, side}) : nullptr;
    std::shared_ptr<ImageData> result = flipped;
    if (leftSquare) {
        // The left join comes first, and its result feeds the right one. A failed left join leaves
        // result null, which the next test checks before dereferencing it.
        result = jointHorizontalImage(*leftSquare, *result);
    }
    if (result && rightSquare) {
        result = jointHorizontalImage(*result, *rightSquare);
    }
    return result;
}

// Blurs the whole image in one pass. The result keeps the source's row length, including any bytes
// past the pixels, so both buffers share one stride.
std::shared_ptr<ImageData> ImageData::blurImage(const ImageData& source, int radius) {
    const ImageDataSpec& spec = source.imageDataSpec();
    const uint32_t channels = samplesPerPixel(spec.colorFormat);
    const uint32_t sampleBytes = bytesPerSample(spec.bitDepth);
    const uint64_t rowBytes = source.rowBytes();
    const ImageSize size = source.imageSize();
    // Rows must hold their pixels, and 16-bit rows start on a sample.
    if (channels == 0 || sampleBytes == 0 ||
        rowBytes < uint64_t{channels} * sampleBytes * size.width || rowBytes % sampleBytes != 0 ||
        !holdsRows(source, rowBytes, size.height)) {
        return {};
    }
    const uint64_t bytes = rowBytes * size.height;
    // The blur writes every sample; only the bytes past a row's pixels are
    // cleared first.
    auto pixels = newPixels(bytes, rowBytes > uint64_t{channels} * sampleBytes * size.width);
    gaussianBlurTo8Bits(source.data(), pixels.get(), size.width, size.height, channels, sampleBytes,
                        static_cast<std::size_t>(rowBytes), radius);
    return std::make_shared<ImageData>(spec, static_cast<uint32_t>(rowBytes), std::move(pixels),
                                       bytes, size, ImageRect{});
}

// Blurs tile by tile, where each piece is the area read for a tile and t.tile is the part of it
// that is kept. The edge clamping happens at the piece's border, even where the image continues
// beyond it, so the pieces influence the result and must not be swapped for the whole image.
std::shared_ptr<ImageData> ImageData::blurImage(const ImageData& source, int radius, int tileSize) {
    const ImageSize size = source.imageSize();
    const std::vector<BlurTile> tiles = blurTiles(size.width, size.height, radius, tileSize);
    const ImageDataSpec& spec = source.imageDataSpec();
    const uint32_t channels = spec.colorFormat == ColorFormat::Gray ? 1 : 3;
    const uint32_t sampleBytes = bytesPerSample(spec.bitDepth);
    const uint64_t stride = uint64_t{channels} * sampleBytes * size.width;
    // What the tiles cut from packed rows of gray or RGB and joined again
    // gives (tiledBlur), written straight into one buffer: each tile the
    // window of the blur of its piece, read in place.
    if (tiles.size() <= 1 || !isGrayOrRGB(spec.colorFormat) || sampleBytes == 0 ||
        stride > kMaxRowBytes || !holdsRows(source, stride, size.height)) {
        return tiledBlur(source, radius, tileSize,
                         [](const ImageData& piece, int r) { return blurImage(piece, r); });
    }
    const uint64_t pixelBytes = uint64_t{channels} * sampleBytes;
    const uint64_t bytes = stride * size.height;
    // The buffer is not cleared, so the tiles together have to cover every pixel.
    auto pixels = newPixels(bytes, false);
    for (const BlurTile& t : tiles) {
        const uint8_t* piece =
            source.data() + uint64_t(t.piece.top) * stride + uint64_t(t.piece.left) * pixelBytes;
        // The tile's position is relative to its piece, hence the sum: a piece at left 100 whose
        // tile starts at 12 writes from column 112. The stride is that of the full image for both
        // reading and writing, which lets each tile land in place without a join.
        uint8_t* target = pixels.get() + uint64_t(t.piece.top + t.tile.top) * stride +
                          uint64_t(t.piece.left + t.tile.left) * pixelBytes;
        gaussianBlurWindowTo8Bits(
            piece, static_cast<std::size_t>(stride), static_cast<uint32_t>(t.piece.width),
            static_cast<uint32_t>(t.piece.height), channels, sampleBytes, radius,
            {static_cast<uint32_t>(t.tile.left), static_cast<uint32_t>(t.tile.top),
             static_cast<uint32_t>(t.tile.width), static_cast<uint32_t>(t.tile.height)},
            target, static_cast<std::size_t>(stride));
    }
    return makeImage(spec, stride, std::move(pixels), bytes, size.width, size.height);
}

std::shared_ptr<ImageData> ImageData::addMargin(GWMarginType type, int width,
                                                GWPaintColor color) const {
    // A negative width would turn into a huge unsigned one in the cast below.
    if (width < 0) {
        return {};
    }
    const auto band = static_cast<uint32_t>(width);
    switch (type) {
    case GWMarginType::Left:
        // The band is painted with this image's own spec, so its format and depth pass the check
        // in the join. The order of the arguments decides which side the band ends up on.
        return jointHorizontalImage(*paintImage({band, imageSize_.height}, color), *this);
    case GWMarginType::Top:
        return jointVerticalImage(*paintImage({imageSize_.width, band}, color), *this);
    case GWMarginType::Right:
        return jointHorizontalImage(*this, *paintImage({band, imageSize_.height}, color));
    case GWMarginType::Bottom:
        return jointVerticalImage(*this, *paintImage({imageSize_.width, band}, color));
    }
    return {};
}

namespace {

// Only format and depth are compared. Where other parts of the specs differ, such as the profile,
// the joins keep those of their first argument.
bool samePixelFormat(const ImageData& a, const ImageData& b) {
    return a.imageDataSpec().colorFormat == b.imageDataSpec().colorFormat &&
           a.imageDataSpec().bitDepth == b.imageDataSpec().bitDepth;
}

} // namespace

std::shared_ptr<ImageData> ImageData::jointHorizontalImage(const ImageData& left,
                                                           const ImageData& right) {
    // The left image sets the number of rows. The right one must hold at least as many; further
    // rows are not copied.
    const uint64_t height = left.imageSize().height;
    const uint64_t leftBytes = left.rowBytes();
    const uint64_t rightBytes = right.rowBytes();
    const uint64_t rowBytes = leftBytes + rightBytes;
    if (!samePixelFormat(left, right) || rowBytes > kMaxRowBytes ||
        !holdsRows(left, leftBytes, height) || !holdsRows(right, rightBytes, height)) {
        return {};
    }
    const uint64_t bytes = rowBytes * height;
    auto pixels = newPixels(bytes, false);
    const uint8_t* a = left.data();
    const uint8_t* b = right.data();
    uint8_t* out = pixels.get();
    parallelRows(static_cast<std::size_t>(height), rowsPerRange(rowBytes),
                 [&](std::size_t begin, std::size_t end) {
                     for (std::size_t r = begin; r < end; ++r) {
                         // Each output row is a full left row followed by a full right row: with
                         // 300 and 60 bytes, row 2 starts at 720 and its right part at 1020.
                         std::memcpy(out + r * rowBytes, a + r * leftBytes,
                                     static_cast<std::size_t>(leftBytes));
                         std::memcpy(out + r * rowBytes + leftBytes, b + r * rightBytes,
                                     static_cast<std::size_t>(rightBytes));
                     }
                 });
    return makeImage(left.imageDataSpec(), rowBytes, std::move(pixels), bytes,
                     uint64_t{left.imageSize().width} + right.imageSize().width, height);
}

std::shared_ptr<ImageData> ImageData::jointVerticalImage(const ImageData& top,
                                                         const ImageData& bottom) {
    const uint64_t topBytes = uint64_t{top.rowBytes()} * top.imageSize().height;
    const uint64_t bottomBytes = uint64_t{bottom.rowBytes()} * bottom.imageSize().height;
    if (!samePixelFormat(top, bottom) || !holdsRows(top, top.rowBytes(), top.imageSize().height) ||
        !holdsRows(bottom, bottom.rowBytes(), bottom.imageSize().height)) {
        return {};
    }
    const uint64_t bytes = topBytes + bottomBytes;
    auto pixels = newPixels(bytes, false);
    uint8_t* out = pixels.get();
    // Two block copies, split in ranges of whole megabytes.
    constexpr uint64_t kBlock = 1 << 20;
    // Rounds up so that a last partial block is counted; the std::min below then stops it at the
    // real end.
    const uint64_t blocks = (bytes + kBlock - 1) / kBlock;
    parallelRows(static_cast<std::size_t>(blocks), 1, [&](std::size_t begin, std::size_t end) {
        const uint64_t from = begin * kBlock;
        const uint64_t to = std::min(bytes, end * kBlock);
        // A range may lie in the top image, in the bottom one or across the seam, and then both
        // copies run. With 1.5 MB on top and 1 MB below, the range from 1 to 2 MB takes its first
        // half from the end of the top image and its second half from offset 0 of the bottom one.
        if (from < topBytes) {
            const uint64_t stop = std::min(to, topBytes);
            std::memcpy(out + from, top.data() + from, static_cast<std::size_t>(stop - from));
        }
        if (to > topBytes) {
            const uint64_t start = std::max(from, topBytes);
            std::memcpy(out + start, bottom.data() + (start - topBytes),
                        static_cast<std::size_t>(to - start));
        }
    });
    // The result takes over the row length and width of the top image; only the heights are added.
    return makeImage(top.imageDataSpec(), top.rowBytes(), std::move(pixels), bytes,
                     top.imageSize().width,
                     uint64_t{top.imageSize().height} + bottom.imageSize().height);
}

} // namespace qmk::model
