// Laplacian-of-Gaussian kernels and the sharpening that subtracts them.
#include "vrl/image_processing/SharpenByLoGFilter.h"

#include <cmath>
#include <cstdint>

namespace vrl {

// Builds a square Laplacian-of-Gaussian kernel once, in the constructor, and sharpens by taking
// its response away from each pixel. operator() passes the work to ImageFilter and leaves the
// guidance matrix unused. CalculateFilteredValue and CalculateFilteredRow hold the same
// centre-minus-sum rule, for one value and for a row in place, so a change to one belongs in the
// other.
SharpenByLoGFilter::SharpenByLoGFilter(double sigma, double amount) {
    MakeLoGFilter(sigma, amount, filter_);
}

void SharpenByLoGFilter::operator()(const Matrix& source, const Matrix& /*guidance*/,
                                    Matrix& target) const {
    ImageFilter::operator()(source, target);
}

double SharpenByLoGFilter::CalculateFilteredValue(double centre, double sum) const {
    return centre - sum;
}

void SharpenByLoGFilter::CalculateFilteredRow(const double* centre, double* sums, int count) const {
    for (int x = 0; x < count; ++x) {
        sums[x] = centre[x] - sums[x];
    }
}

// Six sigma rounded up, then made odd so that the kernel has a centre tap: 1.5 gives 9, 2.0 gives
// 12 and so 13, 0.5 gives 3 and so the minimum of 5.
int SharpenByLoGFilter::CalcFilterSize(double sigma) {
    const double raw = std::ceil(6.0 * sigma);
    // NaN or sizes beyond what a kernel can hold fall back to the minimum.
    int c = (raw >= 5.0 && raw < 46340.0) ? static_cast<int>(raw) : 5;
    if (c % 2 == 0) {
        c += 1;
    }
    return c < 5 ? 5 : c;
}

// Negative within sqrt(2) * sigma of the centre and positive beyond it, which is why subtracting
// the response sharpens.
double SharpenByLoGFilter::CalculateLoG(double x, double y, double sigma) {
    const double r2 = x * x + y * y;
    const double s2 = sigma * sigma;
    return std::exp(-r2 / (2.0 * s2)) * (r2 - 2.0 * s2) / (6.283185307179586 * s2 * s2 * s2);
}

void SharpenByLoGFilter::MakeLoGFilter(double sigma, double amount, CONV_FILTER& taps) {
    const int size = CalcFilterSize(sigma);
    const uint64_t n = static_cast<uint64_t>(size) * static_cast<uint64_t>(size);
    CONV_FILTER out;
    out.size = size;
    out.weights.Create(n);
    out.dx.Create(n);
    out.dy.Create(n);
    const int half = size >> 1;
    double sum = 0.0;
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            const uint64_t k = static_cast<uint64_t>(j) * size + i;
            out.dx[k] = i - half;
            out.dy[k] = j - half;
            const double w = CalculateLoG(i - half, j - half, sigma) * amount;
            out.weights[k] = w;
            sum += w;
        }
    }
    // The sampled, cut-off kernel need not sum to zero. Taking the mean off each tap makes it do
    // so up to rounding, so a flat area has no response and keeps its value.
    const double mean = sum / static_cast<double>(n);
    for (uint64_t k = 0; k < n; ++k) {
        out.weights[k] -= mean;
    }
    // The kernel is built in a local, so anything thrown before this line leaves the caller's taps
    // as they were.
    taps = out;
}

} // namespace vrl
