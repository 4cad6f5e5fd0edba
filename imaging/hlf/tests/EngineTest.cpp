// The exported engine functions: filter-table checks, band rules, the shipped table.
#include "hlf/HLF.h"

#include "HLFController.h"

#include "mqt_test/ThreadCount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A table record: id, side and weights.
struct Record {
    int32_t id;
    uint32_t size;
    // Written out in full whatever size says, so a test can make the header and the data disagree.
    std::vector<double> weights;
};

// Unsharp masking of amount a with a Gaussian of sigma 2 over size x size.
std::vector<double> Sharpening(uint32_t size, double amount = 0.8) {
    // The negated Gaussian sums to -amount and the centre gains 1 + amount, so the kernel sums to
    // 1 and flat areas keep their grey. The divisor 8 is 2 x sigma squared. For an even size the
    // centre lies half a cell off the middle: 14 gives index 7.
    const int c = static_cast<int>(size) / 2;
    std::vector<double> g(size_t(size) * size);
    double sum = 0.0;
    for (int r = 0; r < int(size); ++r) {
        for (int k = 0; k < int(size); ++k) {
            g[r * size + k] = std::exp(-((r - c) * (r - c) + (k - c) * (k - c)) / 8.0);
            sum += g[r * size + k];
        }
    }
    for (double& w : g) {
        w = -amount * w / sum;
    }
    // A kernel of side 0 has no centre weight to raise.
    if (size > 0) {
        g[size_t(c) * size + c] += 1.0 + amount;
    }
    return g;
}

// Lowest byte first, the order in which ReadU32 joins them again.
void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}

// Builds a table in the layout ReadFilterTable expects. A count of -1 writes the true number of
// records; another value goes into the count byte as given, so that the header can claim too few
// or too many.
std::vector<unsigned char> Table(const std::vector<Record>& records, int count = -1) {
    std::vector<unsigned char> t;
    t.push_back(static_cast<unsigned char>(count < 0 ? records.size() : count));
    t.insert(t.end(), 3, 0);
    for (const Record& r : records) {
        PutU32(t, static_cast<uint32_t>(r.id));
        PutU32(t, r.size);
        for (double w : r.weights) {
            uint64_t bits;
            // The bit pattern is stored, not a rounded text form, so a weight comes back exactly,
            // NaN and infinity included.
            std::memcpy(&bits, &w, sizeof w);
            for (int i = 0; i < 8; ++i) {
                t.push_back(static_cast<unsigned char>(bits >> (8 * i)));
            }
        }
    }
    return t;
}

// Full gain everywhere: level 10 in bits 20..23.
constexpr int kFullGain = 0x00A00005;

int Init(void** handle, int id, const std::vector<unsigned char>& table, int mode = 0) {
    return HLF_Init(handle, id, table.data(), table.size(), mode);
}

TEST(HlfBandParam, AsksForUnitsOf256WithMarginsOf7) {
    XIP_BANDINFO info{};
    ASSERT_EQ(HLF_GetBandParam(&info), HLF_OK);
    const uint32_t expected[7] = {0, 256, 256, 7, 7, 7, 7};
    uint32_t got[7];
    // Reading the struct as seven 32-bit values checks the order and width of its fields together
    // with their contents.
    std::memcpy(got, &info, sizeof got);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(got[i], expected[i]) << "value " << i;
    }
    EXPECT_EQ(HLF_GetBandParam(nullptr), HLF_INVALID);
}

TEST(HlfInit, FindsTheRecordOfTheIdAndMode) {
    const std::vector<unsigned char> table =
        Table({{7, 15, Sharpening(15)}, {7 + 65536, 15, Sharpening(15)}});
    // A value that is neither null nor a real handle, so a slot that HLF_Init left alone would be
    // noticed later.
    void* handle = reinterpret_cast<void*>(1);
    EXPECT_EQ(Init(&handle, 7, table), HLF_OK);
    EXPECT_NE(handle, nullptr);
    EXPECT_EQ(HLF_Done(&handle), HLF_OK);
    EXPECT_EQ(handle, nullptr);
    // The slot is null by now, and freeing it again must still succeed.
    EXPECT_EQ(HLF_Done(&handle), HLF_OK);
    // Mode 1 must find the second record, whose id is 7 + 65536 = 65543.
    EXPECT_EQ(Init(&handle, 7, table, 1), HLF_OK);
    HLF_Done(&handle);
}

