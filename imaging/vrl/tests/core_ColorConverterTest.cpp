// Colour-space converters: matrices, YCbCr, ICtCp, Y with PQ xy, Lab to XYZ.
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/image_processing/ConvertICtCp.h"
#include "vrl/image_processing/ConvertLab2XYZ.h"
#include "vrl/image_processing/ConvertWithMatrix.h"
#include "vrl/image_processing/ConvertYCbCr.h"
#include "vrl/image_processing/ConvertYwithPQxy.h"
#include "vrl/image_processing/ImageConverter.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Feeds single colours, as three doubles, and small 16-bit images through the colour converters,
// then compares the results with known values or with the colour that went in. A round trip builds
// a forward and an inverse converter with matching scales; where chroma is centred on an offset,
// the forward one takes it as positive and the inverse one takes the same number negated. Bare
// triples reach a converter through its call operator with a count of 3, while images go through
// ImageConverter or the converter's own matrix overload. The comparison helper uses non-fatal
// checks, so one bad colour reports all its wrong channels.
void ExpectColour(const double* got, double a, double b, double c, double tolerance) {
    EXPECT_NEAR(got[0], a, tolerance);
    EXPECT_NEAR(got[1], b, tolerance);
    EXPECT_NEAR(got[2], c, tolerance);
}

TEST(VrlColorConverter, SRGBWhiteIsD65InXYZ) {
    const double white[3] = {1, 1, 1};
    double out[3];
    vrl::ConvertxRGB2XYZ{vrl::CS_SRGB}(white, out, 3);
    ExpectColour(out, 0.9505, 1.0, 1.089, 1e-12);
    double back[3];
    vrl::ConvertXYZ2xRGB{vrl::CS_SRGB}(out, back, 3);
    // The way back is held to 2e-3 while the way out is held to 1e-12, so the two matrices need
    // not be exact inverses of each other.
    ExpectColour(back, 1, 1, 1, 2e-3);
}

TEST(VrlColorConverter, UnsupportedMatrixSpaceGivesBlackInsteadOfACrash) {
    const double white[3] = {1, 1, 1};
    // The fives make sure that the zeros checked below were written by the converter and were not
    // there before.
    double out[3] = {5, 5, 5};
    vrl::ConvertxRGB2XYZ{vrl::CS_LAB}(white, out, 3);
    // A tolerance of 0 asks for exact zeros.
    ExpectColour(out, 0, 0, 0, 0);
}

TEST(VrlColorConverter, YCbCrRoundTripsAColour) {
    const double white[3] = {255, 255, 255};
    double ycc[3];
    double back[3];
    vrl::ConvertxRGB2YCbCr(vrl::CS_SRGB, 127.5)(white, ycc, 3);
    // White has no chroma, so Cb and Cr hold just the offset of 127.5, and Y keeps the full 255.
    ExpectColour(ycc, 255, 127.5, 127.5, 1e-9);
    vrl::ConvertYCbCr2xRGB(vrl::CS_SRGB, -127.5)(ycc, back, 3);
    ExpectColour(back, 255, 255, 255, 1e-9);
}

TEST(VrlColorConverter, YCbCrRoundTripsA16BitImage) {
    vrl::Matrix image(8, 8, vrl::D16UC3);
    // The fixed seed repeats the same pixels on each run with the same C library, so a failure can
    // be reproduced.
    std::srand(7);
    for (int r = 0; r < 8; ++r) {
        // The row pointer steps through samples, not pixels: 8 pixels of 3 channels make 24.
        for (int k = 0; k < 24; ++k) {
            image.ptr<unsigned short>(r)[k] = static_cast<unsigned short>(std::rand() % 65536);
        }
    }
    vrl::Matrix ycc;
    vrl::Matrix back;
    vrl::ImageConverter()(image, ycc, vrl::ConvertxRGB2YCbCr(vrl::CS_SRGB, 32767.5));
    vrl::ImageConverter()(ycc, back, vrl::ConvertYCbCr2xRGB(vrl::CS_SRGB, -32767.5));
    // This check is fatal because the loop below reads the rows as 16-bit samples.
    ASSERT_EQ(back.type(), vrl::D16UC3);
    // Truncation to integers on the way there and back loses a few codes at most.
    for (int r = 0; r < 8; ++r) {
        for (int k = 0; k < 24; ++k) {
            EXPECT_NEAR(back.ptr<unsigned short>(r)[k], image.ptr<unsigned short>(r)[k], 8)
                << r << "," << k;
        }
    }
}

TEST(VrlColorConverter, BlackHasTheChromaticityOffset) {
    const vrl::ConvertxRGB2YwithPQxy forward(65535, 0, 10000, 0, 65535, 100, vrl::CS_SRGB);
    const double black[3] = {0, 0, 0};
    double out[3];
    forward(black, out, 3);
    // Black has X + Y + Z = 0, so x = X / (X + Y + Z) would be 0 / 0. The converter must give a
    // chromaticity of zero instead, which leaves the offset of 100.
    EXPECT_DOUBLE_EQ(out[1], 100.0);
    EXPECT_DOUBLE_EQ(out[2], 100.0);
}

