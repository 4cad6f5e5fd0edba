#include "qmk/image/ImageReducer.h"

#include "PixelBuffer.h"
#include "qmk/image/PixelThreads.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace qmk::model {

namespace {

// The weight of the current row or column of a block: the covered part of
// the first and of the last, 1 inside (a block of one covers first + last - 1).
double coverage(uint32_t current, uint32_t first, uint32_t end, double startCoverage,
                double endCoverage) {
    const double a = current == first ? startCoverage : 1.0;
    const double b = current + 1 == end ? endCoverage : 1.0;
    return a + b - 1.0;
}

// Rounds to the nearest integer; v is clamped to 0..max first.
inline uint32_t roundedSample(double v, double max) {
    return static_cast<uint32_t>(std::clamp(v, 0.0, max) + 0.5);
}

// Adds the current source pixel, weighed by its overlap with the destination
// pixel, to the accumulators.
template <std::size_t Samples>
inline void accumulate(ImageReducerMergeParam& p, const uint8_t* source, double rowWeight) {
    const double weight =
        rowWeight *
        coverage(p.currentSourceX, p.firstSourceX, p.endSourceX, p.leftCoverage, p.rightCoverage) /
        (p.scaleX * p.scaleY);
    if (p.bitDepth == 16) {
        const auto* in = reinterpret_cast<const uint16_t*>(source) +
                         std::size_t{p.sourceRowSamples} * (p.currentSourceY + p.yOffset) +
                         std::size_t{p.currentSourceX + p.xOffset} * Samples;
        for (std::size_t c = 0; c < Samples; ++c) {
            p.accumulators[c] += in[c] * weight;
        }
    } else {
        const uint8_t* in = source +
                            std::size_t{p.sourceRowBytes} * (p.currentSourceY + p.yOffset) +
                            std::size_t{p.currentSourceX + p.xOffset} * Samples;
        for (std::size_t c = 0; c < Samples; ++c) {
            p.accumulators[c] += in[c] * weight;
        }
    }
}

// Writes the accumulators, rounded and clamped, as the destination pixel.
template <std::size_t Samples>
inline void writeDestination(const ImageReducerMergeParam& p, uint8_t* destination) {
    if (p.bitDepth == 16) {
        auto* out = reinterpret_cast<uint16_t*>(destination) +
                    std::size_t{p.destinationRowSamples} * p.destinationY +
                    std::size_t{p.destinationX} * Samples;
        for (std::size_t c = 0; c < Samples; ++c) {
            out[c] = static_cast<uint16_t>(roundedSample(p.accumulators[c], 65535.0));
        }
    } else {
        uint8_t* out = destination + std::size_t{p.destinationRowBytes} * p.destinationY +
                       std::size_t{p.destinationX} * Samples;
        for (std::size_t c = 0; c < Samples; ++c) {
            out[c] = static_cast<uint8_t>(roundedSample(p.accumulators[c], 255.0));
        }
    }
}

template <std::size_t Samples>
void merge(ImageReducerMergeParam& p, const uint8_t* source, uint8_t* destination) {
    accumulate<Samples>(
        p, source,
        coverage(p.currentSourceY, p.firstSourceY, p.endSourceY, p.topCoverage, p.bottomCoverage));
    writeDestination<Samples>(p, destination);
}

// The block of source pixels under every destination pixel, merged; the
// destination pixel is written once its block is done.
template <std::size_t Samples>
void reduceRows(ImageReducerMergeParam p, const ImageDataSpec& spec, const ImageSize& destination,
                const uint8_t* source, uint8_t* target, std::size_t begin, std::size_t end) {
    for (std::size_t dy = begin; dy < end; ++dy) {
        // To source coordinates: the rows this destination row covers.
        const double y0 = double(dy) * p.scaleY;
        const double y1 = y0 + p.scaleY;
        p.destinationY = static_cast<uint32_t>(dy);
        p.firstSourceY = static_cast<uint32_t>(std::floor(y0));
        p.endSourceY = std::min(spec.height, static_cast<uint32_t>(std::ceil(y1)));
        p.topCoverage = std::floor(y0) - y0 + 1.0;
        p.bottomCoverage = std::min(y1, double(p.endSourceY)) - (p.endSourceY - 1.0);
        for (uint32_t dx = 0; dx < destination.width; ++dx) {
            const double x0 = double(dx) * p.scaleX;
            const double x1 = x0 + p.scaleX;
            p.destinationX = dx;
            p.firstSourceX = static_cast<uint32_t>(std::floor(x0));
            p.endSourceX = std::min(spec.width, static_cast<uint32_t>(std::ceil(x1)));
            p.leftCoverage = std::floor(x0) - x0 + 1.0;
            p.rightCoverage = std::min(x1, double(p.endSourceX)) - (p.endSourceX - 1.0);
            std::fill(std::begin(p.accumulators), std::end(p.accumulators), 0.0);
            for (p.currentSourceY = p.firstSourceY; p.currentSourceY < p.endSourceY;
                 ++p.currentSourceY) {
                const double rowWeight = coverage(p.currentSourceY, p.firstSourceY, p.endSourceY,
                                                  p.topCoverage, p.bottomCoverage);
                for (p.currentSourceX = p.firstSourceX; p.currentSourceX < p.endSourceX;
                     ++p.currentSourceX) {
                    accumulate<Samples>(p, source, rowWeight);
                }
            }
            writeDestination<Samples>(p, target);
        }
    }
}

// The destination's pixel array, zeroed; empty when it cannot be allocated.
std::unique_ptr<uint8_t[]> allocateOutput(uint64_t rowBytes, uint64_t height, uint64_t& bytes) {
    if (!multiply(rowBytes, height, bytes)) {
        return {};
    }
    try {
        return newPixels(bytes, true);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

// True when the pixels hold width × height pixels of pixelBytes, rows
// rowBytes apart.
bool holdsSource(const DataStore& pixels, uint64_t width, uint64_t height, uint64_t pixelBytes,
                 uint64_t rowBytes) {
    if (width == 0 || height == 0) {
        return true;
    }
    uint64_t lastRow = 0;
    uint64_t need = 0;
    return !pixels.isFile() && pixels.data() && rowBytes >= width * pixelBytes &&
           multiply(rowBytes, height - 1, lastRow) &&
           !__builtin_add_overflow(lastRow, width * pixelBytes, &need) && pixels.dataSize() >= need;
}

} // namespace

void ImageReducer::mergeRGB(ImageReducerMergeParam& param, const uint8_t* source,
                            uint8_t* destination) {
    merge<3>(param, source, destination);
}

void ImageReducer::mergeCMYK(ImageReducerMergeParam& param, const uint8_t* source,
                             uint8_t* destination) {
    merge<4>(param, source, destination);
}

void ImageReducer::mergeGray(ImageReducerMergeParam& param, const uint8_t* source,
                             uint8_t* destination) {
    merge<1>(param, source, destination);
}

std::shared_ptr<ImageData> ImageReducer::reduce(const ImageDataSpec& spec, uint32_t sourceRowBytes,
                                                const DataStore& pixels,
                                                const ImageSize& destination) {
    const uint32_t samples = samplesPerPixel(spec.colorFormat);
    const uint32_t sampleBytes = spec.bitDepth == BitDepth::Bits16 ? 2 : 1;
    const uint64_t rowBytes = uint64_t{samples} * destination.width * sampleBytes;
    if (rowBytes > UINT32_MAX) {
        return {};
    }
    uint64_t bytes = 0;
    auto out = allocateOutput(rowBytes, destination.height, bytes);
    if (!out) {
        return {};
    }
    const uint64_t sourceRow =
        sampleBytes == 2 ? uint64_t{samples} * spec.width * 2 : uint64_t{sourceRowBytes};
    if (!holdsSource(pixels, spec.width, spec.height, uint64_t{samples} * sampleBytes, sourceRow)) {
        return {};
    }
    if (samples && destination.width && destination.height && spec.width && spec.height) {
        ImageReducerMergeParam base;
        base.bitDepth = sampleBytes * 8;
        base.sourceRowSamples = samples * spec.width;
        base.destinationRowSamples = samples * destination.width;
        base.sourceRowBytes = sourceRowBytes;
        base.destinationRowBytes = static_cast<uint32_t>(rowBytes);
        base.scaleX = double(spec.width) / destination.width;
        base.scaleY = double(spec.height) / destination.height;
        const uint8_t* source = pixels.data();
        uint8_t* target = out.get();
        parallelRows(destination.height, 4, [&](std::size_t begin, std::size_t end) {
            switch (spec.colorFormat) {
            case ColorFormat::Gray:
                reduceRows<1>(base, spec, destination, source, target, begin, end);
                break;
            case ColorFormat::CMYK:
                reduceRows<4>(base, spec, destination, source, target, begin, end);
                break;
            case ColorFormat::RGB:
                reduceRows<3>(base, spec, destination, source, target, begin, end);
                break;
            }
        });
    }
    return std::make_shared<ImageData>(spec, static_cast<uint32_t>(rowBytes), std::move(out), bytes,
                                       destination, ImageRect{});
}

std::shared_ptr<ImageData> ImageReducer::reduceNearest(const ImageDataSpec& spec,
                                                       const ImageSize& sourceSize,
                                                       uint32_t sourceRowBytes,
                                                       const DataStore& pixels,
                                                       const ImageSize& destination) {
    const uint32_t samples = samplesPerPixel(spec.colorFormat);
    const uint64_t pixelBytes = uint64_t{samples} * (spec.bitDepth == BitDepth::Bits16 ? 2 : 1);
    const uint64_t rowBytes = pixelBytes * destination.width;
    if (rowBytes > UINT32_MAX) {
        return {};
    }
    uint64_t bytes = 0;
    auto out = allocateOutput(rowBytes, destination.height, bytes);
    if (!out ||
        !holdsSource(pixels, sourceSize.width, sourceSize.height, pixelBytes, sourceRowBytes)) {
        return {};
    }
    if (samples && sourceSize.width && sourceSize.height) {
        const double rx = double(destination.width) / sourceSize.width;
        const double ry = double(destination.height) / sourceSize.height;
        const uint8_t* source = pixels.data();
        uint8_t* target = out.get();
        parallelRows(
            destination.height, rowsPerRange(rowBytes), [&](std::size_t begin, std::size_t end) {
                for (std::size_t dy = begin; dy < end; ++dy) {
                    const auto sy = std::min<uint64_t>(
                        sourceSize.height - 1, static_cast<uint64_t>((double(dy) + 0.5) / ry));
                    for (uint32_t dx = 0; dx < destination.width; ++dx) {
                        const auto sx = std::min<uint64_t>(sourceSize.width - 1,
                                                           static_cast<uint64_t>((dx + 0.5) / rx));
                        std::memcpy(target + dy * rowBytes + dx * pixelBytes,
                                    source + sy * sourceRowBytes + sx * pixelBytes,
                                    static_cast<std::size_t>(pixelBytes));
                    }
                }
            });
    }
    return std::make_shared<ImageData>(spec, static_cast<uint32_t>(rowBytes), std::move(out), bytes,
                                       destination, ImageRect{});
}

} // namespace qmk::model
