// White-line detection, scan lines and the data converters.
#include "dp/rasterprint/DataConvert.h"
#include "dp/rasterprint/ClassFactor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace dp::print;
using dp::Result;

// A white band of 8-bit pixels to draw on. Its pitch is two bytes longer than the pixels, so code
// that steps by width * 3 drifts off the lines and finds the ink in the wrong place.
struct Band8 {
    std::int32_t width, height, pitch;
    // Must stay declared after height and pitch: members are initialized in the order of their
    // declaration, and the size of the vector is computed from both.
    std::vector<std::uint8_t> bytes;
    Band8(std::int32_t w, std::int32_t h)
        : width(w)
        , height(h)
        , pitch(w * 3 + 2)
        , bytes(std::size_t(pitch) * std::size_t(h), 0xFF) {}
    // Darkens just the middle sample of the pixel, so a search that looks at one of the outer
    // channels alone would miss it. In a band 20 wide, ink(13, 5) sets byte 5 * 62 + 39 + 1 = 350.
    void ink(std::int32_t x, std::int32_t y) { bytes[std::size_t(y * pitch + x * 3 + 1)] = 0x10; }
};

// Collects rectangles until GetValidRect returns something other than 0 and hands that result
// back. The callers check it for 100005, the normal end, so that a search broken off by another
// error isn't taken for a complete one.
std::vector<DumpRect> rects(WhiteLineBase& white, Result* end) {
    std::vector<DumpRect> out;
    DumpRect r{};
    while ((*end = white.GetValidRect(&r)) == 0)
        out.push_back(r);
    return out;
}

