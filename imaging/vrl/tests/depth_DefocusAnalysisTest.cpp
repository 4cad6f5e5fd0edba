/*
 * Checks the defocus analysis from its single steps up to whole pictures. Segment variances are
 * computed from edge values and labels, then turned into levels where 0 means sharp and 255 fully
 * blurred; a full run takes a three-channel photo and fills an 8-bit mask of the same size with
 * such levels. Bad input and bad parameters must end in an exception. The photos are generated
 * from fixed seeds, so each run sees the same pixels, and the last test compares whole masks byte
 * by byte across thread counts.
 */
#include "vrl/core/Exception.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/depth_reproduction/DefocusAnalysis.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// Builds a fresh analysis with default parameters and focus data, so tests share no state.
vrl::DefocusAnalysis Analysis() {
    return vrl::DefocusAnalysis(vrl::DefocusAnalysis::PARAMS{}, vrl::DefocusAnalysis::FOCUS_INFO{});
}

TEST(DefocusAnalysis, TurnsEdgeVarianceIntoDefocusLevels) {
    const auto a = Analysis();
    // The cases fit a straight fall from 255 at variance 0 to 0 at 1000, with the fraction
    // dropped: 500 gives 127.5 and so 127, 999 gives 0.255 and so 0. Larger variances stay at 0.
    struct Case {
        double variance;
        int level;
    } cases[] = {{1000.0, 0}, {500.0, 127}, {999.0, 0}, {0.0, 255}, {5000.0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(a.BlurDegree2Defocus(c.variance), c.level) << c.variance;
    }
    EXPECT_THROW(a.BlurDegree2Defocus(-1.0), vrl::Exception);
    // NaN compares false with every number, so a test for values below zero alone would let it
    // through.
    EXPECT_THROW(a.BlurDegree2Defocus(std::nan("")), vrl::Exception);
}

TEST(DefocusAnalysis, CountsAVarianceThatRoundingMakesNegativeAsZero) {
    // A constant segment of 1.1 over 900 pixels: the mean of squares minus
    // the squared mean comes out at about -2e-14 in doubles.
    vrl::Matrix edges(30, 30, vrl::D64FC1);
    vrl::Matrix_t<int> labels(30, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            edges.at<double>(y, x) = 1.1;
            labels.at<int>(y, x) = 0;
        }
    }
    const auto a = Analysis();
    const vrl::Vector<double> v = a.SegmentVariances(edges, labels, 1);
    // A tiny negative result would make the level conversion below throw, so it has to be raised
    // to zero first.
    EXPECT_GE(v[0], 0.0);
    EXPECT_EQ(a.BlurDegree2Defocus(v[0]), 255);
}

TEST(DefocusAnalysis, GivesSmallSegmentsNoVarianceAndSkipsNaN) {
    vrl::Matrix edges(10, 10, vrl::D64FC1);
    vrl::Matrix_t<int> labels(10, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Segment 1 is a single pixel: 1 % of the image, below 5 % of the
            // mean area of 50 pixels.
            labels.at<int>(y, x) = (y == 0 && x == 0) ? 1 : 0;
            edges.at<double>(y, x) = (x % 2) ? 10.0 : -10.0;
        }
    }
    edges.at<double>(5, 5) = std::nan("");
    const vrl::Vector<double> v = Analysis().SegmentVariances(edges, labels, 2);
    // Without the corner pixel and the NaN, segment 0 holds 49 values of 10 and 49 of -10: mean 0,
    // variance 100. Dividing by all 99 pixels, NaN included, would give about 98.99 and fail, so
    // the bound also checks the divisor.
    EXPECT_GT(v[0], 99.0);
    EXPECT_EQ(v[1], 0.0);
}

TEST(DefocusAnalysis, ChecksTheLongSideChannelsAndDepth) {
    const auto a = Analysis();
    vrl::Matrix out;
    try {
        // One pixel over the limit on the long side, here the rows. The next two matrices stay at
        // 1200, so the channel count and the depth are what gets them refused.
        a(vrl::Matrix(1201, 900, vrl::D8UC3), out);
        FAIL();
    } catch (const vrl::Exception& e) {
        EXPECT_EQ(e.type(), vrl::Exception::SIZE_ERROR);
    }
    EXPECT_THROW(a(vrl::Matrix(1200, 900, vrl::D8UC1), out), vrl::Exception);
    EXPECT_THROW(a(vrl::Matrix(1200, 900, vrl::D32FC3), out), vrl::Exception);
}

