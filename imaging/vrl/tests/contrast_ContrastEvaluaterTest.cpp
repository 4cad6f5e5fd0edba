// Local-contrast evaluation of a reproduction against its original.
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/image_analyzation/ContrastEvaluater.h"
#include "vrl/image_analyzation/HdrImageInfo.h"
#include "vrl/image_processing/PQ.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The tests drive the contrast evaluation from two sides: its static helpers for viewing geometry
// and map colouring, and evaluator objects built from two image descriptions plus that geometry.
// Building an evaluator settles the kernel size and the code range of both images; calling it with
// two pictures then fills a contrast map and a chroma map and returns one score. Synthetic 24 x 32
// steps make the expected map codes computable by hand, with 32767 standing for equal contrast and
// 65535 for twice the contrast or more. Refused input shows up as vrl::Exception.
vrl::HDR_IMAGE_INFO Info(double maxLuminance, double minLuminance) {
    vrl::HDR_IMAGE_INFO info;
    info.maxValue = 65535.0;
    info.maxLuminance = maxLuminance;
    info.minValue = 0.0;
    info.minLuminance = minLuminance;
    info.colorSpace = vrl::CS_SRGB;
    return info;
}

// A 16-bit grey image with a vertical step at column 16.
vrl::Matrix Step(unsigned short dark, unsigned short light) {
    vrl::Matrix m(24, 32, vrl::D16UC3);
    for (int r = 0; r < 24; ++r) {
        for (int c = 0; c < 32; ++c) {
            for (int k = 0; k < 3; ++k) {
                // Writing the same code to the three channels keeps the picture grey, so a step
                // changes lightness without adding colour.
                m.at<unsigned short>(r, c, k) = c < 16 ? dark : light;
            }
        }
    }
    return m;
}

TEST(ContrastEvaluater, ComputesHalfPeriodPixelsFromTheViewingGeometry) {
    struct Case {
        double frequency;
        double width;
        double distance;
        int imageWidth;
        int pixels;
    };
    // The expected counts are cut, not rounded: 3600 / (360 * 4) = 2.5 gives 2. In the narrow view
    // a pixel covers 33.4 / 4000 = 0.00835 degrees and half a period at 2 cycles per degree is
    // 0.25 degrees, so 29.94 becomes 29. The last case comes to 100 / 36000, which is raised to 1.
    const Case cases[] = {
        // Distance 0: the print fills 180 degrees, W / (360 f) pixels.
        {1.0, 200.0, 0.0, 3600, 10},
        {4.0, 200.0, 0.0, 3600, 2},
        // A narrow view: 300 mm at 500 mm is 33.4 degrees.
        {2.0, 300.0, 500.0, 4000,
         static_cast<int>(0.5 / (std::atan2(150.0, 500.0) * 2.0 / 4000.0 * 114.59155902616465))},
        // Never below 1.
        {100.0, 200.0, 0.0, 100, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vrl::ContrastEvaluater::GetPixelsFromFrequency(c.frequency, c.width, c.distance,
                                                                 c.imageWidth),
                  c.pixels);
    }
    // A negative width and a negative distance are each refused, whereas distance 0 above is a
    // valid input. ADD_FAILURE reports a call that returns instead of throwing.
    for (auto [w, d] : {std::pair{-1.0, 10.0}, std::pair{10.0, -1.0}}) {
        try {
            vrl::ContrastEvaluater::GetPixelsFromFrequency(1.0, w, d, 100);
            ADD_FAILURE();
        } catch (const vrl::Exception& e) {
            EXPECT_EQ(e.type(), vrl::Exception::PARAMETER_ERROR);
        }
    }
    // Half a period has no finite length at frequency 0, so the call must throw rather than
    // divide.
    EXPECT_THROW(vrl::ContrastEvaluater::GetPixelsFromFrequency(0.0, 200.0, 0.0, 100),
                 vrl::Exception);
}

