// Convolution of a one-channel image with a list of taps, borders replicated.
#include "vrl/image_processing/ImageFilter.h"

#include "PixelStore.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vrl {

namespace {

// Source rows converted to doubles with replicated left and right padding,
// kept in a ring so that each row is converted once while the kernel slides
// down the image. A ring of `slots` holds any window of that many
// consecutive rows.
template <typename T> class PaddedRowRing {
public:
    PaddedRowRing(const Matrix& source, int slots, int padLeft, int padRight)
        : source_(source)
        , slots_(slots)
        , padLeft_(padLeft)
        , padRight_(padRight)
        , width_(static_cast<std::size_t>(padLeft) + source.cols() + padRight)
        , buffer_(width_ * slots)
        , loaded_(static_cast<std::size_t>(slots), -1) {}

    // Row r (0 <= r < rows); the returned pointer addresses column 0.
    const double* Row(int r) {
        const int slot = r % slots_;
        double* out = buffer_.data() + width_ * slot;
        if (loaded_[slot] != r) {
            detail::LoadPaddedRow(source_.ptr<T>(r), source_.cols(), padLeft_, padRight_, out);
            loaded_[slot] = r;
        }
        return out + padLeft_;
    }

private:
    const Matrix& source_;
    int slots_;
    int padLeft_;
    int padRight_;
    std::size_t width_;
    detail::ScratchBuffer<double> buffer_;
    std::vector<int> loaded_;
};

} // namespace

double ImageFilter::CalculateFilteredValue(double /*centre*/, double sum) const {
    return sum;
}

void ImageFilter::CalculateFilteredRow(const double* centre, double* sums, int count) const {
    for (int x = 0; x < count; ++x) {
        sums[x] = CalculateFilteredValue(centre[x], sums[x]);
    }
}

void ImageFilter::operator()(const Matrix& source, Matrix& target) const {
    if (source.rows() == 0 || source.cols() == 0 || source.data() == nullptr) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageFilter::operator(), src is invalid");
    }
    const uint64_t taps = filter_.weights.size();
    if (filter_.size < 1 || taps < 2 || filter_.dx.size() < taps || filter_.dy.size() < taps) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageFilter::operator(), filter is invalid");
    }
    detail::DispatchFilterDepth<true>(
        source, [&](auto element) { Convolve<decltype(element)>(source, target); });
}

template <typename T> void ImageFilter::Convolve(const Matrix& sourceIn, Matrix& target) const {
    // Hold the source: the target may be the same matrix and is re-created.
    const Matrix source(sourceIn);
    const int rows = source.rows();
    const int cols = source.cols();
    const std::size_t taps = filter_.weights.size();

    // An offset beyond the image reads the edge pixel for every position, so
    // offsets are limited to the image; that bounds the padding.
    std::vector<int> dx(taps);
    std::vector<int> dy(taps);
    int dxMin = 0;
    int dxMax = 0;
    int dyMin = std::numeric_limits<int>::max();
    int dyMax = std::numeric_limits<int>::min();
    for (std::size_t i = 0; i < taps; ++i) {
        dx[i] = std::clamp(filter_.dx[i], -(cols - 1), cols - 1);
        dy[i] = std::clamp(filter_.dy[i], -(rows - 1), rows - 1);
        dxMin = std::min(dxMin, dx[i]);
        dxMax = std::max(dxMax, dx[i]);
        dyMin = std::min(dyMin, dy[i]);
        dyMax = std::max(dyMax, dy[i]);
    }

    target.Create(rows, cols, source.type());
    const double* weights = filter_.weights.data();
    int begin = 0;
    int end = 0;
    RoiRows(source, begin, end);
    // Row pieces on the pool, each with a ring of its own: a row's value
    // depends only on its taps, so the pieces give the same bytes as one.
    ParallelRange(begin, end, int64_t(cols) * int64_t(taps), [&](int64_t first, int64_t last) {
        PaddedRowRing<T> ring(source, dyMax - dyMin + 1, -dxMin, dxMax);
        detail::ScratchBuffer<double> sums(static_cast<std::size_t>(cols));
        detail::ScratchBuffer<double> centre(static_cast<std::size_t>(cols));
        std::vector<const double*> tapRows(taps);
        for (int y = static_cast<int>(first); y < static_cast<int>(last); ++y) {
            // Tap sums for the whole row, tap by tap in index order.
            // Rows of the taps first, then column chunks that keep the running
            // sums in the first-level cache.
            for (std::size_t i = 0; i < taps; ++i) {
                tapRows[i] = ring.Row(detail::ClampIndex(int64_t(y) + dy[i], rows - 1)) + dx[i];
            }
            double* sum = sums.data();
            for (int x0 = 0; x0 < cols; x0 += detail::kChunk) {
                const int n = std::min(detail::kChunk, cols - x0);
                double* chunk = sum + x0;
                std::fill(chunk, chunk + n, 0.0);
                for (std::size_t i = 0; i < taps; ++i) {
                    const double* in = tapRows[i] + x0;
                    const double w = weights[i];
                    for (int x = 0; x < n; ++x) {
                        chunk[x] += w * in[x];
                    }
                }
            }
            // Combine with the centre pixels, then store saturated.
            const T* src = source.ptr<T>(y);
            for (int x = 0; x < cols; ++x) {
                centre[x] = static_cast<double>(src[x]);
            }
            CalculateFilteredRow(centre.data(), sum, cols);
            detail::StoreRow(sum, target.ptr<T>(y), static_cast<std::size_t>(cols));
        }
    });
}

} // namespace vrl
