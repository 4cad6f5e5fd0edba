// The colour-adjustment library through its exported functions.
#include "ColorTables.h"
#include "qzmqtcc/CCApi.h"

#include "CCTestImages.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Drives a work area through allocation, parameter setting, translation and release, and checks
// status codes and output samples. Tests start from a zeroed parameter record holding only the
// header value 48 and a mode, then change the fields under test. The mode decides which tables
// CCSetParam builds: 16 and 64 to 66 are translated with CCTranslateImageProcess, 144, 192 and 194
// with CCTranslateImagePreview. The tables live in the area behind a void* slot, so CCSetParam has
// to succeed before a translation can. Expected samples are recomputed here from the formulas or
// compared between two runs.
CCPARAM neutral(int16_t mode) {
    CCPARAM p{};
    p.header = 48;
    p.mode = mode;
    return p;
}

// A work area that frees itself.
struct Work {
    void* area = nullptr;
    // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor. After a failure the test body still runs.
    Work() { EXPECT_EQ(CCAlloc(&area), 0); }
    ~Work() {
        if (area != nullptr)
            CCFree(&area);
    }
    // The order of the arguments differs from the record's: callers pass both depths first, while
    // CCIMAGETRANSINFO alternates depth and order for input, then output. The status is returned
    // unchecked so that tests can also expect a refusal. Order 1 is RGB, 2 is BGR.
    int set(const CCPARAM& p, int inBits, int outBits, int inOrder = 1, int outOrder = 1) {
        const CCIMAGETRANSINFO f{inBits, inOrder, outBits, outOrder};
        return CCSetParam(&area, &f, &p);
    }
};

using cc_test::describe;

std::vector<uint16_t> randomPixels16(size_t samples, unsigned seed) {
    std::mt19937 gen(seed);
    // Both bounds are inclusive, so black and full scale can occur. The standard does not fix the
    // algorithm of the distribution, so the same seed may give other values with another standard
    // library; tests should compare against the input, not against stored numbers.
    std::uniform_int_distribution<int> d(0, 65535);
    std::vector<uint16_t> v(samples);
    for (auto& s : v)
        s = static_cast<uint16_t>(d(gen));
    return v;
}

// One grey pixel of 8-bit level v through a parameter set, as 16-bit output.
std::array<uint16_t, 3> grey8To16(const CCPARAM& p, uint8_t v, bool preview) {
    Work w;
    // Non-fatal checks, since the function returns a value and a fatal assertion needs a void
    // function. On failure the caller gets the zeros that out starts with.
    EXPECT_EQ(w.set(p, 8, 16), 0);
    // Equal samples in, so a difference between the output channels can come only from the
    // parameters.
    uint8_t in[3] = {v, v, v};
    uint16_t out[3] = {};
    const XIP_IMAGEINFO s = describe(in, 1, 1, 8), d = describe(out, 1, 1, 16);
    EXPECT_EQ(preview ? CCTranslateImagePreview(&w.area, &s, &d)
                      : CCTranslateImageProcess(&w.area, &s, &d),
              0);
    return {out[0], out[1], out[2]};
}

} // namespace

TEST(CCWorkArea, RefusesAnOccupiedSlotAndASecondFree) {
    void* area = nullptr;
    ASSERT_EQ(CCAlloc(&area), 0);
    // Compares four bytes with memcmp because the tag is followed by other data and not by a
    // terminator.
    EXPECT_EQ(std::memcmp(area, "CCJI", 4), 0);
    void* kept = area;
    // A refused allocation must leave the slot alone; overwriting it would lose the only pointer
    // to the first area.
    EXPECT_EQ(CCAlloc(&area), -1);
    EXPECT_EQ(area, kept);
    EXPECT_EQ(CCFree(&area), 0);
    EXPECT_EQ(area, nullptr);
    // The first free cleared the slot, so the second finds null and reports an error instead of
    // releasing the block twice.
    EXPECT_EQ(CCFree(&area), -1);
    EXPECT_EQ(CCAlloc(nullptr), -1);
}

