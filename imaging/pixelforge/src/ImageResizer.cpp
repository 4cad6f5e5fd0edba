// Bilinear and nearest-neighbour resizing of image parts.
#include "ImageResizer.h"

#include "IplColor.h"
#include "IplImageUtility.h"

#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ipl {

namespace {

// Zeroed pixels for the target, or (cleared false, for a resize that writes
// every byte) pixels that are not cleared first.
bool allocateTarget(const IplImage& source, IplImage* target, bool cleared = true) {
    // The caller must have set the target's size beforehand. Only the colour space is taken from
    // the source; the stride then follows the target's own padding unit.
    if (target == nullptr || target->imageSize().width == 0 || target->imageSize().height == 0)
        return false;
    target->setColorSpace(source.colorSpace());
    const size_t bytes = size_t{target->getStride()} * target->imageSize().height;
    return cleared ? target->setData(nullptr, bytes) : target->setDataForOverwrite(bytes);
}

// The index counts samples, not bytes. The 16-bit value is copied out with memcpy because a row
// need not start at an address aligned for uint16_t.
double sample(const uint8_t* row, size_t index, bool wide) {
    if (!wide)
        return row[index];
    uint16_t v;
    std::memcpy(&v, row + 2 * index, 2);
    return v;
}

} // namespace

// Any method other than kIplBilinear gets nearest neighbour, so an unknown value is not an error.
std::unique_ptr<ImageResizer> ImageResizer::create(uint32_t method) {
    if (method == kIplBilinear)
        return std::make_unique<ImageResizerBilinear>();
    return std::make_unique<ImageResizerNearestNeighbor>();
}

// The result has a format but no pixels yet; resize allocates them.
IplImage ImageResizer::targetFor(IplSize size, const IplImage& source) {
    IplImage target;
    target.setImageSize(size);
    target.setColorSpace(source.colorSpace());
    target.setPaddingUnit(source.paddingUnit());
    target.colorProfile() = source.colorProfile();
    return target;
}

// The full sizes set the scale, and the rectangles place the two buffers within the full images,
// so a band is sampled at the positions it has in the whole image. Of sourceRect only x and y
// count; the extent comes from the source itself.
bool ImageResizerBilinear::resize(IplSize sourceFull, IplSize targetFull, IplRect sourceRect,
                                  IplRect targetRect, const IplImage& source, IplImage* target) {
    if (!allocateTarget(source, target))
        return false;
    const IplSize src = source.imageSize();
    if (src.width == 0 || src.height == 0 || sourceFull.width == 0 || sourceFull.height == 0 ||
        !IplImageUtility::holdsAllRows(source))
        return false;
    const double scaleX = static_cast<double>(targetFull.width) / sourceFull.width;
    const double scaleY = static_cast<double>(targetFull.height) / sourceFull.height;
    const uint32_t cs = source.colorSpace();
    const bool wide = IplImageUtility::getBitDepth(cs) == 16;
    // The sample count is derived from the pixel size: 6 bytes at 16 bits are 3 channels.
    const uint32_t channels = source.getBytesPerPx() / (wide ? 2 : 1);
    const size_t srcStride = source.getStride();
    const uint32_t bpp = target->getBytesPerPx();
    const uint32_t dstStride = target->getStride();
    const uint8_t* data = source.data();

    // Source row or column index and fraction of a target position.
    auto locate = [](uint32_t t, double scale, uint32_t rectStart, uint32_t size, uint32_t& i0,
                     uint32_t& i1, double& f) {
        // Example at scale 2: target 4 gives 4 / 2 - 0.5 = 1.5, so base 1 and fraction 0.5, half
        // of index 1 and half of index 2. Target 0 gives -0.5, which becomes base 0 and fraction
        // 0.
        const double s = t / scale - 0.5;
        const double base = std::trunc(std::max(0.0, s));
        f = std::max(0.0, s - base);
        // Turns the full-image index into one within the buffer: base 100 with a rectangle
        // starting at 98 is index 2, its neighbour 3. Both are limited to the last index, so the
        // edge sample repeats where the buffer ends. The size must not be 0, which is checked
        // above.
        const int64_t r = std::max<int64_t>(0, static_cast<int64_t>(base) - rectStart);
        i0 = static_cast<uint32_t>(std::min<int64_t>(r, size - 1));
        i1 = static_cast<uint32_t>(std::min<int64_t>(r + 1, size - 1));
    };

    // Every target row from its own two source rows: rows on the pool.
    const IplColor::Model model = channels == 1   ? IplColor::kGray
                                  : channels == 4 ? IplColor::kCMYK
                                                  : IplColor::kRGB;
    const IplColorSpace targetSpace = target->colorSpace();
    // The range runs over full-target rows, and its third argument is the number of samples in a
    // row. Each row writes only its own pixels and the source is only read, so rows need no lock.
    vrl::ParallelRange(
        targetRect.y, int64_t(targetRect.y) + targetRect.height,
        int64_t(targetRect.width) * channels, [&](int64_t firstRow, int64_t lastRow) {
            for (uint32_t ty = uint32_t(firstRow); ty < uint32_t(lastRow); ++ty) {
                uint32_t row0, row1;
                double fy;
                locate(ty, scaleY, sourceRect.y, src.height, row0, row1, fy);
                const uint8_t* r0 = data + row0 * srcStride;
                const uint8_t* r1 = data + row1 * srcStride;
                for (uint32_t tx = targetRect.x; tx < targetRect.x + targetRect.width; ++tx) {
                    uint32_t col0, col1;
                    double fx;
                    locate(tx, scaleX, sourceRect.x, src.width, col0, col1, fx);
                    uint16_t v[4] = {};
                    for (uint32_t c = 0; c < channels && c < 4; ++c) {
                        const double p00 = sample(r0, col0 * channels + c, wide);
                        const double p01 = sample(r0, col1 * channels + c, wide);
                        const double p10 = sample(r1, col0 * channels + c, wide);
                        const double p11 = sample(r1, col1 * channels + c, wide);
                        // The four weights add up to 1, so the value stays between the smallest
                        // and largest sample and the rounded result fits its type. With fx 0.5 and
                        // fy 0, samples 10 and 20 give 15.
                        const double value = p00 * (1 - fx) * (1 - fy) + p01 * fx * (1 - fy) +
                                             p10 * (1 - fx) * fy + p11 * fx * fy;
                        v[c] = static_cast<uint16_t>(std::round(value));
                    }
                    const IplColor color(model, wide ? 16 : 8, v[0], v[1], v[2], v[3]);
                    // Target positions are in full-image coordinates; subtracting the rectangle's
                    // origin gives the place in the target buffer.
                    target->setPixelColor(tx - targetRect.x, ty - targetRect.y, bpp, dstStride,
                                          targetSpace, color);
                }
            }
        });
    return true;
}

