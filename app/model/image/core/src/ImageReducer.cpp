/*
 * Scales interleaved pixel arrays of 8 or 16 bits a sample, either by averaging the source area
 * under a destination pixel or by copying the nearest source pixel. The averaging path first works
 * out block positions and weights for both axes, then merges ranges of destination rows in
 * parallel from those shared tables. The merge functions do the same sum one source pixel at a
 * time, with their state kept in the caller's parameter object. The whole-image functions return
 * an empty pointer when sizes do not fit, memory runs out or the source holds too few bytes.
 */
#include "qmk/image/ImageReducer.h"

#include "PixelBuffer.h"
#include "qmk/image/PixelThreads.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

namespace qmk::model {

namespace {

// The weight of the current row or column of a block: the covered part of
// the first and of the last, 1 inside (a block of one covers first + last - 1).
double coverage(uint32_t current, uint32_t first, uint32_t end, double startCoverage,
                double endCoverage) {
    const double a = current == first ? startCoverage : 1.0;
    const double b = current + 1 == end ? endCoverage : 1.0;
    // In a block of two or more at most one term is below 1, so a first column covered by half
    // gives 0.5 + 1 - 1 = 0.5. In a block of one both apply: 0.7 and 0.6 leave 0.3.
    return a + b - 1.0;
}

// Rounds to the nearest integer; v is clamped to 0..max first.
inline uint32_t roundedSample(double v, double max) {
    // Clamping before the cast keeps it defined and in range: 254.6 becomes 255.1 and truncates to
    // 255, while 300 is cut to 255 and stays 255.
    return static_cast<uint32_t>(std::clamp(v, 0.0, max) + 0.5);
}

// Adds the current source pixel, weighed by its overlap with the destination
// pixel, to the accumulators.
template <std::size_t Samples>
inline void accumulate(ImageReducerMergeParam& p, const uint8_t* source, double rowWeight) {
    // Dividing by the block's area makes the weights of a full block add up to 1: at a scale of
    // 2.5 both ways, a fully covered pixel weighs 1 / 6.25 = 0.16.
    const double weight =
        rowWeight *
        coverage(p.currentSourceX, p.firstSourceX, p.endSourceX, p.leftCoverage, p.rightCoverage) /
        (p.scaleX * p.scaleY);
    if (p.bitDepth == 16) {
        // The pointer is already typed here, so the row step is counted in samples; the 8-bit
        // branch steps by bytes. The offsets move block coordinates to their place in the source
        // buffer.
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

// Handles one source pixel and moves no coordinates. Nothing here clears the accumulators, so they
// must be zero before a block's first call. The destination is rewritten on every call and holds a
// partial sum until the block's last pixel is in.
template <std::size_t Samples>
void merge(ImageReducerMergeParam& p, const uint8_t* source, uint8_t* destination) {
    accumulate<Samples>(
        p, source,
        coverage(p.currentSourceY, p.firstSourceY, p.endSourceY, p.topCoverage, p.bottomCoverage));
    writeDestination<Samples>(p, destination);
}

// Where a destination pixel's block lies along one axis: its first source
// row or column and, for each one it touches, the weight of its covered part.
struct Span {
    // Counted from the start of the held source, not of the whole axis.
    uint32_t first = 0;
    // Zero when none of the block is held; the destination pixel then stays 0.
    uint32_t count = 0;
    uint32_t weights = 0; // index of the first weight
};

// The spans of the destination positions from..from + destination along an
// axis of `source` source positions scaled by `scale`, with the very values
// (and so the very weights) the merge step computes for them; the source
// held starts at position `held` of the axis and holds `heldCount`
// positions, which a span never leaves.
void spans(uint32_t destination, uint32_t source, double scale, std::vector<Span>* out,
           std::vector<double>* weights, uint32_t from = 0, uint32_t held = 0,
           uint32_t heldCount = UINT32_MAX) {
    out->resize(destination);
    weights->clear();
    // Summed in 64 bits, because the default count of UINT32_MAX plus a nonzero held position
    // would wrap in 32.
    const uint64_t heldEnd = std::min<uint64_t>(source, uint64_t{held} + heldCount);
    for (uint32_t d = 0; d < destination; ++d) {
        // With a scale of 2.5, position 1 runs from 2.5 to 5: first is 2, end is 5, and the
        // weights are 0.5, 1 and 1, which add up to the scale.
        const double v0 = double(uint64_t{from} + d) * scale;
        const double v1 = v0 + scale;
        const auto first = static_cast<uint32_t>(std::floor(v0));
        // Rounding can push v1 just past the axis; the cap keeps the block inside the source, and
        // the end coverage below uses the same capped end.
        const uint32_t end = std::min(source, static_cast<uint32_t>(std::ceil(v1)));
        const double startCoverage = std::floor(v0) - v0 + 1.0;
        const double endCoverage = std::min(v1, double(end)) - (end - 1.0);
        const auto weightAt = static_cast<uint32_t>(weights->size());
        // Cuts the block to what is held, while the weights still come from the uncut first and
        // end. If the block 2..5 meets a source held from 3, the span becomes first 0, count 2,
        // with weights 1 and 1. The dropped 0.5 is not made up for, so a caller wanting full
        // averages must hold every source pixel under its part.
        const uint32_t start = std::max(first, held);
        const auto stop = static_cast<uint32_t>(std::min<uint64_t>(end, heldEnd));
        for (uint32_t current = first; current < end; ++current) {
            if (current >= start && current < stop) {
                weights->push_back(coverage(current, first, end, startCoverage, endCoverage));
            }
        }
        (*out)[d] =
            Span{stop > start ? start - held : 0, stop > start ? stop - start : 0, weightAt};
    }
}

// The block of source pixels under every destination pixel, merged in the
// merge step's order (rows, then the columns of each row) with its weights
// (the row's times the column's over the block's area), so the result is
// the merge step's to the bit; the spans are worked out once per image.
template <std::size_t Samples, typename Sample>
void reduceRows(const std::vector<Span>& columns, const std::vector<double>& columnWeights,
                const std::vector<Span>& rows, const std::vector<double>& rowWeights, double area,
                const uint8_t* source, std::size_t sourceRowBytes, uint8_t* target,
                std::size_t targetRowBytes, std::size_t begin, std::size_t end) {
    constexpr double kMax = sizeof(Sample) == 2 ? 65535.0 : 255.0;
    // Reads the shared tables and writes only rows begin to end, so separate ranges can run at the
    // same time.
    for (std::size_t dy = begin; dy < end; ++dy) {
        const Span& row = rows[dy];
        auto* out = reinterpret_cast<Sample*>(target + dy * targetRowBytes);
        for (std::size_t dx = 0; dx < columns.size(); ++dx, out += Samples) {
            const Span& column = columns[dx];
            // Starts from zero for every destination pixel, unlike the merge functions, whose sums
            // live in the caller's parameter.
            double accumulators[Samples] = {};
            for (uint32_t r = 0; r < row.count; ++r) {
                const double rowWeight = rowWeights[row.weights + r];
                const auto* in =
                    reinterpret_cast<const Sample*>(source + (row.first + r) * sourceRowBytes) +
                    std::size_t{column.first} * Samples;
                for (uint32_t k = 0; k < column.count; ++k, in += Samples) {
                    // Keep this order of multiplying and dividing: taking the area out of the loop
                    // would round differently and lose the exact match with accumulate.
                    const double weight = rowWeight * columnWeights[column.weights + k] / area;
                    for (std::size_t c = 0; c < Samples; ++c) {
                        accumulators[c] += in[c] * weight;
                    }
                }
            }
            for (std::size_t c = 0; c < Samples; ++c) {
                out[c] = static_cast<Sample>(roundedSample(accumulators[c], kMax));
            }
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
    // An empty source passes without a look at its pixels; the callers then skip the scaling and
    // return the zeroed output.
    if (width == 0 || height == 0) {
        return true;
    }
    uint64_t lastRow = 0;
    uint64_t need = 0;
    // The last row needs only its pixels, not its padding: 4 rows of 10 RGB pixels at 8 bits, 32
    // bytes apart, need 3 * 32 + 30 = 126 bytes. The order matters, as lastRow is filled by
    // multiply before the addition reads it. A store backed by a file is refused.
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
    // The whole source is held from 0, 0 and the part is the whole destination, so no span gets
    // cut.
    return reducePart(spec, sourceRowBytes, pixels, ImageSize{spec.width, spec.height}, 0, 0,
                      destination, 0, 0, destination);
}

// Makes one part of a larger reduction from a piece of its source. The spec's size is that of the
// held piece, while the scale comes from the two whole sizes, so parts made separately line up and
// match a reduction done in one go. For 1000 columns reduced to 400, a part starting at column 100
// begins at source column 250, which is index 10 in a piece held from 240.
std::shared_ptr<ImageData>
ImageReducer::reducePart(const ImageDataSpec& spec, uint32_t sourceRowBytes,
                         const DataStore& pixels, const ImageSize& whole, uint32_t heldLeft,
                         uint32_t heldTop, const ImageSize& wholeDestination, uint32_t partLeft,
                         uint32_t partTop, const ImageSize& destination) {
    const uint32_t samples = samplesPerPixel(spec.colorFormat);
    const uint32_t sampleBytes = spec.bitDepth == BitDepth::Bits16 ? 2 : 1;
    const uint64_t rowBytes = uint64_t{samples} * destination.width * sampleBytes;
    // ImageData is given the row size as 32 bits, so a longer row is refused rather than cut by
    // the cast.
    if (rowBytes > UINT32_MAX) {
        return {};
    }
    uint64_t bytes = 0;
    auto out = allocateOutput(rowBytes, destination.height, bytes);
    if (!out) {
        return {};
    }
    // Rows of 16-bit samples are taken as packed and sourceRowBytes is not read for them; 8-bit
    // rows may carry padding.
    const uint64_t sourceRow =
        sampleBytes == 2 ? uint64_t{samples} * spec.width * 2 : uint64_t{sourceRowBytes};
    if (!holdsSource(pixels, spec.width, spec.height, uint64_t{samples} * sampleBytes, sourceRow)) {
        return {};
    }
    // Keeps the divisions below from meeting a zero size. An empty size is not a failure: the
    // result is still returned, with its pixels left zero.
    if (samples && destination.width && destination.height && spec.width && spec.height &&
        wholeDestination.width && wholeDestination.height) {
        const double scaleX = double(whole.width) / wholeDestination.width;
        const double scaleY = double(whole.height) / wholeDestination.height;
        std::vector<Span> columns, rows;
        std::vector<double> columnWeights, rowWeights;
        // The tables are built before the parallel part, so running out of memory for them ends
        // here with an empty pointer, and the row loops allocate nothing.
        try {
            spans(destination.width, whole.width, scaleX, &columns, &columnWeights, partLeft,
                  heldLeft, spec.width);
            spans(destination.height, whole.height, scaleY, &rows, &rowWeights, partTop, heldTop,
                  spec.height);
        } catch (const std::bad_alloc&) {
            return {};
        }
        const double area = scaleX * scaleY;
        const uint8_t* source = pixels.data();
        uint8_t* target = out.get();
        const auto sourceStride = static_cast<std::size_t>(sourceRow);
        const auto targetStride = static_cast<std::size_t>(rowBytes);
        // The lambda holds local tables and pointers by reference, so all ranges must be finished
        // before parallelRows returns.
        parallelRows(destination.height, 4, [&](std::size_t begin, std::size_t end) {
            // Turns the format and depth, known only at run time, into template arguments. The
            // count travels as a type because a parameter's value could not be used as a constant.
            auto run = [&](auto samplesTag, auto sampleTag) {
                constexpr std::size_t kSamples = decltype(samplesTag)::value;
                using Sample = decltype(sampleTag);
                reduceRows<kSamples, Sample>(columns, columnWeights, rows, rowWeights, area, source,
                                             sourceStride, target, targetStride, begin, end);
            };
            const bool wide = sampleBytes == 2;
            // There is no default, so a format without a case here would leave its pixels zero.
            switch (spec.colorFormat) {
            case ColorFormat::Gray:
                wide ? run(std::integral_constant<std::size_t, 1>{}, uint16_t{})
                     : run(std::integral_constant<std::size_t, 1>{}, uint8_t{});
                break;
            case ColorFormat::CMYK:
                wide ? run(std::integral_constant<std::size_t, 4>{}, uint16_t{})
                     : run(std::integral_constant<std::size_t, 4>{}, uint8_t{});
                break;
            case ColorFormat::RGB:
                wide ? run(std::integral_constant<std::size_t, 3>{}, uint16_t{})
                     : run(std::integral_constant<std::size_t, 3>{}, uint8_t{});
                break;
            }
        });
    }
    return std::make_shared<ImageData>(spec, static_cast<uint32_t>(rowBytes), std::move(out), bytes,
                                       destination, ImageRect{});
}

// Unlike reduce, this mixes no samples, so every output pixel is an exact copy of a source pixel.
// The source size comes from sourceSize rather than from the spec, and sourceRowBytes is the row
// step for both depths.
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
        // Destination over source, the inverse of the scale in reducePart, which is why positions
        // are divided by it.
        const double rx = double(destination.width) / sourceSize.width;
        const double ry = double(destination.height) / sourceSize.height;
        const uint8_t* source = pixels.data();
        uint8_t* target = out.get();
        parallelRows(
            destination.height, rowsPerRange(rowBytes), [&](std::size_t begin, std::size_t end) {
                for (std::size_t dy = begin; dy < end; ++dy) {
                    // Samples at the middle of the destination row: reducing 10 rows to 4 gives ry
                    // = 0.4 and picks rows 1, 3, 6 and 8. The cap keeps a rounded-up position on
                    // the last row.
                    const auto sy = std::min<uint64_t>(
                        sourceSize.height - 1, static_cast<uint64_t>((double(dy) + 0.5) / ry));
                    for (uint32_t dx = 0; dx < destination.width; ++dx) {
                        const auto sx = std::min<uint64_t>(sourceSize.width - 1,
                                                           static_cast<uint64_t>((dx + 0.5) / rx));
                        // Copies all samples of the pixel at once, so one loop serves every format
                        // and depth.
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
