/*
 * Checks how defocus becomes a mask level and how such a mask steers the sharpening of RGB images.
 * The sharpening tests build a filter table, a synthetic image and a mask, run the operator and
 * compare its samples with the source or with a full run. Low mask levels select the strong end of
 * the table and high ones the end with amount 0, so the mask decides where pixels change. The
 * DefocusMap tests start from one valid parameter set and move or spoil fields of it. Bad
 * parameters are refused at construction, bad images at the call.
 */
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Vector.h"
#include "vrl/depth_reproduction/DefocusMap.h"
#include "vrl/depth_reproduction/DepthReproduction.h"
#include "vrl/image_processing/AdaptiveSharpenByLoGFilter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The lists run in parallel: entry i of each describes one mask level, so callers pass equal
// lengths. With levels {0, 100, 200} and amounts {2.0, 1.0, 0.0}, mask 0 gets amount 2.0 and mask
// 255, past the last level, gets none.
vrl::AdaptiveSharpenByLoGFilter MakeFilter(std::initializer_list<double> levels,
                                           std::initializer_list<double> sigmas,
                                           std::initializer_list<double> amounts) {
    vrl::Vector<double> x(levels.size(), 0.0), s(sigmas.size(), 0.0), a(amounts.size(), 0.0);
    uint64_t i = 0;
    for (double v : levels)
        x[i++] = v;
    i = 0;
    for (double v : sigmas)
        s[i++] = v;
    i = 0;
    for (double v : amounts)
        a[i++] = v;
    vrl::AdaptiveSharpenByLoGFilter::PARAMS p;
    p.numFilter = 256;
    p.xMax = 255;
    p.xMin = 0;
    p.thXHigh = 0.7;
    p.thXLow = 0.3;
    p.thXConvolvedLow = 0.05;
    p.thXConvolvedHigh = 0.5;
    vrl::AdaptiveSharpenByLoGFilter f;
    f.Initialize(x, s, a, p);
    return f;
}

// An RGB stripe pattern: sharp edges everywhere, mid-tones, some black and white.
vrl::Matrix Stripes(int rows, int cols, vrl::MAT_TYPE type, double full) {
    vrl::Matrix m(rows, cols, type);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // Stripes are three columns wide: x 0 to 2 take 0.35 and x 3 to 5 take 0.65 of full
            // scale, truncated to 89 and 165 in 8 bits.
            const double v = (x / 3) % 2 ? 0.65 * full : 0.35 * full;
            for (int k = 0; k < 3; ++k) {
                // The outer columns override the stripes, so black and white each lie right beside
                // a mid-tone edge.
                const double c = (x == 0) ? 0.0 : (x == cols - 1 ? full : v);
                if (type == vrl::D8UC3) {
                    m.at<unsigned char>(y, x, k) = static_cast<unsigned char>(c);
                } else {
                    m.at<unsigned short>(y, x, k) = static_cast<unsigned short>(c);
                }
            }
        }
    }
    return m;
}

vrl::Matrix Mask(int rows, int cols, unsigned char value) {
    vrl::Matrix m(rows, cols, vrl::D8UC1);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            m.at<unsigned char>(y, x) = value;
    return m;
}

// The level is 255 x defocus / defocusMax and stays a fraction: 3 of 6 gives 127.5, and 100 of 400
// gives 63.75.
TEST(DepthReproduction, MapsDefocusOntoMaskLevelsByTheLargestDefocus) {
    struct Case {
        double defocusMax, defocus, level;
    } cases[] = {{6.0, 3.0, 127.5}, {6.0, 6.0, 255.0}, {6.0, 0.0, 0.0}, {400.0, 100.0, 63.75}};
    for (const Case& c : cases) {
        vrl::DepthReproduction::PARAMS p;
        p.defocusMax = c.defocusMax;
        EXPECT_DOUBLE_EQ(vrl::DepthReproduction(p).LevelOfDefocus(c.defocus), c.level)
            << c.defocusMax << " " << c.defocus;
    }
}

