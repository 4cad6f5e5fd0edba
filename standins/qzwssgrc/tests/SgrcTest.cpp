// The line compressor: every kind of line comes back unchanged, the output
// stays within twice the line, and bad calls and bad data are refused.
#include "qzwssgrc/Sgrc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Line = std::vector<uint8_t>;

enum class Kind { Blank, White, Random, Repeating, Gradient };

Line makeLine(Kind kind, size_t size, uint32_t seed) {
    Line line(size);
    std::mt19937 random(seed);
    for (size_t i = 0; i < size; ++i) {
        switch (kind) {
        case Kind::Blank:
            line[i] = 0;
            break;
        case Kind::White:
            line[i] = 0xFF;
            break;
        case Kind::Random:
            line[i] = uint8_t(random());
            break;
        case Kind::Repeating:
            line[i] = uint8_t((i / 5) % 3 == 0 ? 0x11 : 0x80 + (i % 7));
            break;
        case Kind::Gradient:
            line[i] = uint8_t(i / 37 + seed);
            break;
        }
    }
    return line;
}

// Compresses line against previous and rebuilds it; the rebuilt line.
Line roundTrip(const Line& line, const Line* previous, uint32_t planeCount, int32_t* written) {
    const auto n = uint32_t(line.size());
    // One guard byte past the room the band dump gives shows an overrun.
    Line packed(SGRC_MAX_COMPRESSED_SIZE(n) + 1, 0xA5);
    *written = SGRC_Compress(packed.data(), previous ? previous->data() : nullptr, line.data(), n,
                             planeCount, n);
    EXPECT_EQ(packed.back(), 0xA5);
    if (*written <= 0)
        return {};
    Line rebuilt(n);
    EXPECT_EQ(SGRC_Decompress(rebuilt.data(), n, previous ? previous->data() : nullptr,
                              packed.data(), uint32_t(*written)),
              int32_t(n));
    return rebuilt;
}

