// PQ and gamma transfer curves and their 1-D tables.
#include "vrl/algebra/LinearInterpolation.h"
#include "vrl/core/Exception.h"
#include "vrl/image_processing/ApplyPQInvEOTF.h"
#include "vrl/image_processing/Gamma.h"
#include "vrl/image_processing/Lut1D.h"
#include "vrl/image_processing/PQ.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(VrlPQ, EncodesLuminance) {
    // Zero luminance does not encode to exactly 0: the PQ formula leaves a small remainder of
    // about 7.3e-7. The tolerance of 1e-18 lies far below that, so a result of plain 0 would fail
    // here.
    EXPECT_NEAR(vrl::ConvertLuminance2PQ(0), vrl::pq::PQ0, 1e-18);
    EXPECT_DOUBLE_EQ(vrl::ConvertLuminance2PQ(10000), 1.0);
    EXPECT_NEAR(vrl::ConvertLuminance2PQ(100), 0.508078, 1e-6);
    // Luminances above the 10000 peak are held at code 1.0 instead of running past it.
    EXPECT_DOUBLE_EQ(vrl::ConvertLuminance2PQ(20000), 1.0);
}

TEST(VrlPQ, DecodesCodes) {
    EXPECT_NEAR(vrl::ConvertPQ2Luminance(1), 10000, 1e-9);
    EXPECT_NEAR(vrl::ConvertPQ2Luminance(0), 0, 1e-12);
    EXPECT_NEAR(vrl::ConvertPQ2Luminance(1.0 / 3.0), 15.134, 1e-3);
    EXPECT_NEAR(vrl::ConvertPQ2Luminance(2.0 / 3.0), 456.04, 1e-2);
}

TEST(VrlPQ, DecoderTableMapsTheSourceRangeOntoTheCodeRange) {
    // Source 0..65535 covers the codes 0.1 .. 0.9; output 0..1000 spans their luminances.
    const vrl::PQEOTF curve(65535, 0, 0.9, 0.1, 1000, 0);
    // Code 0.1 stands for a luminance above zero, yet the curve must give 0 here: the decoded
    // luminances are shifted and scaled so that both ends land exactly on the output limits.
    EXPECT_NEAR(curve.y(0), 0.0, 1e-9);
    EXPECT_NEAR(curve.y(65535), 1000.0, 1e-9);
    const vrl::Lut1D<vrl::PQEOTF, vrl::LinearInterpolationFast> table(
        65536, curve, vrl::LinearInterpolationFast());
    EXPECT_NEAR(table(65535), 1000.0, 1e-3);
    EXPECT_NEAR(table(0), 0.0, 1e-3);
    const vrl::PQInvEOTF encoder(65535, 0, 10000, 0, 65535, 0);
    EXPECT_NEAR(encoder.y(65535), 65535, 1e-6);
    // 655.35 is 1 % of the source range, hence luminance 100 of 10000, whose code is about
    // 0.508078. Taking off PQ0 and dividing by 1 - PQ0 stretches the codes so that source 0 gives
    // output 0; the result is about 33297.
    EXPECT_NEAR(encoder.y(655.35),
                (vrl::ConvertLuminance2PQ(100) - vrl::pq::PQ0) / (1 - vrl::pq::PQ0) * 65535, 1e-6);
}

TEST(VrlApplyPQInvEOTF, AcceptsTheLimitsThemselves) {
    // 10000, 65535 and the two zeros are themselves accepted; only values beyond them are refused.
    EXPECT_NO_THROW(vrl::ApplyPQInvEOTF(1, 0, 10000, 0, 65535, 0));
}

TEST(VrlApplyPQInvEOTF, RefusesArgumentsInOrder) {
    struct Bad {
        double a[6];
        const char* message;
    };
    // Each row breaks one rule and keeps the others, so the message shows which check fired. For
    // the three max/min pairs equality already counts as broken: 1 and 1, 100 and 100, 10 and 10.
    const Bad cases[] = {
        {{1, 1, 100, 0, 10, 0}, "srcMax must be greater than srcMin"},
        {{1, 0, 10001, 0, 10, 0}, "srcLumiMax must be smaller than 10000"},
        {{1, 0, 100, -1, 10, 0}, "srcLumiMin must be greater than 0"},
        {{1, 0, 100, 100, 10, 0}, "srcLumiMax must be greater than srcLumiMin"},
        {{1, 0, 100, 0, 65536, 0}, "dstMax must be smaller than 65535"},
        {{1, 0, 100, 0, 10, -1}, "dstMin must be greater than 0"},
        {{1, 0, 100, 0, 10, 10}, "dstMax must be greater than dstMin"},
    };
    for (const Bad& c : cases) {
        try {
            vrl::ApplyPQInvEOTF(c.a[0], c.a[1], c.a[2], c.a[3], c.a[4], c.a[5]);
            // FAIL returns from the test, so the rows after the first one wrongly accepted do not
            // run.
            FAIL() << c.message;
        } catch (const vrl::Exception& e) {
            EXPECT_EQ(e.type(), vrl::Exception::PARAMETER_ERROR);
            EXPECT_EQ(std::string(e.message()),
                      std::string("Error in ApplyPQInvEOTF::EnsureArguments, ") + c.message);
        }
    }
}

