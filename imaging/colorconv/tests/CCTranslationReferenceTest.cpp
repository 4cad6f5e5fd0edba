// The translations, specialised per sample width and channel order, against
// the per-sample loops they replace (kept here as the reference): the same
// bytes for every format pair, written beside the source or over it, at one,
// three and all threads.
#include "ColorTables.h"
#include "qzmqtcc/CCApi.h"
#include "qzmqtcc/FSHApi.h"

#include "CCTestImages.h"

#include "mqt_test/HdrScene.h"
#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using qzmqtcc::Kind;

// A photo-like 16-bit scene (dark and bright areas, texture) with sensor-like
// noise, so that the tables are read all over their range.
std::vector<uint16_t> refPhoto(uint32_t width, uint32_t height) {
    std::vector<uint16_t> px = mqt_test::hdrScene(width, height, 5, 0.8);
    // The noise takes the engine's raw output, whose sequence the standard fixes for a given seed,
    // so no distribution can make it vary.
    std::mt19937 rng(2024);
    for (uint16_t& s : px) {
        // Adds an offset from -800 to 800. The casts to int come first because the engine returns
        // an unsigned value, and subtracting 800 from a small one would wrap around.
        const int v = int(s) + int(rng() % 1601) - 800;
        // Clamps before narrowing: a sample of 300 with the offset -800 becomes 0, where a plain
        // cast would turn -500 into 65,036.
        s = static_cast<uint16_t>(v < 0 ? 0 : (v > 65535 ? 65535 : v));
    }
    return px;
}

// The photo as rows of `bits`-bit samples, rowBytes apart (the bytes between
// rows filled with 0x5A).
std::vector<uint8_t> refRows(const std::vector<uint16_t>& px, uint32_t width, uint32_t height,
                             int bits, size_t rowBytes) {
    std::vector<uint8_t> rows(rowBytes * height, 0x5A);
    for (uint32_t y = 0; y < height; ++y)
        for (size_t i = 0; i < size_t{width} * 3; ++i) {
            // The scene is packed, so its index uses the width, while the target position uses
            // rowBytes. An 8-bit row keeps the high byte of the sample: 0xABCD becomes 0xAB.
            const uint16_t s = px[y * size_t{width} * 3 + i];
            if (bits == 16)
                std::memcpy(&rows[y * rowBytes + i * 2], &s, 2);
            else
                rows[y * rowBytes + i] = static_cast<uint8_t>(s >> 8);
        }
    return rows;
}

// The loops as they were: every sample read and written through a function
// that asks for its width, the channel positions worked out per pixel.
uint32_t refRead(const uint8_t* row, size_t index, bool wide) {
    if (wide) {
        uint16_t s;
        // Copied bytewise because a row may start at an odd address, where reading through a
        // uint16_t pointer is not allowed.
        std::memcpy(&s, row + index * 2, 2);
        return s;
    }
    return row[index];
}

// Narrowing keeps the low byte without scaling. That works because the tables are built for the
// output depth and already hold 8-bit levels when the output is 8 bits wide.
void refWrite(uint8_t* row, size_t index, bool wide, uint16_t value) {
    if (wide)
        std::memcpy(row + index * 2, &value, 2);
    else
        row[index] = static_cast<uint8_t>(value);
}

// Both depths come first here, then both orders; CCIMAGETRANSINFO alternates them, so the two
// cannot be filled from the same list.
struct RefFormat {
    int inBits, outBits, inOrder, outOrder;
};

// Mode 194 fills only the grid and leaves the three channel tables at zero; the other modes leave
// the grid empty.
struct RefTables {
    std::vector<uint16_t> lut[3];
    std::vector<uint16_t> grid;
};

// The tables CCSetParam builds for the modes the test uses.
RefTables refTables(const CCPARAM& p, Kind kind, const RefFormat& f) {
    RefTables t;
    for (auto& l : t.lut)
        l.assign(qzmqtcc::kLutEntries, 0);
    // Has to be tested before the kind: mode 194 also carries Kind::ColorPreview and would
    // otherwise get channel tables. The grid builder takes no input depth, since that is given to
    // the interpolator instead.
    if (p.mode == 194) {
        t.grid.assign(qzmqtcc::kGridValues, 0);
        qzmqtcc::buildGridTable(p, f.inOrder, f.outBits, f.outOrder, t.grid.data());
    } else if (kind == Kind::ColorPrint || kind == Kind::ColorPreview) {
        qzmqtcc::buildColorTables(p, f.inBits, f.outBits, t.lut[0].data(), t.lut[1].data(),
                                  t.lut[2].data());
    } else {
        // The factor is the toning strength, full for print and a fifth for the preview.
        qzmqtcc::buildMonochromeTables(p, f.inBits, f.outBits,
                                       kind == Kind::MonochromePrint ? 1.0 : 0.2, t.lut[0].data(),
                                       t.lut[1].data(), t.lut[2].data());
    }
    return t;
}

