// Typed items over binary media blocks: the MIT data and the calibration
// target result, bounded by the block.
#include "DataDomain.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace media;

namespace {

// Builds a block of a 4-byte target size T, T target bytes, a 4-byte ink size S and S ink bytes,
// so a whole block takes 8 + T + S bytes. Everything but the sizes is 0xEE filler. A size field
// that does not fit in length is left out, which lets the tests build blocks that are cut short.
std::vector<unsigned char> calibrationBlock(uint32_t targetSize, uint32_t inkSize, size_t length) {
    std::vector<unsigned char> block(length, 0xEE);
    auto put = [&](size_t at, uint32_t value) {
        if (at + 4 <= block.size())
            std::memcpy(block.data() + at, &value, 4);
    };
    put(0, targetSize);
    // Widened to size_t before use: in 32 bits a T of 0xFFFFFFFF would wrap to offset 3 and
    // overwrite part of T itself.
    put(4 + size_t{targetSize}, inkSize);
    return block;
}

// The smallest block accepted: two size fields and no data. The sizes start at 9 so that a 0
// proves the getter stored it, and an empty target item still has a non-null pointer.
TEST(MediaCalibrationTarget, EmptyItemsInAnEightByteBlock) {
    const auto block = calibrationBlock(0, 0, 8);
    CCalibrationTarget target;
    ASSERT_TRUE(target.Read(block.data(), block.size()));
    uint64_t size = 9;
    EXPECT_NE(target.GetTargetData(&size), nullptr);
    EXPECT_EQ(size, 0u);
    size = 9;
    target.GetInkSpectrumData(&size);
    EXPECT_EQ(size, 0u);
}

// With T = 3 and S = 2 the target lies at 4 to 6, S at 7 to 10 and the ink bytes at 11 and 12,
// which fills the 13 bytes exactly.
TEST(MediaCalibrationTarget, ItemsLieWithinTheBlock) {
    const auto block = calibrationBlock(3, 2, 13);
    CCalibrationTarget target;
    ASSERT_TRUE(target.Read(block.data(), block.size()));
    uint64_t size = 0;
    const unsigned char* data = target.GetTargetData(&size);
    ASSERT_EQ(size, 3u);
    EXPECT_EQ(data, target.GetData() + 4);
    data = target.GetInkSpectrumData(&size);
    ASSERT_EQ(size, 2u);
    EXPECT_EQ(data, target.GetData() + 11);

    // Each length falls short of 8 + T + S. For instance T = 3 needs S at 7 to 10, so 10 bytes are
    // one too few, and T = S = 3 needs 14 bytes where 13 are given.
    const struct {
        uint32_t target;
        uint32_t ink;
        size_t length;
    } refused[] = {
        {0, 0, 3},           // no room for T
        {9, 0, 8},           // T passes the end
        {0xFFFFFFFF, 0, 16}, // T wraps nothing: still past the end
        {3, 0, 10},          // no room for S
        {3, 3, 13},          // S passes the end by one
        {0, 0xFFFFFFFF, 8},
    };
    for (const auto& r : refused) {
        const auto bad = calibrationBlock(r.target, r.ink, r.length);
        // A new object per case, so the null pointer below comes from the refused read and not
        // from an earlier one.
        CCalibrationTarget refusedTarget;
        EXPECT_FALSE(refusedTarget.Read(bad.data(), bad.size())) << r.target << " " << r.ink;
        EXPECT_EQ(refusedTarget.GetTargetData(&size), nullptr);
    }
    EXPECT_FALSE(target.Read(nullptr, 8));
    EXPECT_FALSE(target.Read(block.data(), 0));
}

// Each entry gives name, kind, byte size, sign, element type, offset and encoding. The items
// follow each other without gaps: 0 to 1, 2 to 9, 10 to 13, 14 to 17 and 18 to 23, so the map
// needs exactly 24 bytes.
std::vector<tagItemTemplate> mitTemplates() {
    return {
        {"SHORT", DATA_ITEM_INTEGER, 2, ELEMENT_SIGNED, ELEMENT_TYPE_SHORT, 0, ""},
        {"TEXT", DATA_ITEM_STRING, 8, ELEMENT_UNSIGNED, ELEMENT_TYPE_CHAR, 2, "utf-8"},
        {"PAYLOAD_SIZE", DATA_ITEM_INTEGER, 4, ELEMENT_UNSIGNED, ELEMENT_TYPE_LONG, 10, ""},
        {"PAYLOAD", DATA_ITEM_INTEGER, 4, ELEMENT_UNSIGNED, ELEMENT_TYPE_CHAR, 14, ""},
        {"MIT_MEDIA_GLOSSARY_PANEL_LCD_NAME_EN", DATA_ITEM_STRING, 6, ELEMENT_UNSIGNED,
         ELEMENT_TYPE_CHAR, 18, "utf-8"},
    };
}

class MediaMitData : public ::testing::Test {
protected:
    // Fills the 24 bytes that mitTemplates describes: SHORT is all ones, TEXT is empty and the
    // payload is "pqr".
    void SetUp() override {
        std::vector<unsigned char> block(24, 0);
        block[0] = 0xFF;
        block[1] = 0xFF;
        // One less than the 4 bytes of the PAYLOAD item, so the tests can tell which of the two
        // limits a call follows.
        const uint32_t payloadSize = 3;
        std::memcpy(block.data() + 10, &payloadSize, 4);
        block[14] = 'p';
        block[15] = 'q';
        block[16] = 'r';
        std::memcpy(block.data() + 18, "Gloss", 6);
        ASSERT_TRUE(mit.Read(block.data(), block.size(), mitTemplates()));
    }
    CMitData mit;
};

// Item names are matched in any letter case, and an integer or string call refuses an item of the
// other kind.
TEST_F(MediaMitData, IntegersAndStrings) {
    INTEGER value{};
    // Cleared first, because a 2-byte item need not write the upper bytes of the union.
    value.u64 = 0;
    ASSERT_TRUE(mit.GetIntegerValue("short", value));
    EXPECT_EQ(value.u64, 0xFFFFu); // no sign extension
    EXPECT_FALSE(mit.GetIntegerValue("TEXT", value));
    EXPECT_FALSE(mit.GetIntegerValue("NONE", value));
    value.u64 = 0x1234;
    ASSERT_TRUE(mit.SetIntegerValue("SHORT", value));
    // The low byte comes first, so 0x1234 is stored as 34 12.
    EXPECT_EQ(mit.GetData()[0], 0x34);

    uint64_t required = 0;
    // Seven characters and the NUL fill the 8-byte item. One more character needs 9 bytes, which
    // is what required reports on the refusal below.
    EXPECT_TRUE(mit.SetStringValue("TEXT", "1234567", &required));
    std::string text;
    ASSERT_TRUE(mit.GetStringValue("TEXT", text));
    EXPECT_EQ(text, "1234567");
    EXPECT_FALSE(mit.SetStringValue("TEXT", "12345678", &required));
    EXPECT_EQ(required, 9u);
    EXPECT_FALSE(mit.GetStringValue("SHORT", text));

    std::vector<std::pair<std::string, std::string>> names;
    // Takes the items whose name begins with the prefix; second holds the item's text.
    ASSERT_TRUE(mit.GetMediaNames("MIT_MEDIA_GLOSSARY_PANEL_LCD_NAME_", &names));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].second, "Gloss");
}

