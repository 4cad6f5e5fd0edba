/*
 * Exercises the depth-reproduction engine through its C entry points, with images and filter
 * tables built in memory plus the shipped table read from disk. Table() serialises records to
 * bytes, Init() turns those bytes into a handle, and Image owns the pixels that an XIP_IMAGEINFO
 * points at. Band tests pass a source, an 8-bit mask and a rectangle to DRP_ApplyDRPForEachBand
 * and then end the handle with DRP_Terminate, while the mask tests need no handle. Two tests also
 * look at drp::DRPController directly, to read the filter's cut-off and the defocus range. Tests
 * that load the shipped table need MQT_RESOURCE_DIR to be set.
 */
#include "drp/DRP.h"

#include "DRPController.h"

#include "mqt_test/DrpProcessInfo.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

// One sample of a filter curve: x is a defocus, which the engine rescales to a mask level when it
// loads the record.
struct Point {
    double x, sigma, amount;
};

// Ids may repeat across the records of a table; one test below relies on that.
struct RecordSpec {
    uint32_t id;
    std::vector<Point> points;
};

// Writes the low byte first whatever the host's byte order, so 0x01020304 becomes 04 03 02 01.
void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
// Copies the bit pattern with memcpy, because reading a double through an integer pointer would
// break the aliasing rules. 1.0 comes out as six zero bytes, then F0 and 3F.
void PutDouble(std::vector<unsigned char>& out, double v) {
    uint64_t b;
    std::memcpy(&b, &v, 8);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<unsigned char>(b >> (8 * i)));
}

// A depth filter table in the file's layout.
std::vector<unsigned char> Table(const std::vector<RecordSpec>& records) {
    std::vector<unsigned char> out;
    PutU32(out, static_cast<uint32_t>(records.size()));
    // Records start right behind the count and the 8-byte directory entries. With one record the
    // first offset is 4 + 8 = 12.
    uint32_t offset = 4 + 8 * static_cast<uint32_t>(records.size());
    for (const auto& r : records) {
        PutU32(out, r.id);
        PutU32(out, offset);
        // A record takes 4 bytes for its point count and three doubles per point, so the three
        // points of kUsual need 4 + 72 = 76 bytes and a table holding just that record has 88.
        offset += 4 + 24 * static_cast<uint32_t>(r.points.size());
    }
    // The records must follow in the order of the directory loop, or the offsets written there
    // would point at the wrong ones. Values are stored by column: first each x, then each sigma,
    // then each amount.
    for (const auto& r : records) {
        PutU32(out, static_cast<uint32_t>(r.points.size()));
        for (const auto& p : r.points)
            PutDouble(out, p.x);
        for (const auto& p : r.points)
            PutDouble(out, p.sigma);
        for (const auto& p : r.points)
            PutDouble(out, p.amount);
    }
    return out;
}

// The amount falls to 0 at defocus 3. On the default axis of 0 to 6 that is half way, mask level
// 127.5, and sharpening stops there.
const std::vector<Point> kUsual = {{0.0, 1.0, 2.0}, {3.0, 1.0, 0.0}, {6.0, 1.0, 0.0}};

