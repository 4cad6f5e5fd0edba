// Scoring of candidate segment counts.
#include "vrl/hdr/SegmentEvaluater.h"

#include "vrl/core/Exception.h"
#include "vrl/hdr/FastObjectAdaptiveToneMapping.h"

#include <cmath>
#include <vector>

namespace vrl {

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
    const std::size_t n = static_cast<std::size_t>(candidates.size());
    std::vector<double> scores(n, 0.0);
    std::vector<int> produced(n, 1);
    std::vector<Matrix_t<int>> labels(n);
    bool anyFailed = false;
    for (std::size_t k = 0; k < n; ++k) {
        if (tryAllCandidates_) {
            try {
                produced[k] = segmenter_(image, candidates[k], labels[k]);
                scores[k] = CalculateScore(scoreImage, labels[k], produced[k]);
            } catch (...) {
                anyFailed = true;
            }
        } else {
            produced[k] = segmenter_(image, candidates[k], labels[k]);
            scores[k] = CalculateScore(scoreImage, labels[k], produced[k]);
        }
    }
    if (anyFailed) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in SegmentEvaluater::CalculateOptimalSegmentsNumber, number of "
                        "numSegmentsSet must not be all zero");
    }
    // The first candidate with the largest score wins.
    std::size_t best = n;
    for (std::size_t k = 0; k < n; ++k) {
        if (maxProduced_ > 0 && produced[k] > maxProduced_) {
            continue;
        }
        if (best == n || scores[k] > scores[best]) {
            best = k;
        }
    }
    if (best == n) {
        throw Exception(Exception::PARAMETER_ERROR,
                        "Error in SegmentEvaluater::CalculateOptimalSegmentsNumber, every "
                        "candidate produced more segments than allowed");
    }
    chosenCount_ = produced[best];
    bestLabels_ = labels[best];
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
        sum += info.area[i] * std::exp(-uniformityWeight_ * info.stddev[i]);
    }
    return sum / count;
}

template class SegmentEvaluater<FastSlic>;

} // namespace vrl