TEST(DefocusAnalysis, RejectsBrokenParametersInOrder) {
    struct Case {
        // Lambdas without captures convert to this plain function pointer, and auto& becomes
        // PARAMS&.
        void (*breakIt)(vrl::DefocusAnalysis::PARAMS&);
        const char* message;
    } cases[] = {
        {[](auto& p) { p.slicRatio = 0; }, "Error in DefocusAnalysis::EnsureParameters, slicRatio "
                                           "must be greater than 0 less than DBL_MAX"},
        {[](auto& p) { p.slicNumLabels = 0; },
         "Error in DefocusAnalysis::EnsureParameters, slicNumLabels must be greater than 1 less "
         "than INT_MAX."},
        {[](auto& p) { p.lowerVatThres = 4000; },
         "Error in DefocusAnalysis::EnsureParameters, upperVatThres must be greater than "
         "lowerVarThres"},
        {[](auto& p) { p.inFocusratio = 1.5; },
         "Error in DefocusAnalysis::EnsureParameters, inFocusratio must be greater than 0 and "
         "less than 1"},
        {[](auto& p) { p.wlsItrNum = -1; },
         "Error in DefocusAnalysis::EnsureParameters, wlsItrNum must be greater than 0 less than "
         "FLT_MAX"},
    };
    // The defaults must pass first; otherwise a case below could fail for a reason other than the
    // field it changes.
    EXPECT_NO_THROW(vrl::DefocusAnalysis::EnsureParameters(vrl::DefocusAnalysis::PARAMS{}));
    for (const Case& c : cases) {
        // Fresh defaults for each case, so that an earlier change cannot trigger the wrong
        // message.
        vrl::DefocusAnalysis::PARAMS p;
        c.breakIt(p);
        try {
            vrl::DefocusAnalysis::EnsureParameters(p);
            ADD_FAILURE() << c.message;
        } catch (const vrl::Exception& e) {
            EXPECT_EQ(e.type(), vrl::Exception::PARAMETER_ERROR);
            // The whole text is compared, field names and full stops included, so any rewording of
            // a message shows up here.
            EXPECT_STREQ(e.message(), c.message);
        }
    }
}

// Left half fine noise (in focus), right half flat grey (blurred).
TEST(DefocusAnalysis, FindsTheSharpHalfInFocusAndTheBlurredHalfDefocused) {
    const int rows = 600, cols = 1200;
    vrl::Matrix photo(rows, cols, vrl::D16UC3);
    uint32_t seed = 12345;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            // A linear congruential generator that relies on unsigned wrap-around. Its low bits
            // repeat after short periods, so a high bit is used for the noise.
            seed = seed * 1664525u + 1013904223u;
            // The noise switches between 200 and 40, whose mean is the flat half's 120: the halves
            // differ in detail, not in average brightness.
            const int v = x < cols / 2 ? ((seed >> 24) & 1 ? 200 : 40) : 120;
            for (int k = 0; k < 3; ++k) {
                // 257 stretches 8 bits to 16, since 255 * 257 = 65535.
                photo.at<unsigned short>(y, x, k) = static_cast<unsigned short>(v * 257);
            }
        }
    }
    vrl::Matrix mask;
    Analysis()(photo, mask);
    ASSERT_EQ(mask.type(), vrl::D8UC1);
    ASSERT_EQ(mask.rows(), rows);
    ASSERT_EQ(mask.cols(), cols);
    double sharp = 0, blurred = 0;
    for (int y = 0; y < rows; ++y) {
        // Averages the outer 500 columns of each side, 0 to 499 and 1199 down to 700. The 200
        // columns around the border at 600 are left out, as smoothing may blend the levels there.
        for (int x = 0; x < 500; ++x) {
            sharp += mask.at<unsigned char>(y, x);
            blurred += mask.at<unsigned char>(y, cols - 1 - x);
        }
    }
    sharp /= rows * 500.0;
    blurred /= rows * 500.0;
    EXPECT_LT(sharp, 30.0);
    EXPECT_GT(blurred, 225.0);
}

} // namespace

// Conversion, edges, superpixels, segment variances and smoothing run on the
// pool: the defocus mask is the same at one, two, three, eight and every
// thread, also for a height that is no whole number of row bands or pieces.
TEST(DefocusAnalysis, GivesTheSameMaskAtAnyThreadCount) {
    for (const int rows : {360, 203}) {
        SCOPED_TRACE(testing::Message() << rows << " rows");
        const int cols = 1200;
        vrl::Matrix photo(rows, cols, vrl::D16UC3);
        uint32_t state = 88172645u;
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < cols; ++x) {
                state = state * 1664525u + 1013904223u;
                // Noise that fades out to the right over bands of colour.
                const int noise = x < 400 ? int(state >> 25) : (x < 800 ? int(state >> 28) : 0);
                for (int k = 0; k < 3; ++k) {
                    // Tiles of 45 rows by 150 columns take the values 40, 100 and 160. Adding k
                    // shifts the pattern per channel, so neighbouring tiles differ in colour even
                    // where there is no noise.
                    const int base = 40 + ((y / 45 + x / 150 + k) % 3) * 60;
                    photo.at<unsigned short>(y, x, k) =
                        static_cast<unsigned short>((base + noise) * 257);
                }
            }
        }
        const auto analysis = Analysis();
        std::vector<unsigned char> first;
        // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
        // The string must outlive the loop, which holds a pointer into it.
        const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
        for (const char* threads : {"1", "2", "3", "8", all.c_str()}) {
            // Needs a name: a temporary would be destroyed at the end of this statement, before
            // the analysis runs.
            const mqt_test::ThreadCount scope(threads);
            vrl::Matrix mask;
            analysis(photo, mask);
            ASSERT_EQ(mask.type(), vrl::D8UC1);
            std::vector<unsigned char> bytes;
            for (int y = 0; y < rows; ++y) {
                // Copies row by row, so that padding between rows, if there is any, does not enter
                // the comparison.
                bytes.insert(bytes.end(), mask.ptr<unsigned char>(y),
                             mask.ptr<unsigned char>(y) + cols);
            }
            // The single-thread mask comes first and is the reference for the others.
            if (first.empty()) {
                first = bytes;
            } else {
                EXPECT_EQ(bytes, first) << threads << " threads";
            }
        }
        // A mask of one constant level would match at any thread count and prove nothing, so the
        // reference must hold at least two levels.
        EXPECT_NE(*std::min_element(first.begin(), first.end()),
                  *std::max_element(first.begin(), first.end()));
    }
}