TEST(VrlApplyPQInvEOTF, SwitchesTablesAtTheBreakPoints) {
    const vrl::ApplyPQInvEOTF encode(65535, 0, 10000, 0, 65535, 0);
    const double x1 = encode.firstBreak();
    // The breaks lie where the curve reaches about one and two thirds of the code range: 15.134
    // and 456.04 of 10000, the luminances decoded above for 1/3 and 2/3. In source units they are
    // about 99.2 and 2988.7.
    EXPECT_NEAR(x1, 0.0015134 * 65535, 0.01);
    EXPECT_NEAR(encode.secondBreak(), 0.045604 * 65535, 0.1);
    // All three pieces follow the one curve closely, on both sides of a break.
    const vrl::PQInvEOTF whole(65535, 0, 10000, 0, 65535, 0);
    // nextafter gives the smallest double above x1, so the two neighbours test both sides of the
    // first break; 3000 lies just above the second. The tolerance is 2 output steps out of 65535.
    for (double v : {0.0, 1.0, x1, std::nextafter(x1, 1e9), 500.0, 3000.0, 40000.0, 65535.0}) {
        EXPECT_NEAR(encode(v), whole.y(v), 2.0) << v;
    }
}

TEST(VrlGamma, SRGBCurvesFollowTheStandard) {
    const vrl::GammasRGB2Linear decode(1, 0, 1, 0);
    // The threshold itself belongs to the linear part of the sRGB curve, giving about 0.0031308.
    EXPECT_DOUBLE_EQ(decode.y(0.04045), 0.04045 / 12.92);
    EXPECT_NEAR(decode.y(1), 1.0, 1e-15);
    const vrl::GammaLinear2sRGB encode(1, 0, 1, 0);
    EXPECT_NEAR(encode.y(decode.y(0.5)), 0.5, 1e-12);
    const vrl::GammaCorrection gamma(255, 0, 255, 0, 2.2);
    // 127.5 is half the range, so the result is 255 * 0.5^2.2, about 55.5: the exponent is applied
    // as given, not inverted.
    EXPECT_NEAR(gamma.y(127.5), 255 * std::pow(0.5, 2.2), 1e-12);
    // An index equal to the table size still gives the source maximum and no value beyond it.
    EXPECT_DOUBLE_EQ(gamma.x(256, 256), 255.0);
}

TEST(VrlLut1D, AppliesTheCurveToEveryChannel) {
    const vrl::Lut1D<vrl::GammaCorrection, vrl::LinearInterpolationFast> table(
        65536, vrl::GammaCorrection(65535, 0, 65535, 0, 1 / 2.2), vrl::LinearInterpolationFast());
    vrl::Matrix image(1, 1, vrl::D16UC3);
    image.at<unsigned short>(0, 0, 0) = 0;
    image.at<unsigned short>(0, 0, 1) = 16384;
    image.at<unsigned short>(0, 0, 2) = 65535;
    vrl::Matrix out;
    table(image, out);
    EXPECT_EQ(out.type(), vrl::D16UC3);
    EXPECT_EQ(out.at<unsigned short>(0, 0, 0), 0);
    // The cast drops the fraction, so the expected value is truncated, not rounded.
    EXPECT_EQ(out.at<unsigned short>(0, 0, 1),
              static_cast<unsigned short>(65535 * std::pow(16384 / 65535.0, 1 / 2.2)));
    EXPECT_EQ(out.at<unsigned short>(0, 0, 2), 65535);
    // A table of a single entry is refused. The extra parentheses keep the macro from splitting
    // its argument at the template commas.
    EXPECT_THROW((vrl::Lut1D<vrl::GammaCorrection, vrl::LinearInterpolation>(
                     1, vrl::GammaCorrection(1, 0, 1, 0, 1), vrl::LinearInterpolation())),
                 vrl::Exception);
}

} // namespace
