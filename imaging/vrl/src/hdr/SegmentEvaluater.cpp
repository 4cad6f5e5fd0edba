// Scoring of candidate segment counts.
#include "vrl/hdr/SegmentEvaluater.h"

#include "vrl/core/Exception.h"
#include "vrl/hdr/FastObjectAdaptiveToneMapping.h"

#include <cmath>

namespace vrl {

// Picks, out of several requested segment counts, the one whose segmentation scores best.
// CalculateOptimalSegmentsNumber runs the segmenter once per candidate, and CalculateScore rates
// each label map against a separate score image. Large, even segments raise the score. The winning
// count and its label map are stored in the object together, once the whole search has succeeded.
template <typename Segmenter>
SegmentEvaluater<Segmenter>::SegmentEvaluater(double uniformityWeight, const Segmenter& segmenter,
                                              bool tryAllCandidates)
    : segmenter_(segmenter)
    , uniformityWeight_(uniformityWeight)
    , tryAllCandidates_(tryAllCandidates) {}

template <typename Segmenter>
int SegmentEvaluater<Segmenter>::CalculateOptimalSegmentsNumber(const Matrix& image,
                                                                const Matrix& scoreImage,
                                                                const Vector<int>& candidates) {
    if (candidates.size() > kMaxCandidates) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in SegmentEvaluater::CalculateOptimalSegmentsNumber, number of "
                        "numSegmentsSet must be less than 9");
    }
    if (candidates.empty()) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in SegmentEvaluater::CalculateOptimalSegmentsNumber, "
                        "numSegmentsSet must not be empty");
    }
    // The candidates one after another; only the best label map so far is
    // kept beside the one being made. The first candidate with the largest
    // score wins.
    const std::size_t n = static_cast<std::size_t>(candidates.size());
    Matrix_t<int> best;
    int bestProduced = 0;
    double bestScore = 0.0;
    bool found = false;
    bool anyFailed = false;
    for (std::size_t k = 0; k < n; ++k) {
        // Made anew for each candidate, so a later segmentation never writes into the matrix that
        // best was assigned from.
        Matrix_t<int> labels;
        int produced = 1;
        double score = 0.0;
        if (tryAllCandidates_) {
            try {
                produced = segmenter_(image, candidates[k], labels);
                score = CalculateScore(scoreImage, labels, produced);
            } catch (...) {
                anyFailed = true;
                continue;
            }
        } else {
            produced = segmenter_(image, candidates[k], labels);
            score = CalculateScore(scoreImage, labels, produced);
        }
        // A maxProduced_ of 0 or less switches the limit off; a candidate that produces exactly
        // the limit still takes part.
        if (anyFailed || (maxProduced_ > 0 && produced > maxProduced_)) {
            continue;
        }
        // The found flag lets a first candidate with score 0 win, which a comparison with the
        // initial bestScore alone would refuse.
        if (!found || score > bestScore) {
            found = true;
            best = labels;
            bestProduced = produced;
            bestScore = score;
        }
    }
    if (anyFailed) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in SegmentEvaluater::CalculateOptimalSegmentsNumber, number of "
                        "numSegmentsSet must not be all zero");
    }
    if (!found) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in SegmentEvaluater::CalculateOptimalSegmentsNumber, every "
                        "candidate produced more segments than allowed");
    }
    // This is the number of segments the segmenter produced, which can differ from the candidate
    // asked for. The throws above come before this point, so they leave an earlier result in
    // place.
    chosenCount_ = bestProduced;
    bestLabels_ = best;
    return chosenCount_;
}

template <typename Segmenter>
double SegmentEvaluater<Segmenter>::CalculateScore(const Matrix& scoreImage,
                                                   const Matrix_t<int>& labels, int count) const {
    if (count < 1) {
        return 0.0;
    }
    SEGMENTS_INFO info(count);
    GetSegmentsInfo(scoreImage, labels, count, info);
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        // Spread discounts a segment's area exponentially. With weight 0.1, areas 100 and 300 and
        // deviations 0 and 10, the sum is 100 + 300 * exp(-1), about 210.4, and the score about
        // 105.2.
        sum += info.area[i] * std::exp(-uniformityWeight_ * info.stddev[i]);
    }
    return sum / count;
}

// The member templates are defined in this source file, so another segmenter type needs its own
// instantiation line here to link.
template class SegmentEvaluater<FastSlic>;

} // namespace vrl
