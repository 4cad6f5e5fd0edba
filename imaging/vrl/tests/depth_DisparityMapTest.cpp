/*
 * Checks the path from sparse disparity codes to a dense map, first step by step and then as a
 * whole. Samples are taken at window centres, shifted so that zero disparity is 128, dropped where
 * contrast is low, reduced to one value per segment and spread to segments without one. Code 0
 * means that no disparity is known, and it has to survive these steps as such. The end-to-end
 * tests run the full operator on synthetic photos, also under different thread counts.
 */
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/depth_reproduction/DisparityMap.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

vrl::DisparityMap::PARAMS Usual(int window, int centre) {
    vrl::DisparityMap::PARAMS p;
    p.windowSize = window;
    p.disparityCenter = centre;
    p.thresholdReliability = 10;
    // 255 / 5.1 is 50, so this variance limit is 2500.
    p.thresholdVarianceToDenoise = (255 / 5.1) * (255 / 5.1);
    p.numSegmentsPreDefined = 800;
    p.importantValue = 128;
    p.thresholdArea = 0.05;
    p.thresholdVarianceToDeleteSegments = 1600;
    p.histogramBins = 64;
    p.weightCoefficient = 1;
    p.consistency = 0.9;
    p.wls_itrNum = 30;
    p.wls_lambda = 100;
    p.wls_sigma = 0.03f;
    return p;
}

// Writes bytes across cols x channels, so it suits 8-bit types of one or more channels, not wider
// samples.
vrl::Matrix Filled(int rows, int cols, vrl::MAT_TYPE type, int value) {
    vrl::Matrix m(rows, cols, type);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols * m.channels(); ++x)
            m.ptr<unsigned char>(y)[x] = value;
    return m;
}

// Windows of 8 over 100 x 20 give 13 x 3 samples, sizes rounded up. Pixels hold their row number,
// so sample r reads 4 + 8r; sample 12 would need row 100, past the last row 99, and stays 0.
TEST(DisparityMap, SamplesOneValuePerWindowCentre) {
    const vrl::DisparityMap map(Usual(8, 128));
    vrl::Matrix in(100, 20, vrl::D8UC1);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 20; ++x)
            in.at<unsigned char>(y, x) = static_cast<unsigned char>(y);
    vrl::Matrix out;
    map.ResizeMap(in, out);
    ASSERT_EQ(out.rows(), 13);
    ASSERT_EQ(out.cols(), 3);
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(out.at<unsigned char>(r, 0), 4 + 8 * r) << r;
    }
    EXPECT_EQ(out.at<unsigned char>(12, 0), 0) << "no window centre reaches the last row";
    EXPECT_THROW(map.ResizeMap(vrl::Matrix(7, 20, vrl::D8UC1), out), vrl::Exception);
}

TEST(DisparityMap, ShiftsTheZeroDisparityCodeOnto128) {
    const vrl::DisparityMap map(Usual(8, 100));
    vrl::Matrix m(1, 4, vrl::D8UC1);
    // The shift is 128 - 100 = 28: 240 would become 268 and stops at 255, and 1 becomes 29. Code 0
    // is not shifted, since it marks a missing value.
    const unsigned char in[] = {100, 240, 1, 0}, want[] = {128, 255, 29, 0};
    for (int i = 0; i < 4; ++i)
        m.at<unsigned char>(0, i) = in[i];
    map.ShiftDisparityValue(m);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m.at<unsigned char>(0, i), want[i]) << i;
}

TEST(DisparityMap, DropsSamplesWhoseContrastIsNotAboveTheThreshold) {
    const vrl::DisparityMap map(Usual(8, 128));
    vrl::Matrix sparse = Filled(3, 3, vrl::D8UC1, 150);
    vrl::Matrix contrast = Filled(3, 3, vrl::D8UC1, 11);
    // Exactly on thresholdReliability, which is not enough; the 11 around it passes.
    contrast.at<unsigned char>(1, 1) = 10;
    vrl::Matrix out;
    map.DenoiseFromSparseMap(sparse, contrast, out);
    EXPECT_EQ(out.at<unsigned char>(1, 1), 0);
    EXPECT_EQ(out.at<unsigned char>(0, 0), 150);
}

TEST(DisparityMap, GivesSegmentsTheirMedianOrNothingWhenScattered) {
    const vrl::DisparityMap map(Usual(8, 128));
    vrl::Matrix d(10, 20, vrl::D8UC1);
    vrl::Matrix_t<int> labels(10, 20);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            labels.at<int>(y, x) = x < 10 ? 0 : 1;
            // The right half alternates 230 and 20: mean 125, each value 105 away, variance 105 x
            // 105 = 11025. That is above the limit of 1600, so the segment gets 0 instead of a
            // median.
            d.at<unsigned char>(y, x) = x < 10 ? 140 : ((x % 2) ? 20 : 230);
        }
    }
    vrl::Vector<double> values;
    map.CalculateValuePerSegment(d, labels, 2, values);
    EXPECT_EQ(values[0], 140.0);
    EXPECT_EQ(values[1], 0.0) << "variance 11025";
    // Propagation: the empty segment takes the value of its neighbour.
    vrl::Matrix guide = Filled(10, 20, vrl::D8UC3, 90);
    values[1] = 0.0;
    vrl::Matrix p;
    map.PropagateAreaDisparity(guide, labels, values, p);
    EXPECT_EQ(p.at<unsigned char>(5, 2), 140);
    EXPECT_EQ(p.at<unsigned char>(5, 15), 140);
    // With no segment holding a value there is nothing to spread, and both halves stay empty.
    values[0] = 0.0;
    map.PropagateAreaDisparity(guide, labels, values, p);
    EXPECT_EQ(p.at<unsigned char>(5, 2), 0);
    EXPECT_EQ(p.at<unsigned char>(5, 15), 0);
}