TEST(DepthReproduction, SharpensOnlyBelowTheCutOffAndNeverTouchesBlackOrWhite) {
    const auto filter = MakeFilter({0, 100, 200}, {1.0, 1.0, 1.0}, {2.0, 1.0, 0.0});
    vrl::DepthReproduction drp;
    for (vrl::MAT_TYPE type : {vrl::D8UC3, vrl::D16UC3}) {
        const double full = type == vrl::D8UC3 ? 255.0 : 65535.0;
        const vrl::Matrix src = Stripes(12, 24, type, full);
        vrl::Matrix blurred, sharp;
        drp(src, Mask(12, 24, 255), filter, blurred);
        drp(src, Mask(12, 24, 0), filter, sharp);
        int changed = 0;
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 24; ++x) {
                for (int k = 0; k < 3; ++k) {
                    const double s = type == vrl::D8UC3 ? src.at<unsigned char>(y, x, k)
                                                        : src.at<unsigned short>(y, x, k);
                    const double b = type == vrl::D8UC3 ? blurred.at<unsigned char>(y, x, k)
                                                        : blurred.at<unsigned short>(y, x, k);
                    const double d = type == vrl::D8UC3 ? sharp.at<unsigned char>(y, x, k)
                                                        : sharp.at<unsigned short>(y, x, k);
                    // Round trip through YCbCr may lose at most one unit.
                    EXPECT_NEAR(b, s, 1.0);
                    if (x == 0 || x == 23) {
                        EXPECT_NEAR(d, s, 1.0) << "black and white stay";
                    }
                    // A true comparison adds 1. Changes of one unit are left out because the
                    // colour conversion alone may cause them; of 864 samples more than 100 must
                    // move.
                    changed += std::fabs(d - s) > 1.0;
                }
            }
        }
        EXPECT_GT(changed, 100) << "in-focus stripes are sharpened";
    }
}

// Pixels at the rim of the region depend on neighbours outside it, so equality with the whole
// result shows that the region run still reads the surrounding source and writes just its own
// rectangle.
TEST(DepthReproduction, SharpensARegionIntoATargetAsTheWholeResultHoldsIt) {
    const auto filter = MakeFilter({0, 100, 200}, {1.0, 1.2, 1.0}, {2.0, 1.0, 0.0});
    vrl::DepthReproduction drp;
    const vrl::Rect region(4, 3, 15, 7);
    for (vrl::MAT_TYPE type : {vrl::D8UC3, vrl::D16UC3}) {
        const bool wide = type == vrl::D16UC3;
        const vrl::Matrix src = Stripes(14, 26, type, wide ? 65535.0 : 255.0);
        vrl::Matrix mask = Mask(14, 26, 0);
        // Neighbouring pixels get different mask levels, so a mask read at region coordinates
        // instead of image coordinates would show up.
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 26; ++x)
                mask.at<unsigned char>(y, x) = static_cast<unsigned char>((x * 37 + y * 11) % 256);
        vrl::Matrix whole;
        drp(src, mask, filter, whole);
        vrl::Matrix target(14, 26, type);
        // The value 7 marks samples that the region run must leave alone.
        for (int y = 0; y < 14; ++y)
            for (int c = 0; c < 3 * 26; ++c) {
                if (wide)
                    target.ptr<unsigned short>(y)[c] = 7;
                else
                    target.ptr<unsigned char>(y)[c] = 7;
            }
        drp.SharpenRegion(src, mask, filter, target, region);
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 26; ++x)
                for (int k = 0; k < 3; ++k) {
                    const bool inside = y >= region.y && y < region.y + region.height &&
                                        x >= region.x && x < region.x + region.width;
                    const int got = wide ? target.at<unsigned short>(y, x, k)
                                         : target.at<unsigned char>(y, x, k);
                    const int want = !inside ? 7
                                     : wide  ? whole.at<unsigned short>(y, x, k)
                                             : whole.at<unsigned char>(y, x, k);
                    ASSERT_EQ(got, want) << wide << " at " << y << "," << x << "," << k;
                }
        // Two refusals: a target one column narrower than the source, and a region whose right
        // edge, 20 + 7 = 27, passes the 26 columns.
        vrl::Matrix small(14, 25, type);
        EXPECT_THROW(drp.SharpenRegion(src, mask, filter, small, region), vrl::Exception);
        EXPECT_THROW(drp.SharpenRegion(src, mask, filter, target, vrl::Rect(20, 0, 7, 1)),
                     vrl::Exception);
    }
}