TEST(HlfInit, RefusesBadArgumentsAndDamagedTables) {
    const Record good{3, 15, Sharpening(15)};
    const std::vector<unsigned char> valid = Table({{1, 15, Sharpening(15)}, good});
    // Keeps the first bytes of the valid two-record table, which is 4 + 2 x 1808 = 3620 bytes
    // long.
    auto truncated = [&](size_t bytes) {
        return std::vector<unsigned char>(valid.begin(), valid.begin() + bytes);
    };
    const size_t recordBytes = 8 + 15 * 15 * 8;
    // A record that is correct in layout and wrong in one weight, so that only the check of the
    // values can refuse it.
    auto damaged = [](size_t at, double value) {
        std::vector<double> weights = Sharpening(15);
        weights[at] = value;
        return Record{3, 15, weights};
    };
    // Outer weights all 0 but one tiny one: rescaling them to make the
    // kernel sum to 1 overflows.
    std::vector<double> tinyOuter(15 * 15, 0.0);
    tinyOuter[7 * 15 + 7] = 0.5;
    // The centre is 0.5, so the outer weights would have to add up to 0.5 as well. That takes a
    // factor of 0.5 / 1e-310 = 5e309, beyond a double's largest value of about 1.8e308.
    tinyOuter[0] = 1e-310;
    struct Case {
        const char* what;
        std::vector<unsigned char> table;
        int id;
        int mode;
    };
    // Each case is meant to reach one particular check. The negative id has a matching record, so
    // a missing id cannot be the reason for its refusal. Side 14 passes ReadFilterTable and fails
    // in convertFilterSize. With a count of 3 over two records, the walk for id 9 arrives at byte
    // 3620, the end of the table, and finds no third header.
    const Case cases[] = {
        {"count 0", Table({good}, 0), 3, 0},
        {"count 65", Table({good}, 65), 3, 0},
        {"id not in the table", valid, 4, 0},
        {"mode 1 without its record", valid, 3, 1},
        {"mode 2", valid, 3, 2},
        {"negative id", Table({{-1, 15, Sharpening(15)}}), -1, 0},
        {"record of size 300 before the match",
         Table({{1, 300, std::vector<double>(300 * 300, 0.0)}, good}), 3, 0},
        {"matching record of size 300", Table({{3, 300, std::vector<double>(300 * 300, 0.0)}}), 3,
         0},
        {"kernel smaller than 15", Table({{3, 14, Sharpening(14)}}), 3, 0},
        {"empty table", {}, 3, 0},
        {"count byte only", truncated(1), 3, 0},
        {"header without records", truncated(4), 3, 0},
        {"first record header cut", truncated(4 + 5), 3, 0},
        {"first record kernel cut", truncated(4 + recordBytes - 1), 3, 0},
        {"second record header cut", truncated(4 + recordBytes + 7), 3, 0},
        {"matching kernel cut by one byte", truncated(valid.size() - 1), 3, 0},
        {"count larger than the records", Table({{1, 15, Sharpening(15)}, good}, 3), 9, 0},
        {"a NaN weight", Table({damaged(0, std::nan(""))}), 3, 0},
        {"an infinite centre weight", Table({damaged(7 * 15 + 7, HUGE_VAL)}), 3, 0},
        {"an infinite outer weight", Table({damaged(0, -HUGE_VAL)}), 3, 0},
        {"outer weights that overflow when rescaled", Table({{3, 15, tinyOuter}}), 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts out non-null, so the null expected below shows that HLF_Init cleared the slot on
        // failure.
        void* handle = reinterpret_cast<void*>(1);
        // A copy of exactly the table's bytes, so that reading past them is
        // caught by the address sanitizer as well.
        std::vector<unsigned char> exact(c.table);
        // The empty table is passed as a null pointer, so it is the argument check that refuses it
        // and not the length check.
        EXPECT_EQ(
            HLF_Init(&handle, c.id, exact.empty() ? nullptr : exact.data(), exact.size(), c.mode),
            HLF_INVALID);
        EXPECT_EQ(handle, nullptr);
    }
    void* handle = reinterpret_cast<void*>(1);
    EXPECT_EQ(HLF_Init(&handle, 3, nullptr, valid.size(), 0), HLF_INVALID);
    EXPECT_EQ(handle, nullptr);
    // Without a slot there is nowhere to store a handle, so this must be refused before anything
    // is written.
    EXPECT_EQ(HLF_Init(nullptr, 3, valid.data(), valid.size(), 0), HLF_INVALID);
    // The untouched table works.
    EXPECT_EQ(Init(&handle, 3, valid), HLF_OK);
    HLF_Done(&handle);
}

TEST(HlfController, CutsLargerKernelsToTheirCentral15By15Block) {
    struct Case {
        uint32_t size;
        // Rows and columns dropped at the top and left, (size - 15) / 2 rounded down.
        int offset;
    };
    // 15 is taken whole, 17 loses its outer ring, 16 is cut at offset 0.
    const Case cases[] = {{15, 0}, {17, 1}, {16, 0}, {256, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        std::vector<double> weights(size_t(c.size) * c.size);
        for (uint32_t r = 0; r < c.size; ++r) {
            for (uint32_t k = 0; k < c.size; ++k) {
                // Each weight spells out its own position, row x 1000 + column. Columns stay below
                // 256, so two positions never share a value, and a shifted or transposed cut shows
                // up at once. For side 17 the first weight of the cut must be 1001.
                weights[r * c.size + k] = r * 1000.0 + k;
            }
        }
        const std::vector<unsigned char> table = Table({{0x20, c.size, weights}});
        vrl::Vector<double> record;
        int size = 0;
        // Reading and cutting are first checked on their own, without the rescaling that the
        // handle's filter goes through afterwards.
        hlf::HLFController::ReadFilterTable(0x20, table.data(), table.size(), record, size);
        ASSERT_EQ(size, static_cast<int>(c.size));
        vrl::Vector<double> cut;
        hlf::HLFController::convertFilterSize(record, size, cut, 15);
        ASSERT_EQ(cut.size(), 225u);
        for (int i = 0; i < 15; ++i) {
            for (int j = 0; j < 15; ++j) {
                EXPECT_EQ(cut[i * 15 + j], (i + c.offset) * 1000.0 + (j + c.offset));
            }
        }
        // The handle's filter keeps the central 5 x 5 block as read.
        const hlf::HLFController controller(0x20, table.data(), table.size(), 0);
        ASSERT_EQ(controller.filter().size, 15);
        // Row and column are equal at the centre, so row x 1000 + column is 1001 times the row:
        // 127127 for side 256, where the offset is 120.
        EXPECT_EQ(controller.filter().weights[7 * 15 + 7], (7 + c.offset) * 1001.0);
        // 65536 is the number of values a 16-bit sample can take.
        EXPECT_EQ(controller.contrast().gain().size(), 65536u);
    }
}

// A 16-bit RGB image buffer with rows padded by `pad` bytes.
struct Image {
    uint32_t width;
    uint32_t height;
    // Must stay declared before bytes: members are initialised in the order of declaration, and
    // the size of bytes is computed from this one.
    uint64_t rowBytes;
    std::vector<unsigned char> bytes;

    Image(uint32_t w, uint32_t h, uint32_t pad = 0)
        : width(w)
        , height(h)
        , rowBytes(uint64_t(w) * 6 + pad)
        , bytes(rowBytes * h, 0) {}

    // Goes to the row in bytes and then to the sample in 16-bit steps, so the padding has to be an
    // even number.
    unsigned short& at(uint32_t row, uint32_t col, int k) {
        return reinterpret_cast<unsigned short*>(bytes.data() + row * rowBytes)[col * 3 + k];
    }
    // The description points into bytes and owns nothing, so it is valid only while this image
    // lives and its buffer is not reallocated.
    XIP_IMAGEINFO info() {
        return XIP_IMAGEINFO{width, height, rowBytes, 3, 16, 1, 3, nullptr, bytes.data()};
    }
};

// Grey 20000 left of column 20, grey 45000 from it on.
Image StepImage(uint32_t w, uint32_t h, uint32_t pad = 0) {
    Image image(w, h, pad);
    for (uint32_t r = 0; r < h; ++r) {
        for (uint32_t c = 0; c < w; ++c) {
            for (int k = 0; k < 3; ++k) {
                // All three channels are equal. The edge lies between columns 19 and 20, the two
                // that the tests below compare.
                image.at(r, c, k) = c < 20 ? 20000 : 45000;
            }
        }
    }
    return image;
}

// Gives each test a fresh handle for a full-gain id with a 15 x 15 sharpening kernel.
class HlfBand : public testing::Test {
protected:
    void SetUp() override {
        table_ = Table({{kFullGain, 15, Sharpening(15)}});
        // A fatal failure here makes the test body be skipped. TearDown still runs and then meets
        // a null handle, which HLF_Done accepts.
        ASSERT_EQ(Init(&handle_, kFullGain, table_), HLF_OK);
    }
    void TearDown() override { HLF_Done(&handle_); }

    std::vector<unsigned char> table_;
    void* handle_ = nullptr;
};

TEST_F(HlfBand, WritesOnlyTheRectangleOfTheDestination) {
    Image source = StepImage(40, 30, 10);
    Image destination(40, 30, 10);
    constexpr unsigned char kSentinel = 0xA5;
    // Fills the whole destination, row padding included, so that a stray write anywhere outside
    // the rectangle can be seen.
    std::memset(destination.bytes.data(), kSentinel, destination.bytes.size());
    const std::vector<unsigned char> original = source.bytes;
    const XIP_IMAGEINFO src = source.info();
    const XIP_IMAGEINFO dst = destination.info();
    // Columns 7 to 32 and rows 5 to 22, both ends included: 26 x 18 pixels.
    const XIP_TANSBANDINFO band{7, 5, 32, 22, 1, 1, 1, 1};
    ASSERT_EQ(HLF_ExecBand(handle_, &src, &dst, &band), HLF_OK);

    EXPECT_EQ(source.bytes, original);
    for (uint32_t r = 0; r < 30; ++r) {
        for (uint64_t b = 0; b < destination.rowBytes; ++b) {
            // Column 32 is the last one, so the bytes of a row run from 7 x 6 = 42 up to, but not
            // including, 33 x 6 = 198.
            const bool inside =
                r >= 5 && r <= 22 && b >= 7 * 6 && b < 33 * 6; // the rectangle's pixels
            if (!inside) {
                ASSERT_EQ(destination.bytes[r * destination.rowBytes + b], kSentinel)
                    << "row " << r << ", byte " << b;
            }
        }
    }
    for (uint32_t r = 5; r <= 22; ++r) {
        // The edge got steeper; flat parts keep their grey.
        EXPECT_LT(destination.at(r, 19, 0), 20000 - 1000);
        // The kernel reaches 7 columns to each side, so only columns 13 to 26 can see the step.
        // Columns 8 and 31 lie outside that range and must keep their grey but for rounding.
        EXPECT_GT(destination.at(r, 20, 0), 45000 + 1000);
        EXPECT_NEAR(destination.at(r, 8, 1), 20000, 1);
        EXPECT_NEAR(destination.at(r, 31, 2), 45000, 1);
    }
}

// Were filtered pixels read again as neighbours, the image processed in place would differ from
// the one written to a separate buffer. The rectangle covers the whole image, so the borders are
// compared too.
TEST_F(HlfBand, WritesInPlaceWhenSourceAndDestinationAreOneBuffer) {
    Image image = StepImage(40, 16);
    Image copy = StepImage(40, 16);
    Image separate(40, 16);
    const XIP_IMAGEINFO inPlace = image.info();
    const XIP_IMAGEINFO src = copy.info();
    const XIP_IMAGEINFO dst = separate.info();
    const XIP_TANSBANDINFO band{0, 0, 39, 15, 0, 0, 0, 0};
    ASSERT_EQ(HLF_ExecBand(handle_, &inPlace, &inPlace, &band), HLF_OK);
    ASSERT_EQ(HLF_ExecBand(handle_, &src, &dst, &band), HLF_OK);
    EXPECT_EQ(image.bytes, separate.bytes);
}

TEST_F(HlfBand, RefusesOtherFormatsShapesAndRectangles) {
    Image source = StepImage(40, 30);
    Image destination(40, 30);
    // A valid image in itself, with rows of 242 bytes where the source has 240; only the
    // difference between the two is wrong.
    Image padded(40, 30, 2);
    const XIP_TANSBANDINFO good{0, 0, 39, 29, 0, 0, 0, 0};
    struct Case {
        const char* what;
        XIP_IMAGEINFO src;
        XIP_IMAGEINFO dst;
        XIP_TANSBANDINFO band;
    };
    std::vector<Case> cases;
    // Starts from a valid pair and lets each edit spoil its own copy of a description. Format
    // cases edit both sides alike, so the refusal cannot come from source and destination being
    // different. The descriptions point into the images above, which outlive the list.
    auto add = [&](const char* what, auto editSrc, auto editDst, XIP_TANSBANDINFO band) {
        Case c{what, source.info(), destination.info(), band};
        editSrc(c.src);
        editDst(c.dst);
        cases.push_back(c);
    };
    auto none = [](XIP_IMAGEINFO&) {};
    add(
        "8-bit source", [](XIP_IMAGEINFO& i) { i.bitsPerChannel = 8; },
        [](XIP_IMAGEINFO& i) { i.bitsPerChannel = 8; }, good);
    add(
        "BGR source", [](XIP_IMAGEINFO& i) { i.channelOrder = 2; },
        [](XIP_IMAGEINFO& i) { i.channelOrder = 2; }, good);
    add(
        "one channel", [](XIP_IMAGEINFO& i) { i.channels = 1; },
        [](XIP_IMAGEINFO& i) { i.channels = 1; }, good);
    add(
        "zero width", [](XIP_IMAGEINFO& i) { i.width = 0; }, [](XIP_IMAGEINFO& i) { i.width = 0; },
        good);
    // 238 / 6 gives 39 whole pixels, one fewer than the width of 40.
    add(
        "rows shorter than their pixels", [](XIP_IMAGEINFO& i) { i.rowBytes = 40 * 6 - 2; },
        [](XIP_IMAGEINFO& i) { i.rowBytes = 40 * 6 - 2; }, good);
    add(
        "destination with other row bytes", none, [&](XIP_IMAGEINFO& i) { i = padded.info(); },
        good);
    add(
        "destination of another height", none, [](XIP_IMAGEINFO& i) { i.height = 29; }, good);
    add(
        "destination without pixels", none, [](XIP_IMAGEINFO& i) { i.pixels = nullptr; }, good);
    // Coordinates are inclusive, so 39 is the last valid column and 29 the last valid row. These
    // two cases go exactly one beyond.
    add("right equal to the width", none, none, {0, 0, 40, 29, 0, 0, 0, 0});
    add("bottom equal to the height", none, none, {0, 0, 39, 30, 0, 0, 0, 0});
    add("left beyond right", none, none, {10, 0, 9, 29, 0, 0, 0, 0});
    add("negative top", none, none, {0, -1, 39, 29, 0, 0, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(HLF_ExecBand(handle_, &c.src, &c.dst, &c.band), HLF_INVALID);
    }
    const XIP_IMAGEINFO src = source.info();
    const XIP_IMAGEINFO dst = destination.info();
    EXPECT_EQ(HLF_ExecBand(handle_, nullptr, &dst, &good), HLF_INVALID);
    EXPECT_EQ(HLF_ExecBand(handle_, &src, nullptr, &good), HLF_INVALID);
    EXPECT_EQ(HLF_ExecBand(handle_, &src, &dst, nullptr), HLF_INVALID);
    EXPECT_EQ(HLF_ExecBand(nullptr, &src, &dst, &good), HLF_INVALID);
    // A single pixel is a valid rectangle.
    const XIP_TANSBANDINFO pixel{19, 3, 19, 3, 0, 0, 0, 0};
    // Runs after all the refusals, so it also shows that they left the handle usable. From column
    // 19 the kernel reaches across the step to column 26, which is why this single pixel gets
    // darker.
    EXPECT_EQ(HLF_ExecBand(handle_, &src, &dst, &pixel), HLF_OK);
    EXPECT_LT(destination.at(3, 19, 0), 20000 - 1000);
}

// The table shipped with the engine, from the resource folder.
std::vector<unsigned char> ShippedTable() {
    // Without the variable, or without the file, the result is an empty vector, which the test
    // reports as a failure instead of skipping.
    const char* dir = std::getenv("MQT_RESOURCE_DIR");
    if (dir == nullptr) {
        return {};
    }
    std::ifstream in(std::string(dir) + "/QZMQTCRP.crp", std::ios::binary);
    // Stream buffer iterators deliver raw bytes and, unlike formatted reading, drop no whitespace
    // values.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

TEST(HlfShippedTable, HoldsEveryDocumentedFilterAndRaisesEdgeContrast) {
    const std::vector<unsigned char> table = ShippedTable();
    ASSERT_FALSE(table.empty()) << "QZMQTCRP.crp not found under MQT_RESOURCE_DIR";
    // Ten records of 1808 bytes and the 4-byte header make 18084 bytes, so neither extra data nor
    // another kernel side goes unnoticed.
    EXPECT_EQ(table.size(), 4u + 10u * (8u + 15u * 15u * 8u));
    // The order matters: within one level the low 16 bits rise, and the loop compares each filter
    // with the one before it.
    const int ids[] = {0x000000, 0x000001, 0x000002, 0x000003, 0x300001,
                       0x300002, 0x300003, 0x500001, 0x500002, 0x500003};
    int previousDrop = 0;
    for (int id : ids) {
        SCOPED_TRACE(id);
        void* handle = nullptr;
        ASSERT_EQ(Init(&handle, id, table), HLF_OK);
        Image source = StepImage(40, 12);
        Image destination(40, 12);
        const XIP_IMAGEINFO src = source.info();
        const XIP_IMAGEINFO dst = destination.info();
        const XIP_TANSBANDINFO band{0, 0, 39, 11, 0, 0, 0, 0};
        ASSERT_EQ(HLF_ExecBand(handle, &src, &dst, &band), HLF_OK);
        HLF_Done(&handle);
        // How far the dark side of the edge falls below its grey. The 16-bit sample is promoted to
        // int, so a brighter pixel would give a negative drop and not a huge one.
        const int drop = 20000 - destination.at(6, 19, 0);
        EXPECT_GT(drop, 100);
        EXPECT_GT(destination.at(6, 20, 0), 45000 + 100);
        EXPECT_NEAR(destination.at(6, 2, 0), 20000, 1);
        // Weak, medium and strong filters of one level grow in strength.
        if ((id & 0xFFFF) > 1) {
            EXPECT_GT(drop, previousDrop);
        }
        // Kept for every id, including those that are not compared. A low part of 1 therefore
        // starts a new series: 0x300001 is not measured against 0x000003, but 0x300002 is measured
        // against 0x300001.
        previousDrop = drop;
    }
    void* handle = nullptr;
    // The table has low parts 0 to 3 for this level, so 4 must be reported as missing and not
    // replaced by a neighbour.
    EXPECT_EQ(Init(&handle, 0x000004, table), HLF_INVALID);
}

} // namespace

// The band runs on the engine's worker threads: one thread and eight give
// the same bytes.
TEST_F(HlfBand, GivesTheSameBytesOnOneAndOnEightThreads) {
    Image source(150, 90);
    for (uint32_t r = 0; r < 90; ++r) {
        for (uint32_t c = 0; c < 150; ++c) {
            for (int k = 0; k < 3; ++k) {
                // Takes the upper 16 bits of a 32-bit product that wraps around, which gives a
                // repeatable, noise-like pattern. Neighbouring pixels differ, so a row filtered
                // from the wrong place would change the bytes.
                source.at(r, c, k) =
                    static_cast<unsigned short>((r * 977 + c * 131 + k * 7919) * 2654435761u >> 16);
            }
        }
    }
    const XIP_IMAGEINFO src = source.info();
    // Leaves exactly 7 pixels on each side, 150 - 1 - 7 = 142 and 90 - 1 - 7 = 82, so the kernel
    // stays within the image. That makes 76 rows to divide among the threads.
    const XIP_TANSBANDINFO band{7, 7, 142, 82, 1, 1, 1, 1};
    std::vector<unsigned char> results[2];
    const char* counts[2] = {"1", "8"};
    for (int i = 0; i < 2; ++i) {
        // Lives until the end of the iteration, so the call below runs inside its scope. It has to
        // be created before HLF_ExecBand.
        const mqt_test::ThreadCount scope(counts[i]);
        Image destination(150, 90);
        const XIP_IMAGEINFO dst = destination.info();
        ASSERT_EQ(HLF_ExecBand(handle_, &src, &dst, &band), HLF_OK);
        // The complete buffer is kept, with the zeros around the rectangle, so a write outside it
        // on one of the two runs would show as well.
        results[i] = destination.bytes;
    }
    EXPECT_EQ(results[0], results[1]);
}
