// Sharpening by subtracting an amount-scaled, zero-mean Laplacian of Gaussian.
#pragma once

#include "vrl/image_processing/ImageFilter.h"

namespace vrl {

class SharpenByLoGFilter final : public ImageFilter {
public:
    SharpenByLoGFilter(double sigma, double amount);
    ~SharpenByLoGFilter() override = default;

    using ImageFilter::operator();
    // The guidance is not used: the same as operator()(source, target).
    void operator()(const Matrix& source, const Matrix& guidance, Matrix& target) const;

    // centre - sum.
    double CalculateFilteredValue(double centre, double sum) const override;

    // Fills taps with a CalcFilterSize(sigma)-square LoG kernel scaled by
    // amount, row by row, with its mean subtracted so it sums to zero.
    static void MakeLoGFilter(double sigma, double amount, CONV_FILTER& taps);
    // ceil(6 sigma) raised to odd, at least 5.
    static int CalcFilterSize(double sigma);
    // exp(-r^2 / (2 sigma^2)) (r^2 - 2 sigma^2) / (2 pi sigma^6), r^2 = x^2 + y^2.
    static double CalculateLoG(double x, double y, double sigma);

protected:
    void CalculateFilteredRow(const double* centre, double* sums, int count) const override;
};

} // namespace vrl
