// Separable convolution in two passes, borders replicated.
#include "vrl/image_processing/ImageFilterVH.h"

#include "PixelStore.h"
#include "vrl/core/Exception.h"

#include <algorithm>
#include <vector>

namespace vrl {

void ImageFilterVH::operator()(const Matrix& source, Matrix& target) const {
    if (vSize < 1 || vWeights.size() < 2 || vOffsets.size() < vWeights.size() ||
        hOffsets.size() < hWeights.size()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageFilter::operator(), filter is invalid");
    }
    if (source.channels() != 1) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageFilter::operator(), data channels must be 1");
    }
    switch (source.depth()) {
    case D8U:
        Convolve<unsigned char>(source, target);
        break;
    case D16U:
        Convolve<unsigned short>(source, target);
        break;
    case D32F:
        Convolve<float>(source, target);
        break;
    default:
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in ImageFilter::operator(), data depth must be 8U/16U/32F");
    }
}

template <typename T> void ImageFilterVH::Convolve(const Matrix& sourceIn, Matrix& target) const {
    // Hold the source: the target may be the same matrix and is re-created.
    const Matrix source(sourceIn);
    const int rows = source.rows();
    const int cols = source.cols();
    if (rows < 1 || cols < 1 || source.data() == nullptr) {
        target.Create(rows, cols, source.type());
        return;
    }
    Matrix temporary(rows, cols, source.type());

    // Horizontal pass: each row is padded with its edge pixels, then the
    // taps are summed in order over the whole row.
    const std::size_t hTaps = hWeights.size();
    std::vector<int> hOff(hTaps);
    int padLeft = 0;
    int padRight = 0;
    for (std::size_t i = 0; i < hTaps; ++i) {
        hOff[i] = std::clamp(hOffsets[i], -(cols - 1), cols - 1);
        padLeft = std::max(padLeft, -hOff[i]);
        padRight = std::max(padRight, hOff[i]);
    }
    {
        detail::ScratchBuffer<double> padded(static_cast<std::size_t>(padLeft) + cols + padRight);
        detail::ScratchBuffer<double> sums(static_cast<std::size_t>(cols));
        double* sum = sums.data();
        for (int y = 0; y < rows; ++y) {
            detail::LoadPaddedRow(source.ptr<T>(y), cols, padLeft, padRight, padded.data());
            std::fill(sum, sum + cols, 0.0);
            for (std::size_t i = 0; i < hTaps; ++i) {
                const double* in = padded.data() + padLeft + hOff[i];
                const double w = hWeights[i];
                for (int x = 0; x < cols; ++x) {
                    sum[x] += w * in[x];
                }
            }
            detail::StoreRow(sum, temporary.ptr<T>(y), static_cast<std::size_t>(cols));
        }
    }

    // Vertical pass: whole rows of the temporary, tap by tap.
    target.Create(rows, cols, source.type());
    const std::size_t vTaps = vWeights.size();
    detail::ScratchBuffer<double> sums(static_cast<std::size_t>(cols));
    double* sum = sums.data();
    for (int y = 0; y < rows; ++y) {
        std::fill(sum, sum + cols, 0.0);
        for (std::size_t i = 0; i < vTaps; ++i) {
            const T* in = temporary.ptr<T>(detail::ClampIndex(int64_t(y) + vOffsets[i], rows - 1));
            const double w = vWeights[i];
            for (int x = 0; x < cols; ++x) {
                sum[x] += w * static_cast<double>(in[x]);
            }
        }
        detail::StoreRow(sum, target.ptr<T>(y), static_cast<std::size_t>(cols));
    }
}

} // namespace vrl
