// The line compressor: every kind of line comes back unchanged, the output
// stays within twice the line, and bad calls and bad data are refused.
#include "qzwssgrc/Sgrc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Line = std::vector<uint8_t>;

enum class Kind { Blank, White, Random, Repeating, Gradient };

// The same arguments make the same bytes, as std::mt19937 is fixed by the standard, so a failing
// case can be run again. The seed matters only to Random and Gradient: Blank, White and Repeating
// lines of one size are equal whatever the seed.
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
            // Five bytes of 0x11, then ten that differ from their neighbours: positions 0 to 4 are
            // 0x11, 5 is 0x85, 6 is 0x86, 7 is 0x80 and so on. The encoder has to switch between
            // repeats and literals every few bytes.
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
    // A failure must not reach the cast to uint32_t below, where -1 would become 4294967295. The
    // empty line returned instead makes the caller's comparison fail.
    if (*written <= 0)
        return {};
    Line rebuilt(n);
    // The previous line has to be the one the compressor had: runs hold the difference from it,
    // not the bytes themselves.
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
            // previous points into lines, so all four lines are in place before the first address
            // is taken; a later push_back could move them.
            for (size_t k = 0; k < lines.size(); ++k) {
                int32_t written = 0;
                EXPECT_EQ(roundTrip(lines[k], previous, planes, &written), lines[k])
                    << "planes " << planes << " plane " << plane << " line " << k;
                EXPECT_GT(written, 0);
                // A line of one byte reaches this limit: a control byte and the literal make 2.
                EXPECT_LE(uint32_t(written), 2 * c.size);
                previous = &lines[k];
            }
        }
    }
}

// The sizes sit at the format's edges. 200000 equal bytes need three repeats of 65535 and one of
// 3395; 129 bytes without a run need a full literal of 128 and another of one byte; two equal
// bytes are too few for a repeat.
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
    // Four fives are a repeat, whose control byte is 0x7F plus the count, 0x83. The two bytes left
    // are a literal, whose control byte is the count less one, 0x01.
    ASSERT_EQ(SGRC_Compress(packed.data(), nullptr, line.data(), 6, 3, 6), 5);
    EXPECT_EQ(Line(packed.begin(), packed.begin() + 5), (Line{0x83, 5, 0x01, 1, 2}));

    // Against a previous line only the difference is sent: one changed byte
    // in an unchanged line of 300 bytes is a repeat, a literal, a long repeat.
    Line previous(300, 0x33);
    Line current = previous;
    current[10] = 0x30;
    // The difference is 10 zeros, then 0x30 ^ 0x33 = 0x03, then 289 zeros. Ten fit the short
    // repeat, 0x7F + 10 = 0x89. 289 is past its limit of 127, so it takes 0xFF and a count of two
    // bytes, high byte first: 0x0121.
    ASSERT_EQ(SGRC_Compress(packed.data(), previous.data(), current.data(), 300, 1, 300), 8);
    EXPECT_EQ(Line(packed.begin(), packed.begin() + 8),
              (Line{0x89, 0, 0x00, 0x03, 0xFF, 0x01, 0x21, 0}));
}

TEST(Sgrc, WorstCaseIsOneControlBytePer128LiteralBytes) {
    // Lines shorter than the raw-line trial (a longer line of these bytes
    // goes raw: SgrcRawLine).
    for (uint32_t n : {1u, 2u, 127u, 128u, 129u, 511u}) {
        Line line(n);
        for (uint32_t i = 0; i < n; ++i)
            line[i] = uint8_t(i % 2 ? 0x55 : 0xAA); // no byte repeats its neighbour
        int32_t written = 0;
        EXPECT_EQ(roundTrip(line, nullptr, 1, &written), line);
        // The rounding up counts a last, partly filled literal: 128 bytes take 129, 129 take 131
        // and 511 take 515.
        EXPECT_EQ(uint32_t(written), n + (n + 127) / 128) << n;
    }
}