std::vector<unsigned char> ShippedTable() {
    const char* dir = std::getenv("MQT_RESOURCE_DIR");
    // A fatal ASSERT cannot be used in a function that returns a value, so the check is an EXPECT
    // and the next line has to cope with a null dir. A file that cannot be opened gives an empty
    // vector.
    EXPECT_NE(dir, nullptr);
    std::ifstream in(std::string(dir ? dir : "") + "/QZMQTDRP.drp", std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Defaults to filter id 0, mode 0 and no process record, so that a test names just what it varies.
// The result code is handed back for the caller to check.
int Init(void** h, const std::vector<unsigned char>& table, int id = 0, int mode = 0,
         const tagDRP_PROCESS_INFO* info = nullptr) {
    return DRP_Initialize(h, 1, 2, 3, 4, id, table.data(), table.size(), mode, info);
}

// An owned interleaved image with its description.
struct Image {
    // info.pixels points into this buffer. Moving an Image keeps the pointer good, but a copy
    // would still describe the pixels of its source.
    std::vector<unsigned char> bytes;
    XIP_IMAGEINFO info{};
    Image(uint32_t w, uint32_t h, uint32_t channels, uint32_t bits, unsigned char fill = 0) {
        info.width = w;
        info.height = h;
        info.channels = channels;
        info.bitsPerChannel = bits;
        // Rows are packed without padding, which lets the tests compute sample positions from the
        // width alone.
        info.rowBytes = uint64_t(w) * channels * (bits / 8);
        info.channelOrder = channels == 3 ? 1 : 0;
        info.colorSpaceCode = 3;
        // The buffer must have its final size before its address is taken on the next line.
        bytes.assign(info.rowBytes * h, fill);
        info.pixels = bytes.data();
    }
};

TEST(DrpEngine, AnswersItsVersionAndChecksProcessRecords) {
    uint32_t v = 0;
    EXPECT_EQ(DRP_GetEngineVersion(nullptr), DRP_INVALID);
    EXPECT_EQ(DRP_GetEngineVersion(&v), DRP_OK);
    EXPECT_EQ(v, 0x10000u);
    EXPECT_EQ(DRP_IsValidDRPParams(nullptr), DRP_INVALID);
    const tagDRP_PROCESS_INFO good = mqt_test::validDrpProcessInfo();
    EXPECT_EQ(DRP_IsValidDRPParams(&good), DRP_OK);
    // Each entry spoils one field of a record that was just accepted, so a failure points at the
    // check of that field. Lambdas without captures convert to plain function pointers.
    void (*breaks[])(tagDRP_PROCESS_INFO&) = {
        [](auto& p) { p.fNumberDenominator = 0; },
        [](auto& p) { p.windowSizeY = 7; },
        [](auto& p) { p.disparityMax = -8; },
        [](auto& p) { p.disparityMaxBit = 256; },
        [](auto& p) { p.disparityMinBit = 255; },
        [](auto& p) { p.defocusCoefficient = 0; },
        [](auto& p) { p.last = 0; },
        [](auto& p) { p.zeroDisparityCode = 0; },
        [](auto& p) { p.reliabilityThreshold = 256; },
    };
    for (auto b : breaks) {
        // Starts from a fresh valid record each time; otherwise the first broken field would hide
        // the effect of the later ones.
        tagDRP_PROCESS_INFO p = mqt_test::validDrpProcessInfo();
        b(p);
        EXPECT_EQ(DRP_IsValidDRPParams(&p), DRP_INVALID);
    }
}

TEST(DrpEngine, CreatesHandlesFromTheShippedTableAndTerminatesThemOnce) {
    const auto table = ShippedTable();
    ASSERT_FALSE(table.empty());
    for (int id : {0, 1, 2, 3}) {
        void* h = nullptr;
        ASSERT_EQ(Init(&h, table, id), DRP_OK) << id;
        XIP_BANDINFO band{};
        EXPECT_EQ(DRP_GetParametersForBandProcessing(h, &band), DRP_OK);
        EXPECT_EQ(band.first, 0u);
        EXPECT_EQ(band.unitWidth, 256u);
        EXPECT_EQ(band.unitHeight, 256u);
        // A margin is the reach of a kernel on either side of its centre pixel: (9 - 1) / 2 = 4.
        EXPECT_EQ(band.marginTop, 4u) << "sigma 1.5 gives 9 x 9 kernels";
        EXPECT_EQ(band.marginLeft, band.marginTop);
        EXPECT_EQ(DRP_Terminate(&h), DRP_OK);
        EXPECT_EQ(h, nullptr);
        // The first call has set h to null, so the second finds an empty slot and reports it
        // instead of releasing the object again.
        EXPECT_EQ(DRP_Terminate(&h), DRP_EMPTY_SLOT);
    }
}

TEST(DrpEngine, RefusesBadTablesAndModes) {
    std::vector<RecordSpec> many;
    // One entry more than the 64 that bring the loop to a round limit, with each id distinct and
    // each record well formed, so the number of entries is what differs from an ordinary table.
    for (uint32_t i = 0; i < 65; ++i)
        many.push_back({i, kUsual});
    std::vector<Point> sixteen, seventeen;
    for (int i = 0; i < 17; ++i) {
        (i < 16 ? sixteen : seventeen).push_back({double(i), 1.0, i < 8 ? 1.0 : 0.0});
    }
    // Adds a single point to the accepted record, with levels still rising, so the refusal can be
    // put down to the number of points.
    seventeen = sixteen;
    seventeen.push_back({16.0, 1.0, 0.0});
    auto truncated = Table({{0, kUsual}});
    // Drops the last byte of the 88, which leaves the final amount incomplete while the directory
    // and the point count stay intact.
    truncated.resize(truncated.size() - 1);
    // The mode takes part in the lookup: id 0 in mode 1 is found under 65536. The mode 2 table
    // holds an entry for 131072, twice that, so its refusal does not come from a missing id.
    struct Case {
        const char* what;
        std::vector<unsigned char> table;
        int mode;
        int result;
    } cases[] = {
        {"no entries", Table({}), 0, DRP_INVALID},
        {"no such id", Table({{7, kUsual}}), 0, DRP_INVALID},
        {"65 entries", Table(many), 0, DRP_INVALID},
        {"17 points", Table({{0, seventeen}}), 0, DRP_INVALID},
        {"16 points", Table({{0, sixteen}}), 0, DRP_OK},
        {"one point", Table({{0, {{0.0, 1.0, 0.0}}}}), 0, DRP_INVALID},
        {"levels not rising", Table({{0, {{1.0, 1.0, 1.0}, {1.0, 1.0, 0.0}}}}), 0, DRP_INVALID},
        {"record cut short", truncated, 0, DRP_INVALID},
        {"mode 2", Table({{0, kUsual}, {131072, kUsual}}), 2, DRP_INVALID},
        {"mode 1", Table({{65536, kUsual}}), 1, DRP_OK},
    };
    for (const Case& c : cases) {
        // Starts from a non-null value so that the null check below proves a failed call clears
        // the handle and does not merely leave it alone.
        void* h = reinterpret_cast<void*>(1);
        EXPECT_EQ(Init(&h, c.table, 0, c.mode), c.result) << c.what;
        EXPECT_EQ(h == nullptr, c.result != DRP_OK) << c.what;
        // After a refused case h is null and this only answers DRP_EMPTY_SLOT, so the result is
        // ignored.
        DRP_Terminate(&h);
    }
    void* h = nullptr;
    EXPECT_EQ(DRP_Initialize(&h, 0, 0, 0, 0, 0, nullptr, 0, 0, nullptr), DRP_INVALID);
    const auto whole = Table({{0, kUsual}});
    // The cuts fall at different stages of reading: 0 and 3 end before the count is complete, 8
    // ends between the id and its offset, and 12 keeps the whole directory but nothing of the
    // record.
    for (size_t cut : {size_t(0), size_t(3), size_t(8), size_t(12)}) {
        EXPECT_EQ(DRP_Initialize(&h, 0, 0, 0, 0, 0, whole.data(), cut, 0, nullptr), DRP_INVALID)
            << cut;
    }
    // An offset far beyond the table.
    auto far = whole;
    // Byte 8 is the low byte of the first entry's offset, after the 4-byte count and the 4-byte
    // id. The offset goes from 12 to 240 in a table of 88 bytes.
    far[8] = 0xF0;
    EXPECT_EQ(Init(&h, far), DRP_INVALID);
}

// A record's values are bounded: a damaged sigma would size every kernel
// and the band margins (7723 gives kernels 46339 pixels wide, gigabytes for
// a small band), a defocus or amount that is not a finite, non-negative
// number leaves the kernels without meaning. Each is refused at once.
TEST(DrpEngine, RefusesRecordValuesOutsideTheirBounds) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    // Bad values are tried in the first point and in the last one, so a check of just one end of
    // the record would be caught. The final case sits on both limits of sigma, 0.5 and 2.0, and
    // has to pass.
    struct Case {
        const char* what;
        std::vector<Point> points;
        int result;
    } cases[] = {
        {"sigma 7723", {{0.0, 7723.0, 1.0}, {6.0, 1.0, 0.0}}, DRP_INVALID},
        {"sigma just above 2", {{0.0, 2.001, 1.0}, {6.0, 1.0, 0.0}}, DRP_INVALID},
        {"sigma just below 0.5", {{0.0, 0.499, 1.0}, {6.0, 1.0, 0.0}}, DRP_INVALID},
        {"sigma 0", {{0.0, 1.0, 1.0}, {6.0, 0.0, 0.0}}, DRP_INVALID},
        {"sigma NaN", {{0.0, nan, 1.0}, {6.0, 1.0, 0.0}}, DRP_INVALID},
        {"defocus below 0", {{-1.0, 1.0, 1.0}, {6.0, 1.0, 0.0}}, DRP_INVALID},
        {"defocus infinite", {{0.0, 1.0, 1.0}, {inf, 1.0, 0.0}}, DRP_INVALID},
        {"amount below 0", {{0.0, 1.0, -0.5}, {6.0, 1.0, 0.0}}, DRP_INVALID},
        {"amount infinite", {{0.0, 1.0, inf}, {6.0, 1.0, 0.0}}, DRP_INVALID},
        {"amount NaN", {{0.0, 1.0, nan}, {6.0, 1.0, 0.0}}, DRP_INVALID},
        {"sigmas 0.5 and 2.0", {{0.0, 0.5, 1.0}, {6.0, 2.0, 0.0}}, DRP_OK},
    };
    for (const Case& c : cases) {
        void* h = nullptr;
        EXPECT_EQ(Init(&h, Table({{0, c.points}})), c.result) << c.what;
        if (h != nullptr) {
            XIP_BANDINFO band{};
            ASSERT_EQ(DRP_GetParametersForBandProcessing(h, &band), DRP_OK);
            // The largest accepted sigma, 2.0, needs a margin of 6, so that is the ceiling for any
            // record that loads.
            EXPECT_LE(band.marginTop, 6u) << c.what;
        }
        DRP_Terminate(&h);
    }
}

TEST(DrpEngine, SizesKernelsFromSigmaAndUsesTheLastEntryOfAnId) {
    struct Case {
        double sigma;
        uint32_t margin;
    } cases[] = {{0.5, 2}, {1.2, 4}, {2.0, 6}};
    for (const Case& c : cases) {
        const std::vector<Point> pts = {{0.0, c.sigma, 1.0}, {6.0, c.sigma, 0.0}};
        // Both entries carry id 0. The first has sigma 0.5 and would give a margin of 2, so the
        // margins 4 and 6 can only come from the second entry.
        const auto table = Table({{0, {{0.0, 0.5, 1.0}, {6.0, 0.5, 0.0}}}, {0, pts}});
        void* h = nullptr;
        ASSERT_EQ(Init(&h, table), DRP_OK);
        XIP_BANDINFO band{};
        ASSERT_EQ(DRP_GetParametersForBandProcessing(h, &band), DRP_OK);
        EXPECT_EQ(band.marginBottom, c.margin) << c.sigma;
        DRP_Terminate(&h);
    }
}

TEST(DrpEngine, ScalesTheDefocusAxisByTheProcessRecord) {
    const auto table = Table({{0, kUsual}});
    // Built without a handle, so that the parameters and the filter can be read through the
    // accessors.
    drp::DRPController plain(0, table.data(), table.size(), 0, nullptr);
    EXPECT_DOUBLE_EQ(plain.depth().params().defocusMax, 6.0);
    // The record's zero amount lies at defocus 3, and 3 / 6 x 255 = 127.5.
    EXPECT_DOUBLE_EQ(plain.filter().xCutoff(), 127.5);
    tagDRP_PROCESS_INFO info = mqt_test::validDrpProcessInfo();
    // 8 x 1 / (2 x 0.01 x 2.2)
    drp::DRPController lens(0, table.data(), table.size(), 0, &info);
    EXPECT_NEAR(lens.depth().params().defocusMax, 8.0 / 0.044, 1e-9);
    // Makes the record invalid. The constructor does not throw for it but falls back to the
    // default range of 6.0, as it does for a null record.
    info.last = 0;
    drp::DRPController invalid(0, table.data(), table.size(), 0, &info);
    EXPECT_DOUBLE_EQ(invalid.depth().params().defocusMax, 6.0);
}

// Stripes of mid-tones with sharp edges.
Image Stripes(uint32_t w, uint32_t h, uint32_t bits) {
    Image img(w, h, 3, bits);
    for (uint32_t y = 0; y < h; ++y) {
        for (uint32_t x = 0; x < w; ++x) {
            // The stripes run diagonally and are 3 pixels wide, so edges occur in both directions.
            // Tones of 0.35 and 0.65 (89 and 165 in 8 bits) leave room above and below for
            // sharpening to overshoot without clipping.
            const double v = ((x + y) / 3) % 2 ? 0.65 : 0.35;
            for (int k = 0; k < 3; ++k) {
                // Counts samples, not bytes: a 40-pixel row of 16-bit RGB has 240 bytes, and 240 /
                // 2 = 120 samples.
                const size_t i = y * img.info.rowBytes / (bits / 8) + x * 3 + k;
                if (bits == 8) {
                    img.bytes[i] = static_cast<unsigned char>(v * 255);
                } else {
                    reinterpret_cast<uint16_t*>(img.bytes.data())[i] =
                        static_cast<uint16_t>(v * 65535);
                }
            }
        }
    }
    return img;
}

TEST(DrpEngine, SharpensNothingWhenTheWholeMaskLiesAtOrAboveTheCutOff) {
    const auto table = Table({{0, kUsual}});
    void* h = nullptr;
    ASSERT_EQ(Init(&h, table), DRP_OK);
    Image src = Stripes(40, 30, 16);
    // Level 255 is above the cut-off of 127.5 that kUsual gives on the default axis.
    Image mask(40, 30, 1, 8, 255);
    Image dst(40, 30, 3, 16);
    // The first four values are left, top, right and bottom, with right and bottom included, so 39
    // and 29 cover the full 40 x 30 image.
    const XIP_TANSBANDINFO rect{0, 0, 39, 29, 0, 0, 0, 0};
    ASSERT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, &rect, &dst.info), DRP_OK);
    const uint16_t* s = reinterpret_cast<const uint16_t*>(src.bytes.data());
    const uint16_t* d = reinterpret_cast<const uint16_t*>(dst.bytes.data());
    for (size_t i = 0; i < src.bytes.size() / 2; ++i) {
        // Allows one code value for rounding on the way through the engine's own number format.
        ASSERT_NEAR(d[i], s[i], 1) << i;
    }
    DRP_Terminate(&h);
}