TEST(CCWorkArea, RefusesABlockWithoutTheTag) {
    // The block has the full work size, so only the missing tag sets it apart. The vector owns
    // this memory: if CCFree accepted it, the block would be released twice.
    std::vector<uint8_t> block(kCCWorkSize, 0);
    void* area = block.data();
    const CCPARAM p = neutral(64);
    const CCIMAGETRANSINFO f{8, 1, 8, 1};
    EXPECT_EQ(CCSetParam(&area, &f, &p), -1);
    EXPECT_EQ(CCFree(&area), -1);
}

TEST(CCSetParam, RefusesBadRecordsAndLeavesTheAreaUsable) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, which lets them convert to plain function pointers. Each
        // one spoils a single field of a record that is otherwise accepted, so a refusal points at
        // that field. Values such as 51 lie one step outside the range: the darker tone 50 is
        // accepted in a later test.
        void (*change)(CCPARAM&);
    } cases[] = {
        {"mode 32", [](CCPARAM& p) { p.mode = 32; }},
        {"mode 48", [](CCPARAM& p) { p.mode = 48; }},
        {"mode 0x1C0", [](CCPARAM& p) { p.mode = 0x1C0; }},
        {"header 47", [](CCPARAM& p) { p.header = 47; }},
        {"monochrome contrast 2", [](CCPARAM& p) { p.monochromeContrast = 2; }},
        {"toning x 101", [](CCPARAM& p) { p.monochromeX = 101; }},
        {"darker tone -1", [](CCPARAM& p) { p.darkerTone = -1; }},
        {"darker tone 51", [](CCPARAM& p) { p.darkerTone = 51; }},
        {"reserved balance 51", [](CCPARAM& p) { p.reservedBalance = 51; }},
        {"brightness -51", [](CCPARAM& p) { p.brightness = -51; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCPARAM p = neutral(16);
        c.change(p);
        void* area = nullptr;
        ASSERT_EQ(CCAlloc(&area), 0);
        const CCIMAGETRANSINFO f{8, 1, 8, 1};
        EXPECT_EQ(CCSetParam(&area, &f, &p), -1);
        // Cleared: no tables to translate with.
        uint8_t px[3] = {1, 2, 3};
        // One record serves as source and destination, which is enough because the call has to
        // fail before it touches a pixel.
        const XIP_IMAGEINFO i = describe(px, 1, 1, 8);
        EXPECT_EQ(CCTranslateImageProcess(&area, &i, &i), -1);
        // The refused record costs the area its tables but not its tag, so it can still be
        // released.
        EXPECT_EQ(CCFree(&area), 0);
    }
}

TEST(CCSetParam, RefusesBadSampleFormats) {
    Work w;
    const CCPARAM p = neutral(64);
    EXPECT_EQ(w.set(p, 12, 8), -1);
    EXPECT_EQ(w.set(p, 8, 8, 3, 1), -1);
    EXPECT_EQ(w.set(p, 8, 8, 1, 0), -1);
    // The same area takes a valid format after three refusals, which shows that a failed call does
    // not block a later one.
    EXPECT_EQ(w.set(p, 8, 8), 0);
}

TEST(CCColorTables, NeutralParametersLeaveEveryPixelUnchanged) {
    for (int16_t mode : {64, 65, 66}) {
        SCOPED_TRACE(mode);
        Work w;
        ASSERT_EQ(w.set(neutral(mode), 16, 16), 0);
        // 257 x 255 pixels give 65,535 random samples per channel, enough to read the tables all
        // over their range. The mode doubles as the seed, so the three images differ.
        const uint32_t width = 257, height = 255;
        std::vector<uint16_t> in = randomPixels16(size_t{width} * height * 3, mode);
        std::vector<uint16_t> out(in.size(), 0);
        const XIP_IMAGEINFO s = describe(in.data(), width, height, 16);
        const XIP_IMAGEINFO d = describe(out.data(), width, height, 16);
        ASSERT_EQ(CCTranslateImageProcess(&w.area, &s, &d), 0);
        EXPECT_EQ(in, out);
    }
    Work w;
    ASSERT_EQ(w.set(neutral(64), 8, 8), 0);
    // Dividing the sample index by 3 makes pixel n a grey of level n, so this single row covers
    // all 256 levels of the three tables.
    std::vector<uint8_t> in(256 * 3), out(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<uint8_t>(i / 3);
    const XIP_IMAGEINFO s = describe(in.data(), 256, 1, 8), d = describe(out.data(), 256, 1, 8);
    ASSERT_EQ(CCTranslateImageProcess(&w.area, &s, &d), 0);
    EXPECT_EQ(in, out);
}

TEST(CCColorTables, EightBitInputWidensToSixteenBitsAs257TimesTheLevel) {
    for (int v : {0, 1, 128, 254, 255}) {
        const auto out = grey8To16(neutral(64), static_cast<uint8_t>(v), false);
        // 65535 / 255 is exactly 257, so no rounding is involved: level 128 must give 32,896 and
        // level 255 gives 65,535.
        EXPECT_EQ(out[0], 257 * v);
        EXPECT_EQ(out[2], 257 * v);
    }
}

TEST(CCColorTables, DarkerToneCapsEveryOutputAtItsShareOfFullScale) {
    struct Case {
        int16_t darker;
        uint8_t level;
        uint16_t expected;
    } cases[] = {
        {50, 255, static_cast<uint16_t>(65535.0 * 205 / 255 + 0.5)},
        {50, 0, 0},
        {1, 255, static_cast<uint16_t>(65535.0 * 254 / 255 + 0.5)},
        {0, 255, 65535},
    };
    for (const Case& c : cases) {
        CCPARAM p = neutral(64);
        p.darkerTone = c.darker;
        SCOPED_TRACE(c.darker);
        const auto out = grey8To16(p, c.level, false);
        EXPECT_EQ(out[0], c.expected);
        EXPECT_EQ(out[1], c.expected);
        EXPECT_EQ(out[2], c.expected);
    }
}

TEST(CCColorTables, BalanceRaisesEachChannelToItsOwnExponent) {
    CCPARAM p = neutral(64);
    p.colorBalanceC = 50;  // red: exponent 1.5
    p.colorBalanceY = -50; // blue: exponent 1 / 1.5
    const auto out = grey8To16(p, 128, false);
    // Levels lie between 0 and 1, so an exponent above 1 darkens and one below 1 brightens. Level
    // 128 is x = 0.502, which gives roughly 23,300 for red, 32,896 for the untouched green and
    // 41,400 for blue. The comparison is exact, so the rounding by + 0.5 and truncation must match
    // the library's.
    const double x = 128.0 / 255;
    EXPECT_EQ(out[0], static_cast<uint16_t>(std::pow(x, 1.5) * 65535 + 0.5));
    EXPECT_EQ(out[1], static_cast<uint16_t>(x * 65535 + 0.5));
    EXPECT_EQ(out[2], static_cast<uint16_t>(std::pow(x, 1 / 1.5) * 65535 + 0.5));
}

TEST(CCMonochromeTables, NeutralTablesMapTheLuminanceIndexToTheOutputScale) {
    // 8-bit white is index 65,280, the last entry; 16-bit white is 65,535.
    Work w8;
    ASSERT_EQ(w8.set(neutral(16), 8, 8), 0);
    uint8_t white8[3] = {255, 255, 255}, grey8[3] = {100, 100, 100}, out8[3] = {};
    XIP_IMAGEINFO s = describe(white8, 1, 1, 8), d = describe(out8, 1, 1, 8);
    ASSERT_EQ(CCTranslateImageProcess(&w8.area, &s, &d), 0);
    EXPECT_EQ(out8[0], 255);
    // Only the source record changes; d still describes out8, so the white result is overwritten.
    // Grey 100 has the index 100 x 256 = 25,600 and must come back as 100. The three checks of
    // this test look at a different channel each time.
    s = describe(grey8, 1, 1, 8);
    ASSERT_EQ(CCTranslateImageProcess(&w8.area, &s, &d), 0);
    EXPECT_EQ(out8[1], 100);

    Work w16;
    ASSERT_EQ(w16.set(neutral(16), 16, 16), 0);
    uint16_t white16[3] = {65535, 65535, 65535}, out16[3] = {};
    s = describe(white16, 1, 1, 16), d = describe(out16, 1, 1, 16);
    ASSERT_EQ(CCTranslateImageProcess(&w16.area, &s, &d), 0);
    EXPECT_EQ(out16[2], 65535);
}

TEST(CCMonochromeTables, ToningMovesEachChannelTowardItsTarget) {
    // Toning point (100, 0): theta 0, rho 50, targets 177.5 / 177.5 / 77.5;
    // at mid-grey red and green rise and blue falls by 0.196 in print and by
    // a fifth of that in the preview.
    double t[3];
    // Calls the target computation directly, so that a wrong target shows up here and not only as
    // a wrong pixel below.
    qzmqtcc::toningTargets(100, 0, t);
    EXPECT_DOUBLE_EQ(t[0], 177.5);
    EXPECT_DOUBLE_EQ(t[1], 177.5);
    EXPECT_DOUBLE_EQ(t[2], 77.5);

    struct Case {
        int16_t mode;
        bool preview;
        double strength;
    } cases[] = {{16, false, 1.0}, {144, true, 0.2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CCPARAM p = neutral(c.mode);
        p.monochromeX = 100;
        Work w;
        ASSERT_EQ(w.set(p, 16, 16), 0);
        // Index 32768 of the 16-bit table: a grey of 32768.
        uint16_t in[3] = {32768, 32768, 32768}, out[3] = {};
        const XIP_IMAGEINFO s = describe(in, 1, 1, 16), d = describe(out, 1, 1, 16);
        if (c.preview) {
            // The preview tables serve 8-bit images in the application; the
            // library builds them for any depth.
            ASSERT_EQ(CCTranslateImagePreview(&w.area, &s, &d), 0);
        } else {
            ASSERT_EQ(CCTranslateImageProcess(&w.area, &s, &d), 0);
        }
        // The sine is practically 1 at mid-grey, so the lift is 50 / 255 of full scale, or 12,850
        // levels. In print red and green become 32,768 + 12,850 = 45,618 and blue 19,918; in the
        // preview the shift is 2,570, giving 35,338 and 30,198.
        const double x = 32768.0 / 65535;
        const double lift = std::sin(M_PI * x) * (177.5 / 255 - 0.5) * c.strength;
        EXPECT_EQ(out[0], static_cast<uint16_t>((x + lift) * 65535 + 0.5));
        EXPECT_EQ(out[1], out[0]);
        // The blue target 77.5 lies as far below the middle value 127.5 as 177.5 lies above it, so
        // the same lift is subtracted.
        EXPECT_EQ(out[2], static_cast<uint16_t>((x - lift) * 65535 + 0.5));
        EXPECT_NEAR(lift / c.strength, 0.196, 0.001);
    }
}

TEST(CCMonochromeTables, ToningTargetsFollowTheCircleContinuously) {
    // The radius is half the distance of the toning point from the centre: 25 for the points on
    // the axes at 50, about 35.36 for (50, -50). In that last case green has covered 15 of 60
    // degrees between its lowest and highest value, a quarter of the way, and comes to about
    // 109.8.
    const double kRho = 0.5 * std::sqrt(50.0 * 50 + 50 * 50);
    struct Case {
        int x, y;
        double r, g, b;
    } cases[] = {
        {0, 50, 102.5, 152.5, 127.5},                                             // theta 90
        {-100, 0, 77.5, 77.5, 177.5},                                             // theta 180
        {0, -50, 152.5, 102.5, 127.5},                                            // theta -90
        {50, -50, 127.5 + kRho, 127.5 - kRho + 2 * kRho * 15 / 60, 127.5 - kRho}, // theta -45
    };
    for (const Case& c : cases) {
        double t[3];
        qzmqtcc::toningTargets(c.x, c.y, t);
        EXPECT_NEAR(t[0], c.r, 1e-9);
        EXPECT_NEAR(t[1], c.g, 1e-9);
        EXPECT_NEAR(t[2], c.b, 1e-9);
    }
}

TEST(CCMonochromeTables, HighlightAndShadowBendOnlyTheirOwnEnd) {
    CCPARAM p = neutral(16);
    // Opposite signs, so that exchanging the two settings would turn both inequalities below
    // around.
    p.highlight = 50;
    p.shadow = -50;
    Work w;
    ASSERT_EQ(w.set(p, 16, 16), 0);
    // Sends one grey pixel through the tables already set in w and returns its red sample. The
    // lambda holds w by reference, so the parameters are set once for all the levels.
    auto level = [&](uint16_t v) {
        uint16_t in[3] = {v, v, v}, out[3] = {};
        const XIP_IMAGEINFO s = describe(in, 1, 1, 16), d = describe(out, 1, 1, 16);
        EXPECT_EQ(CCTranslateImageProcess(&w.area, &s, &d), 0);
        return out[0];
    };
    EXPECT_EQ(level(32768), 32768); // mid-tones untouched
    EXPECT_GT(level(57344), 57344); // 0.875 lifted by the highlight knot
    EXPECT_LT(level(8192), 8192);   // 0.125 lowered by the shadow knot
    // White is a fixed end of the curve: even the strongest highlight setting must not move it.
    EXPECT_EQ(level(65535), 65535);
}

TEST(CCGridTable, IgnoresDarkerToneHighlightAndToning) {
    CCPARAM plain = neutral(194);
    // Set before the copy, so both records share it and the table is not the neutral one.
    plain.brightness = 10;
    CCPARAM extra = plain;
    extra.darkerTone = 50;
    extra.highlight = 20;
    extra.monochromeX = 80;
    std::vector<uint8_t> in(17 * 3), a(in.size()), b(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<uint8_t>(i * 5);
    // Both output buffers start as zeros, so two refused calls would compare equal. The ASSERT on
    // the translation rules that out by ending the test first.
    for (auto [param, out] : {std::pair{&plain, &a}, std::pair{&extra, &b}}) {
        Work w;
        ASSERT_EQ(w.set(*param, 8, 8), 0);
        const XIP_IMAGEINFO s = describe(in.data(), 17, 1, 8), d = describe(out->data(), 17, 1, 8);
        ASSERT_EQ(CCTranslateImagePreview(&w.area, &s, &d), 0);
    }
    EXPECT_EQ(a, b);
}

TEST(CCGridTable, NeutralSeventeenCubedTableKeepsGreysAndStaysCloseElsewhere) {
    // The 17 x 17 x 17 nodes sit at 0, 16, ..., 240, 255 for 8-bit samples.
    // With neutral parameters the work-space round trip keeps every grey
    // node within one level; near-zero channels of saturated colours pick up
    // the matrices' rounding through the 1 / 2.2 power, a few levels.
    const int nodes[17] = {0,   16,  32,  48,  64,  80,  96,  112, 128,
                           144, 160, 176, 192, 208, 224, 240, 255};
    Work w;
    ASSERT_EQ(w.set(neutral(194), 8, 8), 0);
    std::vector<uint8_t> in, out;
    for (int i : nodes)
        for (int j : nodes)
            for (int k : nodes) {
                in.push_back(static_cast<uint8_t>(i));
                in.push_back(static_cast<uint8_t>(j));
                in.push_back(static_cast<uint8_t>(k));
            }
    out.resize(in.size());
    // All 4,913 node colours form a single row, with the first channel varying slowest.
    const uint32_t width = 17 * 17 * 17;
    const XIP_IMAGEINFO s = describe(in.data(), width, 1, 8), d = describe(out.data(), width, 1, 8);
    ASSERT_EQ(CCTranslateImagePreview(&w.area, &s, &d), 0);
    int worst = 0;
    for (size_t i = 0; i < in.size(); ++i)
        worst = std::max(worst, std::abs(int(out[i]) - int(in[i])));
    EXPECT_LE(worst, 8);
    for (int n = 0; n < 17; ++n) {
        // Position of the node whose three indices are all n, following the loop order above; it
        // equals 307 n, so n = 16 gives 4,912, the last pixel.
        const size_t px = (size_t(n) * 17 + n) * 17 + n;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(out[px * 3 + c], nodes[n], 1) << "grey node " << n;
    }
    // Black and white have to be exact, which is stricter than the tolerance of one level allowed
    // for the greys between them.
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[out.size() - 1], 255);
}

TEST(CCGridTable, BgrOrderReversesTheTableChannels) {
    CCPARAM p = neutral(194);
    p.colorBalanceC = 40; // red only
    // Grey input reads the same in both orders, so the two results can differ only in where the
    // output channels are placed.
    uint8_t rgb[3] = {160, 160, 160}, bgr[3] = {160, 160, 160}, outRgb[3], outBgr[3];
    {
        Work w;
        ASSERT_EQ(w.set(p, 8, 8, 1, 1), 0);
        const XIP_IMAGEINFO s = describe(rgb, 1, 1, 8), d = describe(outRgb, 1, 1, 8);
        ASSERT_EQ(CCTranslateImagePreview(&w.area, &s, &d), 0);
    }
    {
        Work w;
        // The order is given here and again in the image records below. For this mode it is built
        // into the grid table itself, and the table's results are stored in the sequence in which
        // they come out.
        ASSERT_EQ(w.set(p, 8, 8, 2, 2), 0);
        const XIP_IMAGEINFO s = describe(bgr, 1, 1, 8, 0, 2), d = describe(outBgr, 1, 1, 8, 0, 2);
        ASSERT_EQ(CCTranslateImagePreview(&w.area, &s, &d), 0);
    }
    // A positive balance raises the exponent and so darkens red, which sits at index 0 in RGB and
    // at index 2 in BGR.
    EXPECT_LT(outRgb[0], outRgb[1]);
    EXPECT_EQ(outBgr[2], outRgb[0]);
    EXPECT_EQ(outBgr[0], outRgb[2]);
}

TEST(CCTranslate, HonoursTheRowStrideOfEachImage) {
    // Padded rows: the padding is neither read as pixels nor written.
    CCPARAM p = neutral(64);
    p.brightness = 30;
    Work w;
    ASSERT_EQ(w.set(p, 8, 8), 0);
    const uint32_t width = 5, height = 4;
    // A row holds 15 bytes of pixels, leaving 5 bytes of padding in the source and 9 in the
    // destination. The strides differ, so using one for both images would be noticed. The fill
    // values 0xEE and 0x11 mark the padding.
    const size_t inStride = 20, outStride = 24;
    std::vector<uint8_t> in(inStride * height, 0xEE), out(outStride * height, 0x11);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t i = 0; i < width * 3; ++i)
            in[y * inStride + i] = static_cast<uint8_t>(40 + y * 30 + i);
    const XIP_IMAGEINFO s = describe(in.data(), width, height, 8, inStride);
    const XIP_IMAGEINFO d = describe(out.data(), width, height, 8, outStride);
    ASSERT_EQ(CCTranslateImageProcess(&w.area, &s, &d), 0);
    // The same pixels packed give the same results row by row.
    std::vector<uint8_t> packedIn, packedOut(width * height * 3);
    for (uint32_t y = 0; y < height; ++y)
        packedIn.insert(packedIn.end(), in.begin() + y * inStride,
                        in.begin() + y * inStride + width * 3);
    const XIP_IMAGEINFO ps = describe(packedIn.data(), width, height, 8);
    const XIP_IMAGEINFO pd = describe(packedOut.data(), width, height, 8);
    ASSERT_EQ(CCTranslateImageProcess(&w.area, &ps, &pd), 0);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t i = 0; i < width * 3; ++i)
            EXPECT_EQ(out[y * outStride + i], packedOut[y * width * 3 + i]);
        for (size_t i = width * 3; i < outStride; ++i)
            EXPECT_EQ(out[y * outStride + i], 0x11) << "padding written in row " << y;
    }
    // A stride shorter than a row is refused.
    const XIP_IMAGEINFO shortRows = describe(in.data(), width, height, 8, 14);
    EXPECT_EQ(CCTranslateImageProcess(&w.area, &shortRows, &d), -1);
}