// The encoder as it was before raw lines: every stretch of three or more
// equal bytes of the difference a repeat, the rest literals, written byte
// by byte.
Line runsBeforeRawLines(const Line& line, const Line* previous) {
    const size_t n = line.size();
    // Runs are looked for in the XOR with the previous line, so a stretch that did not change is a
    // run of zeros whatever it holds. A previous line must be at least as long as the line.
    Line d(n);
    for (size_t i = 0; i < n; ++i)
        d[i] = uint8_t(previous ? line[i] ^ (*previous)[i] : line[i]);
    Line out;
    // Control bytes 0x00 to 0x7F stand for 1 to 128 literal bytes. An empty stretch writes
    // nothing, which happens when a line begins with a repeat or two repeats touch.
    auto literal = [&](size_t begin, size_t end) {
        while (begin < end) {
            const size_t count = std::min<size_t>(end - begin, 128);
            out.push_back(uint8_t(count - 1));
            out.insert(out.end(), d.begin() + long(begin), d.begin() + long(begin + count));
            begin += count;
        }
    };
    size_t literalBegin = 0;
    size_t i = 0;
    // Written as a sum because n - 2 would wrap round for a line of one byte. Lines of one or two
    // bytes skip the loop and go out as a literal at the end.
    while (i + 2 < n) {
        if (!(d[i] == d[i + 1] && d[i] == d[i + 2])) {
            ++i;
            continue;
        }
        size_t run = 1;
        while (i + run < n && d[i + run] == d[i])
            ++run;
        literal(literalBegin, i);
        // A short repeat holds 1 to 127, control bytes 0x80 to 0xFE; 0xFF marks the long form. A
        // run of 128 is FF 00 80 and the byte; one of 65536 is a long repeat of 65535 and then a
        // short one, 0x80, for the last byte.
        for (size_t left = run; left > 0;) {
            if (left <= 127) {
                out.push_back(uint8_t(0x7F + left));
                out.push_back(d[i]);
                break;
            }
            const size_t piece = std::min<size_t>(left, 0xFFFF);
            out.push_back(0xFF);
            out.push_back(uint8_t(piece >> 8));
            out.push_back(uint8_t(piece));
            out.push_back(d[i]);
            left -= piece;
        }
        i += run;
        literalBegin = i;
    }
    literal(literalBegin, n);
    return out;
}

Line compressed(const Line& line, const Line* previous) {
    Line packed(SGRC_MAX_COMPRESSED_SIZE(uint32_t(line.size())));
    const int32_t n = SGRC_Compress(packed.data(), previous ? previous->data() : nullptr,
                                    line.data(), uint32_t(line.size()), 3, uint32_t(line.size()));
    EXPECT_GT(n, 0);
    // A negative result would turn into a huge size here; it becomes an empty line, and the check
    // above has already failed.
    packed.resize(size_t(std::max(n, 0)));
    return packed;
}

// A 16-bit photograph's plane line of 4961 samples: the slow top bits of
// smooth shading, or the noisy low bits.
Line photoLine(bool lowBits, uint32_t y) {
    std::mt19937 random(y);
    Line line(4961);
    for (uint32_t x = 0; x < line.size(); ++x) {
        const uint32_t v = (x * 11 + y * 5) % 60000 + (random() & 0x3FF);
        // The low byte is noise through and through, as the ten noisy bits cover it. The top four
        // bits step once in about 372 samples and flicker only near a step, so they are mostly
        // long runs.
        line[x] = uint8_t(lowBits ? v : v >> 12);
    }
    return line;
}