TEST(ContrastEvaluater, SharesOneCodeScaleOverBothLuminanceRanges) {
    // 1000 .. 0.1 cd/m2 against 100 .. 1: the second sits inside the first.
    const vrl::ContrastEvaluater e(Info(1000.0, 0.1), Info(100.0, 1.0), 3600, 1.0, 200.0, 0.0);
    EXPECT_EQ(e.kernelSize(), 11); // 10 pixels, raised to odd
    const double hi = vrl::ConvertLuminance2PQ(1000.0);
    const double lo = vrl::ConvertLuminance2PQ(0.1);
    // Codes are linear in PQ, not in luminance: the joint range from 0.1 to 1000 cd/m2 is
    // stretched over 0 .. 65535.
    const double scale = 65535.0 / (hi - lo);
    EXPECT_EQ(e.firstRange().maxCode, 65535.0);
    EXPECT_EQ(e.firstRange().minCode, 0.0);
    // The offsets are taken from the nearer end of the joint range. On the standard PQ curve 100
    // cd/m2 lands near code 42370 and 1 cd/m2 near 8330, so the second image uses just the middle
    // of the scale.
    EXPECT_NEAR(e.secondRange().maxCode, 65535.0 - (hi - vrl::ConvertLuminance2PQ(100.0)) * scale,
                1e-9);
    EXPECT_NEAR(e.secondRange().minCode, (vrl::ConvertLuminance2PQ(1.0) - lo) * scale, 1e-9);
}

TEST(ContrastEvaluater, ScoresIdenticalImagesAsKeptContrast) {
    const vrl::ContrastEvaluater e(Info(100.0, 0.5), Info(100.0, 0.5), 32, 1.0, 200.0, 0.0);
    const vrl::Matrix image = Step(10000, 40000);
    vrl::Matrix contrast;
    vrl::Matrix chroma;
    // Ratio 1 belongs at 32767.5, half of 65535, but the map stores the whole number 32767. The
    // score follows the stored code, so identical images give about 0.999985 and not exactly 1.
    EXPECT_DOUBLE_EQ(e(image, image, contrast, chroma), 32767.0 / 32767.5);
    ASSERT_EQ(contrast.type(), vrl::D16UC1);
    ASSERT_EQ(chroma.type(), vrl::D16UC1);
    ASSERT_EQ(contrast.rows(), 24);
    ASSERT_EQ(contrast.cols(), 32);
    for (int r = 0; r < 24; ++r) {
        for (int c = 0; c < 32; ++c) {
            EXPECT_EQ(contrast.at<unsigned short>(r, c), 32767);
            EXPECT_EQ(chroma.at<unsigned short>(r, c), 0);
        }
    }
}

TEST(ContrastEvaluater, GivesRatioOneWhereTheFirstImageIsFlat) {
    const vrl::ContrastEvaluater e(Info(100.0, 0.5), Info(100.0, 0.5), 32, 1.0, 200.0, 0.0);
    vrl::Matrix contrast;
    vrl::Matrix chroma;
    // A flat first image has no contrast to divide by. The map must fall back to ratio 1, even at
    // the strong step of the second image.
    e(Step(20000, 20000), Step(5000, 60000), contrast, chroma);
    for (int r = 0; r < 24; ++r) {
        for (int c = 0; c < 32; ++c) {
            EXPECT_EQ(contrast.at<unsigned short>(r, c), 32767);
        }
    }
}

TEST(ContrastEvaluater, CapsTheRatioAtTwo) {
    const vrl::ContrastEvaluater e(Info(100.0, 0.5), Info(100.0, 0.5), 32, 1.0, 200.0, 0.0);
    vrl::Matrix contrast;
    vrl::Matrix chroma;
    // The second step spans 62000 codes against 1000 in the first, so the ratio at the edge lies
    // far above 2 and has to be capped to fit 16 bits.
    const double score = e(Step(30000, 31000), Step(2000, 64000), contrast, chroma);
    unsigned short top = 0;
    for (int r = 0; r < 24; ++r) {
        for (int c = 0; c < 32; ++c) {
            top = std::max(top, contrast.at<unsigned short>(r, c));
        }
    }
    // Pixels with flat surroundings in the first image get ratio 1, so the largest code is
    // compared instead of the whole map.
    EXPECT_EQ(top, 65535);
    EXPECT_GT(score, 1.0);
}

