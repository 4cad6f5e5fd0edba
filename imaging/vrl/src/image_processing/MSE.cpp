// Mean squared error.
#include "vrl/image_processing/MSE.h"

#include "vrl/core/Exception.h"

#include <vector>

namespace vrl {

// Averages the squared differences within each row, then averages those row means. The checks come
// first because Evaluate reads both matrices through one element type and a's dimensions; b may be
// larger, and its surplus is ignored.
double MSE::operator()(const Matrix& a, const Matrix& b) const {
    const int depth = a.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in MSE::operator(), data depth must be D8U/D16U");
    }
    // b is read at a's positions in a's element type.
    if (b.rows() < a.rows() || b.cols() < a.cols() || b.type() != a.type() ||
        (b.data() == nullptr && a.data() != nullptr)) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in MSE::operator(), b must cover a with the same type");
    }
    switch (depth) {
    case D8U:
        return Evaluate<unsigned char>(a, b);
    case D16U:
        return Evaluate<unsigned short>(a, b);
    default:
        return Evaluate<float>(a, b);
    }
}

template <typename T> double MSE::Evaluate(const Matrix& a, const Matrix& b) const {
    if (a.rows() < 1) {
        return 0.0;
    }
    // Rows outside begin to end keep this 0.0.
    std::vector<double> perRow(static_cast<std::size_t>(a.rows()), 0.0);
    // Channels count as separate samples, so the mean is per value, not per pixel.
    const std::size_t n = static_cast<std::size_t>(a.cols()) * a.channels();
    int begin = 0;
    int end = 0;
    RoiRows(a, begin, end);
    for (int y = begin; y < end; ++y) {
        const T* pa = a.ptr<T>(y);
        const T* pb = b.ptr<T>(y);
        double sum = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double d = static_cast<double>(pa[i]) - static_cast<double>(pb[i]);
            sum += d * d;
        }
        // A matrix without columns yields 0 here instead of 0 / 0.
        perRow[y] = n > 0 ? sum / static_cast<double>(n) : 0.0;
    }
    double total = 0.0;
    for (double v : perRow) {
        total += v;
    }
    // The divisor is the full row count: with 4 rows of which two are visited, each with mean 8,
    // the result is 16 / 4 = 4.
    return total / static_cast<double>(a.rows());
}

} // namespace vrl
