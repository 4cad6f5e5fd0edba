// Peak signal-to-noise ratio.
#include "vrl/image_processing/PSNR.h"

#include "vrl/core/Exception.h"

#include <cmath>
#include <limits>

namespace vrl {

// Rejects two matrices that differ in rows, columns or type, then picks the sample type from the
// depth and runs CalculatePSNR on it. That adds up the squared differences of all channels over
// the rows RoiRows gives and turns their mean into decibels. The peak is the largest sample found
// in the first matrix, not the limit of its type, so swapping the arguments can change the result.
double PSNR::operator()(const Matrix& a, const Matrix& b) {
    if (a.rows() != b.rows() || a.cols() != b.cols() || a.type() != b.type()) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in PSNR::operator(), input type must be same");
    }
    switch (a.depth()) {
    case D8U:
        return CalculatePSNR<unsigned char>(a, b);
    case D16U:
        return CalculatePSNR<unsigned short>(a, b);
    case D32F:
        return CalculatePSNR<float>(a, b);
    default:
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in PSNR::operator(), input depth must be 8U/16U/32F");
    }
}

template <typename T> double PSNR::CalculatePSNR(const Matrix& a, const Matrix& b) const {
    double peak = std::numeric_limits<double>::lowest();
    double sum = 0.0;
    const std::size_t n = static_cast<std::size_t>(a.cols()) * a.channels();
    int begin = 0;
    int end = 0;
    RoiRows(a, begin, end);
    for (int y = begin; y < end; ++y) {
        const T* pa = a.ptr<T>(y);
        const T* pb = b.ptr<T>(y);
        for (std::size_t i = 0; i < n; ++i) {
            const double va = static_cast<double>(pa[i]);
            const double d = static_cast<double>(pb[i]) - va;
            peak = va > peak ? va : peak;
            sum += d * d;
        }
    }
    const double count = double(b.cols()) * double(b.rows()) * double(b.channels());
    const double mse = count > 0.0 ? sum / count : 0.0;
    // An mse of 0, as equal inputs give, returns 0.0 instead of dividing by zero. Otherwise a peak
    // of 100 with an mse of 1 gives 10 * log10(10000) = 40.
    return mse > 0.0 ? 10.0 * std::log10(peak * peak / mse) : 0.0;
}

} // namespace vrl