// The calls name the size item, not the payload: the length is read from PAYLOAD_SIZE and the data
// begins right behind it, at offset 14.
TEST_F(MediaMitData, BinaryPayloadAfterItsSize) {
    unsigned char out[6];
    std::memset(out, 0xAA, sizeof out);
    ASSERT_TRUE(mit.GetBinaryItemData("PAYLOAD_SIZE", out, sizeof out));
    EXPECT_EQ(std::memcmp(out, "pqr\0\0\0", 6), 0); // zeros after the payload
    // The buffer must hold the payload's 3 bytes; a shorter one is refused, not filled in part.
    EXPECT_FALSE(mit.GetBinaryItemData("PAYLOAD_SIZE", out, 2));
    // Shorter data is padded with zeros up to the payload size. That size stays 3, as the next
    // write shows by storing three bytes.
    ASSERT_TRUE(mit.SetBinaryItemData("PAYLOAD_SIZE", "xy", 2));
    EXPECT_EQ(std::memcmp(mit.GetData() + 14, "xy\0", 3), 0);
    ASSERT_TRUE(mit.SetBinaryItemData("PAYLOAD_SIZE", "abcdef", 6));
    EXPECT_EQ(std::memcmp(mit.GetData() + 14, "abc\0G", 5), 0) << "only the payload's 3 bytes";

    // A payload size that passes the block's end, also by wrapping around.
    for (uint32_t size : {11u, 0xFFFFFFFFu}) {
        // The payload starts at 14 in a block of 24, so 10 is the largest size that fits and 11
        // ends one byte too far. In 32 bits 14 + 0xFFFFFFFF would wrap to 13 and seem to fit.
        INTEGER value{};
        value.u64 = size;
        ASSERT_TRUE(mit.SetIntegerValue("PAYLOAD_SIZE", value));
        EXPECT_FALSE(mit.GetBinaryItemData("PAYLOAD_SIZE", out, sizeof out));
        EXPECT_FALSE(mit.SetBinaryItemData("PAYLOAD_SIZE", "x", 1));
    }
    EXPECT_FALSE(mit.GetBinaryItemData(nullptr, out, sizeof out));
    EXPECT_FALSE(mit.GetBinaryItemData("TEXT", out, sizeof out));
}