TEST(DisparityMap, FillsADenseMapFromSamplesOfTwoHalves) {
    const int rows = 160, cols = 240;
    vrl::Matrix photo(rows, cols, vrl::D16UC3);
    vrl::Matrix sparse(rows, cols, vrl::D8UC1);
    vrl::Matrix contrast = Filled(rows, cols, vrl::D8UC1, 200);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            const bool left = x < cols / 2;
            for (int k = 0; k < 3; ++k)
                photo.at<unsigned short>(y, x, k) = left ? 10000 * (k + 1) : 60000 - 9000 * k;
            // A third of the columns carry no code, so the dense map has to fill gaps as well as
            // keep the two levels apart.
            sparse.at<unsigned char>(y, x) = (x % 3 == 0) ? 0 : (left ? 200 : 60);
        }
    }
    // Fewer segments than the engine's 800 keep the segment-matrix inverse small.
    auto params = Usual(4, 128);
    params.numSegmentsPreDefined = 100;
    const vrl::DisparityMap map(params);
    vrl::Matrix dense;
    map(photo, sparse, contrast, dense);
    ASSERT_EQ(dense.type(), vrl::D8UC1);
    ASSERT_EQ(dense.rows(), rows);
    ASSERT_EQ(dense.cols(), cols);
    EXPECT_NEAR(dense.at<unsigned char>(80, 30), 200, 8);
    EXPECT_NEAR(dense.at<unsigned char>(80, 210), 60, 8);
    // dense still holds the previous result here, so the zeros below also show that old values do
    // not survive a second call.
    vrl::Matrix empty = Filled(rows, cols, vrl::D8UC1, 0);
    map(photo, empty, contrast, dense);
    EXPECT_EQ(dense.at<unsigned char>(80, 30), 0);
    EXPECT_EQ(dense.at<unsigned char>(80, 210), 0);
}

// Sampling, superpixels, the segment-matrix inverse and the smoothing run
// on the pool: one thread and eight give the same dense map.
TEST(DisparityMap, GivesTheSameDenseMapOnOneAndOnEightThreads) {
    const int rows = 120, cols = 200;
    vrl::Matrix photo(rows, cols, vrl::D16UC3);
    vrl::Matrix sparse(rows, cols, vrl::D8UC1);
    const vrl::Matrix contrast = Filled(rows, cols, vrl::D8UC1, 200);
    uint32_t state = 77u;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // Unsigned overflow wraps by definition, so the sequence repeats exactly on each run.
            // The shift by 22 keeps 10 bits, noise of 0 to 1023, and the largest sample, 45000 +
            // 1023, fits 16 bits.
            state = state * 1664525u + 1013904223u;
            for (int k = 0; k < 3; ++k)
                photo.at<unsigned short>(y, x, k) = static_cast<unsigned short>(
                    ((x / 25 + y / 20 + k) % 4) * 15000 + (state >> 22));
            sparse.at<unsigned char>(y, x) =
                static_cast<unsigned char>((x % 3 == 0) ? 0 : 60 + (x * 140) / cols);
        }
    }
    auto params = Usual(4, 128);
    params.numSegmentsPreDefined = 240;
    const vrl::DisparityMap map(params);
    std::vector<unsigned char> dense[2];
    for (int t = 0; t < 2; ++t) {
        const mqt_test::ThreadCount scope(t == 0 ? "1" : "8");
        vrl::Matrix out;
        map(photo, sparse, contrast, out);
        for (int y = 0; y < rows; ++y)
            dense[t].insert(dense[t].end(), out.ptr<unsigned char>(y),
                            out.ptr<unsigned char>(y) + cols);
    }
    EXPECT_EQ(dense[0], dense[1]);
    // Guards against a hollow match: two empty or flat maps would be equal too, so the left and
    // right sides must differ.
    EXPECT_NE(dense[0][size_t(60) * cols + 20], dense[0][size_t(60) * cols + 180]);
}

TEST(DisparityMap, ChecksParametersAndInputs) {
    auto p = Usual(0, 128);
    // The braces matter: with parentheses the statement would declare a new variable p instead of
    // constructing a map from p.
    EXPECT_THROW(vrl::DisparityMap{p}, vrl::Exception);
    p = Usual(8, 128);
    p.histogramBins = 257;
    EXPECT_THROW(vrl::DisparityMap{p}, vrl::Exception);
    p = Usual(8, 128);
    p.consistency = 1.5;
    EXPECT_THROW(vrl::DisparityMap{p}, vrl::Exception);
    const vrl::DisparityMap map(Usual(8, 128));
    vrl::Matrix out;
    EXPECT_THROW(map(vrl::Matrix(16, 16, vrl::D8UC1), vrl::Matrix(16, 16, vrl::D8UC1),
                     vrl::Matrix(16, 16, vrl::D8UC1), out),
                 vrl::Exception);
    EXPECT_THROW(map(vrl::Matrix(16, 16, vrl::D8UC3), vrl::Matrix(16, 15, vrl::D8UC1),
                     vrl::Matrix(16, 16, vrl::D8UC1), out),
                 vrl::Exception);
}

} // namespace