TEST(DrpEngine, SharpensEveryLevelWhenTheTableHasNoZeroAmount) {
    // Without the engine's rule the filter's cut-off would stay at level 0
    // and nothing at all would be sharpened.
    const auto table = Table({{0, {{0.0, 1.0, 2.0}, {6.0, 1.0, 1.0}}}});
    void* h = nullptr;
    ASSERT_EQ(Init(&h, table), DRP_OK);
    // The handle is the address of the DRPController itself. If DRP_Initialize ever wrapped the
    // object in something else, this cast would have to follow.
    const auto* c = static_cast<const drp::DRPController*>(h);
    EXPECT_GT(c->filter().xCutoff(), 255.0);
    EXPECT_EQ(c->filter().GetFilterIndex(255.0), 255);
    // Covers the lowest, a middle and the highest mask level, the last being the one a cut-off at
    // or below 255 would lose.
    for (unsigned char level : {0, 128, 255}) {
        Image src = Stripes(40, 30, 8);
        Image mask(40, 30, 1, 8, level);
        Image dst(40, 30, 3, 8);
        const XIP_TANSBANDINFO rect{0, 0, 39, 29, 0, 0, 0, 0};
        ASSERT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, &rect, &dst.info), DRP_OK);
        int changed = 0;
        // Differences of 1 are left out as rounding. The image has 3600 samples, so more than 100
        // larger changes cannot come from a few stray pixels.
        for (size_t i = 0; i < src.bytes.size(); ++i)
            changed += std::abs(src.bytes[i] - dst.bytes[i]) > 1;
        EXPECT_GT(changed, 100) << int(level);
    }
    DRP_Terminate(&h);
    // Kernels of levels below the last point are those of the record itself.
    drp::FilterRecord r;
    r.level = vrl::Vector<double>(2, 0.0);
    r.sigma = vrl::Vector<double>(2, 1.0);
    r.amount = vrl::Vector<double>(2, 1.0);
    // The last point lies below 256, so the rule has to add two points: a copy at 256 that keeps
    // the amount at 1 from level 100 onwards, and the closing zero at 257. That makes 2 + 2 = 4.
    r.level[1] = 100.0;
    drp::DRPController::SharpenAllLevelsWithoutZeroAmount(r);
    ASSERT_EQ(r.level.size(), 4u);
    EXPECT_EQ(r.level[2], 256.0);
    EXPECT_EQ(r.amount[2], 1.0);
    EXPECT_EQ(r.level[3], 257.0);
    EXPECT_EQ(r.amount[3], 0.0);
}