// EXTRA ends at byte 25 of 24. One item out of range refuses the whole map, and the items attached
// before are gone too.
TEST_F(MediaMitData, MapLargerThanTheBlockLaysNoItem) {
    auto templates = mitTemplates();
    templates.push_back(
        {"EXTRA", DATA_ITEM_INTEGER, 1, ELEMENT_UNSIGNED, ELEMENT_TYPE_CHAR, 24, ""});
    EXPECT_FALSE(mit.Attach(templates));
    INTEGER value{};
    EXPECT_FALSE(mit.GetIntegerValue("SHORT", value));
    // Sizes whose sum wraps around.
    templates = {
        {"A", DATA_ITEM_INTEGER, 8, ELEMENT_UNSIGNED, ELEMENT_TYPE_CHAR, 0, ""},
        {"B", DATA_ITEM_INTEGER, ~uint64_t{0} - 4, ELEMENT_UNSIGNED, ELEMENT_TYPE_CHAR, 8, ""}};
    // 8 + (2^64 - 5) wraps to 3 in 64 bits, which would pass a plain comparison with the block's
    // 24 bytes.
    EXPECT_FALSE(mit.Attach(templates));
    // The refused maps left the block itself in place, so a fitting one can still be attached.
    EXPECT_TRUE(mit.Attach(mitTemplates()));
}

TEST_F(MediaMitData, CopiesCompareAndWriteOut) {
    CMitData copy(mit);
    EXPECT_TRUE(copy == mit);
    // A copy has bytes of its own; changing SHORT in it must not change mit.
    EXPECT_NE(copy.GetData(), mit.GetData());
    INTEGER value{};
    value.u64 = 7;
    ASSERT_TRUE(copy.SetIntegerValue("SHORT", value));
    EXPECT_TRUE(copy != mit);
    mit = copy;
    EXPECT_TRUE(copy == mit);
    value.u64 = 0;
    ASSERT_TRUE(mit.GetIntegerValue("SHORT", value));
    EXPECT_EQ(value.u16, 7);

    unsigned char out[24];
    EXPECT_FALSE(mit.write(out, 23));
    ASSERT_TRUE(mit.write(out, sizeof out));
    EXPECT_EQ(std::memcmp(out, mit.GetData(), sizeof out), 0);
    // Drops the bytes along with the items. Writing out nothing then succeeds even without a
    // buffer, while the 24-byte map no longer fits.
    mit.dispose();
    EXPECT_TRUE(mit.write(nullptr, 0));
    EXPECT_FALSE(mit.GetIntegerValue("SHORT", value));
    EXPECT_FALSE(mit.Attach(mitTemplates()));
    EXPECT_TRUE(mit.allocate(nullptr, 0));
    EXPECT_EQ(mit.GetSize(), 0u);
}

// A string item of no bytes fails as utf-8 but reads as an empty text under UTF-16.
TEST(MediaDataDomain, StringEncodingsAndEmptyItems) {
    const unsigned char block[4] = {'a', 'b', 'c', 'd'};
    CDataDomain domain;
    ASSERT_TRUE(domain.Read(
        block, sizeof block,
        {{"EMPTY8", DATA_ITEM_STRING, 0, ELEMENT_UNSIGNED, ELEMENT_TYPE_CHAR, 0, "utf-8"},
         {"EMPTY16", DATA_ITEM_STRING, 0, ELEMENT_UNSIGNED, ELEMENT_TYPE_CHAR, 0, "UTF-16"},
         {"FULL", DATA_ITEM_STRING, 4, ELEMENT_UNSIGNED, ELEMENT_TYPE_CHAR, 0, "utf-8"}}));
    std::string text = "x";
    EXPECT_FALSE(domain.GetStringValue("EMPTY8", text));
    EXPECT_TRUE(domain.GetStringValue("EMPTY16", text));
    EXPECT_EQ(text, "");
    ASSERT_TRUE(domain.GetStringValue("FULL", text));
    EXPECT_EQ(text, "abcd"); // no NUL: never beyond the item
    unsigned char out[4];
    // The buffer must take the whole item, here 4 bytes.
    EXPECT_FALSE(domain.GetBinaryValue("FULL", out, 3));
    EXPECT_TRUE(domain.GetBinaryValue("FULL", out, 4));
    // Data longer than the item is refused here, whereas SetBinaryItemData cuts it to the payload
    // size. Shorter data is padded with zeros in both.
    EXPECT_FALSE(domain.SetBinaryValue("FULL", "12345", 5));
    EXPECT_TRUE(domain.SetBinaryValue("FULL", "12", 2));
    EXPECT_EQ(std::memcmp(domain.GetData(), "12\0\0", 4), 0);
    EXPECT_FALSE(domain.Read(block, sizeof block, {}));
}

} // namespace