// Compares all four edges. It is found by the code of these tests but not from inside library
// templates, so the rectangles are compared one by one with EXPECT_TRUE and not as whole vectors.
bool operator==(const DumpRect& a, const DumpRect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(WhiteLine, FindsTheRectanglesOfNonWhiteLines) {
    {
        Band8 band(20, 10);
        band.ink(13, 5);
        WhiteLineRGB8bit white;
        // The 8 is the unit to which left edges are aligned, and false lets white lines be
        // skipped.
        ASSERT_EQ(white.Initialize(8, false), 0u);
        ASSERT_EQ(white.SetImage(band.bytes.data(), band.width, band.height, band.pitch), 0u);
        Result end = 0;
        const auto found = rects(white, &end);
        ASSERT_EQ(found.size(), 1u);
        // All edges are inclusive: one inked pixel at (13, 5) has right 13 and bottom 5, while
        // left goes from 13 down to 8.
        EXPECT_TRUE(found[0] == (DumpRect{8, 5, 13, 5})) << "left aligned down to 8";
        EXPECT_EQ(end, 100005u);
    }
    {
        // Lines 0-9 and 20-29; line 10 goes with the first rectangle.
        Band8 band(40, 35);
        // The ink moves between columns 17, 18 and 19, so the rectangle has to take the extremes
        // of all its lines: left 17 aligned down to 16, and right 19.
        for (int y = 0; y < 10; ++y)
            band.ink(17 + y % 3, y);
        // Column 39 is the last of the band. The left edge becomes 32, and the right edge stays at
        // 39 with no white margin behind it.
        for (int y = 20; y < 30; ++y)
            band.ink(39, y);
        WhiteLineRGB8bit white;
        white.Initialize(8, false);
        white.SetImage(band.bytes.data(), band.width, band.height, band.pitch);
        Result end = 0;
        const auto found = rects(white, &end);
        ASSERT_EQ(found.size(), 2u);
        EXPECT_TRUE(found[0] == (DumpRect{16, 0, 19, 9}));
        EXPECT_TRUE(found[1] == (DumpRect{32, 20, 39, 29})) << "the right edge is not aligned";
        EXPECT_EQ(end, 100005u);
    }
    {
        // Without white-line skipping a white band is one rectangle.
        Band8 band(5, 4);
        WhiteLineRGB8bit white;
        white.Initialize(8, true);
        white.SetImage(band.bytes.data(), band.width, band.height, band.pitch);
        Result end = 0;
        const auto found = rects(white, &end);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_TRUE(found[0] == (DumpRect{0, 0, 4, 3}));
    }
}

// Lines measured ahead, in pieces on several threads, give the rectangles
// the search finds reading the lines itself: bands of 8 and 16 bits with
// white lines, white margins of every width, a white band and a full one.
TEST(WhiteLine, LinesMeasuredAheadOnThreadsGiveTheRectanglesFoundLineByLine) {
    // The pattern chooses the drawing: 0 leaves white lines and margins, 1 draws nothing and 2
    // draws every line over its full width.
    struct Case {
        const char* name;
        std::int32_t width, height;
        int sampleBytes;
        int pattern;
    } cases[] = {
        {"8 bits, white lines and margins", 97, 301, 1, 0},
        {"16 bits, white lines and margins", 61, 257, 2, 0},
        {"16 bits, white band", 40, 70, 2, 1},
        {"8 bits, no white pixel", 33, 90, 1, 2},
    };
    for (const Case& c : cases) {
        // Six bytes of padding follow the pixels of each line, so the pitch differs from the
        // length of the pixels in every case.
        const std::int32_t pitch = c.width * 3 * c.sampleBytes + 6;
        std::vector<std::uint8_t> band(std::size_t(pitch) * std::size_t(c.height), 0xFF);
        std::uint32_t state = 11;
        for (std::int32_t y = 0; y < c.height && c.pattern != 1; ++y) {
            // Leaves pairs of white lines (0 and 1, 23 and 24) and single ones such as 7 and 48,
            // so that the band falls into many rectangles.
            if (c.pattern == 0 && (y % 23 < 2 || y % 41 == 7))
                continue;
            state = state * 1664525u + 1013904223u;
            // The margins can't meet. With a width of 97 the left one is 0 to 47 pixels and the
            // drawing ends at 50 to 97, so from stays below to.
            const std::int32_t from = c.pattern == 2 ? 0 : std::int32_t(state >> 8) % (c.width / 2);
            const std::int32_t to =
                c.pattern == 2 ? c.width : c.width - std::int32_t(state >> 20) % (c.width / 2);
            // One byte is written per pixel, in a channel that changes with x, so the first or
            // last ink of a line may lie in any of the three samples. A written value of 255 is
            // white again, which does no harm: the expected rectangles come from a search of the
            // same band.
            for (std::int32_t x = from; x < to; ++x)
                band[std::size_t(y) * std::size_t(pitch) +
                     std::size_t(x * 3 * c.sampleBytes + (x % 3) * c.sampleBytes)] =
                    static_cast<std::uint8_t>(x * 7 + y);
        }
        // With 0 threads GetValidRect reads the lines itself. Otherwise PrepareMeasure comes
        // first, then the threads measure their pieces, and the search starts after the last join.
        auto search = [&](int threads) {
            std::unique_ptr<WhiteLineBase> white;
            if (c.sampleBytes == 1)
                white = std::make_unique<WhiteLineRGB8bit>();
            else
                white = std::make_unique<WhiteLineRGB16bit>();
            white->Initialize(8, false);
            EXPECT_EQ(white->SetImage(band.data(), c.width, c.height, pitch), 0u);
            if (threads > 0) {
                const std::int32_t lines = white->PrepareMeasure();
                EXPECT_EQ(lines, c.height);
                std::vector<std::thread> pool;
                // Rounds up so that no line is left over. For 301 lines and 8 threads a piece is
                // 38 lines, and the last one asks for 266 to 303: MeasureLines has to stop at the
                // end of the band by itself.
                const std::int32_t piece = (lines + threads - 1) / threads;
                for (int t = 0; t < threads; ++t)
                    pool.emplace_back([&, t] { white->MeasureLines(t * piece, piece); });
                // The rectangles may be asked for only when every line has been measured, so the
                // joins must stay ahead of the search.
                for (auto& t : pool)
                    t.join();
            }
            Result end = 0;
            auto found = rects(*white, &end);
            EXPECT_EQ(end, 100005u);
            return found;
        };
        const auto alone = search(0);
        // Makes sure that the comparison below has something to compare: just the white band may
        // give no rectangle.
        EXPECT_EQ(alone.empty(), c.pattern == 1) << c.name;
        for (int threads : {1, 3, 8}) {
            const auto measured = search(threads);
            // Must stop the test on a difference, because the loop below uses the indexes of alone
            // on measured.
            ASSERT_EQ(measured.size(), alone.size()) << c.name << ", " << threads;
            for (std::size_t i = 0; i < alone.size(); ++i)
                EXPECT_TRUE(measured[i] == alone[i]) << c.name << ", " << threads << ": " << i;
        }
    }
    // A band taken whole is not measured.
    std::vector<std::uint8_t> white(3 * 4 * 2, 0xFF);
    WhiteLineRGB8bit whole;
    whole.Initialize(8, true);
    whole.SetImage(white.data(), 4, 2, 12);
    // With the whole band taken as one rectangle there are no lines to measure, so a caller that
    // gets 0 has no work to hand to threads.
    EXPECT_EQ(whole.PrepareMeasure(), 0);
}

TEST(WhiteLine, SixteenBitWhiteIsAllOnesInEverySample) {
    std::vector<std::uint16_t> band(4 * 3, 0xFFFF);
    // One sample is a single bit short of white and its upper byte is still 0xFF, so a check of
    // the upper bytes alone would call this pixel white. Pixel 2 becomes the right edge, and the
    // left edge goes from 2 down to 0.
    band[2 * 3 + 2] = 0xFFFE; // pixel 2: (0xFFFF, 0xFFFF, 0xFFFE)
    WhiteLineRGB16bit white;
    white.Initialize(8, false);
    ASSERT_EQ(white.SetImage(reinterpret_cast<const std::uint8_t*>(band.data()), 4, 1, 24), 0u);
    DumpRect r{};
    ASSERT_EQ(white.GetValidRect(&r), 0u);
    EXPECT_TRUE(r == (DumpRect{0, 0, 2, 0}));

    // A null image and a pitch too short for the line are bad arguments. Four pixels of six bytes
    // need 24 bytes, so 23 is refused as well as 3.
    EXPECT_EQ(white.SetImage(nullptr, 4, 1, 24), 100008u);
    EXPECT_EQ(white.SetImage(reinterpret_cast<const std::uint8_t*>(band.data()), 4, 1, 3), 100008u);
    // A pitch of more bytes than pixels but fewer than the line's bytes.
    EXPECT_EQ(white.SetImage(reinterpret_cast<const std::uint8_t*>(band.data()), 4, 1, 23),
              100008u);
    EXPECT_EQ(white.Initialize(-1, false), 100008u);
    // Without an image the result is 100005, the same as at the end of the rectangles. A caller
    // can't tell the two apart from this value.
    WhiteLineRGB8bit unset;
    EXPECT_EQ(unset.GetValidRect(&r), 100005u);
}

TEST(ScanLine, EnumeratesTheRectangleInChannelOrder) {
    // Two lines of three pixels with a pitch of 9, so no padding. The second line is the first
    // plus 10, which tells the lines apart by their values.
    const std::uint8_t image[2][9] = {{1, 2, 3, 4, 5, 6, 7, 8, 9},
                                      {11, 12, 13, 14, 15, 16, 17, 18, 19}};
    ScanLineRGB8bit reversed(SCANLINE_ORDER_REVERSED);
    ASSERT_EQ(reversed.Initialize(&image[0][0], DumpSize{3, 2}, 9), 0u);
    const DumpRect rect{1, 0, 2, 1};
    ASSERT_EQ(reversed.EnumStart(&rect), 0u);
    std::uint8_t out[6];
    std::uint32_t written = 0;
    ASSERT_EQ(reversed.EnumLine(out, 6, &written), 0u);
    EXPECT_EQ(written, 6u);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 6),
              (std::vector<std::uint8_t>{6, 5, 4, 9, 8, 7}));
    // Each call moves on by one line. The first pixel taken from the second line is (14, 15, 16),
    // so its reversed form starts with 16.
    ASSERT_EQ(reversed.EnumLine(out, 6, &written), 0u);
    EXPECT_EQ(out[0], 16);
    EXPECT_EQ(reversed.EnumLine(out, 6, &written), 100005u) << "no line left";
    // No line is left at this point either, yet the answer is 100008: the size of the destination
    // is checked before the end of the lines.
    EXPECT_EQ(reversed.EnumLine(out, 5, &written), 100008u) << "destination too small";

    // Right is inclusive, so 2 is the largest value for a width of 3, and a right edge equal to
    // the width is already outside.
    const DumpRect atWidth{0, 0, 3, 0};
    EXPECT_EQ(reversed.EnumStart(&atWidth), 100008u);
    // A top below the bottom is refused and not swapped.
    const DumpRect upsideDown{0, 1, 1, 0};
    EXPECT_EQ(reversed.EnumStart(&upsideDown), 100008u);
    EXPECT_EQ(reversed.Initialize(nullptr, DumpSize{3, 2}, 9), 100008u);
}

