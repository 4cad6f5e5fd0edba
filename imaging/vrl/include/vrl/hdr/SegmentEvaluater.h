// Chooses how many objects an image is divided into: tries each candidate
// count with a segmenter and keeps the label map whose segments are largest
// and most uniform.
#pragma once

#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/core/Vector.h"
#include "vrl/image_analyzation/FastSlic.h"

namespace vrl {

template <typename Segmenter> class SegmentEvaluater {
public:
    static constexpr uint64_t kMaxCandidates = 8;

    // tryAllCandidates: a failing candidate does not stop the evaluation;
    // after all were tried the evaluation fails if any of them did.
    SegmentEvaluater(double uniformityWeight, const Segmenter& segmenter,
                     bool tryAllCandidates = false);

    // image: what the segmenter divides (16U or 32F); scoreImage: one channel
    // of the same rows and columns. Returns the produced count of the winner,
    // whose label map is then bestLabels().
    int CalculateOptimalSegmentsNumber(const Matrix& image, const Matrix& scoreImage,
                                       const Vector<int>& candidates);
    // (sum of area x exp(-weight x deviation) over the segments) / count.
    double CalculateScore(const Matrix& scoreImage, const Matrix_t<int>& labels, int count) const;

    // Candidates whose segmenter produced more than count segments do not
    // take part (0: no limit); when none is left the evaluation fails.
    void SetMaxProducedCount(int count) noexcept { maxProduced_ = count; }

    const Matrix_t<int>& bestLabels() const noexcept { return bestLabels_; }
    int chosenCount() const noexcept { return chosenCount_; }

private:
    Matrix_t<int> bestLabels_;
    Segmenter segmenter_;
    double uniformityWeight_;
    int chosenCount_ = 0;
    bool tryAllCandidates_;
    int maxProduced_ = 0;
};

extern template class SegmentEvaluater<FastSlic>;

} // namespace vrl
