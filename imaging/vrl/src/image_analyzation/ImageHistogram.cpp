// Histograms of whole images, masked pixels and segments.
#include "vrl/image_analyzation/ImageHistogram.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace vrl {

namespace {

// The bin of a value: (v - lower) * scale truncated toward zero, limited to
// 0 .. last; NaN falls into bin 0.
inline uint64_t BinOf(double v, double lower, double scale, uint64_t last) {
    const double b = (v - lower) * scale;
    // Written as a negated >= so that NaN, which fails every comparison, leaves here along with
    // negatives and fractions below 1. With the upper limit tested next, the final cast only sees
    // values from 1 to below last; casting a negative or too large double to uint64_t would be
    // undefined.
    if (!(b >= 1.0)) {
        return 0;
    }
    if (b >= static_cast<double>(last)) {
        return last;
    }
    return static_cast<uint64_t>(b);
}

// Bin lookup for one element type: a table over every code of 8-bit and
// 16-bit samples, the formula for float.
template <typename T> class Binner {
public:
    // Integer sample types pay for BinOf once per possible code, 256 or 65536 entries, and each
    // pixel then costs one lookup. For float the table stays empty and the formula runs per value.
    // The table depends on lower, scale and last, so a Binner serves one set of bin limits only.
    Binner(double lower, double scale, uint64_t last)
        : lower_(lower)
        , scale_(scale)
        , last_(last) {
        if constexpr (!std::is_same_v<T, float>) {
            table_.resize(std::size_t(1) << (8 * sizeof(T)));
            ParallelRange(0, int64_t(table_.size()), 1, [&](int64_t first, int64_t end) {
                for (int64_t v = first; v < end; ++v) {
                    table_[std::size_t(v)] = BinOf(static_cast<double>(v), lower, scale, last);
                }
            });
        }
    }
    uint64_t operator()(T v) const {
        if constexpr (std::is_same_v<T, float>) {
            return BinOf(static_cast<double>(v), lower_, scale_, last_);
        } else {
            // No range check is needed: T is unsigned here and the table has an entry for each of
            // its codes.
            return table_[v];
        }
    }

private:
    double lower_;
    double scale_;
    uint64_t last_;
    std::vector<uint64_t> table_;
};

// The depth switches in both counting paths send everything that is not D8U or D16U to the float
// version, so this check has to run before them.
void CheckSourceDepth(const Matrix& source) {
    const int depth = source.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageHistogram:operator(), src data depth must be D8U/D16U/D32F");
    }
}

} // namespace

// Note the order: upper comes before lower. Zero bins are refused because the counting code uses
// numBins_ - 1 as the last bin, which would wrap around in unsigned arithmetic.
ImageHistogram::ImageHistogram(double upper, double lower, uint64_t numBins)
    : upper_(upper)
    , lower_(lower)
    , numBins_(numBins) {
    if (numBins == 0) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in ImageHistogram::operator(), numBins must be greater than 0");
    }
}

void ImageHistogram::operator()(const Matrix& source, Vector<double>& histogram) const {
    (*this)(source, Matrix(), histogram);
}

void ImageHistogram::operator()(const Matrix& source, const Matrix& mask,
                                Vector<double>& histogram) const {
    // A mask without rows or columns means no mask, so every pixel is counted; this is how the
    // overload without a mask gets its result.
    const bool masked = mask.rows() >= 1 && mask.cols() >= 1;
    if (masked) {
        const int depth = mask.depth();
        if (depth != D8U && depth != D16U && depth != D32S) {
            throw Exception(Exception::ARGUMENT_ERROR,
                            "Error in ImageHistogram::operator(), mask data depth must be "
                            "D16U/D32S");
        }
    }
    CheckSourceDepth(source);
    // The mask may be larger than the source; pixel (x, y) of the source is paired with (x, y) of
    // the mask and the surplus is never read.
    if (masked &&
        (mask.rows() < source.rows() || mask.cols() < source.cols() || mask.data() == nullptr)) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageHistogram::operator(), mask must cover src");
    }
    switch (source.depth()) {
    case D8U:
        Count<unsigned char>(source, masked ? &mask : nullptr, histogram);
        break;
    case D16U:
        Count<unsigned short>(source, masked ? &mask : nullptr, histogram);
        break;
    default:
        Count<float>(source, masked ? &mask : nullptr, histogram);
        break;
    }
}

