// LoG sharpening steered pixel by pixel by a guidance image.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"
#include "vrl/image_processing/ImageFilter.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vrl {

// A bank of LoG kernels spread evenly over the guidance range [xMin, xMax];
// each pixel's guidance value picks one (or leaves the pixel alone from
// xCutoff on), and the response is damped by the pixel's tone and by its own
// magnitude before it is subtracted.
class AdaptiveSharpenByLoGFilter {
public:
    struct PARAMS {
        int32_t numFilter = 0;
        double xMax = 0.0;
        double xMin = 0.0;
        double thXHigh = 0.0;
        double thYHigh = 0.0;
        double thXLow = 0.0;
        double thYLow = 0.0;
        double thXConvolvedLow = 0.0;
        double thXConvolvedHigh = 0.0;
        double thYConvolved = 0.0;
    };

    AdaptiveSharpenByLoGFilter() = default;
    // Validates params (EnsureValidParameter), then builds the bank.
    AdaptiveSharpenByLoGFilter(const Vector<double>& x, const Vector<double>& sigma,
                               const Vector<double>& amount, const PARAMS& params);

    // Stores params and builds the bank, without validating them.
    void Initialize(const Vector<double>& x, const Vector<double>& sigma,
                    const Vector<double>& amount, const PARAMS& params);
    // Throws PARAMETER_ERROR for a parameter out of range.
    static void EnsureValidParameter(const PARAMS& params);
    // Builds numFilter kernels from the sample tables (sigma[k] and
    // amount[k] belong to guidance x[k], x strictly increasing) and sets the
    // cut-off at the first x whose amount is (almost) 0, or at 0 when there
    // is none.
    void MakeFilters(const Vector<double>& x, const Vector<double>& sigma,
                     const Vector<double>& amount);

    // The largest kernel side, INT32_MIN for an empty bank.
    int GetMaxFilterSize() const;
    // The kernel for a guidance value, or -1 when the pixel is kept as it is.
    // Values above xMax use the last kernel.
    int GetFilterIndex(double guidance) const;

    // Sharpens a one-channel D8U, D16U, D32F or D64F source into target
    // (re-created; it may be the source), over the source's region of
    // interest. The guidance (same four types, read as plain numbers) must
    // have at least the source's rows and columns. fullScale is the value of
    // white (255 for 8-bit, 65535 for 16-bit images).
    void operator()(const Matrix& source, const Matrix& guidance, Matrix& target,
                    double fullScale) const;

    // Sharpens a one-channel image of rows x cols doubles that is never held
    // whole: loadRow(r, out) writes row r's cols values into out, and for
    // each row y of the region storeRow(y, values) receives the row's
    // sharpened values (values[x] for the region's columns x), those
    // operator() gives for the image held as a D64F matrix with the region as
    // its region of interest. Rows run on the pool: both functions are called
    // from its threads, loadRow possibly more than once for a row, storeRow
    // once for each region row.
    void SharpenRows(int rows, int cols, const Matrix& guidance, const Rect& region,
                     double fullScale, const std::function<void(int, double*)>& loadRow,
                     const std::function<void(int, const double*)>& storeRow) const;
    // centre - toneGain * responseGain * response.
    double SuppressConvolution(double centre, double response, double fullScale) const;

    const PARAMS& params() const noexcept { return params_; }
    const VectorC<ImageFilter::CONV_FILTER>& filters() const noexcept { return filters_; }
    double xCutoff() const noexcept { return xCutoff_; }

private:
    template <typename T>
    void ApplyFilter(const Matrix& source, const Matrix& guidance, Matrix& target,
                     double fullScale) const;
    template <typename T, typename G>
    void ApplyFilter(const Matrix& source, const Matrix& guidance, Matrix& target,
                     double fullScale) const;

    template <typename G>
    void StreamRows(int rows, int cols, const Matrix& guidance, const Rect& region,
                    double fullScale, const std::function<void(int, double*)>& loadRow,
                    const std::function<void(int, const double*)>& storeRow) const;
    PARAMS params_;
    VectorC<ImageFilter::CONV_FILTER> filters_;
    double xCutoff_ = 0.0;
    // filters_'s taps in flat tables: kernel k's are [tapFirst_[k],
    // tapFirst_[k + 1]).
    std::vector<uint64_t> tapFirst_{0};
    std::vector<int> tapDx_;
    std::vector<int> tapDy_;
    std::vector<double> tapWeight_;
};

} // namespace vrl
