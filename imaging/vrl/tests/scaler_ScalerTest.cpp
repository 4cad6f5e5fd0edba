// Nearest-neighbour, bilinear and bicubic scaling.
#include "filter_Support.h"
#include "vrl/image_processing/ImageScalingBicubic.h"
#include "vrl/image_processing/ImageScalingBilinear.h"
#include "vrl/image_processing/ImageScalingNearestNeighbor.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace filter_test;
using vrl::ImageScalingBicubic;
using vrl::ImageScalingBilinear;
using vrl::ImageScalingNearestNeighbor;
using vrl::Matrix;
using vrl::Size;

namespace {

// Checks three image scalers against index and weight records worked out by hand, pixels
// recomputed in the test, and exact error texts. Record tests call CalculateParam directly; the
// others run a matrix through operator() and flatten the result to doubles with Values. Refusals
// go through Thrown, which hands back the message, or "none" if nothing was thrown, and can report
// the exception kind. Lagrange supplies the bicubic reference: the cubic through a, b, c, d at
// positions -1, 0, 1 and 2, evaluated at t between b and c. At an image edge the tests repeat the
// border sample to fill its four arguments.
double Lagrange(double a, double b, double c, double d, double t) {
    return a * (-t * (t - 1) * (t - 2) / 6) + b * ((t + 1) * (t - 1) * (t - 2) / 2) +
           c * (-(t + 1) * t * (t - 2) / 2) + d * ((t + 1) * t * (t - 1) / 6);
}

} // namespace

TEST(BilinearScaler, RecordsAlignTheCornersOfBothAxes) {
    using P = ImageScalingBilinear::INTERPOLATION_PARAMS;
    // Output k sits at source position k * (from - 1) / (to - 1), so 2 to 3 gives 0, 0.5 and 1,
    // and 3 to 2 gives 0 and 2. The second index stops at from - 1, where its weight is 0. Equal
    // lengths pair each index with itself, and a target length of one stays at position 0, because
    // the divisor would be zero.
    struct Case {
        int from;
        int to;
        std::vector<P> records;
    } cases[] = {
        {2, 3, {{0, 1, 1, 0}, {0, 1, 0.5, 0.5}, {1, 1, 1, 0}}},
        {3, 2, {{0, 1, 1, 0}, {2, 2, 1, 0}}},
        {1, 4, {{0, 0, 1, 0}, {0, 0, 1, 0}, {0, 0, 1, 0}, {0, 0, 1, 0}}},
        {5, 1, {{0, 1, 1, 0}}},
        {3, 3, {{0, 0, 1, 0}, {1, 1, 1, 0}, {2, 2, 1, 0}}},
    };
    const ImageScalingBilinear s;
    for (const Case& c : cases) {
        vrl::Vector<P> records;
        s.CalculateParam(c.from, c.to, records);
        // Stops the test on a wrong count, since the loop below indexes the result by the expected
        // length.
        ASSERT_EQ(records.size(), c.records.size()) << c.from << " -> " << c.to;
        for (std::size_t k = 0; k < c.records.size(); ++k) {
            EXPECT_EQ(records[k].index0, c.records[k].index0)
                << c.from << " -> " << c.to << " " << k;
            EXPECT_EQ(records[k].index1, c.records[k].index1);
            EXPECT_DOUBLE_EQ(records[k].weight0, c.records[k].weight0);
            EXPECT_DOUBLE_EQ(records[k].weight1, c.records[k].weight1);
        }
    }
}