// Returns void because the fatal assertions inside need it. Both records must state their real
// rowBytes: the value is used as it stands, so 0 for packed rows would put all rows on top of the
// first.
void refTranslate(const RefTables& t, Kind kind, int16_t mode, const XIP_IMAGEINFO& s,
                  const XIP_IMAGEINFO& d) {
    const bool sw = s.bitsPerChannel != 8, dw = d.bitsPerChannel != 8;
    // Order 1 puts red at offset 0 and blue at 2, order 2 the other way round. Green is at offset
    // 1 in both, so it needs no variable.
    const int sr = s.channelOrder == 1 ? 0 : 2, sb = 2 - sr;
    const int dr = d.channelOrder == 1 ? 0 : 2, db = 2 - dr;
    void* fsh = nullptr;
    if (mode == 194) {
        FSHPARAM fp{};
        fp.format = kFshAxis0 | kFshAxis1 | kFshAxis2 | kFshExecutable | kFshU16;
        // The interpolator reads the source samples itself, so its record needs the source depth.
        // The output depth is already contained in the values of the grid.
        fp.inputBits = sw ? 16 : 8;
        fp.outputs = 3;
        fp.nodes0 = fp.nodes1 = fp.nodes2 = qzmqtcc::kGridNodes;
        ASSERT_EQ(FSHAlloc(&fsh, &fp), 0);
    }
    for (uint32_t y = 0; y < s.height; ++y) {
        const uint8_t* in = static_cast<const uint8_t*>(s.pixels) + y * s.rowBytes;
        uint8_t* out = static_cast<uint8_t*>(d.pixels) + y * d.rowBytes;
        for (size_t x = 0; x < s.width; ++x) {
            const size_t i = x * 3;
            if (mode == 194) {
                uint16_t result[3];
                if (sw) {
                    uint16_t px[3];
                    // Rows may start at odd addresses, so 16-bit samples go through an aligned
                    // buffer first; 8-bit samples can be handed over where they are.
                    std::memcpy(px, in + i * 2, sizeof px);
                    ASSERT_EQ(FSHExec(&fsh, px, result, t.grid.data(), 1, 3, 3), 0);
                } else {
                    ASSERT_EQ(FSHExec(&fsh, in + i, result, t.grid.data(), 1, 3, 3), 0);
                }
                // No channel exchange here, unlike in the other branches: buildGridTable has
                // already worked both orders into the grid.
                for (int c = 0; c < 3; ++c)
                    refWrite(out, i + c, dw, result[c]);
            } else if (kind == Kind::ColorPrint || kind == Kind::ColorPreview) {
                const uint16_t r = t.lut[0][refRead(in, i + sr, sw)];
                const uint16_t g = t.lut[1][refRead(in, i + 1, sw)];
                const uint16_t b = t.lut[2][refRead(in, i + sb, sw)];
                refWrite(out, i + dr, dw, r);
                refWrite(out, i + 1, dw, g);
                refWrite(out, i + db, dw, b);
            } else {
                // The weights add up to 16,384, or 2 to the power 14. Shifting 16-bit sums by 14
                // gives an index up to 65,535; shifting 8-bit sums by 6 leaves the index 256 times
                // larger than the level, up to 65,280. An 8-bit pixel (200, 100, 50) sums to
                // 2,034,900 and reads entry 31,795. The largest sum, 65,535 x 16,384, still fits
                // 32 bits.
                const uint32_t lum =
                    (4899 * refRead(in, i + sr, sw) + 9617 * refRead(in, i + 1, sw) +
                     1868 * refRead(in, i + sb, sw)) >>
                    (sw ? 14 : 6);
                refWrite(out, i + dr, dw, t.lut[0][lum]);
                refWrite(out, i + 1, dw, t.lut[1][lum]);
                refWrite(out, i + db, dw, t.lut[2][lum]);
            }
        }
    }
    if (fsh != nullptr)
        FSHFree(&fsh);
}

// A master curve that lifts the mid-tones.
std::vector<uint16_t> refCurve() {
    std::vector<uint16_t> c(kCCToneCurveSize);
    for (size_t n = 0; n < c.size(); ++n) {
        // The added term is zero at both ends, so black and white stay put. The middle rises from
        // 0.5 to 0.5375, and the slope stays between 0.85 and 1.15, so the curve never falls.
        const double x = double(n) / double(c.size() - 1);
        c[n] = static_cast<uint16_t>(65535.0 * (x + 0.15 * x * (1 - x)) + 0.5);
    }
    return c;
}

} // namespace

