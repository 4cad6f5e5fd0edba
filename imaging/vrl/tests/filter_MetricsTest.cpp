// PSNR, MSE and value normalisation.
#include "filter_Support.h"
#include "vrl/image_processing/ImageConverter.h"
#include "vrl/image_processing/ImageNormalization.h"
#include "vrl/image_processing/MSE.h"
#include "vrl/image_processing/PSNR.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace filter_test;
using vrl::Matrix;

// The ratio is 10 * log10(peak * peak / mse). In the first case the mse is (0 + 100) / 2 = 50 and
// the peak 100, so 10000 / 50 = 200. Taking the peak from the second image would give 8100 / 50 =
// 162 instead, so swapping the arguments changes the result.
TEST(ImageMetrics, PsnrUsesThePeakOfTheFirstImage) {
    struct Case {
        std::vector<double> a;
        std::vector<double> b;
        double expected;
    } cases[] = {
        {{0, 100}, {0, 90}, 10 * std::log10(200.0)}, // peak 100, mse 50: 23.0103
        {{0, 100}, {0, 100}, 0.0},                   // identical: 0, not infinity
        {{0, 50}, {0, 40}, 10 * std::log10(50.0)},   // darker reference, lower PSNR
    };
    vrl::PSNR psnr;
    for (const Case& c : cases) {
        EXPECT_NEAR(psnr(MakeMatrix<unsigned char>(1, 2, vrl::D8UC1, c.a),
                         MakeMatrix<unsigned char>(1, 2, vrl::D8UC1, c.b)),
                    c.expected, 1e-9);
    }
    EXPECT_NEAR(10 * std::log10(200.0), 23.0103, 1e-4);
    // Float pixels with the same values give the same ratio, so the peak comes from the pixels and
    // not from the range of the type. The tolerance is wider here because 23.0103 is itself
    // rounded to four decimals.
    EXPECT_NEAR(psnr(MakeMatrix<float>(1, 2, vrl::D32FC1, {0, 100}),
                     MakeMatrix<float>(1, 2, vrl::D32FC1, {0, 90})),
                23.0103, 1e-4);
}

// A different size is reported with the same message as a different type. The depth message needs
// a pair that agrees in both, hence two equal D64FC1 matrices.
TEST(ImageMetrics, PsnrRefusesDifferentTypesAndDepths) {
    vrl::PSNR psnr;
    EXPECT_EQ(Thrown([&] { psnr(Matrix(2, 2, vrl::D8UC1), Matrix(2, 2, vrl::D16UC1)); }),
              "Error in PSNR::operator(), input type must be same");
    EXPECT_EQ(Thrown([&] { psnr(Matrix(2, 2, vrl::D8UC1), Matrix(2, 3, vrl::D8UC1)); }),
              "Error in PSNR::operator(), input type must be same");
    EXPECT_EQ(Thrown([&] { psnr(Matrix(2, 2, vrl::D64FC1), Matrix(2, 2, vrl::D64FC1)); }),
              "Error in PSNR::operator(), input depth must be 8U/16U/32F");
}

TEST(ImageMetrics, MseIsTheMeanSquaredDifferenceForEveryDepth) {
    const vrl::MSE mse;
    EXPECT_DOUBLE_EQ(mse(MakeMatrix<float>(2, 2, vrl::D32FC1, {1, 2, 3, 4}),
                         MakeMatrix<float>(2, 2, vrl::D32FC1, {1, 0, 3, 8})),
                     (4.0 + 16.0) / 4.0);
    // The mean runs over samples, not pixels: three squared differences of 1 over 2 pixels * 3
    // channels give 0.5, where dividing by pixels would give 1.5.
    EXPECT_DOUBLE_EQ(mse(MakeMatrix<unsigned short>(1, 2, vrl::D16UC3, {0, 0, 0, 3, 3, 3}),
                         MakeMatrix<unsigned short>(1, 2, vrl::D16UC3, {1, 1, 1, 3, 3, 3})),
                     0.5);
    // Empty images give 0 rather than the NaN of 0 / 0.
    EXPECT_EQ(mse(Matrix(0, 0, vrl::D8UC1), Matrix(0, 0, vrl::D8UC1)), 0.0);
    EXPECT_EQ(Thrown([&] { mse(Matrix(2, 2, vrl::D64FC1), Matrix(2, 2, vrl::D64FC1)); }),
              "Error in MSE::operator(), data depth must be D8U/D16U");
    EXPECT_EQ(Thrown([&] { mse(Matrix(2, 2, vrl::D8UC1), Matrix(1, 2, vrl::D8UC1)); }),
              "Error in MSE::operator(), b must cover a with the same type");
}

TEST(ImageNormalization, MapsOneRangeOntoAnotherAndLeavesClampingToTheStore) {
    // The arguments are input maximum, input minimum, output maximum, output minimum. 300 lies
    // above the input range and maps to 300 / 255 = 1.176, unclamped.
    const vrl::ImageNormalization norm(255, 0, 1, 0);
    const double in[] = {127.5, 300, 0};
    double out[3];
    norm(in, out, 3);
    EXPECT_DOUBLE_EQ(out[0], 0.5);
    EXPECT_NEAR(out[1], 1.176, 1e-3);
    EXPECT_EQ(out[2], 0.0);
    // Through the per-pixel frame, the 16-bit store clamps the results.
    const vrl::ImageNormalization stretch(200, 100, 65535, 0);
    Matrix src = MakeMatrix<unsigned short>(1, 4, vrl::D16UC1, {150, 100, 250, 50});
    Matrix scaled;
    // 150 maps to 0.5 * 65535 = 32767.5 and is stored as 32767, so the fraction is cut off. 250
    // would give 98302.5 and 50 would give -32767.5; they end at 65535 and 0.
    vrl::ImageConverter()(src, scaled, stretch);
    EXPECT_EQ(Values<unsigned short>(scaled), (std::vector<double>{32767, 0, 65535, 0}));
}