TEST(VrlColorConverter, YwithPQxyRoundTripsAColour) {
    const vrl::ConvertxRGB2YwithPQxy forward(1, 0, 10000, 0, 1, 0, vrl::CS_XYZ);
    const double xyz[3] = {0.3, 0.4, 0.2};
    double coded[3];
    double back[3];
    forward(xyz, coded, 3);
    // The sum is 0.3 + 0.4 + 0.2 = 0.9, so x is 0.3 / 0.9, about 0.333, with a scale of 1 and no
    // offset.
    EXPECT_NEAR(coded[1], 0.3 / 0.9, 1e-12);
    // The inverse's total is its output high; chromaticities scaled by 1 sum to 1.
    const vrl::ConvertYwithPQxy2xRGB unitTotal(1, 0, 1, vrl::pq::PQ0, 1, 0, vrl::CS_XYZ);
    unitTotal(coded, back, 3);
    // Dividing by Y cancels the overall scale, so the checks compare ratios alone: X / Y = 0.75
    // and Z / Y = 0.5.
    const double y = back[1];
    EXPECT_NEAR(back[0] / y, 0.3 / 0.4, 1e-3);
    EXPECT_NEAR(back[2] / y, 0.2 / 0.4, 1e-3);
}

TEST(VrlColorConverter, ICtCpRoundTripsAGrey) {
    const vrl::ConvertxRGB2ICtCp forward(65535, 0, 10000, 0, 65535, 0, 32767.5, vrl::CS_SRGB);
    const vrl::ConvertICtCp2xRGB inverse(65535, 0, 1, vrl::pq::PQ0, 65535, 0, -32767.5,
                                         vrl::CS_SRGB);
    const double grey[3] = {20000, 20000, 20000};
    double ictcp[3];
    double back[3];
    forward(grey, ictcp, 3);
    // A grey has almost no chroma, so both chroma channels must lie within 30 codes of the offset.
    EXPECT_NEAR(ictcp[1], 32767.5, 30);
    EXPECT_NEAR(ictcp[2], 32767.5, 30);
    inverse(ictcp, back, 3);
    // The tolerance of 200 is 1 percent of the grey level.
    ExpectColour(back, 20000, 20000, 20000, 200);

    vrl::Matrix image(2, 2, vrl::D16UC3);
    for (int k = 0; k < 6; ++k) {
        image.ptr<unsigned short>(0)[k] = 20000;
        image.ptr<unsigned short>(1)[k] = 20000;
    }
    vrl::Matrix coded;
    vrl::Matrix decoded;
    forward(image, coded);
    inverse(coded, decoded);
    // This is the last channel of the last pixel, so the loops must have run to the end of the
    // image.
    EXPECT_NEAR(decoded.at<unsigned short>(1, 1, 2), 20000, 200);
    // The converters read whole colours: gray images are refused.
    EXPECT_THROW(forward(vrl::Matrix(2, 2, vrl::D16UC1), coded), vrl::Exception);
    EXPECT_THROW(inverse(vrl::Matrix(2, 2, vrl::D16UC1), decoded), vrl::Exception);
}

TEST(VrlColorConverter, ICtCpRefusesAnUnsupportedColourSpace) {
    try {
        // The constructor itself must throw. If it returns, FAIL records the failure and leaves
        // the test.
        vrl::ConvertxRGB2ICtCp(1, 0, 100, 0, 1, 0, 0, vrl::CS_NONE);
        FAIL();
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), vrl::Exception::PARAMETER_ERROR);
        EXPECT_STREQ(e.message(),
                     "Error in ConvertsRGBICtCp, color space must be sRGB/BT2020RGB/XYZ");
    }
    // The other PQ-based converters refuse Lab at construction too, unlike the matrix converter
    // above, which accepts it and returns black.
    EXPECT_THROW(vrl::ConvertICtCp2xRGB(1, 0, 1, 0.1, 1, 0, 0, vrl::CS_LAB), vrl::Exception);
    EXPECT_THROW(vrl::ConvertxRGB2YwithPQxy(1, 0, 100, 0, 1, 0, vrl::CS_LAB), vrl::Exception);
    EXPECT_THROW(vrl::ConvertYwithPQxy2xRGB(1, 0, 1, 0.1, 1, 0, vrl::CS_LAB), vrl::Exception);
}

TEST(VrlColorConverter, LabWhiteCodesGiveTheReferenceWhite) {
    // With a code range of 0 to 255, 255 stands for L = 100, and 128 stands for a = b = 0.
    const double white[3] = {255, 128, 128};
    double out[3];
    vrl::ConvertLab2XYZ(vrl::LIGHT_D65, 255, 0)(white, out, 3);
    ExpectColour(out, 0.95046, 1.0, 1.08906, 1e-12);
    vrl::ConvertLab2XYZ(vrl::LIGHT_D50, 255, 0)(white, out, 3);
    ExpectColour(out, 0.9642, 1.0, 0.8249, 1e-12);
    // Dark colours take the linear part of the curve.
    const double dark[3] = {10, 128, 128};
    vrl::ConvertLab2XYZ(vrl::LIGHT_D65, 255, 0)(dark, out, 3);
    // Code 10 gives L = 1000 / 255, about 3.92. That is below the limit of 8 where the cube takes
    // over, so Y is L / 903.3, about 0.00434.
    EXPECT_NEAR(out[1], (10 * 100.0 / 255) / 903.3, 1e-9);
}

} // namespace
