// A 1-D curve applied to integer images through an array of results.
#include "vrl/algebra/LinearInterpolation.h"
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/image_processing/Gamma.h"
#include "vrl/image_processing/Lut1D.h"
#include "vrl/image_processing/LutResults.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Table = vrl::Lut1D<vrl::GammaCorrection, vrl::LinearInterpolationFast>;

// y = v * 1.5 + offset over 0 .. 65535.
Table Line(double offset) {
    // A gain of 65535 * 1.5 over a 65535-wide input gives the slope of 1.5, so the upper part of
    // the curve lies beyond 16 bits.
    return Table(65536, vrl::GammaCorrection(65535, 0, 65535 * 1.5, offset, 1.0),
                 vrl::LinearInterpolationFast());
}

TEST(VrlLutResults, FillsExactlyTheIndexRange) {
    std::vector<unsigned short> array(65536, 7);
    // The upper index comes first, then the lower one, and both are included. With 10 and 10 one
    // entry is written: 10 * 1.5 + 0.5 = 15.5, stored as 15.
    vrl::CalcLutResults(Line(0.5), array.data(), 10, 10);
    EXPECT_EQ(array[9], 7);
    EXPECT_EQ(array[10], 15);
    EXPECT_EQ(array[11], 7);
    // An upper index of 5 below a lower index of 6 is an empty range, so nothing is written. The
    // curve would have given 8 and 9 here, not the fill value 7.
    vrl::CalcLutResults(Line(0.5), array.data(), 5, 6);
    EXPECT_EQ(array[5], 7);
    EXPECT_EQ(array[6], 7);
}

TEST(VrlLutResults, TruncatesAndWrapsWithoutClamping) {
    std::vector<unsigned short> array(65536, 0);
    vrl::CalcLutResults(Line(1234.99), array.data(), 0, 0);
    EXPECT_EQ(array[0], 1234);
    // The fraction is dropped toward zero, so -3.5 becomes -3 and wraps to 65533 in 16 bits.
    vrl::CalcLutResults(Line(-3.5), array.data(), 0, 0);
    EXPECT_EQ(array[0], static_cast<unsigned short>(-3));
    std::vector<unsigned char> bytes(256, 0);
    // Entry 200 is 200 * 1.5 + 0.5 = 300.5, cut to 300, and its low eight bits leave 44.
    vrl::CalcLutResults(Line(0.5), bytes.data(), 255, 0);
    EXPECT_EQ(bytes[200], static_cast<unsigned char>(300));
}

TEST(VrlLutResults, MapsEverySampleAndRecreatesAForeignTarget) {
    std::vector<unsigned short> array(65536);
    for (int i = 0; i < 65536; ++i) {
        array[i] = static_cast<unsigned short>(65535 - i);
    }
    vrl::Matrix image(2, 2, vrl::D16UC3);
    for (int k = 0; k < 6; ++k) {
        image.ptr<unsigned short>(0)[k] = static_cast<unsigned short>(k);
        image.ptr<unsigned short>(1)[k] = 65535;
    }
    // Size and type both differ from the image, so the target has to be created anew before the
    // rows are written.
    vrl::Matrix target(1, 1, vrl::D8UC1);
    vrl::SetLutResults(image, target, array.data());
    ASSERT_EQ(target.type(), vrl::D16UC3);
    ASSERT_EQ(target.rows(), 2);
    EXPECT_EQ(target.ptr<unsigned short>(0)[5], 65530);
    EXPECT_EQ(target.ptr<unsigned short>(1)[5], 0);
    // Once size and type match, a second call must write into the same buffer.
    const void* before = target.data();
    vrl::SetLutResults(image, target, array.data());
    EXPECT_EQ(target.data(), before);
    // In place on the source.
    vrl::SetLutResults(image, image, array.data());
    EXPECT_EQ(image.ptr<unsigned short>(0)[1], 65534);
}

TEST(VrlLutResults, RefusesAnImageOfAnotherElementType) {
    std::vector<unsigned char> bytes(256, 0);
    vrl::Matrix image(2, 2, vrl::D16UC1);
    vrl::Matrix target;
    // The array's element type has to match the image's: a 16-bit sample could index far past
    // these 256 entries.
    EXPECT_THROW(vrl::SetLutResults(image, target, bytes.data()), vrl::Exception);
}

} // namespace