TEST(DataConvert, SizesAndConvertsLinesOfTheTable) {
    // Two pixels of three 16-bit samples: (1234, ABCD, 0FF0) and (FFFF, FFFF, 0001) in
    // hexadecimal. The table points into this vector, which must live as long as the table is
    // used.
    std::vector<std::uint16_t> pixels = {0x1234, 0xABCD, 0x0FF0, 0xFFFF, 0xFFFF, 0x0001};
    PrintTbl table{};
    table.param.buffer = reinterpret_cast<const std::uint8_t*>(pixels.data());
    table.param.bytesPerLine = 12;
    table.param.bandWidth = table.param.pageWidth = 2;
    table.param.bandHeight = table.param.pageHeight = 1;
    table.param.srcColorFormat = 4;
    table.param.bitsPerSample = 16;
    table.param.whiteLine = 1;
    table.whiteLineUnit = 8;

    auto convert = ClassFactor::createDataConvertInstance(3, 1);
    ASSERT_TRUE(dynamic_cast<DataConvertSlicvRGB*>(convert.get()));
    ASSERT_EQ(convert->Initialize(16, 3), 0u);
    ASSERT_EQ(convert->Setup(&table), 0u);
    // Setup writes the plane count into the table: a high and a low byte plane for each of the
    // three channels.
    EXPECT_EQ(table.planeCount, 6u);
    std::uint32_t sizes[7] = {};
    // Room for five sizes is one too few. The call fails but sets count to the 6 it needs, so a
    // caller can ask once, provide the room and ask again, as is done next.
    std::uint32_t count = 5;
    EXPECT_EQ(convert->GetBitConvertBufferSize(2, &count, sizes), 100005u);
    EXPECT_EQ(count, 6u);
    ASSERT_EQ(convert->GetBitConvertBufferSize(2, &count, sizes), 0u);
    EXPECT_EQ(sizes[5], 2u);
    EXPECT_EQ(convert->GetBitConvertBufferSize(0, &count, sizes), 100008u);

    // The caller provides the buffers: one scan line of 2 * 6 = 12 bytes, and six planes of one
    // byte per pixel. They must be there before MakeScanLine and ConvertPlane fill them.
    ASSERT_EQ(DumpUtilAllocPrintBuffer(&table.scanLineBuffer, 12, true), 0u);
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(DumpUtilAllocPrintBuffer(&table.planeBuffers[i], 2, true), 0u);
    // The order matters from here: the white-line search finds the rectangle, PrepareGetRaster
    // sets up the reading of its lines, and each MakeScanLine is followed by a ConvertPlane.
    ASSERT_EQ(convert->InitPrevPlaneBuffer(2), 0u);
    ASSERT_EQ(convert->GetWhiteLine(&table), 0u);
    ASSERT_EQ(convert->GetCapPosition(&table), 0u);
    ASSERT_EQ(convert->PrepareGetRaster(&table), 0u);
    ASSERT_EQ(convert->MakeScanLine(&table), 0u);
    ASSERT_EQ(convert->ConvertPlane(&table, 2), 0u);
    // Red of both pixels, 12 bits split: 0x1234 >> 4 = 0x123 -> F1 23, 0xFFF -> FF FF.
    EXPECT_EQ(table.planeBuffers[0].data[0], 0xF1);
    EXPECT_EQ(table.planeBuffers[1].data[0], 0x23);
    EXPECT_EQ(table.planeBuffers[0].data[1], 0xFF);
    EXPECT_EQ(table.planeBuffers[5].data[1], 0x00); // blue 0x0001 >> 4, low byte
    EXPECT_EQ(table.planeBuffers[5].used, 2u);
    // The band has one line, so the second call finds no more and returns 100005. This is how a
    // loop over the lines ends.
    EXPECT_EQ(convert->MakeScanLine(&table), 100005u);
    EXPECT_EQ(convert->Terminate(), 0u);

    DumpUtilReleasePrintBuffer(&table.scanLineBuffer);
    for (auto& b : table.planeBuffers)
        EXPECT_EQ(DumpUtilReleasePrintBuffer(&b), 0u);
    // Null buffers and a size of zero are bad arguments to the helpers, which report them with
    // 100008.
    EXPECT_EQ(DumpUtilAllocPrintBuffer(nullptr, 4, false), 100008u);
    EXPECT_EQ(DumpUtilAllocPrintBuffer(&table.scanLineBuffer, 0, false), 100008u);
    EXPECT_EQ(DumpUtilReleasePrintBuffer(nullptr), 100008u);
}