TEST(CCTranslate, TranslatesImagesWiderThanSixteenBitCounts) {
    CCPARAM p = neutral(64);
    p.contrast = 20;
    Work w;
    ASSERT_EQ(w.set(p, 8, 8), 0);
    // A 16-bit counter would see 70,000 - 65,536 = 4,464 pixels and leave the end of the row at
    // zero. The input is uniform and contrast acts alike on the channels, so the last sample must
    // equal the first.
    const uint32_t width = 70000;
    std::vector<uint8_t> in(size_t{width} * 3, 200), out(in.size(), 0);
    const XIP_IMAGEINFO s = describe(in.data(), width, 1, 8), d = describe(out.data(), width, 1, 8);
    ASSERT_EQ(CCTranslateImageProcess(&w.area, &s, &d), 0);
    EXPECT_NE(out.back(), 0);
    EXPECT_EQ(out.back(), out.front());
}

TEST(CCTranslate, AnAreaWithoutTablesForTheCallIsAnError) {
    uint8_t px[3] = {10, 20, 30}, out[3] = {7, 7, 7};
    const XIP_IMAGEINFO s = describe(px, 1, 1, 8), d = describe(out, 1, 1, 8);
    struct Case {
        int16_t mode; // 0: no parameters set
        bool preview;
    } cases[] = {{0, false},   {0, true},  {192, false}, {194, false},
                 {144, false}, {64, true}, {16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Work w;
        if (c.mode != 0) {
            ASSERT_EQ(w.set(neutral(c.mode), 8, 8), 0);
        }
        EXPECT_EQ(c.preview ? CCTranslateImagePreview(&w.area, &s, &d)
                            : CCTranslateImageProcess(&w.area, &s, &d),
                  -1);
        // The buffer was filled with 7, so this shows that a refused call has not written its
        // first sample.
        EXPECT_EQ(out[0], 7);
    }
}

TEST(CCTranslate, RefusesDifferentSizesAndUnknownChannelOrders) {
    Work w;
    ASSERT_EQ(w.set(neutral(64), 8, 8), 0);
    uint8_t a[6] = {}, b[6] = {};
    XIP_IMAGEINFO s = describe(a, 2, 1, 8), d = describe(b, 1, 1, 8);
    EXPECT_EQ(CCTranslateImageProcess(&w.area, &s, &d), -1);
    // The sizes agree again, which leaves the unknown order 3 as the only reason to refuse.
    d = describe(b, 2, 1, 8, 0, 3);
    EXPECT_EQ(CCTranslateImageProcess(&w.area, &s, &d), -1);
}

// The translations run in row pieces on the library's pool: colour, monochrome
// and 17-cubed tables give the same bytes at one, three and eight threads,
// padding between rows left alone.
TEST(CCTranslation, GivesTheSameBytesAtAnyThreadCount) {
    // 61 rows divide evenly by neither three nor eight, so the pieces cannot all be of equal
    // height.
    const uint32_t width = 97, height = 61;
    const struct {
        int16_t mode;
        bool preview;
        int bits;
    } cases[] = {{64, false, 16}, {64, false, 8}, {16, false, 16},
                 {144, true, 8},  {194, true, 8}, {194, true, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.bits << " bits");
        CCPARAM p = neutral(c.mode);
        p.brightness = 12;
        p.contrast = -7;
        const uint64_t rowBytes = uint64_t(width) * 3 * (c.bits / 8) + 10;
        std::vector<uint8_t> in(rowBytes * height);
        // The byte count is rounded up to whole samples. At 8 bits the buffer has 301 x 61 =
        // 18,361 bytes, so 9,180 samples would leave memcpy reading one byte past the noise.
        const std::vector<uint16_t> noise = randomPixels16((in.size() + 1) / 2, 31);
        std::memcpy(in.data(), noise.data(), in.size());
        std::vector<uint8_t> first;
        for (const char* threads : {"1", "3", "8"}) {
            // Declared before the work area, so the thread count holds from the allocation until
            // the area is freed.
            const mqt_test::ThreadCount scope(threads);
            Work w;
            ASSERT_EQ(w.set(p, c.bits, c.bits), 0);
            std::vector<uint8_t> out(in.size(), 0xA5);
            const XIP_IMAGEINFO s = describe(in.data(), width, height, c.bits, rowBytes),
                                d = describe(out.data(), width, height, c.bits, rowBytes);
            ASSERT_EQ(c.preview ? CCTranslateImagePreview(&w.area, &s, &d)
                                : CCTranslateImageProcess(&w.area, &s, &d),
                      0);
            for (uint32_t y = 0; y < height; ++y)
                for (uint64_t k = rowBytes - 10; k < rowBytes; ++k)
                    ASSERT_EQ(out[y * rowBytes + k], 0xA5);
            // The run with one thread comes first and becomes the reference for the other two.
            if (first.empty())
                first = out;
            else
                EXPECT_EQ(out, first) << threads << " threads";
        }
    }
}
