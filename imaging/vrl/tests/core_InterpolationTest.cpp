// Sorted search, linear and cubic Hermite interpolation, and the median.
#include "vrl/algebra/BinaryTree.h"
#include "vrl/algebra/LinearInterpolation.h"
#include "vrl/algebra/Median.h"
#include "vrl/algebra/PiecewiseHermiteCubicInterpolation.h"
#include "vrl/core/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

namespace {

// Checks the one-dimensional numeric helpers on short sample lists, which this function builds
// from braces. The search returns the index of a sample, the interpolators are built from x and y
// samples and then called like functions, and the median works over histogram bins. Many of the
// cases sit at the edges: values outside the samples, NaN, empty lists and lists that are too
// short.
vrl::Vector<double> Of(std::initializer_list<double> values) {
    vrl::Vector<double> v;
    v.Create(values.size());
    int i = 0;
    for (double x : values) {
        v[i++] = x;
    }
    return v;
}

TEST(VrlBinarySearch, FindsTheSampleAtOrBelowTheValue) {
    const vrl::Vector<double> s = Of({1, 2, 4, 8});
    // 5 lies between 4 and 8, so the index is that of 4. Below the first sample the result stays
    // at 0, and above the last it stays at 3.
    EXPECT_EQ(vrl::SearchIndexWithBinaryTree(s, 5), 2);
    EXPECT_EQ(vrl::SearchIndexWithBinaryTree(s, 2), 1);
    EXPECT_EQ(vrl::SearchIndexWithBinaryTree(s, 0.5), 0);
    EXPECT_EQ(vrl::SearchIndexWithBinaryTree(s, 9), 3);
    EXPECT_THROW(vrl::SearchIndexWithBinaryTree(vrl::Vector<double>(), 1), vrl::Exception);
}

TEST(VrlLinearInterpolation, InterpolatesAndClampsOutsideTheSamples) {
    const vrl::LinearInterpolation lin(Of({0, 1, 3}), Of({0, 10, 30}));
    // 2 is halfway between the samples at 1 and 3, so the result is halfway between 10 and 30.
    const double cases[][2] = {{2, 20}, {-5, 0}, {4, 30}, {1, 10}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(lin(c[0]), c[1]) << c[0];
    }
    // NaN gives 0 and is not passed on.
    EXPECT_EQ(lin(std::nan("")), 0.0);
}

TEST(VrlLinearInterpolation, FastVariantExtrapolatesJustBelowItsRange) {
    const vrl::LinearInterpolationFast fast(Of({0, 1, 2}), Of({0, 10, 20}));
    // Calling through the base type checks that the fast version is chosen by virtual dispatch;
    // the base rule would clamp -0.5 to 0 and not give -5.
    const vrl::LinearInterpolation& base = fast;
    // One step below the range the first segment is extended: its slope of 10 turns -0.5 into -5.
    // At -1.5 the result is the first sample again. The values of 1e30 are far too large for an
    // integer index and must still clamp.
    const double cases[][2] = {{1.5, 15}, {2.5, 20}, {-0.5, -5}, {-1.5, 0}, {1e30, 20}, {-1e30, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(base(c[0]), c[1]) << c[0];
    }
}

TEST(VrlLinearInterpolation, RefusesMismatchedOrTooFewSamples) {
    try {
        vrl::LinearInterpolation(Of({0, 1, 2}), Of({0, 1}));
        FAIL();
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), vrl::Exception::PARAMETER_ERROR);
        EXPECT_STREQ(
            e.message(),
            "Error in LinearInterpolation::Initialize, size of lutx  must be same as luty");
    }
    try {
        vrl::LinearInterpolation(Of({0}), Of({0}));
        FAIL();
    } catch (const vrl::Exception& e) {
        EXPECT_STREQ(
            e.message(),
            "Error in LinearInterpolation::Initialize, size of lutx must be greater than 1");
    }
}

TEST(VrlLinearInterpolation, KeepsItsOwnCopyOfTheSamples) {
    vrl::Vector<double> y = Of({0, 10});
    const vrl::LinearInterpolation lin(Of({0, 1}), y);
    // Changing the caller's vector after construction must not move the curve.
    y[1] = 99;
    EXPECT_DOUBLE_EQ(lin(1), 10);
}

TEST(VrlHermiteInterpolation, ReproducesSamplesAndStaysMonotone) {
    vrl::PiecewiseHermiteCubicInterpolation line(Of({0, 1, 2, 3}), Of({0, 1, 2, 3}));
    // The step of 0.125 is exact in binary, so the loop reaches 3 itself.
    for (double v = 0; v <= 3; v += 0.125) {
        EXPECT_NEAR(line(v), v, 1e-12);
    }
    const vrl::Vector<double> x = Of({0, 1, 2, 4, 5, 8});
    // Uneven spacing, steep steps and a flat end are where a plain cubic could overshoot.
    const vrl::Vector<double> y = Of({0, 0.2, 3, 3.1, 7, 7});
    vrl::PiecewiseHermiteCubicInterpolation curve(x, y);
    for (uint64_t i = 0; i < x.size(); ++i) {
        EXPECT_DOUBLE_EQ(curve(x[i]), y[i]);
    }
    EXPECT_DOUBLE_EQ(curve(0.5) >= 0.0, true);
    double previous = curve(0);
    for (double v = 0; v <= 8; v += 0.01) {
        const double now = curve(v);
        // The slack of 1e-12 allows for rounding between neighbouring points.
        EXPECT_GE(now, previous - 1e-12) << v;
        previous = now;
    }
    // Nine entries over the range 0 to 8 lie 1 apart, so entry 1 equals the curve at 1.0.
    curve.MakeLUT(9);
    ASSERT_EQ(curve.lut().size(), 9u);
    EXPECT_DOUBLE_EQ(curve.lut()[0], 0.0);
    EXPECT_DOUBLE_EQ(curve.lut()[8], 7.0);
    EXPECT_DOUBLE_EQ(curve.lut()[1], curve(1.0));
}

TEST(VrlMedian, EstimatesTheMedianOverHistogramBins) {
    const vrl::Median median(256);
    EXPECT_EQ(median(Of({3, 9, 4})), 4.0);
    // With an even count the lower middle value is returned, not the mean of 125.
    EXPECT_EQ(median(Of({20, 230})), 20.0);
    EXPECT_EQ(median(vrl::Vector<double>()), 0.0);
    // Equal values span a range of zero width, which must not upset the binning.
    EXPECT_EQ(median(Of({5, 5, 5, 5})), 5.0);
    // Here the caller passes the largest and smallest value itself.
    EXPECT_EQ(median(Of({1, 2, 3, 100, 101}), 101, 1), 3.0);
    EXPECT_THROW(vrl::Median(0), vrl::Exception);
}

} // namespace