// Leading and trailing white found a word at a time count the same whole
// pixels as the pixel-by-pixel walk: lines white up to a byte anywhere in a
// pixel, at both ends, and blank lines between.
TEST(WhiteLine, FindsTheSameRectanglesAsPixelByPixel) {
    for (const int bytesPerSample : {1, 2}) {
        const std::int32_t w = 53, h = 40, pixel = 3 * bytesPerSample;
        const std::int32_t pitch = w * pixel + 3;
        std::vector<std::uint8_t> band(std::size_t(pitch) * h, 0xFF);
        std::uint32_t state = 9;
        // Both start at the full width, the value for a blank line; the lines that get ink
        // overwrite them.
        std::vector<std::int32_t> lead(h, w), trail(h, w);
        for (std::int32_t y = 0; y < h; ++y) {
            if (y % 9 == 4)
                continue; // blank
            state = state * 1664525u + 1013904223u;
            // Both positions are bytes, not pixels, so the ink can fall on any byte of a pixel.
            // The second modulus is at least 1 because first is below w * pixel, and last is never
            // before first.
            const std::int32_t first = std::int32_t(state >> 8) % (w * pixel);
            const std::int32_t last = first + std::int32_t(state >> 20) % (w * pixel - first);
            std::uint8_t* line = band.data() + std::size_t(y) * pitch;
            // Each value differs from 0xFF in one bit, the highest and the lowest, so a comparison
            // by words must look at all bits. If both positions are the same, the second value
            // stays and the byte is still not white.
            line[first] = 0x7F;
            line[last] = 0xFE;
            // The division turns the byte into its whole pixel. With three bytes per pixel, byte 7
            // leaves 2 white pixels on the left, and byte 100 lies in pixel 33, which leaves 53 -
            // 1 - 33 = 19 on the right.
            lead[std::size_t(y)] = first / pixel;
            trail[std::size_t(y)] = w - 1 - last / pixel;
        }
        // The rectangles by their definition: runs of lines that are not
        // blank, from the fewest white pixels on the left (aligned down to
        // 8) to the fewest on the right.
        std::vector<DumpRect> expected;
        for (std::int32_t y = 0; y < h;) {
            if (y % 9 == 4) {
                ++y;
                continue;
            }
            // Left starts at the width so that the first line's value replaces it, and right is a
            // placeholder until the run is complete.
            DumpRect r{w, y, -1, y};
            std::int32_t rightWhite = w;
            for (; y < h && y % 9 != 4; ++y) {
                r.left = std::min(r.left, lead[std::size_t(y)]);
                rightWhite = std::min(rightWhite, trail[std::size_t(y)]);
                r.bottom = y;
            }
            r.left -= r.left % 8;
            // Turns the white pixels on the right back into an inclusive column: 19 white pixels
            // of 53 give 53 - 1 - 19 = 33.
            r.right = w - 1 - rightWhite;
            expected.push_back(r);
        }
        std::unique_ptr<WhiteLineBase> white;
        if (bytesPerSample == 1)
            white = std::make_unique<WhiteLineRGB8bit>();
        else
            white = std::make_unique<WhiteLineRGB16bit>();
        white->Initialize(8, false);
        ASSERT_EQ(white->SetImage(band.data(), w, h, pitch), 0u);
        Result end = 0;
        const auto found = rects(*white, &end);
        ASSERT_EQ(found.size(), expected.size()) << bytesPerSample;
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_TRUE(found[i] == expected[i]) << bytesPerSample << " rectangle " << i;
    }
}

