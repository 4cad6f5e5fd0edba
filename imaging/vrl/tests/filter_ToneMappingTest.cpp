// The adaptive global tone curve.
#include "filter_Support.h"
#include "vrl/image_processing/GlobalToneMappingOperatorAdaptive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace filter_test;
using vrl::GlobalToneMappingOperatorAdaptive;
using vrl::Matrix;

namespace {

// A private folder for files the test writes, inside the test home (empty
// when the test runs outside CTest, which sets the folder).
std::filesystem::path TestFolder(const std::string& name) {
    const char* home = std::getenv("XDG_CACHE_HOME");
    if (home == nullptr || *home == '\0') {
        return {};
    }
    // The process id keeps test processes that run at the same time out of each other's folders.
    std::filesystem::path dir = std::filesystem::path(home) / "marquetta" /
                                ("tonecurve-" + name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

std::vector<std::string> Lines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    // getline adds no empty entry for a final line break, so the number of entries equals the
    // number of lines written.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(AdaptiveToneMapping, InitializeKeepsTheBlackPointInTheInputRange) {
    // The arguments begin with input maximum and minimum, output maximum and minimum, and the
    // black point; the last three are the number of bins and the largest and smallest slope. A
    // black point of -5 is raised to the input minimum 10, and 999 below is lowered to 255.
    GlobalToneMappingOperatorAdaptive low(255, 10, 255, 0, -5, 0, 8, 1, 0);
    EXPECT_EQ(low.blackPoint(), 10);
    GlobalToneMappingOperatorAdaptive high(255, 10, 255, 0, 999, 0, 8, 1, 0);
    EXPECT_EQ(high.blackPoint(), 255);
    // The 8 bins divide the input range 255 - 10 = 245, not the full 0..255.
    EXPECT_DOUBLE_EQ(high.binsPerUnit(), 8.0 / 245.0);
    EXPECT_DOUBLE_EQ(high.binWidth(), 245.0 / 8.0);
}

// The curve must rise by 4 over 4 bins of width 1, so the slopes have to average 1. As 1 is also
// the largest slope allowed, no bin can fall below it, whatever the histogram holds.
TEST(AdaptiveToneMapping, EvenLimitsGiveTheIdentityCurveForAnyHistogram) {
    // 4 bins over 0..4 onto 0..4 with slopes in [0, 1]: every slope ends at 1.
    const std::vector<std::vector<double>> images = {
        {0.5, 0.5, 0.5, 0.5}, {0.2, 1.5, 2.5, 3.5}, {3.9, 3.9, 3.9, 0.1}, {2, 2, 2, 2}};
    for (const auto& values : images) {
        GlobalToneMappingOperatorAdaptive op(MakeMatrix<float>(1, 4, vrl::D32FC1, values), Matrix(),
                                             4, 0, 4, 0, 0, 0, 4, 1.0, 0.0);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(op.slopes()[i], 1.0, 1e-12);
        }
        for (double x : {0.0, 0.5, 1.0, 2.25, 3.0, 4.0}) {
            EXPECT_NEAR(op.Mapping(x), x, 1e-12) << x;
            EXPECT_NEAR(op(x), x, 1e-12);
        }
        // The table is filled with -1 first, so an entry that calcLUT left alone would show. Entry
        // i is the curve at input i, and the table may be shorter than the input range.
        vrl::Vector<double> table(3, -1.0);
        op.calcLUT(table);
        EXPECT_NEAR(table[0], 0.0, 1e-12);
        EXPECT_NEAR(table[1], 1.0, 1e-12);
        EXPECT_NEAR(table[2], 2.0, 1e-12);
    }
}

// The black point equals the input maximum here. All 16 slopes are then exactly the upper limit
// 0.7, although such a curve rises by only 0.7 * 255 = 178.5 and not by the full output range.
TEST(AdaptiveToneMapping, BlackPointAtTheTopGivesTheLargestSlopeEverywhere) {
    GlobalToneMappingOperatorAdaptive op(MakeMatrix<unsigned char>(1, 3, vrl::D8UC1, {1, 100, 200}),
                                         Matrix(), 255, 0, 255, 0, 255, 0, 16, 0.7, 0.1);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(op.slopes()[i], 0.7);
    }
}

TEST(AdaptiveToneMapping, PopulatedBinsGetSteeperSlopes) {
    // Many dark samples, a few bright ones: the curve rises faster in the
    // dark half and stays monotone from outMin to outMax.
    std::vector<double> values(200, 40.0);
    // resize() fills only the added places, giving 200 samples of 40 followed by 20 samples of
    // 200.
    values.resize(220, 200.0);
    GlobalToneMappingOperatorAdaptive op(MakeMatrix<unsigned char>(1, 220, vrl::D8UC1, values),
                                         Matrix(), 256, 0, 256, 0, 0, 0, 8, 8.0, 0.25);
    // Each of the 8 bins spans 256 / 8 = 32 values, so 40 falls in bin 1 (32 to 64) and 200 in bin
    // 6 (192 to 224).
    EXPECT_GT(op.slopes()[1], op.slopes()[6]);
    EXPECT_NEAR(op.Mapping(0), 0.0, 1e-9);
    EXPECT_NEAR(op.Mapping(256), 256.0, 1e-6);
    for (int x = 1; x <= 256; ++x) {
        EXPECT_GE(op.Mapping(x), op.Mapping(x - 1));
    }
}

