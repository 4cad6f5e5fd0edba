// Adaptive global tone curve from a region's histogram.
#include "vrl/image_processing/GlobalToneMappingOperatorAdaptive.h"

#include "vrl/core/Exception.h"
#include "vrl/core/ParallelFor.h"
#include "vrl/image_analyzation/ImageHistogram.h"
#include "vrl/io/WriteData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vrl {

// Derives a tone curve from the histogram of a masked image region. MakeLUT counts the pixels,
// turns the bin counts into one slope per bin, and sums the slopes into the knots of an
// interpolated curve, which Mapping, calcLUT and SaveToneCurve then read. Initialize has to run
// before MakeLUT, because the range, limits and bin width it sets are used at every step. This
// constructor does only that part, so MakeLUT must follow before the curve is used.
GlobalToneMappingOperatorAdaptive::GlobalToneMappingOperatorAdaptive(double inMax, double inMin,
                                                                     double outMax, double outMin,
                                                                     double blackPoint,
                                                                     double blendPoint, int numBins,
                                                                     double sMax, double sMin) {
    Initialize(inMax, inMin, outMax, outMin, blackPoint, blendPoint, numBins, sMax, sMin);
}

GlobalToneMappingOperatorAdaptive::GlobalToneMappingOperatorAdaptive(
    const Matrix& image, const Matrix& mask, double inMax, double inMin, double outMax,
    double outMin, double blackPoint, double blendPoint, int numBins, double sMax, double sMin) {
    Initialize(inMax, inMin, outMax, outMin, blackPoint, blendPoint, numBins, sMax, sMin);
    MakeLUT(image, mask);
}

void GlobalToneMappingOperatorAdaptive::Initialize(double inMax, double inMin, double outMax,
                                                   double outMin, double blackPoint,
                                                   double blendPoint, int numBins, double sMax,
                                                   double sMin) {
    inMax_ = inMax;
    inMin_ = inMin;
    outMax_ = outMax;
    outMin_ = outMin;
    // Holding the black point inside the input range keeps the bin position derived from it in
    // CalcSlopes from going negative.
    blackPoint_ = std::max(inMin, std::min(inMax, blackPoint));
    blendPoint_ = blendPoint;
    numBins_ = numBins;
    sMax_ = sMax;
    sMin_ = sMin;
    // For example, 256 bins over 0 to 1024 give 0.25 bins per unit and a bin width of 4.
    binsPerUnit_ = numBins / (inMax - inMin);
    binWidth_ = 1.0 / binsPerUnit_;
}

void GlobalToneMappingOperatorAdaptive::MakeLUT(const Matrix& image, const Matrix& mask) {
    const int depth = image.depth();
    if (depth != D8U && depth != D16U && depth != D32F) {
        throw Exception(Exception::ARGUMENT_ERROR,
                        "Error in GlobalToneMappingOperatorAdaptive::MakeLUT, data depth must be "
                        "8U/16U/32F");
    }
    // A bin count below 1 is refused by the histogram as 0 bins.
    const ImageHistogram counter(inMax_, inMin_, numBins_ > 0 ? uint64_t(numBins_) : 0);
    counter(image, mask, histogram_);
    // The order matters: the slopes are computed from histogram_, and the curve is summed from
    // slopes_.
    CalcSlopes();
    SetInterpolater();
}