TEST(ContrastEvaluater, RefusesImagesOfDifferentShapeOrDepth) {
    const vrl::ContrastEvaluater e(Info(100.0, 0.5), Info(100.0, 0.5), 32, 1.0, 200.0, 0.0);
    vrl::Matrix contrast;
    vrl::Matrix chroma;
    // Turns the outcome into a number: the exception's type, or -1 when the evaluator accepts the
    // pair.
    auto kind = [&](const vrl::Matrix& a, const vrl::Matrix& b) {
        try {
            e(a, b, contrast, chroma);
        } catch (const vrl::Exception& ex) {
            return static_cast<int>(ex.type());
        }
        return -1;
    };
    EXPECT_EQ(kind(Step(1, 2), vrl::Matrix(24, 31, vrl::D16UC3)), vrl::Exception::ARGUMENT_ERROR);
    EXPECT_EQ(kind(Step(1, 2), vrl::Matrix(24, 32, vrl::D16UC1)), vrl::Exception::ARGUMENT_ERROR);
    // This pair and the next match in size and type, yet are refused: 8-bit colour and 16-bit grey
    // are no valid input even when both images agree.
    EXPECT_EQ(kind(vrl::Matrix(4, 4, vrl::D8UC3), vrl::Matrix(4, 4, vrl::D8UC3)),
              vrl::Exception::ARGUMENT_ERROR);
    EXPECT_EQ(kind(vrl::Matrix(4, 4, vrl::D16UC1), vrl::Matrix(4, 4, vrl::D16UC1)),
              vrl::Exception::ARGUMENT_ERROR);
}

TEST(ContrastEvaluater, ColoursMapsBelowAndAboveTheMiddle) {
    struct Case {
        bool wide;
        double value;
        double c0;
        double c1;
        double c2;
    };
    // Below the middle, channels 0 and 1 share the full scale; above it, channels 1 and 2 do. Code
    // 16384 gives 16384 * 65535 / 32767 = 32768.5, cut to 32768, which leaves 32767 for channel 1.
    // In 8 bits, 64 gives 128 and 127.
    const Case cases[] = {
        {true, 32768, 0, 65535, 0},
        {true, 0, 65535, 0, 0},
        {true, 65535, 0, 0, 65535},
        {true, 16384, std::trunc(16384 * 65535.0 / 32767.0),
         65535 - std::trunc(16384 * 65535.0 / 32767.0), 0},
        {false, 128, 0, 255, 0},
        {false, 255, 0, 0, 255},
        {false, 64, std::trunc(64 * 255.0 / 127.0), 255 - std::trunc(64 * 255.0 / 127.0), 0},
    };
    for (const Case& c : cases) {
        vrl::Matrix map(1, 1, c.wide ? vrl::D16UC1 : vrl::D8UC1);
        if (c.wide) {
            map.at<unsigned short>(0, 0) = static_cast<unsigned short>(c.value);
        } else {
            map.at<unsigned char>(0, 0) = static_cast<unsigned char>(c.value);
        }
        vrl::Matrix picture;
        vrl::ContrastEvaluater::ColorizeContrastMap(map, picture);
        ASSERT_EQ(picture.type(), c.wide ? vrl::D16UC3 : vrl::D8UC3);
        // The element type must match the depth of the picture, so the read is chosen by depth and
        // widened to double for one set of comparisons.
        auto at = [&](int k) {
            return c.wide ? double(picture.at<unsigned short>(0, 0, k))
                          : double(picture.at<unsigned char>(0, 0, k));
        };
        EXPECT_EQ(at(0), c.c0) << c.value;
        // The tolerance of 1 covers the cut fraction, which may fall on either of the two channels
        // that share the scale.
        EXPECT_NEAR(at(1), c.c1, 1) << c.value;
        EXPECT_EQ(at(2), c.c2) << c.value;
    }
    vrl::Matrix picture;
    EXPECT_THROW(
        vrl::ContrastEvaluater::ColorizeContrastMap(vrl::Matrix(1, 1, vrl::D16UC3), picture),
        vrl::Exception);
}

} // namespace