TEST(BilinearScaler, InterpolatesAndTruncatesEightBitValues) {
    ImageScalingBilinear s;
    Matrix out;
    // The middle output is 127.5, and 127 shows that it is cut off rather than rounded to 128.
    s(MakeMatrix<unsigned char>(1, 2, vrl::D8UC1, {0, 255}), out, Size(1, 3));
    EXPECT_EQ(Values<unsigned char>(out), (std::vector<double>{0, 127, 255}));
    // Three channels, both axes, constructed with the sizes up front.
    Matrix rgb =
        MakeMatrix<float>(2, 2, vrl::D32FC3, {0, 10, 20, 4, 14, 24, 8, 18, 28, 12, 22, 32});
    const ImageScalingBilinear up(Size(2, 2), Size(3, 3));
    up(rgb, out);
    ASSERT_EQ(out.rows(), 3);
    ASSERT_EQ(out.cols(), 3);
    EXPECT_EQ(out.type(), vrl::D32FC3);
    // The centre pixel is the mean of all four source pixels: (0 + 4 + 8 + 12) / 4 = 6 in channel
    // 0 and (20 + 24 + 28 + 32) / 4 = 26 in channel 2. The corner (2, 2) is the last source pixel
    // unchanged.
    EXPECT_FLOAT_EQ(out.at<float>(1, 1, 0), 6.0f);
    EXPECT_FLOAT_EQ(out.at<float>(1, 1, 2), 26.0f);
    EXPECT_FLOAT_EQ(out.at<float>(2, 2, 1), 22.0f);
}

TEST(BilinearScaler, ReducesByAQuarterLikeTheTwoPassRule) {
    Matrix src = RandomMatrix<unsigned short>(40, 36, vrl::D16UC1, 0, 65535, 9);
    ImageScalingBilinear s;
    Matrix out;
    s(src, out, Size(10, 9));
    ASSERT_EQ(out.rows(), 10);
    for (int y = 0; y < 10; ++y) {
        // Last row maps to last row: y = 1 gives 4.333, which blends rows 4 and 5, and y = 9 gives
        // 39, where the min below keeps y1 inside the image. Even at a quarter of the size, an
        // output pixel draws on only four source pixels; nothing is averaged over the skipped
        // ones.
        const double py = y * 39.0 / 9.0;
        const int y0 = static_cast<int>(py);
        const int y1 = std::min(y0 + 1, 39);
        for (int x = 0; x < 9; ++x) {
            const double px = x * 35.0 / 8.0;
            const int x0 = static_cast<int>(px);
            const int x1 = std::min(x0 + 1, 35);
            // The first pass blends two columns of row r and rounds to float before the rows are
            // blended in double. That rounding is part of the rule: without it a value close to a
            // whole number could truncate differently and fail the exact comparison.
            auto h = [&](int r) {
                return static_cast<float>(src.at<unsigned short>(r, x0) * (1 - (px - x0)) +
                                          src.at<unsigned short>(r, x1) * (px - x0));
            };
            const double v = (1 - (py - y0)) * h(y0) + (py - y0) * h(y1);
            EXPECT_EQ(out.at<unsigned short>(y, x), static_cast<unsigned short>(v));
        }
    }
}

// Output rows run on the pool, each piece with its own scaled rows: one
// thread and eight give the same values, enlarging and reducing.
TEST(BilinearScaler, GivesTheSameValuesOnOneAndOnEightThreads) {
    const Matrix src = RandomMatrix<unsigned short>(150, 130, vrl::D16UC3, 0, 65535, 21);
    for (const Size size : {Size(333, 211), Size(47, 61)}) {
        // Slot 0 holds the one-thread result and slot 1 the eight-thread result. They are compared
        // exactly, so where the rows are split must not affect even the rounding.
        std::vector<double> values[2];
        for (int t = 0; t < 2; ++t) {
            const mqt_test::ThreadCount scope(t == 0 ? "1" : "8");
            Matrix out;
            ImageScalingBilinear()(src, out, size);
            values[t] = Values<unsigned short>(out);
        }
        EXPECT_EQ(values[0], values[1]) << size.rows << " x " << size.cols;
    }
}

