// Element-type conversion by value with saturation.
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// Converts matrices between element types and checks the values, the target's type and which
// buffer is written. The value test is a table: each row stores one number in a 1x1 source, runs
// ConvertTo and reads the result back as a double. The later tests cover region rows, reuse of a
// fitting target, refused types and conversion of a matrix into itself.
struct Case {
    vrl::MAT_TYPE from;
    double in;
    vrl::MAT_TYPE to;
    double out;
};

// Picks the element type from the matrix depth, because the typed access must match the stored
// samples. The value has to fit that type, since casting an out-of-range floating-point number to
// an integer is undefined in C++. Saturation is left to ConvertTo.
void Put(vrl::Matrix& m, double v) {
    switch (m.depth()) {
    case vrl::D8U:
        m.at<unsigned char>(0, 0) = static_cast<unsigned char>(v);
        break;
    case vrl::D8S:
        m.at<signed char>(0, 0) = static_cast<signed char>(v);
        break;
    case vrl::D16U:
        m.at<unsigned short>(0, 0) = static_cast<unsigned short>(v);
        break;
    case vrl::D16S:
        m.at<short>(0, 0) = static_cast<short>(v);
        break;
    case vrl::D32S:
        m.at<int>(0, 0) = static_cast<int>(v);
        break;
    case vrl::D32F:
        m.at<float>(0, 0) = static_cast<float>(v);
        break;
    default:
        m.at<double>(0, 0) = v;
        break;
    }
}

// Widening to double is exact for each of these types, so the caller can compare with EXPECT_EQ
// and needs no tolerance.
double Get(const vrl::Matrix& m) {
    switch (m.depth()) {
    case vrl::D8U:
        return m.at<unsigned char>(0, 0);
    case vrl::D8S:
        return m.at<signed char>(0, 0);
    case vrl::D16U:
        return m.at<unsigned short>(0, 0);
    case vrl::D16S:
        return m.at<short>(0, 0);
    case vrl::D32S:
        return m.at<int>(0, 0);
    case vrl::D32F:
        return m.at<float>(0, 0);
    default:
        return m.at<double>(0, 0);
    }
}

TEST(VrlConvertTo, ConvertsByValueWithSaturation) {
    const double inf = std::numeric_limits<double>::infinity();
    // Out-of-range values stop at the nearest limit, so 300.7 becomes 255 and -70000 becomes 0.
    // Fractions are cut towards zero, so 254.99 gives 254 and -3.9 gives -3. Infinity becomes the
    // largest finite double, and NaN becomes 0.
    const Case cases[] = {
        {vrl::D32FC1, 300.7, vrl::D8UC1, 255},       {vrl::D32FC1, -5.2, vrl::D8UC1, 0},
        {vrl::D32FC1, 254.99, vrl::D8UC1, 254},      {vrl::D16UC1, 40000, vrl::D16SC1, 32767},
        {vrl::D32SC1, -70000, vrl::D16UC1, 0},       {vrl::D8UC1, 200, vrl::D16UC1, 200},
        {vrl::D64FC1, -3.9, vrl::D8SC1, -3},         {vrl::D64FC1, 1e300, vrl::D32FC1, FLT_MAX},
        {vrl::D32FC1, inf, vrl::D64FC1, DBL_MAX},    {vrl::D64FC1, 1e12, vrl::D32SC1, 2147483647},
        {vrl::D64FC1, std::nan(""), vrl::D16UC1, 0},
    };
    for (const Case& c : cases) {
        vrl::Matrix source(1, 1, c.from);
        Put(source, c.in);
        vrl::Matrix target;
        source.ConvertTo(target, c.to);
        EXPECT_EQ(target.type(), c.to);
        EXPECT_EQ(Get(target), c.out) << c.from << " " << c.in << " -> " << c.to;
    }
}