TEST(DepthReproduction, ClampsColoursThatTheSharpenedLuminanceTakesOutOfRange) {
    // Saturated red and green stripes: the luminance raised or lowered at
    // their edges takes a channel made back from it below 0 or above full
    // scale, where it must stay at the end of the range instead of wrapping.
    const auto filter = MakeFilter({0, 100, 200}, {1.0, 1.0, 1.0}, {2.0, 1.0, 0.0});
    vrl::DepthReproduction drp;
    for (vrl::MAT_TYPE type : {vrl::D8UC3, vrl::D16UC3}) {
        const bool wide = type == vrl::D16UC3;
        const double full = wide ? 65535.0 : 255.0;
        vrl::Matrix src(10, 24, type);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 24; ++x)
                for (int k = 0; k < 3; ++k) {
                    // Channel 0 is full in even stripes and channel 1 in odd ones, while the other
                    // of the two is 0. So 480 of the 720 samples start at an end of the range.
                    const double v = k == (x / 3) % 2 ? full : (k == 2 ? 0.3 * full : 0.0);
                    if (wide)
                        src.at<unsigned short>(y, x, k) = static_cast<unsigned short>(v);
                    else
                        src.at<unsigned char>(y, x, k) = static_cast<unsigned char>(v);
                }
        vrl::Matrix out;
        drp(src, Mask(10, 24, 0), filter, out);
        int atTheEnds = 0;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 24; ++x)
                for (int k = 0; k < 3; ++k) {
                    const double s =
                        wide ? src.at<unsigned short>(y, x, k) : src.at<unsigned char>(y, x, k);
                    const double d =
                        wide ? out.at<unsigned short>(y, x, k) : out.at<unsigned char>(y, x, k);
                    // A wrapped sample would jump by nearly the full range, so a limit of half the
                    // range tells wrapping from ordinary sharpening.
                    ASSERT_LE(std::fabs(d - s), 0.5 * full) << wide << " at " << y << "," << x;
                    // Counts samples that started at an end and still sit exactly on it; the floor
                    // below leaves room for sharpening and rounding.
                    atTheEnds += (d == 0.0 || d == full) && d == s;
                }
        EXPECT_GT(atTheEnds, 200);
    }
}

TEST(DepthReproduction, RejectsOtherSampleTypesAndMismatchedMasks) {
    const auto filter = MakeFilter({0, 255}, {1.0, 1.0}, {1.0, 0.0});
    vrl::DepthReproduction drp;
    vrl::Matrix out;
    try {
        drp(vrl::Matrix(4, 4, vrl::D32FC3), Mask(4, 4, 0), filter, out);
        FAIL();
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), vrl::Exception::ARGUMENT_ERROR);
        EXPECT_STREQ(e.message(),
                     "Error in DepthReproduction::operator(), input image type must be 8U/16U");
    }
    EXPECT_THROW(drp(vrl::Matrix(4, 4, vrl::D8UC3), Mask(3, 4, 0), filter, out), vrl::Exception);
}

// A valid set that the tests vary. Codes 1 to 255 span disparities -8 to 8, and 8.0 x 1.0 / (2.0 x
// 0.01) gives the largest defocus of 400.
vrl::DefocusMap::PARAMS Dmax400() {
    vrl::DefocusMap::PARAMS p;
    p.disparityMin = {1, -8.0};
    p.disparityMax = {255, 8.0};
    p.defocusCoeff = 1.0;
    p.Fnumber = 2.0;
    p.permissibleCircleOfConfusion = 0.01;
    return p;
}