void GlobalToneMappingOperatorAdaptive::CalcSlopes() {
    const int n = numBins_;
    slopes_ = Vector<double>(static_cast<uint64_t>(n), sMin_);

    // Bins below the black point take the largest slope. A NaN position
    // (zero-width input range) counts as 0.
    const double kRaw = std::trunc((blackPoint_ - inMin_) * binsPerUnit_);
    const int k = kRaw > 0.0 ? (kRaw < double(n) ? static_cast<int>(kRaw) : n) : 0;
    for (int i = 0; i < k; ++i) {
        slopes_[i] = sMax_;
    }
    if (k < n) {
        double total = 0.0;
        for (int i = k; i < n; ++i) {
            // The cube root keeps crowded bins from taking nearly all the contrast: counts of 1000
            // and 8 become 10 and 2. Empty bins get 0 here and are lifted to sMin_ below.
            slopes_[i] = std::cbrt(histogram_[i]);
            total += slopes_[i];
        }
        // Together the bins from k on climb from the black point to outMax.
        if (total > 0.0) {
            // With roots 10 and 2, a bin width of 4 and a climb of 96, the scale is 96 / 48 = 2.
            // The slopes become 20 and 4, and 20 * 4 + 4 * 4 is 96 again.
            const double scale = (outMax_ - blackPoint_) / (total * binWidth_);
            for (int i = k; i < n; ++i) {
                slopes_[i] *= scale;
            }
        }
        if (blendPoint_ > blackPoint_) {
            for (int i = k; i < n; ++i) {
                const double level = inMin_ + (inMax_ - inMin_) * i / (n - 1);
                if (level <= blendPoint_) {
                    const double u = (level - blackPoint_) / (blendPoint_ - blackPoint_);
                    // The slope fades from 1 at the black point to the histogram's own value at
                    // the blend point. With black 10, blend 30 and level 20, a slope of 3 becomes
                    // 3 * 0.5 + 0.5 = 2.
                    slopes_[i] = slopes_[i] * u + (1.0 - u);
                }
            }
        }
        for (int i = k; i < n; ++i) {
            if (slopes_[i] < sMin_) {
                slopes_[i] = sMin_;
            }
        }
    }
    DistributeSlopesLargerThanSmax(k);
    // Blending, the floor and the cap all change the sum of the slopes, so the fit to the output
    // range comes last. Starting at k leaves the dark bins at sMax_.
    FitMaxValue(slopes_, k, 9);
}

// Cuts slopes above sMax_ and shares the excess equally among the other bins that hold pixels.
// With sMax_ 4 and slopes 6, 1 and 3.5, the pool of 2 gives shares of 1 and the result 4, 2, 4.
// The 0.5 that no longer fits is dropped here and left to FitMaxValue.
void GlobalToneMappingOperatorAdaptive::DistributeSlopesLargerThanSmax(int first) {
    double pool = 0.0;
    std::vector<int> listed;
    for (int i = first; i < numBins_; ++i) {
        if (slopes_[i] > sMax_) {
            pool += slopes_[i] - sMax_;
            slopes_[i] = sMax_;
        } else if (histogram_[i] > 0.0) {
            listed.push_back(i);
        }
    }
    if (!listed.empty()) {
        const double share = pool / static_cast<double>(listed.size());
        for (int i : listed) {
            slopes_[i] = std::min(slopes_[i] + share, sMax_);
        }
    }
}

// Moves the slopes towards the sum at which the curve climbs exactly from outMin_ to outMax_.
// Clamping can swallow part of a correction, so the remainder is measured again on each pass. If
// every adjustable bin sits at its limit, a difference remains.
void GlobalToneMappingOperatorAdaptive::FitMaxValue(Vector<double>& slopes, int first, int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        double total = 0.0;
        for (int i = 0; i < numBins_; ++i) {
            // Bins below first count towards the total although they are not adjusted.
            total += slopes[i];
        }
        const double difference = (outMax_ - outMin_) * binsPerUnit_ - total;
        if (std::fabs(difference) <= 2.2250738585072014e-308) {
            return;
        }
        if (difference > 0.0) {
            IncreaseSlopeToFitMaxValue(slopes, first, difference);
        } else {
            DecreaseSlopeToFitMaxValue(slopes, first, difference);
        }
    }
}

void GlobalToneMappingOperatorAdaptive::IncreaseSlopeToFitMaxValue(Vector<double>& slopes,
                                                                   int first, double difference) {
    std::vector<int> listed;
    for (int i = first; i < numBins_; ++i) {
        if (slopes[i] < sMax_) {
            listed.push_back(i);
        }
    }
    if (listed.empty()) {
        return;
    }
    // For a difference of 3, slopes 1, 2 and 3.5 under a cap of 4 become 2, 3 and 4. The missing
    // 0.5 is spread over the first two bins in the next pass.
    const double share = difference / static_cast<double>(listed.size());
    for (int i : listed) {
        slopes[i] = std::min(slopes[i] + share, sMax_);
    }
}

