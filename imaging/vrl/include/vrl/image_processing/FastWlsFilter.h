// Edge-preserving weighted-least-squares smoothing by alternating 1-D solves.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"
#include "vrl/image_processing/ImageFilterInterface.h"

#include <cstdint>

namespace vrl {

// Pulls every pixel towards its neighbours with a weight that falls with the
// colour difference in a guidance image: each iteration solves a tridiagonal
// system per column, then per row.
class FastWlsFilter : public ImageFilterInterface {
public:
    // Entries of the range-weight table: one per squared distance between two
    // pixels of up to three channels in 0..255.
    static constexpr uint64_t kTableSize = 3 * 255 * 255 + 1;

    // sigma is the range sigma in 0..1 units (times 255 for the table);
    // decay splits lambda over the iterations, largest share first.
    FastWlsFilter(float sigma, float lambda, int iterations, bool decay);
    // The same with the full-scale value of the self-guided form.
    FastWlsFilter(float sigma, float lambda, int iterations, bool decay, double maxValue);
    FastWlsFilter(const FastWlsFilter&) = default;
    FastWlsFilter& operator=(const FastWlsFilter&) = default;
    // Filters of one sigma share their range-weight table; the last one to
    // go lets it go.
    ~FastWlsFilter() override;

    // Table entry i = exp(-sqrt(i) / s).
    void PrepareBlfKernel(float s);

    // The guided form: an empty guidance (no rows or columns) makes the
    // source its own guidance; otherwise the guidance must have the source's
    // depth (D8U, D16U or D32F) and its rows and columns. The target is
    // re-created with the source's size and type and may be the source;
    // with one iteration, a target that is the source or the guidance, of
    // the source's size and type and held by no other matrix, is written in
    // its own buffer.
    // Squared distances beyond the table use its last entry.
    void operator()(const Matrix& source, const Matrix& guidance, Matrix& target) const override;
    // The self-guided form: the guidance is the source scaled by
    // 255 / maxValue in the source's element type (saturated). Needs the
    // constructor with maxValue (PARAMETER_ERROR otherwise). The double
    // argument is not used.
    void operator()(const Matrix& source, Matrix& target, double unused) const;

    // Solves the tridiagonal system (a below, b on, c above the diagonal)
    // in place in x; c is overwritten.
    void SolveTridiagonal(float* x, const float* a, const float* b, float* c, int n) const;

    const Vector<float>& blfKernel() const noexcept { return blfKernel_; }
    float sigmaColor() const noexcept { return sigmaColor_; }
    float lambda() const noexcept { return lambda_; }
    int numIterations() const noexcept { return numIterations_; }
    bool decayLambda() const noexcept { return decayLambda_; }
    double maxValue() const noexcept { return maxValue_; }

    // The smoothing weight of iteration t of n.
    float IterationWeight(int t) const;

private:
    template <typename T>
    void ApplyFilter(const Matrix& source, const Matrix& guidance, Matrix& target) const;
    // The work image is kept in tiles of columns, a matrix row per strip
    // holding the strip's rows one after the other. A source (of the
    // guidance's type and the work's channels) is read into each work row
    // just before the row is solved. Weights, when given, hold each pixel's
    // range weight to the one below it, in tiles of the same columns.
    // Eliminations, when given, keep each strip's eliminated coefficients
    // and then its divisors and inverted pivots (a matrix row per strip),
    // made when `eliminated` is false and only read when it is true.
    template <typename G>
    void Vertical1DSolver(const Matrix& guidance, const Matrix* weights, Matrix& work, float weight,
                          const Matrix* source, Matrix* eliminations = nullptr,
                          bool eliminated = false) const;
    // The work image in the vertical pass's tiles. A target (of the
    // guidance's type) gets each block of rows, saturated, as soon as the
    // block is solved. Weights, when given, hold each pixel's
    // range weight to its left neighbour, a matrix row per block of rows
    // solved together, column-major within it.
    // Blocks [firstOwn, lastOwn) of rows only, on the calling thread, when
    // lastOwn is not negative; otherwise every block, on the pool.
    // Eliminations, when given, keep each block's inverted pivots (the
    // first column's divisor; a matrix row per block): made when
    // `eliminated` is false, only read when it is true (with weights
    // given, from which the eliminated coefficients are made again), so
    // that an iteration of the same weight solves the values alone. A work image of part of the
    // rows holds row workFirstRow of the image in its first row, with
    // workChannels values a pixel (0: a work image of every row).
    template <typename G>
    void Horizontal1DSolver(const Matrix& guidance, const Matrix* weights, Matrix& work,
                            float weight, Matrix* target, int firstOwn = 0, int lastOwn = -1,
                            Matrix* eliminations = nullptr, bool eliminated = false,
                            int workFirstRow = 0, int workChannels = 0) const;
    // One iteration with a work image of about half the rows: the bottom
    // rows solved down and across first, then the top ones, whose forward
    // sweep is made again; false, with nothing done, when the image has too
    // few rows.
    template <typename T>
    bool SolveOnceInHalves(const Matrix& source, const Matrix& guidance, Matrix& target) const;
    // Every iteration on bands of rows, the steps of each band shared out
    // on the pool, each band looking up its weights (across and down, of
    // their sizes) first; false, with nothing done, when the image is too
    // small for bands.
    template <typename T>
    bool SolveOnBands(const Matrix& guidance, Matrix& across, Matrix& down, Matrix& work,
                      const Matrix& source, Matrix& target) const;
    void Dispatch(const Matrix& source, const Matrix& guidance, Matrix& target,
                  const char* depthMessage) const;

    Vector<float> blfKernel_;
    float sigmaColor_ = 0.0f;
    float lambda_ = 0.0f;
    int32_t numIterations_ = 0;
    bool decayLambda_ = false;
    double maxValue_ = 0.0;
};

} // namespace vrl