TEST(DrpEngine, WritesOnlyTheBandRectangle) {
    const auto table = ShippedTable();
    void* h = nullptr;
    ASSERT_EQ(Init(&h, table), DRP_OK);
    Image src = Stripes(50, 40, 8);
    Image mask(50, 40, 1, 8, 0);
    // The fill of 7 is far from both stripe tones, so it tells untouched samples from written
    // ones.
    Image dst(50, 40, 3, 8, 7);
    const XIP_TANSBANDINFO rect{10, 5, 29, 24, 0, 0, 0, 0};
    ASSERT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, &rect, &dst.info), DRP_OK);
    int inside = 0;
    for (uint32_t y = 0; y < 40; ++y) {
        for (uint32_t x = 0; x < 50; ++x) {
            const bool in = x >= 10 && x <= 29 && y >= 5 && y <= 24;
            for (int k = 0; k < 3; ++k) {
                // 150 is the row length in bytes, 50 pixels of 3 channels.
                const unsigned char v = dst.bytes[y * 150 + x * 3 + k];
                if (!in) {
                    ASSERT_EQ(v, 7) << x << "," << y;
                } else {
                    inside += v != 7;
                }
            }
        }
    }
    // Columns 10 to 29 and rows 5 to 24 are 20 each, both ends included. Each of the 1200 samples
    // must have lost the fill value.
    EXPECT_EQ(inside, 20 * 20 * 3);
    DRP_Terminate(&h);
}