TEST(Sgrc, LinesThatPayAreEncodedAsBeforeRawLines) {
    std::vector<std::pair<Line, Line>> cases; // a line and its previous line (empty: none)
    for (Kind kind : {Kind::Blank, Kind::White, Kind::Repeating, Kind::Gradient})
        for (size_t size : {1u, 2u, 3u, 129u, 511u, 512u, 4961u, 200000u})
            cases.push_back({makeLine(kind, size, 3), {}});
    // White pages: white lines against white lines.
    cases.push_back({makeLine(Kind::White, 9922, 0), makeLine(Kind::White, 9922, 0)});
    // The top bits of a photograph, alone and against the line above.
    cases.push_back({photoLine(false, 8), {}});
    cases.push_back({photoLine(false, 9), photoLine(false, 8)});
    // A noisy line shorter than the trial, and one whose first 512 bytes
    // are unchanged.
    cases.push_back({makeLine(Kind::Random, 511, 4), {}});
    // Against the blank line the first 600 bytes give a difference of zeros and the rest noise.
    // The trial sees only the start, so the line is still written as runs although most of it does
    // not shrink.
    Line late = makeLine(Kind::Blank, 4961, 0);
    const Line noise = makeLine(Kind::Random, 4961, 5);
    std::copy(noise.begin() + 600, noise.end(), late.begin() + 600);
    cases.push_back({late, makeLine(Kind::Blank, 4961, 0)});
    for (size_t k = 0; k < cases.size(); ++k) {
        const Line* previous = cases[k].second.empty() ? nullptr : &cases[k].second;
        const Line packed = compressed(cases[k].first, previous);
        EXPECT_EQ(packed, runsBeforeRawLines(cases[k].first, previous)) << "case " << k;
        EXPECT_FALSE(packed.size() >= 3 && packed[0] == 0xFF && packed[1] == 0 && packed[2] == 0)
            << "case " << k;
    }
}

// Lines of runs of every length (across the encoder's blocks of 1,024
// positions, past the longest repeat, at the line's end) between noisy
// stretches, compressed as before raw lines and rebuilt.
TEST(Sgrc, RunsOfEveryLengthAreEncodedAsBeforeRawLines) {
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        const size_t size = round < 100 ? 1 + random() % 600 : 1000 + random() % 140000;
        Line line(size);
        for (size_t i = 0; i < size;) {
            const uint32_t kind = random() % 10;
            // Six in ten stretches are 1 to 6 noisy bytes, three are runs of up to 1500 and one is
            // a run of 60000 to 69999, on both sides of the 65535 a long repeat holds.
            size_t length = kind < 6   ? 1 + random() % 6
                            : kind < 9 ? 1 + random() % 1500
                                       : 60000 + random() % 10000;
            length = std::min(length, size - i);
            const uint8_t value = uint8_t(random() % 3);
            for (size_t k = 0; k < length; ++k)
                line[i + k] = kind < 6 ? uint8_t(random() % 3) : value;
            i += length;
        }
        Line previous(size);
        for (size_t i = 0; i < size; ++i)
            previous[i] = random() % 4 == 0 ? uint8_t(random()) : line[i];
        // The casts give both entries one type; without them the type of the list could not be
        // deduced from a nullptr and a Line*.
        for (const Line* against :
             {static_cast<const Line*>(nullptr), static_cast<const Line*>(&previous)}) {
            const Line reference = runsBeforeRawLines(line, against);
            const Line packed = compressed(line, against);
            // Every line of these that goes raw is one whose first 512
            // bytes do not pay.
            const bool raw =
                packed.size() >= 3 && packed[0] == 0xFF && packed[1] == 0 && packed[2] == 0;
            if (raw) {
                EXPECT_GE(size, 512u);
                const Line head(line.begin(), line.begin() + 512);
                const Line previousHead =
                    against ? Line(against->begin(), against->begin() + 512) : Line{};
                // A raw line is accepted only if runs would have taken more than 480 bytes for its
                // first 512, that is, saved fewer than 32.
                EXPECT_GT(runsBeforeRawLines(head, against ? &previousHead : nullptr).size(), 480u);
            } else {
                EXPECT_EQ(packed, reference) << "round " << round;
            }
            Line rebuilt(size);
            EXPECT_EQ(SGRC_Decompress(rebuilt.data(), uint32_t(size),
                                      against ? against->data() : nullptr, packed.data(),
                                      uint32_t(packed.size())),
                      int32_t(size));
            EXPECT_EQ(rebuilt, line) << "round " << round;
        }
    }
}