TEST(BilinearScaler, RefusesEmptySizesAndOtherDepths) {
    ImageScalingBilinear s;
    Matrix out;
    // Starts as a kind that no case here expects, so a call that leaves it unset fails the check.
    vrl::Exception::TYPE kind = vrl::Exception::MEMORY_ERROR;
    EXPECT_EQ(Thrown([&] { s(Matrix(2, 2, vrl::D8UC1), out, Size(0, 3)); }, &kind),
              "Error in ImageScalingBilinear operator(), new size must be greater than 0");
    EXPECT_EQ(kind, vrl::Exception::PARAMETER_ERROR);
    EXPECT_EQ(Thrown([&] { s(Matrix(2, 2, vrl::D64FC1), out, Size(3, 3)); }, &kind),
              "Error in ImageScalingBilinear operator(), data depth must be D8U/D16U/D32F");
    EXPECT_EQ(kind, vrl::Exception::ARGUMENT_ERROR);
    EXPECT_EQ(Thrown([&] { s(Matrix(0, 2, vrl::D8UC1), out, Size(3, 3)); }),
              "Error in ImageScalingBilinear operator(), src is invalid");
    // A scaler built without sizes and called without one has no target, and is refused with the
    // same message as an explicit zero size.
    EXPECT_EQ(Thrown([&] { ImageScalingBilinear()(Matrix(2, 2, vrl::D8UC1), out); }),
              "Error in ImageScalingBilinear operator(), new size must be greater than 0");
    // The same out went through every refused call and still has no rows, so the checks come
    // before any output is created.
    EXPECT_EQ(out.rows(), 0);
}

TEST(NearestNeighborScaler, TakesTheNearestIndexWithHalvesGoingUp) {
    ImageScalingNearestNeighbor s;
    Matrix out;
    // Here index k maps to k * from / to, rounded, without aligning the last samples: 4 to 2 takes
    // 0 and 2, not 0 and 3. In the 2 to 4 case below the positions are 0, 0.5, 1 and 1.5; the half
    // goes up to 1, and 1.5 would become 2 but is held at the last index, 1.
    s(MakeMatrix<unsigned char>(1, 4, vrl::D8UC1, {10, 11, 12, 13}), out, Size(1, 2));
    EXPECT_EQ(Values<unsigned char>(out), (std::vector<double>{10, 12}));
    s(MakeMatrix<unsigned char>(1, 2, vrl::D8UC1, {10, 11}), out, Size(1, 4));
    EXPECT_EQ(Values<unsigned char>(out), (std::vector<double>{10, 11, 11, 11}));
    Matrix rgb = MakeMatrix<unsigned short>(2, 1, vrl::D16UC3, {1, 2, 3, 4, 5, 6});
    s(rgb, out, Size(3, 2));
    EXPECT_EQ(Values<unsigned short>(out),
              (std::vector<double>{1, 2, 3, 1, 2, 3, 4, 5, 6, 4, 5, 6, 4, 5, 6, 4, 5, 6}));
    vrl::Exception::TYPE kind = vrl::Exception::MEMORY_ERROR;
    Thrown([&] { s(rgb, out, Size(2, 0)); }, &kind);
    EXPECT_EQ(kind, vrl::Exception::PARAMETER_ERROR);
    Thrown([&] { s(Matrix(2, 2, vrl::D32SC1), out, Size(3, 3)); }, &kind);
    EXPECT_EQ(kind, vrl::Exception::ARGUMENT_ERROR);
}

TEST(BicubicScaler, RecordsForTwoToFive) {
    const ImageScalingBicubic s;
    vrl::Vector<ImageScalingBicubic::INTERPOLATION_PARAMS> r;
    s.CalculateParam(2, 5, r);
    ASSERT_EQ(r.size(), 5u);
    // Positions are k / 4. The last one is written as index 1 with t = 0, not index 0 with t = 1.
    // With only two samples, the outer neighbours clamp to 0 and 1. The fractions are exact in
    // binary, so plain equality works for t and its powers.
    const int index0[] = {0, 0, 0, 0, 1};
    const double t[] = {0, 0.25, 0.5, 0.75, 0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(r[k].index0, index0[k]);
        EXPECT_EQ(r[k].indexM1, 0);
        EXPECT_EQ(r[k].index1, 1);
        EXPECT_EQ(r[k].index2, 1);
        EXPECT_EQ(r[k].t, t[k]);
        EXPECT_EQ(r[k].t2, t[k] * t[k]);
        EXPECT_EQ(r[k].t3, t[k] * t[k] * t[k]);
    }
}