TEST(DrpEngine, RejectsBandArgumentsThatDoNotFit) {
    const auto table = ShippedTable();
    void* h = nullptr;
    ASSERT_EQ(Init(&h, table), DRP_OK);
    Image src = Stripes(20, 10, 8);
    Image mask(20, 10, 1, 8, 0);
    Image dst(20, 10, 3, 8);
    const XIP_TANSBANDINFO ok{0, 0, 19, 9, 0, 0, 0, 0};
    // Shows that the unchanged arguments are accepted, so the refusals below come from what each
    // variant alters.
    EXPECT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, &ok, &dst.info), DRP_OK);
    XIP_TANSBANDINFO wide = ok;
    // The last valid column of a 20-pixel row is 19, because the right edge is inclusive.
    wide.right = 20;
    XIP_TANSBANDINFO inverted = ok;
    inverted.top = 5;
    inverted.bottom = 4;
    XIP_TANSBANDINFO negative = ok;
    negative.left = -1;
    EXPECT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, &wide, &dst.info), DRP_INVALID);
    EXPECT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, &inverted, &dst.info), DRP_INVALID);
    EXPECT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, &negative, &dst.info), DRP_INVALID);
    EXPECT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, nullptr, &dst.info), DRP_INVALID);
    XIP_IMAGEINFO big = src.info;
    big.bitsPerChannel = 16;
    big.width = 16668;
    big.height = 10001; // 166,700,668 pixels
    EXPECT_EQ(DRP_ApplyDRPForEachBand(h, &big, &mask.info, &ok, &dst.info), DRP_INVALID);
    XIP_IMAGEINFO gray = src.info;
    gray.channels = 1;
    EXPECT_EQ(DRP_ApplyDRPForEachBand(h, &gray, &mask.info, &ok, &dst.info), DRP_INVALID);
    XIP_IMAGEINFO mask16 = mask.info;
    mask16.bitsPerChannel = 16;
    EXPECT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask16, &ok, &dst.info), DRP_INVALID);
    XIP_IMAGEINFO otherDst = dst.info;
    // The row length still has room for the pixels but no longer equals that of the source.
    otherDst.rowBytes += 3;
    EXPECT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, &ok, &otherDst), DRP_INVALID);
    XIP_IMAGEINFO shortRows = src.info;
    shortRows.rowBytes = 30;
    // The target is shortened as well, so the two row lengths agree and the refusal must come from
    // 30 bytes being too few for 20 RGB pixels, which need 60.
    XIP_IMAGEINFO shortDst = dst.info;
    shortDst.rowBytes = 30;
    EXPECT_EQ(DRP_ApplyDRPForEachBand(h, &shortRows, &mask.info, &ok, &shortDst), DRP_INVALID);
    DRP_Terminate(&h);
}