// Code 128 is midway between 1 and 255, so its disparity is 0. Code 64 gives -8 + 63 x 16 / 254 =
// -4.03, and 4.03 / 8 x 255 is about 128.504, stored as 128. The sign is dropped, so both ends
// reach 255, and code 0 stays there too.
TEST(DefocusMap, TurnsDisparityCodesIntoLevelsOfTheLargestDefocus) {
    const vrl::DefocusMap map(Dmax400());
    EXPECT_DOUBLE_EQ(map.DefocusMax(), 400.0);
    struct Case {
        int code;
        double level;
        int stored;
    } cases[] = {
        {128, 0.0, 0}, {255, 255.0, 255}, {64, 128.5, 128}, {0, 255.0, 255}, {1, 255.0, 255}};
    vrl::Matrix in(1, 5, vrl::D8UC1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(map.LevelOfCode(cases[i].code, 255, 0), cases[i].level, 0.01) << cases[i].code;
        in.at<unsigned char>(0, i) = static_cast<unsigned char>(cases[i].code);
    }
    vrl::Matrix out;
    map(in, out, 255, 0);
    ASSERT_EQ(out.type(), vrl::D8UC1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(out.at<unsigned char>(0, i), cases[i].stored) << cases[i].code;
    }
}

// Extending the line would take code 250 to disparity 16 and code 10 to -22.4, levels far above
// 255; both must stop at the largest level.
TEST(DefocusMap, ClampsDisparitiesBeyondTheRangeToTheLargestLevel) {
    auto p = Dmax400();
    p.disparityMin = {100, -8.0};
    p.disparityMax = {200, 8.0};
    const vrl::DefocusMap map(p);
    EXPECT_DOUBLE_EQ(map.LevelOfCode(250, 255, 0), 255.0);
    EXPECT_DOUBLE_EQ(map.LevelOfCode(10, 255, 0), 255.0);
}

TEST(DefocusMap, RejectsBrokenParametersAndMapsInOrder) {
    // Each case spoils one field of a valid set, so the message can be tied to that field. A
    // disparityMax.bit of 1 equals disparityMin.bit, which shows that equality is refused as well.
    struct Case {
        void (*breakIt)(vrl::DefocusMap::PARAMS&);
        const char* message;
    } cases[] = {
        {[](auto& p) { p.disparityMax.bit = 1; },
         "Error in DefocusMap::EnsureParameters, disparityMax must be greater than disparityMin"},
        {[](auto& p) { p.disparityMin.bit = -1; },
         "Error in DefocusMap::EnsureParameters, disparityMin.bit must be greater than 0"},
        {[](auto& p) { p.disparityMax.bit = 256; },
         "Error in DefocusMap::EnsureParameters, disparityMax.bit must be smaller than 255"},
        {[](auto& p) { p.defocusCoeff = 0; },
         "Error in DefocusMap::EnsureParameters, defocusCoeff must be greater than 0"},
        {[](auto& p) { p.Fnumber = 0; },
         "Error in DefocusMap::EnsureParameters, Fnumber must be greater than 0"},
        {[](auto& p) { p.permissibleCircleOfConfusion = 0; },
         "Error in DefocusMap::EnsureParameters, permissibleCircleOfConfusion must be greater "
         "than 0"},
    };
    for (const Case& c : cases) {
        auto p = Dmax400();
        c.breakIt(p);
        try {
            vrl::DefocusMap map(p);
            // ADD_FAILURE() records the failure and goes on, unlike FAIL(), so the remaining cases
            // still run.
            ADD_FAILURE() << c.message;
        } catch (const vrl::Exception& e) {
            EXPECT_EQ(e.type(), vrl::Exception::PARAMETER_ERROR);
            EXPECT_STREQ(e.message(), c.message);
        }
    }
    const vrl::DefocusMap map(Dmax400());
    vrl::Matrix out;
    try {
        map(vrl::Matrix(2, 2, vrl::D8UC2), out, 255, 0);
        FAIL();
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), vrl::Exception::ARGUMENT_ERROR);
        EXPECT_STREQ(e.message(),
                     "Error in DefocusMap::operator(), disparityMap channels must be 1");
    }
    EXPECT_THROW(map(vrl::Matrix(2, 2, vrl::D16UC1), out, 255, 0), vrl::Exception);
}

} // namespace