TEST(BicubicScaler, RefusesReductionAlongEitherAxis) {
    // Growth along one axis does not make up for shrinking along the other, as 10 x 10 to 9 x 20
    // shows. A zero side is also a reduction, yet it gets its own message, so that check has to
    // come first.
    struct Case {
        Size from;
        Size to;
        const char* message;
    } cases[] = {
        {Size(10, 10), Size(10, 9),
         "Error in ImageScalingBicubic::operator(), reduction is not allowed"},
        {Size(10, 10), Size(9, 20),
         "Error in ImageScalingBicubic::operator(), reduction is not allowed"},
        {Size(10, 10), Size(10, 0),
         "Error in ImageScalingBicubic::operator(), sizeNew must be greater than 0"},
        {Size(10, 10), Size(10, 20), "none"},
        {Size(10, 10), Size(10, 10), "none"},
    };
    for (const Case& c : cases) {
        ImageScalingBicubic s;
        Matrix out;
        vrl::Exception::TYPE kind = vrl::Exception::MEMORY_ERROR;
        EXPECT_EQ(
            Thrown([&] { s(Matrix(c.from.rows, c.from.cols, vrl::D8UC1), out, c.to); }, &kind),
            c.message);
        // The kind is only written when something is thrown, so accepted sizes skip this check.
        if (std::string(c.message) != "none") {
            EXPECT_EQ(kind, vrl::Exception::PARAMETER_ERROR);
        }
    }
    ImageScalingBicubic s;
    Matrix out;
    EXPECT_EQ(Thrown([&] { s(Matrix(2, 2, vrl::D16SC1), out, Size(4, 4)); }),
              "Error in ImageScalingBicubic::operator(), data type must be D8U/D16U/D32F");
}

TEST(BicubicScaler, SameSizeGivesAnIndependentCopy) {
    Matrix src = RandomMatrix<float>(3, 4, vrl::D32FC1, 0, 1, 4);
    ImageScalingBicubic s;
    Matrix out;
    s(src, out, Size(3, 4));
    EXPECT_EQ(Values<float>(out), Values<float>(src));
    // Separate buffers mean that later writes to the result cannot change the source.
    EXPECT_NE(out.data(), src.data());
}