TEST(DrpEngine, BuildsTheMaskFromADisparityMap) {
    const tagDRP_PROCESS_INFO info = mqt_test::validDrpProcessInfo();
    Image map(4, 1, 1, 8);
    map.bytes = {128, 255, 64, 0};
    // Assigning a new list may replace the vector's buffer, so the description is pointed at it
    // again.
    map.info.pixels = map.bytes.data();
    Image mask(4, 1, 1, 8, 9);
    ASSERT_EQ(DRP_PreprocessMask(&map.info, &mask.info, &info), DRP_OK);
    // Dmax = 8 / (2 x 0.022) = 181.8; code 64 is a disparity of -4.03.
    EXPECT_EQ(mask.bytes[0], 0);
    EXPECT_EQ(mask.bytes[1], 255);
    // The mask grows with the size of the disparity and ignores its sign: codes 0 and 255 at the
    // two ends both give 255. For code 64, 4.03 / 8 x 255 is about 128.5, stored as 128.
    EXPECT_EQ(mask.bytes[2], 128);
    EXPECT_EQ(mask.bytes[3], 255);
    tagDRP_PROCESS_INFO bad = info;
    bad.last = 0;
    EXPECT_EQ(DRP_PreprocessMask(&map.info, &mask.info, &bad), DRP_INVALID);
    Image wrongMask(4, 2, 1, 8);
    EXPECT_EQ(DRP_PreprocessMask(&map.info, &wrongMask.info, &info), DRP_INVALID);
}

TEST(DrpEngine, ChecksPhotosForTheMaskAnalysis) {
    // The longer side has to be 1200: one pixel less or more is refused, in landscape and in
    // portrait.
    struct Case {
        uint32_t w, h;
        int result;
    } cases[] = {{1199, 800, DRP_INVALID}, {1201, 800, DRP_INVALID}, {800, 1199, DRP_INVALID}};
    for (const Case& c : cases) {
        Image photo(c.w, c.h, 3, 8, 100);
        Image mask(c.w, c.h, 1, 8);
        EXPECT_EQ(DRP_GenerateDRPMask(&photo.info, &mask.info, nullptr, nullptr), c.result)
            << c.w << "x" << c.h;
    }
    // From here the photo has an accepted size, so each refusal belongs to the one argument that
    // is changed.
    Image photo(1200, 40, 3, 8, 100);
    Image mask(1200, 40, 1, 8);
    Image small(1199, 40, 1, 8);
    EXPECT_EQ(DRP_GenerateDRPMask(&photo.info, &small.info, nullptr, nullptr), DRP_INVALID);
    EXPECT_EQ(DRP_GenerateDRPMask_Wrapper(nullptr, &mask.info, nullptr, nullptr), DRP_INVALID);
    EXPECT_EQ(DRP_GenerateDRPMask_Wrapper(&photo.info, nullptr, nullptr, nullptr), DRP_INVALID);
    // The two descriptions go wrong in different fields: the first in its last value, 10000.5, the
    // second in its leading code, 3. Codes 1 and 2 are accepted in the tests that follow.
    const DRP_HDR_VALUES tooBright{2, 0.0f, 10000.5f};
    const DRP_HDR_VALUES gamma3{3, 0.0f, 1000.0f};
    EXPECT_EQ(DRP_GenerateDRPMask_Wrapper(&photo.info, &mask.info, &tooBright, nullptr),
              DRP_INVALID);
    EXPECT_EQ(DRP_GenerateDRPMask_Wrapper(&photo.info, &mask.info, &gamma3, nullptr), DRP_INVALID);
    XIP_IMAGEINFO wrongSpace = photo.info;
    wrongSpace.colorSpaceCode = 4;
    EXPECT_EQ(DRP_GenerateDRPMask(&wrongSpace, &mask.info, nullptr, nullptr), DRP_INVALID);
}