void GlobalToneMappingOperatorAdaptive::DecreaseSlopeToFitMaxValue(Vector<double>& slopes,
                                                                   int first, double difference) {
    std::vector<int> listed;
    for (int i = first; i < numBins_; ++i) {
        if (slopes[i] > sMin_) {
            listed.push_back(i);
        }
    }
    if (listed.empty()) {
        return;
    }
    // The difference is negative here, so adding the share lowers the slopes, with sMin_ as the
    // floor.
    const double share = difference / static_cast<double>(listed.size());
    for (int i : listed) {
        slopes[i] = std::max(slopes[i] + share, sMin_);
    }
}

void GlobalToneMappingOperatorAdaptive::SetInterpolater() {
    // Knots sit on bin edges, hence one more than there are bins. With inMin_ 0, outMin_ 1, width
    // 4 and slopes 0.5 and 2, they are (0, 1), (4, 3) and (8, 11).
    const uint64_t knots = static_cast<uint64_t>(numBins_) + 1;
    Vector<double> x;
    Vector<double> y;
    x.Create(knots);
    y.Create(knots);
    x[0] = inMin_;
    y[0] = outMin_;
    for (uint64_t i = 1; i < knots; ++i) {
        x[i] = inMin_ + static_cast<double>(i) * binWidth_;
        y[i] = y[i - 1] + slopes_[i - 1] * binWidth_;
    }
    curve_.Initialize(x, y);
}

void GlobalToneMappingOperatorAdaptive::calcLUT(Vector<double>& table) {
    double* out = table.data();
    ParallelRange(0, int64_t(table.size()), 4, [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            // The index itself is the input level, so the table serves integer pixel values. Each
            // piece writes only its own entries and needs no lock.
            out[i] = curve_(static_cast<double>(i));
        }
    });
}

double GlobalToneMappingOperatorAdaptive::Mapping(double x) const {
    return curve_(x);
}

void GlobalToneMappingOperatorAdaptive::SaveToneCurve(const std::string& path, int steps) const {
    std::vector<std::vector<double>> lines;
    if (inMax_ >= inMin_) {
        const double step = (inMax_ - inMin_) / steps;
        // An empty histogram gives -1, and the count column then stays 0.
        const int64_t last = static_cast<int64_t>(histogram_.size()) - 1;
        for (double x = inMin_; x <= inMax_; x += step) {
            double count = 0.0;
            if (last >= 0) {
                const double b = std::trunc((x - inMin_) * binsPerUnit_);
                // At x equal to inMax_ the position is one past the final bin, so it is held to
                // the last one.
                const int64_t bin = b > 0.0 ? (b < double(last) ? int64_t(b) : last) : 0;
                count = histogram_[static_cast<uint64_t>(bin)];
            }
            lines.push_back({x, curve_(x), count});
            // A step that does not advance (zero-width range, or a step count
            // below 1) would never reach inMax: one line is all there is.
            if (!(step > 0.0)) {
                break;
            }
        }
    }
    if (!io::WriteData(path, lines, ",")) {
        throw std::string("Error in SaveToneCurve(), Writing data failed");
    }
}

// Finds where a line from (inMin_, outMin_) with the mean of the two slope limits meets output =
// input. The quadratic has inMin_ as its other root. With inMin_ 0, outMin_ 0.1 and limits summing
// to 1, a is -0.5 and b is 0.1, which gives 0.2, and indeed 0.1 + 0.5 * 0.2 = 0.2.
double GlobalToneMappingOperatorAdaptive::GetBlackBlendPoint() const {
    if (!(outMin_ > inMin_)) {
        return inMin_;
    }
    const double s = sMax_ + sMin_;
    const double a = s / 2.0 - 1.0;
    const double b = outMin_ - (s - 1.0) * inMin_;
    const double c = (s / 2.0 * inMin_ - outMin_) * inMin_;
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0) {
        return inMin_;
    }
    return (-b - std::sqrt(disc)) / (2.0 * a);
}

} // namespace vrl