TEST(VrlConvertTo, NarrowsDoublesToTheNearestFloat) {
    vrl::Matrix source(1, 1, vrl::D64FC3);
    source.at<double>(0, 0, 2) = 0.1;
    vrl::Matrix target;
    source.ConvertTo(target, vrl::D32FC3);
    // The double 0.1 and the float 0.1f differ, so exact equality holds only if the value was
    // rounded to the nearest float. Using channel 2 shows that samples past the first channel are
    // converted.
    EXPECT_EQ(target.at<float>(0, 0, 2), 0.1f);
}

TEST(VrlConvertTo, OwnTypeGivesAnIndependentCopy) {
    vrl::Matrix source(2, 2, vrl::D16UC1);
    source.at<unsigned short>(1, 1) = 123;
    vrl::Matrix target;
    source.ConvertTo(target, vrl::D16UC1);
    // Even with no type change the target needs its own buffer, or later writes to the source
    // would show through.
    EXPECT_NE(target.data(), source.data());
    EXPECT_EQ(target.at<unsigned short>(1, 1), 123);
}

TEST(VrlConvertTo, ConvertsOnlyTheRegionRowsAndReusesAFittingTarget) {
    // The region starts at row 2 and is 3 rows high, so it covers rows 2 to 4, which hold 12, 13
    // and 14 in column 0. Element access still counts rows from the top of the whole matrix.
    vrl::Matrix source(6, 2, vrl::D8UC1, vrl::Rect(0, 2, 2, 3));
    for (int r = 0; r < 6; ++r) {
        source.at<unsigned char>(r, 0) = static_cast<unsigned char>(10 + r);
        source.at<unsigned char>(r, 1) = 0;
    }
    vrl::Matrix target(6, 2, vrl::D32FC1);
    for (int r = 0; r < 6; ++r) {
        // The -1 marks show which target rows the conversion leaves alone.
        target.at<float>(r, 0) = -1.0f;
    }
    const void* before = target.data();
    source.ConvertTo(target, vrl::D32FC1);
    // Size and type already fit, so the same memory must be used; a new buffer would lose the
    // marks in rows 1 and 5.
    EXPECT_EQ(target.data(), before);
    EXPECT_EQ(target.at<float>(1, 0), -1.0f);
    EXPECT_EQ(target.at<float>(2, 0), 12.0f);
    EXPECT_EQ(target.at<float>(4, 0), 14.0f);
    EXPECT_EQ(target.at<float>(5, 0), -1.0f);
}

TEST(VrlConvertTo, StaysInsideItsBuffers) {
    // A type of another channel count would write past the target's rows.
    const vrl::Matrix rgb(2, 2, vrl::D8UC3);
    vrl::Matrix target;
    EXPECT_THROW(rgb.ConvertTo(target, vrl::D16UC1), vrl::Exception);
    EXPECT_THROW(rgb.ConvertTo(target, static_cast<vrl::MAT_TYPE>(7)), vrl::Exception);
    const vrl::Matrix empty;
    EXPECT_THROW(empty.ConvertTo(target, vrl::D8UC1), vrl::Exception);

    // A region reaching past the matrix converts the rows that exist.
    vrl::Matrix tall(3, 1, vrl::D16UC1, vrl::Rect(0, 1, 1, 50));
    tall.at<unsigned short>(2, 0) = 9;
    tall.ConvertTo(target, vrl::D64FC1);
    EXPECT_EQ(target.at<double>(2, 0), 9.0);

    // Converting a matrix into itself reads the old pixels, not the new buffer.
    vrl::Matrix self(2, 2, vrl::D64FC1);
    self.at<double>(1, 1) = 300.0;
    // Doubles need 8 bytes per sample and the result needs 1, so the matrix gets a new buffer
    // while its old samples are still being read. The 300 then saturates to 255.
    self.ConvertTo(self, vrl::D8UC1);
    EXPECT_EQ(self.type(), vrl::D8UC1);
    EXPECT_EQ(self.at<unsigned char>(1, 1), 255);
}

} // namespace