TEST(BicubicScaler, PassesThroughTheSamplesAndFollowsTheLagrangeCubic) {
    Matrix src = MakeMatrix<float>(1, 4, vrl::D32FC1, {1, 5, 2, 8});
    ImageScalingBicubic s;
    Matrix out;
    s(src, out, Size(1, 7)); // positions 0, 0.5, 1, ..., 3
    ASSERT_EQ(out.cols(), 7);
    // Outputs 0, 2 and 6 fall on source samples 0, 1 and 3, where t = 0 and the cubic returns the
    // sample itself. Halfway between samples the weights are -1/16, 9/16, 9/16 and -1/16, so
    // output 3 is 3.375 and output 1, with its first sample repeated, is 3.1875.
    EXPECT_FLOAT_EQ(out.at<float>(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(out.at<float>(0, 2), 5.0f);
    EXPECT_FLOAT_EQ(out.at<float>(0, 6), 8.0f);
    // Inner interval: the cubic through all four samples.
    EXPECT_NEAR(out.at<float>(0, 3), Lagrange(1, 5, 2, 8, 0.5), 1e-5);
    // First interval: the sample before index 0 is index 0 itself.
    EXPECT_NEAR(out.at<float>(0, 1), Lagrange(1, 1, 5, 2, 0.5), 1e-5);
}

TEST(BicubicScaler, TargetSideOfOneDoesNotDivideByZero) {
    const ImageScalingBicubic s;
    vrl::Vector<ImageScalingBicubic::INTERPOLATION_PARAMS> r;
    // Both last indexes are 0 here, so the usual quotient would be 0 / 0; the record must still
    // come out as index 0 with t = 0.
    s.CalculateParam(1, 1, r);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].index0, 0);
    EXPECT_EQ(r[0].index2, 0);
    EXPECT_EQ(r[0].t, 0.0);
    s.CalculateParam(6, 1, r); // built, though the scaling itself refuses it
    EXPECT_EQ(r[0].index0, 0);

    // A one-row image grows along its columns only; a one-pixel image
    // grows into a flat one.
    ImageScalingBicubic up;
    Matrix out;
    up(MakeMatrix<unsigned char>(1, 2, vrl::D8UC1, {10, 50}), out, Size(1, 5));
    std::vector<double> expected;
    for (double t : {0.0, 0.25, 0.5, 0.75}) {
        // Follows the scaler's order, rounding to float and then dropping the fraction: t = 0.25
        // gives 19.375, stored as 19.
        expected.push_back(std::trunc(static_cast<float>(Lagrange(10, 10, 50, 50, t))));
    }
    expected.push_back(50);
    EXPECT_EQ(Values<unsigned char>(out), expected);
    up(MakeMatrix<unsigned short>(3, 1, vrl::D16UC1, {0, 300, 600}), out, Size(5, 1));
    // The halfway values are 131.25 and 468.75, stored as 131 and 468; the border row stands in
    // for the missing fourth sample.
    expected = {0, std::trunc(static_cast<float>(Lagrange(0, 0, 300, 600, 0.5))), 300,
                std::trunc(static_cast<float>(Lagrange(0, 300, 600, 600, 0.5))), 600};
    EXPECT_EQ(Values<unsigned short>(out), expected);
    up(MakeMatrix<float>(1, 1, vrl::D32FC1, {7}), out, Size(3, 4));
    EXPECT_EQ(Values<float>(out), std::vector<double>(12, 7.0));
}

TEST(BicubicScaler, ClampsOvershootForIntegersButNotForFloat) {
    // A step makes the cubic overshoot on both sides: halfway through the first interval it
    // reaches -15.9375, and halfway through the last 270.9375.
    const std::vector<double> edge = {0, 0, 255, 255};
    ImageScalingBicubic s;
    Matrix out;
    s(MakeMatrix<unsigned char>(1, 4, vrl::D8UC1, edge), out, Size(1, 13));
    const std::vector<double> v8 = Values<unsigned char>(out);
    s(MakeMatrix<float>(1, 4, vrl::D32FC1, edge), out, Size(1, 13));
    const std::vector<double> vf = Values<float>(out);
    EXPECT_LT(*std::min_element(vf.begin(), vf.end()), 0.0);
    EXPECT_GT(*std::max_element(vf.begin(), vf.end()), 255.0);
    for (std::size_t i = 0; i < vf.size(); ++i) {
        // The float run serves as the reference for the 8-bit one. The clamp has to come before
        // the conversion, because converting an out-of-range float to an unsigned char is
        // undefined.
        EXPECT_EQ(v8[i], std::trunc(std::clamp(vf[i], 0.0, 255.0))) << i;
    }
}

TEST(BicubicScaler, RefusesASourceSmallerThanItsRecords) {
    // The records are built here for four rows and four columns, so their indexes run up to 3. A
    // source with two columns would be read past its end, and the call without a size must refuse
    // it.
    const ImageScalingBicubic s(Size(4, 4), Size(8, 8));
    Matrix out;
    EXPECT_EQ(Thrown([&] { s(Matrix(4, 4, vrl::D8UC1), out); }), "none");
    EXPECT_EQ(Thrown([&] { s(Matrix(4, 2, vrl::D8UC1), out); }),
              "Error in ImageScalingBicubic::operator(), src size does not match the initialized "
              "size");
}