TEST(Sgrc, LinesThatDoNotPayGoRawAndComeBack) {
    struct Case {
        const char* name;
        Line line;
        Line previous; // empty: none
    };
    Line alternating(4961);
    for (size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = uint8_t(i % 2 ? 0x55 : 0xAA);
    const Case cases[] = {
        {"random", makeLine(Kind::Random, 4961, 1), {}},
        {"random against a line", makeLine(Kind::Random, 4961, 2),
         makeLine(Kind::Gradient, 4961, 2)},
        {"photograph's low bits", photoLine(true, 9), photoLine(true, 8)},
        {"no byte repeats its neighbour", alternating, {}},
        {"just the trial", makeLine(Kind::Random, 512, 3), {}},
    };
    for (const Case& c : cases) {
        const Line* previous = c.previous.empty() ? nullptr : &c.previous;
        const Line packed = compressed(c.line, previous);
        // FF 00 00, then the line itself.
        ASSERT_EQ(packed.size(), c.line.size() + 3) << c.name;
        EXPECT_EQ(Line(packed.begin(), packed.begin() + 3), (Line{0xFF, 0, 0})) << c.name;
        EXPECT_EQ(Line(packed.begin() + 3, packed.end()), c.line) << c.name;
        EXPECT_EQ(SGRC_LineSize(packed.data(), uint32_t(packed.size())), int32_t(c.line.size()))
            << c.name;
        Line rebuilt(c.line.size(), 0xEE);
        // The previous line is passed on, but the bytes after the mark are the line itself: XORed
        // with the previous line they would not compare equal below.
        EXPECT_EQ(SGRC_Decompress(rebuilt.data(), uint32_t(rebuilt.size()),
                                  previous ? previous->data() : nullptr, packed.data(),
                                  uint32_t(packed.size())),
                  int32_t(c.line.size()))
            << c.name;
        EXPECT_EQ(rebuilt, c.line) << c.name;
    }
    // A raw line of another length than the line is refused.
    const Line raw{0xFF, 0, 0, 1, 2, 3, 4, 5};
    // The mark is followed by five bytes, so a line of 6 is one too long and a line of 4 one too
    // short.
    Line line(6);
    EXPECT_EQ(SGRC_Decompress(line.data(), 6, nullptr, raw.data(), uint32_t(raw.size())),
              SGRC_E_DATA);
    EXPECT_EQ(SGRC_Decompress(line.data(), 4, nullptr, raw.data(), uint32_t(raw.size())),
              SGRC_E_DATA);
}

// The size has to come from the data alone: 0x83 is 4 and 0x01 is 2, which makes 6, and FF 01 00
// is 256. FF 00 00 counts as a raw line only at the very start; after a run it is a long repeat of
// nothing and refused.
TEST(Sgrc, LineSizeCountsWhatTheDataMakes) {
    struct Case {
        const char* name;
        Line data;
        int32_t size;
    } cases[] = {
        {"runs", {0x83, 5, 0x01, 1, 2}, 6},
        {"long repeat", {0xFF, 0x01, 0x00, 7}, 256},
        {"raw line", {0xFF, 0, 0, 9, 8, 7}, 3},
        {"empty raw line", {0xFF, 0, 0}, 0},
        {"nothing", {}, 0},
        {"literal cut short", {0x05, 1, 2, 3}, SGRC_E_DATA},
        {"repeat without its byte", {0x83}, SGRC_E_DATA},
        {"long repeat cut short", {0xFF, 0x00}, SGRC_E_DATA},
        {"long repeat of nothing after a run", {0x83, 5, 0xFF, 0x00, 0x00, 7}, SGRC_E_DATA},
    };
    // An empty vector may give a null data(), and null is refused on its own account, so the empty
    // case points at a real byte with a count of 0.
    const uint8_t none = 0;
    for (const Case& c : cases)
        EXPECT_EQ(SGRC_LineSize(c.data.empty() ? &none : c.data.data(), uint32_t(c.data.size())),
                  c.size)
            << c.name;
    EXPECT_EQ(SGRC_LineSize(nullptr, 4), SGRC_E_PARAMETER);
}

// Each call spoils one argument, and the result tells a bad call from bad data, which gives
// SGRC_E_DATA. A null previous line is no error: it means there is none.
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

// In the long repeat of nothing, 0x85 would give six bytes by itself, so the data would fit if the
// zero repeat were skipped; instead FF 00 00 opens a raw line of three bytes, which is not six.
// The literal past the line starts within it: 4 bytes are made and 3 more announced.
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
    // SGRC_LineSize counts empty data as 0 bytes, but here six are asked for, so it is refused.
    EXPECT_EQ(SGRC_Decompress(line.data(), 6, nullptr, &none, 0), SGRC_E_DATA);
}

} // namespace
