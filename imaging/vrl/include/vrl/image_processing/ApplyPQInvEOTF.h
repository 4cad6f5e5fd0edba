// A three-piece tabulated PQ encoder: the steep low end gets its own samples.
#pragma once

#include "vrl/algebra/LinearInterpolation.h"
#include "vrl/image_processing/Lut1D.h"
#include "vrl/image_processing/PQ.h"

namespace vrl {

// Encodes source values to PQ output codes through three 8192-entry tables,
// split where v * 10000 / source high reaches the luminances of the PQ codes
// 1/3 and 2/3.
class ApplyPQInvEOTF {
public:
    using Table = Lut1D<PQInvEOTF, LinearInterpolationFast>;

    // Throws PARAMETER_ERROR unless source high > source low, 0 <= luminance
    // low < luminance high <= 10000 and 0 <= output low < output high <= 65535.
    ApplyPQInvEOTF(double sourceHigh, double sourceLow, double luminanceHigh, double luminanceLow,
                   double outputHigh, double outputLow);
    virtual ~ApplyPQInvEOTF() = default;
    ApplyPQInvEOTF(const ApplyPQInvEOTF&) = default;
    ApplyPQInvEOTF& operator=(const ApplyPQInvEOTF&) = default;

    double operator()(double v) const {
        if (v <= x1_) {
            return low_(v);
        }
        if (v <= x2_) {
            return middle_(v);
        }
        return high_(v);
    }

    double firstBreak() const noexcept { return x1_; }
    double secondBreak() const noexcept { return x2_; }
    // The pieces below the first break, up to the second, and above it.
    const Table& lowTable() const noexcept { return low_; }
    const Table& middleTable() const noexcept { return middle_; }
    const Table& highTable() const noexcept { return high_; }

private:
    double x1_ = 0.0;
    double y1_ = 0.0;
    double l1_ = 0.0;
    double x2_ = 0.0;
    double y2_ = 0.0;
    double l2_ = 0.0;
    Table low_;
    Table middle_;
    Table high_;
};

} // namespace vrl