TEST(DrpEngine, MarksTheBlurredHalfOfAPhotoAsDefocused) {
    // Landscape 1200 x 300 and portrait 300 x 1200, 8 and 16 bit, with and
    // without an HDR description: the left (top) half is fine noise, the
    // other half flat.
    struct Case {
        uint32_t w, h, bits;
        bool hdr;
    } cases[] = {{1200, 300, 8, false}, {300, 1200, 16, true}};
    for (const Case& c : cases) {
        Image photo(c.w, c.h, 3, c.bits);
        // A fixed seed with a hand-written generator gives the same noise on each platform and
        // run; the unsigned arithmetic wraps modulo 2^32.
        uint32_t seed = 99;
        for (uint32_t y = 0; y < c.h; ++y) {
            for (uint32_t x = 0; x < c.w; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const bool sharpHalf = c.w > c.h ? x < c.w / 2 : y < c.h / 2;
                // Takes bit 24 because the low bits of such a generator repeat after short
                // periods. The three channels get the same value, so the noise is grey.
                const double v = sharpHalf ? ((seed >> 24) & 1 ? 0.8 : 0.15) : 0.5;
                for (int k = 0; k < 3; ++k) {
                    const size_t i = size_t(y) * c.w * 3 + x * 3 + k;
                    if (c.bits == 8) {
                        photo.bytes[i] = static_cast<unsigned char>(v * 255);
                    } else {
                        reinterpret_cast<uint16_t*>(photo.bytes.data())[i] =
                            static_cast<uint16_t>(v * 65535);
                    }
                }
            }
        }
        // The fill of 77 fails both limits below, under 30 and over 225, so a mask that was never
        // written cannot pass.
        Image mask(c.w, c.h, 1, 8, 77);
        const DRP_HDR_VALUES hdr{1, 0.0f, 100.0f};
        ASSERT_EQ(
            DRP_GenerateDRPMask_Wrapper(&photo.info, &mask.info, c.hdr ? &hdr : nullptr, nullptr),
            DRP_OK);
        double sharp = 0, blurred = 0;
        int n = 0;
        for (uint32_t y = 0; y < c.h; ++y) {
            for (uint32_t x = 0; x < c.w; ++x) {
                const uint32_t along = c.w > c.h ? x : y;
                const unsigned char m = mask.bytes[size_t(y) * c.w + x];
                // Positions 500 to 699 are skipped because the mask may change gradually around
                // the border at 600.
                if (along < 500) {
                    sharp += m;
                    // Counted for the sharp part alone. The blurred part, 700 to 1199, also spans
                    // 500 positions of the same depth, so n serves as the divisor for both means.
                    ++n;
                } else if (along >= 700) {
                    blurred += m;
                }
            }
        }
        EXPECT_LT(sharp / n, 30.0) << c.w;
        EXPECT_GT(blurred / n, 225.0) << c.w;
    }
}

TEST(DrpEngine, RunsSeparateHandlesOnSeparateThreads) {
    const auto table = ShippedTable();
    std::vector<std::thread> threads;
    std::vector<int> results(4, -1);
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop variable changes while the threads run. The
        // table is shared but only read; handle and images belong to the thread.
        threads.emplace_back([&, t] {
            void* h = nullptr;
            int r = Init(&h, table, t);
            Image src = Stripes(64, 32, 16);
            Image mask(64, 32, 1, 8, 0);
            Image dst(64, 32, 3, 16);
            const XIP_TANSBANDINFO rect{0, 0, 63, 31, 0, 0, 0, 0};
            // Stops at the first failure and keeps its code in r; if Init fails, no band is
            // processed at all.
            for (int i = 0; i < 5 && r == DRP_OK; ++i) {
                r = DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, &rect, &dst.info);
            }
            DRP_Terminate(&h);
            // Each thread writes its own element of a vector whose size is already fixed, so no
            // lock is needed. The codes are checked on the main thread after the joins.
            results[t] = r;
        });
    }
    // Must come before the results are read, and before the vector is destroyed, since destroying
    // a joinable std::thread ends the program.
    for (auto& t : threads)
        t.join();
    for (int r : results)
        EXPECT_EQ(r, DRP_OK);
}

} // namespace