// The SLICV converter reads the lines of a band where they lie (stored
// channel order) or from the scan line (reversed), splits them into a line
// of its own and converts that into the plane buffers: the same planes as
// the scan line split and converted in place, sample by sample.
TEST(DataConvert, SlicvPlanesAreThoseOfTheScanLineConvertedInPlace) {
    const std::int32_t w = 77, h = 3;
    // The vector is shorter than three full pitches: the pixels used in the last line end at byte
    // 2 * 466 + 456 = 1388 of 1390. Reading that line by its whole pitch would run past the end.
    std::vector<std::uint16_t> pixels(std::size_t(w) * h * 3 + 2);
    std::uint32_t state = 4;
    for (auto& v : pixels) {
        state = state * 1664525u + 1013904223u;
        v = static_cast<std::uint16_t>(state >> 16);
    }
    // Source format 4 has the channels as stored and 5 has them reversed; both are run with each
    // of the two destination formats.
    for (std::int16_t src : {4, 5})
        for (std::int16_t dst : {2, 3}) {
            PrintTbl table{};
            table.param.buffer = reinterpret_cast<const std::uint8_t*>(pixels.data());
            table.param.bytesPerLine = w * 6 + 4;
            // One pixel narrower than the data, so 76 pixels of 456 bytes are used from a pitch of
            // 466. A mix-up of width and pitch changes the planes from the second line on.
            table.param.bandWidth = table.param.pageWidth = w - 1;
            table.param.bandHeight = table.param.pageHeight = h;
            table.param.srcColorFormat = src;
            table.param.bitsPerSample = 16;
            table.param.whiteLine = 0;
            table.whiteLineUnit = 8;
            auto convert = ClassFactor::createDataConvertInstance(dst, 1);
            ASSERT_EQ(convert->Initialize(16, dst), 0u);
            ASSERT_EQ(convert->Setup(&table), 0u);
            const std::uint32_t n = std::uint32_t(w - 1);
            ASSERT_EQ(DumpUtilAllocPrintBuffer(&table.scanLineBuffer, n * 6, true), 0u);
            for (int i = 0; i < 6; ++i)
                ASSERT_EQ(DumpUtilAllocPrintBuffer(&table.planeBuffers[i], n, true), 0u);
            ASSERT_EQ(convert->InitPrevPlaneBuffer(n), 0u);
            ASSERT_EQ(convert->GetWhiteLine(&table), 0u);
            ASSERT_EQ(convert->PrepareGetRaster(&table), 0u);
            // A second converter works out the expected planes. It is separate so that its
            // previous-plane buffer isn't shared with the one being tested, and it is given the
            // same lines and planes in the same order.
            auto reference = ClassFactor::createConvertBitInstance(16, dst, true);
            ASSERT_EQ(reference->AllocPrevPlaneBuffer(n), 0u);
            for (std::int32_t y = 0; y < h; ++y) {
                ASSERT_EQ(convert->MakeScanLine(&table), 0u);
                ASSERT_EQ(convert->ConvertPlane(&table, n), 0u);
                // The scan line by hand, split and converted in place.
                const auto* line = reinterpret_cast<const std::uint8_t*>(pixels.data()) +
                                   std::size_t(y) * std::size_t(table.param.bytesPerLine);
                std::vector<std::uint8_t> scan(n * 6);
                // For source format 5 the channel index becomes 2 - c, so the first and the last
                // sample change places while the bytes inside each sample keep their order.
                for (std::uint32_t x = 0; x < n; ++x)
                    for (int c = 0; c < 3; ++c)
                        std::memcpy(&scan[x * 6 + std::size_t(c) * 2],
                                    line + x * 6 + std::size_t(src == 5 ? 2 - c : c) * 2, 2);
                std::vector<std::uint8_t> planes(6 * std::size_t{n});
                // Channel c goes to planes 2c and 2c + 1, upper byte first: 0x1234 in the first
                // channel puts 0x12 in plane 0 and 0x34 in plane 1. The planes lie one after the
                // other, n bytes each.
                for (std::uint32_t x = 0; x < n; ++x)
                    for (int c = 0; c < 3; ++c) {
                        std::uint16_t v;
                        std::memcpy(&v, &scan[x * 6 + std::size_t(c) * 2], 2);
                        planes[std::size_t(2 * c) * n + x] = static_cast<std::uint8_t>(v >> 8);
                        planes[std::size_t(2 * c + 1) * n + x] = static_cast<std::uint8_t>(v);
                    }
                for (std::uint32_t i = 0; i < 6; ++i) {
                    std::uint8_t* plane = planes.data() + std::size_t{i} * n;
                    // Source and destination are the same memory here, while the tested converter
                    // writes from a line of its own into the plane buffers. The results must not
                    // depend on that difference.
                    ASSERT_EQ(reference->Convert(plane, n, plane, n, i), n);
                    EXPECT_EQ(std::vector<std::uint8_t>(table.planeBuffers[i].data,
                                                        table.planeBuffers[i].data + n),
                              std::vector<std::uint8_t>(plane, plane + n))
                        << "format " << src << " to " << dst << " line " << y << " plane " << i;
                    EXPECT_EQ(table.planeBuffers[i].used, n);
                }
            }
            DumpUtilReleasePrintBuffer(&table.scanLineBuffer);
            for (auto& b : table.planeBuffers)
                DumpUtilReleasePrintBuffer(&b);
        }
}

