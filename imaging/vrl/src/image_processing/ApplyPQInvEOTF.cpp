// A three-piece tabulated PQ encoder.
#include "vrl/image_processing/ApplyPQInvEOTF.h"

#include "vrl/core/Exception.h"

namespace vrl {

namespace {

// Builds a PQ encoder from three interpolated tables, since the curve is far steeper near black
// than near white. The constructor rejects unusable ranges, finds two source values that split the
// range, evaluates the full curve there and fills a low, a middle and a high table between those
// points. Neighbouring tables are given the same source value, luminance and output at their
// shared split, so the pieces meet there.
constexpr uint64_t kPieceEntries = 8192;

// Each test is a negated comparison, so NaN fails it too. The outer limits are inclusive: a
// luminanceHigh of exactly 10000 or an outputLow of 0 passes.
void EnsureArguments(double sourceHigh, double sourceLow, double luminanceHigh, double luminanceLow,
                     double outputHigh, double outputLow) {
    auto fail = [](const char* message) { throw Exception(Exception::PARAMETER_ERROR, message); };
    if (!(sourceHigh > sourceLow)) {
        fail("Error in ApplyPQInvEOTF::EnsureArguments, srcMax must be greater than srcMin");
    }
    if (!(luminanceHigh <= 10000.0)) {
        fail("Error in ApplyPQInvEOTF::EnsureArguments, srcLumiMax must be smaller than 10000");
    }
    if (!(luminanceLow >= 0.0)) {
        fail("Error in ApplyPQInvEOTF::EnsureArguments, srcLumiMin must be greater than 0");
    }
    if (!(luminanceHigh > luminanceLow)) {
        fail("Error in ApplyPQInvEOTF::EnsureArguments, srcLumiMax must be greater than "
             "srcLumiMin");
    }
    if (!(outputHigh <= 65535.0)) {
        fail("Error in ApplyPQInvEOTF::EnsureArguments, dstMax must be smaller than 65535");
    }
    if (!(outputLow >= 0.0)) {
        fail("Error in ApplyPQInvEOTF::EnsureArguments, dstMin must be greater than 0");
    }
    if (!(outputHigh > outputLow)) {
        fail("Error in ApplyPQInvEOTF::EnsureArguments, dstMax must be greater than dstMin");
    }
}

} // namespace

ApplyPQInvEOTF::ApplyPQInvEOTF(double sourceHigh, double sourceLow, double luminanceHigh,
                               double luminanceLow, double outputHigh, double outputLow) {
    EnsureArguments(sourceHigh, sourceLow, luminanceHigh, luminanceLow, outputHigh, outputLow);
    const PQInvEOTF whole(sourceHigh, sourceLow, luminanceHigh, luminanceLow, outputHigh,
                          outputLow);
    const double luminanceSpan = luminanceHigh - luminanceLow;

    // The splits come from PQ signals 1/3 and 2/3, about 15 and 456 cd/m2, taken as fractions of
    // 10000. With sourceHigh 1.0, x1_ is near 0.0015 and x2_ near 0.0456, so the darkest sliver of
    // the range gets as many entries as everything above x2_.
    x1_ = ConvertPQ2Luminance(1.0 / 3.0) * sourceHigh / 10000.0;
    y1_ = whole.y(x1_);
    l1_ = luminanceSpan * x1_ / sourceHigh + luminanceLow;
    x2_ = ConvertPQ2Luminance(2.0 / 3.0) * sourceHigh / 10000.0;
    y2_ = whole.y(x2_);
    l2_ = luminanceSpan * x2_ / sourceHigh + luminanceLow;

    const LinearInterpolationFast fast;
    low_ = Table(kPieceEntries, PQInvEOTF(x1_, sourceLow, l1_, luminanceLow, y1_, outputLow), fast);
    middle_ = Table(kPieceEntries, PQInvEOTF(x2_, x1_, l2_, l1_, y2_, y1_), fast);
    high_ =
        Table(kPieceEntries, PQInvEOTF(sourceHigh, x2_, luminanceHigh, l2_, outputHigh, y2_), fast);
}

} // namespace vrl