struct LineCase {
    const char* name;
    Kind kind;
    size_t size;

    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class SgrcRoundTrip : public ::testing::TestWithParam<LineCase> {};

TEST_P(SgrcRoundTrip, EveryPlaneLineComesBackUnchangedWithinTwiceItsSize) {
    const LineCase& c = GetParam();
    for (uint32_t planes = 1; planes <= 7; ++planes) {
        // Four lines per plane: the first without a previous line, then one
        // of the same kind, one byte changed, and a line of another kind.
        for (uint32_t plane = 0; plane < planes; ++plane) {
            std::vector<Line> lines;
            lines.push_back(makeLine(c.kind, c.size, plane));
            lines.push_back(makeLine(c.kind, c.size, plane + 100));
            lines.push_back(lines.back());
            lines.back()[c.size / 2] ^= 0x40;
            lines.push_back(makeLine(Kind::Random, c.size, plane + 7));
            const Line* previous = nullptr;
            for (size_t k = 0; k < lines.size(); ++k) {
                int32_t written = 0;
                EXPECT_EQ(roundTrip(lines[k], previous, planes, &written), lines[k])
                    << "planes " << planes << " plane " << plane << " line " << k;
                EXPECT_GT(written, 0);
                EXPECT_LE(uint32_t(written), 2 * c.size);
                previous = &lines[k];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, SgrcRoundTrip,
                         ::testing::Values(LineCase{"Blank", Kind::Blank, 4961},
                                           LineCase{"White16", Kind::White, 9922},
                                           LineCase{"Random", Kind::Random, 4961},
                                           LineCase{"Repeating", Kind::Repeating, 1000},
                                           LineCase{"Gradient16", Kind::Gradient, 9922},
                                           // Past the longest repeat a count can hold.
                                           LineCase{"LongBlank", Kind::Blank, 200000},
                                           LineCase{"OneByte", Kind::Random, 1},
                                           LineCase{"TwoBytes", Kind::Blank, 2},
                                           LineCase{"OneLiteralAndOne", Kind::Random, 129}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sgrc, WritesTheDocumentedRuns) {
    const Line line = {5, 5, 5, 5, 1, 2};
    Line packed(12);
    ASSERT_EQ(SGRC_Compress(packed.data(), nullptr, line.data(), 6, 3, 6), 5);
    EXPECT_EQ(Line(packed.begin(), packed.begin() + 5), (Line{0x83, 5, 0x01, 1, 2}));

    // Against a previous line only the difference is sent: one changed byte
    // in an unchanged line of 300 bytes is a repeat, a literal, a long repeat.
    Line previous(300, 0x33);
    Line current = previous;
    current[10] = 0x30;
    ASSERT_EQ(SGRC_Compress(packed.data(), previous.data(), current.data(), 300, 1, 300), 8);
    EXPECT_EQ(Line(packed.begin(), packed.begin() + 8),
              (Line{0x89, 0, 0x00, 0x03, 0xFF, 0x01, 0x21, 0}));
}

TEST(Sgrc, WorstCaseIsOneControlBytePer128LiteralBytes) {
    for (uint32_t n : {1u, 2u, 127u, 128u, 129u, 4961u}) {
        Line line(n);
        for (uint32_t i = 0; i < n; ++i)
            line[i] = uint8_t(i % 2 ? 0x55 : 0xAA); // no byte repeats its neighbour
        int32_t written = 0;
        EXPECT_EQ(roundTrip(line, nullptr, 1, &written), line);
        EXPECT_EQ(uint32_t(written), n + (n + 127) / 128) << n;
    }
}

TEST(Sgrc, RefusesNullBuffersZeroCountsAndBadPlaneCounts) {
    Line line(16, 1), packed(32);
    EXPECT_EQ(SGRC_Compress(packed.data(), nullptr, nullptr, 16, 1, 16), SGRC_E_PARAMETER);
    EXPECT_EQ(SGRC_Compress(nullptr, nullptr, line.data(), 16, 1, 16), SGRC_E_PARAMETER);
    EXPECT_EQ(SGRC_Compress(packed.data(), nullptr, line.data(), 16, 1, 0), SGRC_E_PARAMETER);
    EXPECT_EQ(SGRC_Compress(packed.data(), nullptr, line.data(), 0, 1, 16), SGRC_E_PARAMETER);
    EXPECT_EQ(SGRC_Compress(packed.data(), nullptr, line.data(), 16, 0, 16), SGRC_E_PARAMETER);
    EXPECT_EQ(SGRC_Compress(packed.data(), nullptr, line.data(), 16, 8, 16), SGRC_E_PARAMETER);
    EXPECT_EQ(SGRC_Decompress(nullptr, 16, nullptr, packed.data(), 2), SGRC_E_PARAMETER);
    EXPECT_EQ(SGRC_Decompress(line.data(), 0, nullptr, packed.data(), 2), SGRC_E_PARAMETER);
}

TEST(Sgrc, DecompressRefusesDataThatDoesNotMakeTheLine) {
    struct Case {
        const char* name;
        Line data;
    } cases[] = {
        {"too few bytes", {0x83, 5}},           // 4 of 6
        {"too many bytes", {0x86, 5}},          // 7 of 6
        {"literal cut short", {0x05, 1, 2, 3}}, // 6 announced, 3 there
        {"repeat without its byte", {0x83, 5, 0x81}},
        {"long repeat cut short", {0xFF, 0x00}},
        {"long repeat of nothing", {0xFF, 0x00, 0x00, 7, 0x85, 7}},
        {"literal past the line", {0x83, 5, 0x02, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        Line line(6, 0xEE);
        EXPECT_EQ(SGRC_Decompress(line.data(), 6, nullptr, c.data.data(), uint32_t(c.data.size())),
                  SGRC_E_DATA)
            << c.name;
    }
    const uint8_t none = 0;
    Line line(6);
    EXPECT_EQ(SGRC_Decompress(line.data(), 6, nullptr, &none, 0), SGRC_E_DATA);
}

} // namespace
