// Superpixels by simple linear iterative clustering in its zero-parameter form.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/core/Point2D.h"
#include "vrl/core/Vector.h"
#include "vrl/image_analyzation/ImageSegmentation.h"

namespace vrl {

// Divides a three-channel image into compact, connected regions of similar
// colour. Seeds start on a staggered grid (or at given points), move off
// edges, and gather the pixels of a window of twice the grid step around
// them; the colour distance of each seed is normalised by the largest one
// seen in its cluster. Small fragments are merged into a neighbour at the
// end. Work buffers are single-precision (the planes of an 8- or 16-bit
// image keep its samples, read as the same floats) and private to each call,
// so one object may serve several threads. Each pass sums the clusters over
// fixed bands of rows and adds the bands' sums in band order, so the labels
// are the same at any thread count.
class FastSlic : public ImageSegmentation {
public:
    // The image's channels 0, 1 and 2 as row-major planes.
    struct COLORS {
        Vector<float> ch0;
        Vector<float> ch1;
        Vector<float> ch2;
    };
    // One value per seed: its colour and its position.
    struct SEEDS {
        Vector<float> ch0;
        Vector<float> ch1;
        Vector<float> ch2;
        Vector<float> x;
        Vector<float> y;
        uint64_t size() const noexcept { return x.size(); }
    };

    static constexpr int numLabelsMax_ = 5000;

    // compactness squared is every seed's starting colour normaliser;
    // iterations is the number of clustering passes.
    FastSlic(double compactness, int iterations);
    // As above with the seeds at the given points (x, y) instead of a grid;
    // points outside the image are skipped. The points' buffer is shared.
    FastSlic(double compactness, int iterations, const VectorC<Point2D<int>>& seedPoints);
    FastSlic(const FastSlic&) = default;
    FastSlic& operator=(const FastSlic&) = default;
    ~FastSlic() override = default;

    // image: three channels of D8U, D16U or D32F. numLabels must lie in
    // 1 .. numLabelsMax_ (PARAMETER_ERROR); another depth or channel count
    // gives ARGUMENT_ERROR. With fewer than two labels or no seed every label
    // is 0 and the result 1.
    int operator()(const Matrix& image, int numLabels, Matrix_t<int>& labels) const override;

    // Relabels labels (D32SC1) into 4-connected components numbered in scan
    // order; a component of at most (rows * cols / numLabels) / 4 pixels takes
    // the label of the last labelled neighbour of its first pixel (left, up,
    // right, down; 0 when none). Returns the number of labels given. The
    // first form re-creates newLabels with the labels' size, the second as a
    // row-major vector.
    int EnforceLabelConnectivity(const Matrix_t<int>& labels, Matrix_t<int>& newLabels,
                                 int numLabels) const;
    int EnforceLabelConnectivity(const Matrix_t<int>& labels, Vector<int>& newLabels,
                                 int numLabels) const;

    // The grid seeds for numLabels regions: s = sqrt(numLabels), steps
    // dx = cols / s and dy = rows / s (at least 1); seed row r lies at
    // r dy + dy / 2 and starts at dx / 2 (even r) or 2 (dx / 2) (odd r).
    void GetSeeds(const COLORS& colors, int cols, int rows, int numLabels, SEEDS& seeds) const;

    double compactness() const noexcept { return compactness_; }
    int iterations() const noexcept { return iterations_; }
    const VectorC<Point2D<int>>& seedPoints() const noexcept { return seedPoints_; }

private:
    template <typename T>
    int DoSegmentation(const Matrix& image, int numLabels, Matrix_t<int>& labels) const;
    // Planes: COLORS, or three planes of 8- or 16-bit samples for an 8- or
    // 16-bit image (the same values, read as floats).
    template <typename Planes>
    void SetSeedsWithGivenPoints(const Planes& colors, int cols, int rows, SEEDS& seeds) const;
    template <typename Planes>
    void ShiftSeeds(const Planes& colors, int cols, int rows, SEEDS& seeds) const;
    template <typename Planes>
    void Segmentation(const Planes& colors, int cols, int rows, int step, SEEDS& seeds,
                      Vector<int>& klabels) const;
    // The labels' buffer (compact, like newLabels) serves as the work's
    // scratch: its values are lost.
    int EnforceConnectivity(int* labels, int rows, int cols, int numLabels, int* newLabels) const;

    VectorC<Point2D<int>> seedPoints_;
    double compactness_;
    int iterations_;
};

} // namespace vrl