TEST(CCTranslationReference, EveryFormatPairGivesTheBytesOfThePerSampleLoops) {
    const uint32_t width = 389, height = 263;
    const std::vector<uint16_t> photo = refPhoto(width, height);
    // The parameter records store only a pointer to this data, so the vector has to outlive the
    // loops below.
    const std::vector<uint16_t> curve = refCurve();
    const struct {
        int16_t mode;
        Kind kind;
        bool preview;
    } kinds[] = {{64, Kind::ColorPrint, false},
                 {16, Kind::MonochromePrint, false},
                 {192, Kind::ColorPreview, true},
                 {144, Kind::MonochromePreview, true},
                 {194, Kind::ColorPreview, true}};
    // hardware_concurrency may return 0 when the count is unknown; the maximum turns that into one
    // thread.
    const std::string all = std::to_string(std::max(1u, std::thread::hardware_concurrency()));
    for (const auto& k : kinds) {
        CCPARAM p{};
        p.header = 48;
        p.mode = k.mode;
        p.brightness = 14;
        p.contrast = 21;
        // Colour modes get balance, darker tone and curve, monochrome modes toning, highlight,
        // shadow and curve, so the tables compared are far from neutral.
        if (k.kind == Kind::ColorPrint || k.kind == Kind::ColorPreview) {
            p.colorBalanceC = -12;
            p.colorBalanceY = 9;
            p.darkerTone = 1;
            p.toneCurveRgb = curve.data();
        } else {
            p.monochromeX = 40;
            p.monochromeY = -20;
            p.highlight = 10;
            p.shadow = -5;
            p.toneCurveRgb = curve.data();
        }
        for (int inBits : {8, 16})
            for (int outBits : {8, 16})
                for (int inOrder : {1, 2})
                    for (int outOrder : {1, 2}) {
                        SCOPED_TRACE(testing::Message()
                                     << "mode " << k.mode << ", " << inBits << " to " << outBits
                                     << " bits, order " << inOrder << " to " << outOrder);
                        const RefFormat f{inBits, outBits, inOrder, outOrder};
                        // Rows a few bytes longer than their pixels, an odd
                        // count so that 16-bit rows also sit at odd addresses.
                        const size_t inRow = size_t{width} * 3 * (inBits / 8) + 7;
                        // The padding differs from the input's 7 bytes. An 8-bit row has 1,167
                        // pixel bytes, so the strides are 1,174 and 1,172, and mixing them up
                        // would shift the rows.
                        const size_t outRow = size_t{width} * 3 * (outBits / 8) + 5;
                        const std::vector<uint8_t> in =
                            refRows(photo, width, height, inBits, inRow);
                        // Computed once per format pair and used for all thread counts. The fill
                        // 0xC3 must match that of the library's output buffer, because the later
                        // comparison includes the padding.
                        std::vector<uint8_t> expected(outRow * height, 0xC3);
                        // The record takes a non-const pointer, hence the cast; rs is only used as
                        // a source.
                        const XIP_IMAGEINFO rs = cc_test::describe(
                            const_cast<uint8_t*>(in.data()), width, height, inBits, inRow, inOrder);
                        refTranslate(refTables(p, k.kind, f), k.kind, k.mode, rs,
                                     cc_test::describe(expected.data(), width, height, outBits,
                                                       outRow, outOrder));
                        void* area = nullptr;
                        // One area serves all thread counts and both placements, so its tables
                        // must survive repeated translations unchanged.
                        ASSERT_EQ(CCAlloc(&area), 0);
                        const CCIMAGETRANSINFO formats{inBits, inOrder, outBits, outOrder};
                        ASSERT_EQ(CCSetParam(&area, &formats, &p), 0);
                        for (const std::string& threads :
                             {std::string("1"), std::string("3"), all}) {
                            SCOPED_TRACE(threads + " threads");
                            const mqt_test::ThreadCount scope(threads.c_str());
                            auto translate = [&](const XIP_IMAGEINFO& s, const XIP_IMAGEINFO& d) {
                                return k.preview ? CCTranslateImagePreview(&area, &s, &d)
                                                 : CCTranslateImageProcess(&area, &s, &d);
                            };
                            std::vector<uint8_t> out(expected.size(), 0xC3);
                            EXPECT_EQ(translate(rs, cc_test::describe(out.data(), width, height,
                                                                      outBits, outRow, outOrder)),
                                      0);
                            EXPECT_TRUE(out == expected) << "beside the source";
                            // Translating in place needs samples of equal width; otherwise the
                            // written row would not fit the one being read.
                            if (inBits == outBits) {
                                // Over the source itself (the same row length).
                                std::vector<uint8_t> over = in;
                                const XIP_IMAGEINFO o = cc_test::describe(
                                    over.data(), width, height, inBits, inRow, outOrder);
                                // Two records for the same memory, differing only in channel
                                // order, so that a pixel can be read as RGB and written back as
                                // BGR.
                                XIP_IMAGEINFO os = o;
                                os.channelOrder = static_cast<uint32_t>(inOrder);
                                EXPECT_EQ(translate(os, o), 0);
                                bool same = true;
                                // The strides differ, so rows are compared one by one. outRow - 5
                                // is the number of pixel bytes, equal for both buffers here; the 7
                                // bytes after them must still be the source's padding.
                                for (uint32_t y = 0; y < height && same; ++y)
                                    same = std::memcmp(&over[y * inRow], &expected[y * outRow],
                                                       outRow - 5) == 0 &&
                                           std::memcmp(&over[y * inRow + outRow - 5],
                                                       &in[y * inRow + outRow - 5], 7) == 0;
                                EXPECT_TRUE(same) << "over the source";
                            }
                        }
                        CCFree(&area);
                    }
    }
}