bool ImageResizerNearestNeighbor::resize(IplSize sourceFull, IplSize targetFull, IplRect sourceRect,
                                         IplRect targetRect, const IplImage& source,
                                         IplImage* target) {
    if (target == nullptr)
        return false;
    // A rectangle that covers the target's packed rows writes every byte of
    // them, so they need no clearing (a mask brought to a band's size).
    const IplSize dst = target->imageSize();
    const uint32_t bpp = source.getBytesPerPx();
    // This is decided before the allocation, when the target may still have another colour space,
    // so the stride is calculated from the source's. A row of 303 bytes padded to 304 is not
    // whole: the buffer is then cleared, which leaves the padding byte 0.
    const bool whole =
        targetRect.width >= dst.width && targetRect.height >= dst.height &&
        IplImageUtility::calcStride(dst, source.colorSpace(), target->paddingUnit()) ==
            uint64_t{dst.width} * bpp;
    if (!allocateTarget(source, target, !whole))
        return false;
    // An empty rectangle succeeds with a zeroed target: it cannot count as whole, since
    // allocateTarget has refused a target of height 0.
    if (targetRect.height == 0)
        return true;
    const IplSize src = source.imageSize();
    if (src.width == 0 || src.height == 0 || sourceFull.width == 0 || sourceFull.height == 0 ||
        targetFull.width == 0 || targetFull.height == 0 || !IplImageUtility::holdsAllRows(source)) {
        // Nothing is written: the target is left cleared.
        if (whole)
            std::memset(target->writableData(), 0, target->dataSize());
        return false;
    }
    const double ratioY = static_cast<double>(targetFull.height) / sourceFull.height;
    const double ratioX = static_cast<double>(targetFull.width) / sourceFull.width;
    const size_t srcStride = source.getStride();
    const size_t dstStride = target->getStride();
    // Takes a full-image position to an index within the source buffer; positions before or past
    // the buffer use its first or last index.
    auto clampIndex = [](double pos, uint32_t start, uint32_t size) {
        const int64_t i = static_cast<int64_t>(std::floor(pos)) - start;
        return static_cast<size_t>(std::clamp<int64_t>(i, 0, int64_t{size} - 1));
    };
    // The source column of every target column once, then rows on the pool.
    const uint32_t columns = std::min(targetRect.width, dst.width);
    // A rectangle larger than the target is cut to it, so no write goes past the buffer.
    const uint32_t rows = std::min(targetRect.height, dst.height);
    std::vector<size_t> from(columns);
    // Byte offsets, already multiplied by the pixel size. At ratio 2, target columns 0 to 3 fall
    // at 0, 0.5, 1 and 1.5, hence source columns 0, 0, 1, 1, or offsets 0, 0, 3, 3 for 3-byte
    // pixels. The table is only read once the rows run in parallel.
    for (uint32_t i = 0; i < columns; ++i)
        from[i] = clampIndex((targetRect.x + i) / ratioX, sourceRect.x, src.width) * bpp;
    uint8_t* out = target->writableData();
    const uint8_t* in = source.data();
    const size_t rowBytes = size_t(columns) * bpp;
    vrl::ParallelRange(0, rows, int64_t(columns) * bpp, [&](int64_t first, int64_t last) {
        // No real row has this index, so the first row of each range is built from the source.
        // Copying the row above there would read a row of another range, which may not be finished
        // yet, or lie before the buffer.
        size_t lastSy = SIZE_MAX;
        for (uint32_t i = uint32_t(first); i < uint32_t(last); ++i) {
            const size_t sy = clampIndex((targetRect.y + i) / ratioY, sourceRect.y, src.height);
            uint8_t* to = out + i * dstStride;
            // An enlarged source row fills several target rows: the ones
            // after the first are copies of the row just made.
            if (sy == lastSy) {
                // Only the pixel bytes are copied; row padding is left as it was allocated.
                std::memcpy(to, to - dstStride, rowBytes);
                continue;
            }
            lastSy = sy;
            const uint8_t* row = in + sy * srcStride;
            // Single-byte pixels are assigned directly, and others are copied whole. Either way no
            // values are blended, so the result holds only values found in the source.
            if (bpp == 1) {
                for (uint32_t x = 0; x < columns; ++x)
                    to[x] = row[from[x]];
            } else {
                for (uint32_t x = 0; x < columns; ++x)
                    std::memcpy(to + size_t(x) * bpp, row + from[x], bpp);
            }
        }
    });
    return true;
}

} // namespace ipl
