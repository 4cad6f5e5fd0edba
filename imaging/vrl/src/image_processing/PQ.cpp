// The SMPTE ST 2084 perceptual quantiser and its table curves.
#include "vrl/image_processing/PQ.h"

#include <algorithm>
#include <cmath>

namespace vrl {

// Converts between luminance and PQ code, and builds two curves on that pair: PQInvEOTF goes from
// values linear in luminance to scaled PQ, PQEOTF from scaled PQ to scaled luminance. In both, x
// gives the position of table sample i and y the curve's value there.
double ConvertLuminance2PQ(double luminance) {
    const double y = std::clamp(luminance / pq::peakLuminance, 0.0, 1.0);
    const double p = std::pow(y, pq::m1);
    return std::pow((pq::c1 + pq::c2 * p) / (1.0 + pq::c3 * p), pq::m2);
}

// Inverse of ConvertLuminance2PQ; max keeps the base of the outer pow from going negative when
// rounding puts e just below c1.
double ConvertPQ2Luminance(double code) {
    const double e = std::pow(std::clamp(code, pq::PQ0, 1.0), pq::inverseM2);
    return pq::peakLuminance *
           std::pow(std::max(e - pq::c1, 0.0) / (pq::c2 - pq::c3 * e), pq::inverseM1);
}

// The gains make y return outputLow at sourceLow and outputHigh at sourceHigh. Source ends must
// differ, as must the PQ codes of the two luminances.
PQInvEOTF::PQInvEOTF(double sourceHigh, double sourceLow, double luminanceHigh, double luminanceLow,
                     double outputHigh, double outputLow)
    : sourceHigh_(sourceHigh)
    , sourceLow_(sourceLow)
    , outputLow_(outputLow)
    , luminancePerSource_((luminanceHigh - luminanceLow) / (sourceHigh - sourceLow))
    , luminanceLow_(luminanceLow)
    , outputPerPQ_((outputHigh - outputLow) /
                   (ConvertLuminance2PQ(luminanceHigh) - ConvertLuminance2PQ(luminanceLow)))
    , negativePQLow_(-ConvertLuminance2PQ(luminanceLow)) {}

// i = 0 gives sourceLow_ and i = n gives sourceHigh_, so n counts intervals and must not be 0.
double PQInvEOTF::x(uint64_t i, uint64_t n) const {
    return sourceLow_ +
           (sourceHigh_ - sourceLow_) * static_cast<double>(i) / static_cast<double>(n);
}

double PQInvEOTF::y(double v) const {
    const double luminance = (v - sourceLow_) * luminancePerSource_ + luminanceLow_;
    return (ConvertLuminance2PQ(luminance) + negativePQLow_) * outputPerPQ_ + outputLow_;
}

// Stretches the source range until it spans PQ0 to 1. For source 0 to 100 at PQ 0.25 to 0.75,
// extendedHigh_ is 100 + 100 * 0.25 / 0.5 = 150. pqPerSource_ reads both extended members, so they
// must be declared before it.
PQEOTF::PQEOTF(double sourceHigh, double sourceLow, double pqHigh, double pqLow, double outputHigh,
               double outputLow)
    : extendedHigh_(sourceHigh + (sourceHigh - sourceLow) * (1.0 - pqHigh) / (pqHigh - pqLow))
    , extendedLow_(sourceLow - (sourceHigh - sourceLow) * (pqLow - pq::PQ0) / (pqHigh - pqLow))
    , outputLow_(outputLow)
    , pqPerSource_((1.0 - pq::PQ0) / (extendedHigh_ - extendedLow_))
    , pq0_(pq::PQ0)
    , outputPerLuminance_((outputHigh - outputLow) /
                          (ConvertPQ2Luminance(pqHigh) - ConvertPQ2Luminance(pqLow)))
    , negativeLuminanceLow_(-ConvertPQ2Luminance(pqLow)) {}

double PQEOTF::x(uint64_t i, uint64_t n) const {
    return extendedLow_ +
           (extendedHigh_ - extendedLow_) * static_cast<double>(i) / static_cast<double>(n);
}

double PQEOTF::y(double v) const {
    // Input beyond the extended range is held at its end, so the curve is flat there.
    const double e = std::clamp((v - extendedLow_) * pqPerSource_ + pq0_, pq::PQ0, 1.0);
    return (ConvertPQ2Luminance(e) + negativeLuminanceLow_) * outputPerLuminance_ + outputLow_;
}

} // namespace vrl