TEST(AdaptiveToneMapping, EmptySelectionSpreadsTheSlopesEvenly) {
    Matrix image = MakeMatrix<unsigned short>(1, 4, vrl::D16UC1, {100, 200, 300, 400});
    // A mask of zeros selects no pixel, so the histogram has no counts to share the slopes by.
    // Each bin gets the average slope 500 / 1000 = 0.5, which still takes input 1000 to output
    // 500.
    Matrix mask = MakeMatrix<unsigned char>(1, 4, vrl::D8UC1, {0, 0, 0, 0});
    GlobalToneMappingOperatorAdaptive op(image, mask, 1000, 0, 500, 0, 0, 0, 10, 1.0, 0.0);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(op.histogram()[i], 0.0);
        EXPECT_NEAR(op.slopes()[i], 0.5, 1e-12);
    }
    EXPECT_NEAR(op.Mapping(1000), 500.0, 1e-9);
}

TEST(AdaptiveToneMapping, RefusesOtherDepthsBeforeChangingAnything) {
    GlobalToneMappingOperatorAdaptive op(MakeMatrix<float>(1, 4, vrl::D32FC1, {0.5, 1, 2, 3}),
                                         Matrix(), 4, 0, 4, 0, 0, 0, 4, 1.0, 0.0);
    EXPECT_EQ(Thrown([&] { op.MakeLUT(Matrix(2, 2, vrl::D64FC1), Matrix()); }),
              "Error in GlobalToneMappingOperatorAdaptive::MakeLUT, data depth must be 8U/16U/32F");
    // The histogram still has the 4 bins from the constructor, so the depth is checked before the
    // old curve is given up.
    EXPECT_EQ(op.histogram().size(), 4u);
    // Initialize accepts zero bins; the refusal comes only when MakeLUT builds the histogram, and
    // the message therefore names ImageHistogram.
    op.Initialize(4, 0, 4, 0, 0, 0, 0, 1.0, 0.0);
    EXPECT_EQ(Thrown([&] { op.MakeLUT(Matrix(2, 2, vrl::D8UC1), Matrix()); }),
              "Error in ImageHistogram::operator(), numBins must be greater than 0");
}

TEST(AdaptiveToneMapping, SavesTheCurveAsText) {
    // Input and output both span 0..1 and the largest slope is 1, so the curve is the identity and
    // the expected text does not depend on the four samples.
    GlobalToneMappingOperatorAdaptive op(MakeMatrix<float>(1, 4, vrl::D32FC1, {0.1, 0.3, 0.6, 0.9}),
                                         Matrix(), 1, 0, 1, 0, 0, 0, 4, 1.0, 0.0);
    const auto dir = TestFolder("save");
    if (dir.empty()) {
        GTEST_SKIP() << "XDG_CACHE_HOME is not set";
    }
    // Four steps give five lines, as both ends are written: inputs 0, 0.25, 0.5, 0.75 and 1. The
    // third line is thus input 0.5 with output 0.5.
    op.SaveToneCurve((dir / "curve.txt").string(), 4);
    const auto lines = Lines(dir / "curve.txt");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines.front(), "0,0,1");
    EXPECT_EQ(lines.back().substr(0, 2), "1,");
    EXPECT_EQ(lines[2], "0.5,0.5,1");

    // A step that cannot advance writes one line instead of running forever.
    op.SaveToneCurve((dir / "negative.txt").string(), -3);
    EXPECT_EQ(Lines(dir / "negative.txt").size(), 1u);
    // Input maximum and minimum are both 2, so the step is 0 / 4 = 0 and the input would never
    // move on.
    GlobalToneMappingOperatorAdaptive flat(2, 2, 2, 0, 0, 0, 4, 1.0, 0.0);
    flat.SaveToneCurve((dir / "flat.txt").string(), 4);
    EXPECT_EQ(Lines(dir / "flat.txt").size(), 1u);

    try {
        // TestFolder made only dir itself, and opening a file for writing does not create the
        // folder above it, so the open fails.
        op.SaveToneCurve((dir / "missing" / "curve.txt").string(), 4);
        FAIL() << "writing into a missing folder succeeded";
    } catch (const std::string& e) {
        EXPECT_EQ(e, "Error in SaveToneCurve(), Writing data failed");
    }
    std::filesystem::remove_all(dir);
}

// The first curve, with a largest slope of 1, gives its input minimum 10.
TEST(AdaptiveToneMapping, BlackBlendPoint) {
    EXPECT_EQ(
        GlobalToneMappingOperatorAdaptive(255, 10, 255, 5, 0, 0, 8, 1, 0).GetBlackBlendPoint(), 10);
    // s = 3: A = 0.5, B = 20, C = 0: (-20 - sqrt(400)) / 1.
    const GlobalToneMappingOperatorAdaptive op(255, 0, 255, 20, 0, 0, 8, 2, 1);
    // The root is (-20 - 20) / 1 = -40. It lies below the input minimum 0 and is returned as it
    // is, unlike the black point, which is kept inside the input range.
    EXPECT_DOUBLE_EQ(op.GetBlackBlendPoint(), (-20.0 - std::sqrt(400.0)) / 1.0);
}