namespace {

TEST(DrpEngine, ChecksTheInputsOfTheDenseDisparityMask) {
    const tagDRP_PROCESS_INFO info = mqt_test::validDrpProcessInfo();
    Image photo(64, 48, 3, 8, 100);
    Image sparse(64, 48, 1, 8, 0);
    Image contrast(64, 48, 1, 8, 200);
    // Filled with 9 so that the zeros checked at the end must have been written by the engine.
    Image dense(64, 48, 1, 8, 9);
    // One row short of the photo; it is tried first as the sparse map and then as the dense one.
    Image smallMap(64, 47, 1, 8);
    tagDRP_PROCESS_INFO bad = info;
    bad.windowSizeY = 4;
    EXPECT_EQ(
        DRP_CalculateDRPMask(&sparse.info, &dense.info, &contrast.info, &photo.info, &bad, nullptr),
        DRP_INVALID);
    EXPECT_EQ(DRP_CalculateDRPMask(&smallMap.info, &dense.info, &contrast.info, &photo.info, &info,
                                   nullptr),
              DRP_INVALID);
    EXPECT_EQ(DRP_CalculateDRPMask(&sparse.info, &smallMap.info, &contrast.info, &photo.info, &info,
                                   nullptr),
              DRP_INVALID);
    EXPECT_EQ(
        DRP_CalculateDRPMask(&sparse.info, &dense.info, &contrast.info, nullptr, &info, nullptr),
        DRP_INVALID);
    // A map smaller than the sampling window fails while computing.
    tagDRP_PROCESS_INFO wide = info;
    // 50 exceeds the 48 rows of the map. The call gets past the argument checks and fails later,
    // hence DRP_FAILED and not DRP_INVALID.
    wide.windowSizeX = wide.windowSizeY = 50;
    EXPECT_EQ(DRP_CalculateDRPMask(&sparse.info, &dense.info, &contrast.info, &photo.info, &wide,
                                   nullptr),
              DRP_FAILED);
    // No samples at all: the dense mask is 0 everywhere.
    EXPECT_EQ(DRP_CalculateDRPMask(&sparse.info, &dense.info, &contrast.info, &photo.info, &info,
                                   nullptr),
              DRP_OK);
    for (unsigned char v : dense.bytes)
        ASSERT_EQ(v, 0);
}

} // namespace

// The band and the mask analysis run on the engine's worker threads: one
// thread and eight give the same bytes, for 8- and 16-bit photos.
TEST(DrpEngine, GivesTheSameBytesOnOneAndOnEightThreads) {
    const auto table = ShippedTable();
    void* h = nullptr;
    ASSERT_EQ(Init(&h, table), DRP_OK);
    for (uint32_t bits : {8u, 16u}) {
        Image src(160, 96, 3, bits);
        for (std::size_t i = 0; i < src.bytes.size(); ++i) {
            // Keeps bits 24 to 31 of the product, which scatters neighbouring indices over the
            // byte range and gives the filter detail at each pixel.
            src.bytes[i] = static_cast<unsigned char>((i * 2654435761u) >> 24);
        }
        Image mask(160, 96, 1, 8);
        for (std::size_t i = 0; i < mask.bytes.size(); ++i) {
            // A ramp from 0 at the left to 253 at the right (159 x 255 / 160), so one band passes
            // through many filter levels.
            mask.bytes[i] = static_cast<unsigned char>((i % 160) * 255 / 160);
        }
        const XIP_TANSBANDINFO rect{6, 6, 153, 89, 1, 1, 1, 1};
        std::vector<unsigned char> results[2];
        const char* counts[2] = {"1", "8"};
        for (int i = 0; i < 2; ++i) {
            // Must be a named object: it lives to the end of the loop body and so spans the call
            // below, whereas a temporary would be gone after its own statement.
            const mqt_test::ThreadCount scope(counts[i]);
            Image dst(160, 96, 3, bits);
            ASSERT_EQ(DRP_ApplyDRPForEachBand(h, &src.info, &mask.info, &rect, &dst.info), DRP_OK);
            results[i] = dst.bytes;
        }
        EXPECT_EQ(results[0], results[1]) << bits << " bits";
    }
    DRP_Terminate(&h);

    // The mask by analysis (HDR normalisation, superpixels, their
    // connectivity, smoothing) on a 1200 x 240 photo, with and without an
    // HDR description.
    Image photo(1200, 240, 3, 16);
    uint32_t seed = 5;
    for (std::size_t i = 0; i < photo.bytes.size() / 2; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const std::size_t x = (i / 3) % 1200;
        // Noise of up to 32767 on the left and of 0 to 15 above 20000 on the right, plus a slope
        // of 20 per column. The largest possible sum is 32767 + 599 x 20 = 44747, so the cast to
        // 16 bits loses nothing.
        reinterpret_cast<uint16_t*>(photo.bytes.data())[i] =
            static_cast<uint16_t>((x < 600 ? (seed >> 17) : 20000 + (seed >> 28)) + x * 20);
    }
    const DRP_HDR_VALUES hdr{2, 0.05f, 1000.0f};
    for (const DRP_HDR_VALUES* values : {static_cast<const DRP_HDR_VALUES*>(nullptr), &hdr}) {
        std::vector<unsigned char> masks[2];
        for (int i = 0; i < 2; ++i) {
            const mqt_test::ThreadCount scope(i == 0 ? "1" : "8");
            Image mask(1200, 240, 1, 8);
            ASSERT_EQ(DRP_GenerateDRPMask_Wrapper(&photo.info, &mask.info, values, nullptr),
                      DRP_OK);
            masks[i] = mask.bytes;
        }
        EXPECT_EQ(masks[0], masks[1]) << (values ? "HDR" : "plain");
        // Two constant masks would compare equal without proving anything, so the mask must hold
        // at least two different levels.
        EXPECT_NE(*std::min_element(masks[0].begin(), masks[0].end()),
                  *std::max_element(masks[0].begin(), masks[0].end()));
    }
}