template <typename T>
void ImageHistogram::Count(const Matrix& source, const Matrix* mask,
                           Vector<double>& histogram) const {
    // With lower 0, upper 256 and 16 bins the scale is 1/16: 128 goes to bin 8 and 255 (15.94) to
    // bin 15. A value equal to upper computes to 16 and is limited to the last bin.
    const Binner<T> bin(lower_, double(numBins_) / (upper_ - lower_), numBins_ - 1);
    const int ch = source.channels();
    const int maskDepth = mask ? mask->depth() : -1;
    const int rows = source.rows();
    // The mask's element type is settled once per row, not per pixel.
    const auto countMasked = [&](auto element, int y, const T* row, uint64_t* counts) {
        using M = decltype(element);
        const M* m = mask->ptr<M>(y);
        const int step = mask->channels();
        for (int x = 0; x < source.cols(); ++x) {
            // Only the mask's first channel decides. The test is > 0, so in a D32S mask negative
            // entries exclude a pixel just as zero does.
            if (!(m[static_cast<std::size_t>(x) * step] > 0)) {
                continue;
            }
            const T* px = row + static_cast<std::size_t>(x) * ch;
            // All channels share one histogram, so a selected pixel of a three-channel image adds
            // three counts.
            for (int k = 0; k < ch; ++k) {
                ++counts[bin(px[k])];
            }
        }
    };
    // Writes nowhere but to the counts it is given, so several chunks can run at once without
    // locking as long as each passes its own array.
    const auto countRows = [&](int first, int last, uint64_t* counts) {
        for (int y = first; y < last; ++y) {
            const T* row = source.ptr<T>(y);
            if (maskDepth == D8U) {
                countMasked((unsigned char)0, y, row, counts);
            } else if (maskDepth == D16U) {
                countMasked((unsigned short)0, y, row, counts);
            } else if (mask) {
                // A mask that is neither D8U nor D16U is D32S here, since the caller has refused
                // other depths.
                countMasked(int(0), y, row, counts);
            } else {
                const std::size_t n = static_cast<std::size_t>(source.cols()) * ch;
                for (std::size_t i = 0; i < n; ++i) {
                    ++counts[bin(row[i])];
                }
            }
        }
    };
    // Counts are whole numbers: the chunks' counts added up are the scan's.
    // At most 16 chunks of rows, each with its own counts, for histograms
    // small enough that these stay small.
    std::vector<uint64_t> counts(numBins_, 0);
    if (numBins_ <= 4096 && rows > 1) {
        // Rounding up keeps the number of chunks at 16 or fewer, and the minimum of 8 rows avoids
        // tiny ones: 1000 rows give 16 chunks of up to 63 rows, 100 rows give 13 of up to 8.
        const int64_t chunkRows = std::max<int64_t>(8, (int64_t(rows) + 15) / 16);
        const int64_t chunks = (rows + chunkRows - 1) / chunkRows;
        std::vector<uint64_t> partial(static_cast<std::size_t>(chunks * numBins_), 0);
        ParallelChunks(rows, chunkRows, [&](int64_t c, int64_t first, int64_t last) {
            countRows(int(first), int(last), partial.data() + c * numBins_);
        });
        for (int64_t c = 0; c < chunks; ++c) {
            const uint64_t* p = partial.data() + c * numBins_;
            for (uint64_t i = 0; i < numBins_; ++i) {
                counts[i] += p[i];
            }
        }
    } else {
        countRows(0, rows, counts.data());
    }
    // The result is built apart and assigned last, so an exception thrown while counting leaves
    // the caller's histogram as it was.
    Vector<double> out;
    out.Create(numBins_);
    for (uint64_t i = 0; i < numBins_; ++i) {
        out[i] = static_cast<double>(counts[i]);
    }
    histogram = out;
}

// Fills one histogram per label instead of one for the whole image. The label image must be at
// least as large as the source.
void ImageHistogram::operator()(const Matrix& source, const Matrix_t<int>& segments,
                                int segmentCount, VectorC<Vector<double>>& histograms) const {
    CheckSourceDepth(source);
    if (segments.rows() < 1 || segments.cols() < 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageHistogram::operator(), segments is empty");
    }
    if (segments.channels() != 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageHistogram::operator(), segments channel must be 1");
    }
    if (segments.depth() != D32S || segments.data() == nullptr) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageHistogram::operator(), segments depth must be D32S");
    }
    if (segments.rows() < source.rows() || segments.cols() < source.cols()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageHistogram::operator(), segments must cover src");
    }
    switch (source.depth()) {
    case D8U:
        CountSegments<unsigned char>(source, segments, segmentCount, histograms);
        break;
    case D16U:
        CountSegments<unsigned short>(source, segments, segmentCount, histograms);
        break;
    default:
        CountSegments<float>(source, segments, segmentCount, histograms);
        break;
    }
}

template <typename T>
void ImageHistogram::CountSegments(const Matrix& source, const Matrix_t<int>& segments,
                                   int segmentCount, VectorC<Vector<double>>& histograms) const {
    const int ch = source.channels();
    // Unlike Count, channels are kept apart, one block of numBins_ after another: with 3 channels
    // and 16 bins a histogram has 48 entries, and bin 5 of channel 2 is entry 2 * 16 + 5 = 37.
    const uint64_t perSegment = static_cast<uint64_t>(ch) * numBins_;
    // A negative segmentCount is treated as 0 and gives an empty result; cast directly to uint64_t
    // it would become a huge size.
    const int count = std::max(segmentCount, 0);
    VectorC<Vector<double>> out;
    out.Create(static_cast<uint64_t>(count));
    for (int s = 0; s < count; ++s) {
        // The zero fill matters because the scan only adds; a label with no pixels keeps an
        // all-zero histogram.
        out[s] = Vector<double>(perSegment, 0.0);
    }
    // The scale is built from numBins_ - 1, not numBins_ as in Count, so the same value can land
    // in different bins: with lower 0, upper 256 and 16 bins, 128 gives 7.5 and bin 7 here, but
    // bin 8 there.
    const Binner<T> bin(lower_, double(numBins_ - 1) / (upper_ - lower_), numBins_ - 1);
    for (int y = 0; y < source.rows(); ++y) {
        const T* row = source.ptr<T>(y);
        const int* labels = segments[y];
        for (int x = 0; x < source.cols(); ++x) {
            const int s = labels[x];
            // Unlabelled pixels (outside 0 .. count - 1) are not counted.
            if (s < 0 || s >= count) {
                continue;
            }
            double* h = out[s].data();
            const T* px = row + static_cast<std::size_t>(x) * ch;
            for (int k = 0; k < ch; ++k) {
                h[static_cast<uint64_t>(k) * numBins_ + bin(px[k])] += 1.0;
            }
        }
    }
    histograms = out;
}

} // namespace vrl
