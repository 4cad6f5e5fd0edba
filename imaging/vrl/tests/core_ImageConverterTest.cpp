// The per-pixel operator frame: dispatch, storage rules and target handling.
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/image_processing/ConvertYCbCr.h"
#include "vrl/image_processing/ImageConverter.h"
#include "vrl/image_processing/ImageConverterInterface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs small per-pixel operators over matrices to check how ImageConverter picks a path, stores
// results and treats its target. This operator ignores its input and returns fixed numbers, so
// what ends up in the image depends on the storage rules alone. The frame takes such interface
// objects as well as plain lambdas with the same three parameters: input values, output values and
// their count.
struct Fixed final : vrl::ImageConverterInterface {
    double values[3];
    Fixed(double a, double b, double c)
        : values{a, b, c} {}
    // Writes exactly as many values as asked, so a count of 1 uses the first number alone.
    void operator()(const double*, double* out, uint64_t count) const override {
        for (uint64_t k = 0; k < count; ++k) {
            out[k] = values[k];
        }
    }
};

TEST(VrlImageConverter, StoresSaturatedTruncatedResults) {
    const vrl::Matrix rgb(2, 2, vrl::D16UC3);
    vrl::Matrix out;
    // The three channels show the three rules: 70000 saturates to 65535, -3 to 0, and 1234.9 is
    // cut to 1234.
    vrl::ImageConverter()(rgb, out, Fixed(70000, -3, 1234.9));
    EXPECT_EQ(out.type(), vrl::D16UC3);
    EXPECT_EQ(out.at<unsigned short>(1, 1, 0), 65535);
    EXPECT_EQ(out.at<unsigned short>(1, 1, 1), 0);
    EXPECT_EQ(out.at<unsigned short>(1, 1, 2), 1234);

    const vrl::Matrix gray(1, 3, vrl::D8UC1);
    // The target still holds the 16-bit colour result, so it has to be refitted to the gray
    // source.
    vrl::ImageConverter()(gray, out, Fixed(254.9, 0, 0));
    EXPECT_EQ(out.at<unsigned char>(0, 2), 254);
    vrl::ImageConverter()(gray, out, Fixed(std::nan(""), 0, 0));
    EXPECT_EQ(out.at<unsigned char>(0, 2), 0);
}

TEST(VrlImageConverter, RefusesOtherDepthsAndChannelCounts) {
    vrl::Matrix out;
    const Fixed op(0, 0, 0);
    // D8SC3 has an accepted channel count, so its refusal must come from the depth.
    for (vrl::MAT_TYPE type : {vrl::D32SC1, vrl::D16SC1, vrl::D8SC3}) {
        try {
            vrl::ImageConverter()(vrl::Matrix(1, 1, type), out, op);
            FAIL() << type;
        } catch (const vrl::Exception& e) {
            EXPECT_STREQ(e.message(),
                         "Error in Imag Converter, data depth must be D8U/D16U/D32F/D64F");
        }
    }
    // Both depths here are accepted ones, which leaves the channel count as the reason for the
    // refusal.
    for (vrl::MAT_TYPE type : {vrl::D8UC2, vrl::D32FC4}) {
        try {
            vrl::ImageConverter()(vrl::Matrix(1, 1, type), out, op);
            FAIL() << type;
        } catch (const vrl::Exception& e) {
            EXPECT_EQ(e.type(), vrl::Exception::ARGUMENT_ERROR);
            EXPECT_STREQ(e.message(),
                         "Error in Image Converter::Convert(), data channels must be 1/3");
        }
    }
}

TEST(VrlImageConverter, WritesAFittingTargetInPlaceAndMayRunOnTheSource) {
    vrl::Matrix image(1, 2, vrl::D64FC3);
    for (int k = 0; k < 6; ++k) {
        image.ptr<double>(0)[k] = k;
    }
    vrl::Matrix target(1, 2, vrl::D64FC3);
    const void* before = target.data();
    auto reverse = [](const double* in, double* out, uint64_t) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
    };
    vrl::ImageConverter()(image, target, reverse);
    EXPECT_EQ(target.data(), before);
    // The second pixel holds 3, 4, 5, so its first channel becomes 5 after the reversal.
    EXPECT_EQ(target.at<double>(0, 1, 0), 5.0);
    // The operator writes out[0] before it reads in[0]. If both pointed at the same pixel, 0, 1, 2
    // would turn into 2, 1, 2; the expected 0 in the last channel shows that input and output are
    // kept apart.
    vrl::ImageConverter()(image, image, reverse);
    EXPECT_EQ(image.at<double>(0, 0, 0), 2.0);
    EXPECT_EQ(image.at<double>(0, 0, 2), 0.0);
}

TEST(VrlImageConverter, ConvertsOnlyTheRegionRows) {
    // The region starts at row 1 and is 2 rows high, so rows 1 and 2 become 10 and the -1 marks in
    // rows 0 and 3 stay.
    vrl::Matrix source(4, 1, vrl::D32FC1, vrl::Rect(0, 1, 1, 2));
    vrl::Matrix target(4, 1, vrl::D32FC1);
    for (int r = 0; r < 4; ++r) {
        source.at<float>(r, 0) = 1.0f;
        target.at<float>(r, 0) = -1.0f;
    }
    vrl::ImageConverter()(source, target,
                          [](const double* in, double* out, uint64_t) { out[0] = in[0] * 10; });
    EXPECT_EQ(target.at<float>(0, 0), -1.0f);
    EXPECT_EQ(target.at<float>(1, 0), 10.0f);
    EXPECT_EQ(target.at<float>(2, 0), 10.0f);
    EXPECT_EQ(target.at<float>(3, 0), -1.0f);
}

TEST(VrlImageConverter, OneChannelPathStaysInsideAColourWideOperator) {
    // A colour converter reads three values whatever the count; on a gray
    // image it sees (v, 0, 0) and its first result is stored.
    vrl::Matrix gray(1, 2, vrl::D8UC1);
    gray.at<unsigned char>(0, 0) = 100;
    gray.at<unsigned char>(0, 1) = 200;
    vrl::Matrix out;
    vrl::ImageConverter()(gray, out, vrl::ConvertxRGB2YCbCr(vrl::CS_SRGB, 127.5));
    // Y weighs the first channel by a little under 0.3, so 100 gives a value between 29 and 30,
    // and 200 one between 59 and 60. Both are cut, not rounded.
    EXPECT_EQ(out.at<unsigned char>(0, 0), 29);
    EXPECT_EQ(out.at<unsigned char>(0, 1), 59);
}

} // namespace