TEST(DataConvert, EightBitSourcesWidenOnlyOutOfPlace) {
    std::vector<std::uint8_t> pixels = {1, 2, 3};
    // Each destination format gets a new table and converter, so nothing from one round reaches
    // the next.
    for (std::int16_t dst : {2, 3, 4}) {
        PrintTbl table{};
        table.param.buffer = pixels.data();
        table.param.bytesPerLine = 3;
        table.param.bandWidth = table.param.pageWidth = 1;
        table.param.bandHeight = table.param.pageHeight = 1;
        table.param.srcColorFormat = 0;
        table.param.whiteLine = 1;
        auto convert = ClassFactor::createDataConvertInstance(dst, 0);
        ASSERT_EQ(convert->Initialize(8, dst), 0u);
        ASSERT_EQ(convert->Setup(&table), 0u);
        std::uint32_t sizes[7] = {};
        std::uint32_t count = 7;
        // The plane sizes are taken from the converter, as they may differ between the destination
        // formats.
        ASSERT_EQ(convert->GetBitConvertBufferSize(1, &count, sizes), 0u);
        DumpUtilAllocPrintBuffer(&table.scanLineBuffer, 3, true);
        for (int i = 0; i < 3; ++i)
            DumpUtilAllocPrintBuffer(&table.planeBuffers[i], sizes[i], true);
        ASSERT_EQ(convert->GetWhiteLine(&table), 0u);
        ASSERT_EQ(convert->PrepareGetRaster(&table), 0u);
        ASSERT_EQ(convert->MakeScanLine(&table), 0u);
        // The calls up to the scan line succeed, and the refusal comes from ConvertPlane. A
        // widened sample needs more bytes than the one it is made from, so converting in place
        // would overwrite samples not yet read.
        EXPECT_EQ(convert->ConvertPlane(&table, 1), 100005u) << dst;
        DumpUtilReleasePrintBuffer(&table.scanLineBuffer);
        // Three planes were allocated but the loop covers the whole array, so it relies on the
        // release accepting buffers that are still zero from the table's initialization.
        for (auto& b : table.planeBuffers)
            DumpUtilReleasePrintBuffer(&b);
    }
}

} // namespace
