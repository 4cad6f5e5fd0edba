// Separable convolution in two passes, borders replicated.
#include "vrl/image_processing/ImageFilterVH.h"

#include "PixelStore.h"
#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"

#include <algorithm>
#include <vector>

namespace vrl {

void ImageFilterVH::operator()(const Matrix& source, Matrix& target) const {
    if (vSize < 1 || vWeights.size() < 2 || vOffsets.size() < vWeights.size() ||
        hOffsets.size() < hWeights.size()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageFilter::operator(), filter is invalid");
    }
    detail::DispatchFilterDepth<false>(
        source, [&](auto element) { Convolve<decltype(element)>(source, target); });
}

template <typename T> void ImageFilterVH::Convolve(const Matrix& sourceIn, Matrix& target) const {
    // Hold the source: the target may be the same matrix and is re-created.
    const Matrix source(sourceIn);
    const int rows = source.rows();
    const int cols = source.cols();
    target.Create(rows, cols, source.type());
    if (rows < 1 || cols < 1 || source.data() == nullptr) {
        return;
    }

    // Offsets beyond the image read the edge pixel everywhere, so they are
    // limited to the image; that bounds the padding and the row window.
    const std::size_t hTaps = hWeights.size();
    std::vector<int> hOff(hTaps);
    int padLeft = 0;
    int padRight = 0;
    for (std::size_t i = 0; i < hTaps; ++i) {
        hOff[i] = std::clamp(hOffsets[i], -(cols - 1), cols - 1);
        padLeft = std::max(padLeft, -hOff[i]);
        padRight = std::max(padRight, hOff[i]);
    }
    const std::size_t vTaps = vWeights.size();
    std::vector<int> vOff(vTaps);
    for (std::size_t i = 0; i < vTaps; ++i) {
        vOff[i] = std::clamp(vOffsets[i], -(rows - 1), rows - 1);
    }
    const int window = *std::max_element(vOff.begin(), vOff.end()) -
                       *std::min_element(vOff.begin(), vOff.end()) + 1;

    // Pieces of whole output rows run on the pool, each with its own ring:
    // a row's result does not depend on the piece, so the bytes are the same
    // at any thread count. A piece computes the window's rows above its
    // first row again, so pieces are at least a few windows high.
    const int64_t blockRows = std::max(16, 4 * (window - 1));
    const int64_t blocks = (rows + blockRows - 1) / blockRows;
    const int64_t blockWork = blockRows * cols * int64_t(hTaps + vTaps);
    ParallelRange(0, blocks, blockWork, [&](int64_t firstBlock, int64_t lastBlock) {
        ConvolveRows<T>(source, target, hOff, vOff, padLeft, padRight, window,
                        int(firstBlock * blockRows),
                        int(std::min<int64_t>(rows, lastBlock * blockRows)));
    });
}

template <typename T>
void ImageFilterVH::ConvolveRows(const Matrix& source, Matrix& target, const std::vector<int>& hOff,
                                 const std::vector<int>& vOff, int padLeft, int padRight,
                                 int window, int firstRow, int lastRow) const {
    const int rows = source.rows();
    const int cols = source.cols();
    const std::size_t hTaps = hOff.size();
    const std::size_t vTaps = vOff.size();
    // The horizontal pass fills a ring of rows in the source's element type
    // (the temporary of the two-pass rule, one window high): row r sits in
    // slot r mod window and is computed the first time the vertical pass
    // asks for it.
    detail::ScratchBuffer<T> ring(static_cast<std::size_t>(window) * cols);
    std::vector<int> loaded(static_cast<std::size_t>(window), -1);
    detail::ScratchBuffer<double> padded(static_cast<std::size_t>(padLeft) + cols + padRight);
    detail::ScratchBuffer<double> sums(static_cast<std::size_t>(detail::kChunk));
    double* sum = sums.data();
    auto horizontalRow = [&](int r) -> const T* {
        const int slot = r % window;
        T* out = ring.data() + static_cast<std::size_t>(slot) * cols;
        if (loaded[slot] == r) {
            return out;
        }
        loaded[slot] = r;
        detail::LoadPaddedRow(source.ptr<T>(r), cols, padLeft, padRight, padded.data());
        // Column chunks keep the running sums in the first-level cache.
        for (int x0 = 0; x0 < cols; x0 += detail::kChunk) {
            const int n = std::min(detail::kChunk, cols - x0);
            std::fill(sum, sum + n, 0.0);
            for (std::size_t i = 0; i < hTaps; ++i) {
                const double* in = padded.data() + padLeft + hOff[i] + x0;
                const double w = hWeights[i];
                for (int x = 0; x < n; ++x) {
                    sum[x] += w * in[x];
                }
            }
            detail::StoreRow(sum, out + x0, static_cast<std::size_t>(n));
        }
        return out;
    };

    // Vertical pass over whole rows, tap by tap.
    std::vector<const T*> tapRows(vTaps);
    for (int y = firstRow; y < lastRow; ++y) {
        for (std::size_t i = 0; i < vTaps; ++i) {
            tapRows[i] = horizontalRow(detail::ClampIndex(int64_t(y) + vOff[i], rows - 1));
        }
        T* out = target.ptr<T>(y);
        for (int x0 = 0; x0 < cols; x0 += detail::kChunk) {
            const int n = std::min(detail::kChunk, cols - x0);
            std::fill(sum, sum + n, 0.0);
            for (std::size_t i = 0; i < vTaps; ++i) {
                const T* in = tapRows[i] + x0;
                const double w = vWeights[i];
                for (int x = 0; x < n; ++x) {
                    sum[x] += w * static_cast<double>(in[x]);
                }
            }
            detail::StoreRow(sum, out + x0, static_cast<std::size_t>(n));
        }
    }
}

} // namespace vrl
