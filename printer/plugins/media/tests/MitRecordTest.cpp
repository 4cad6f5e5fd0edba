// The MIT record exports over a map and an MIT file written by the test.
#include "MediaExports.h"
#include "MediaTestSupport.h"

#include <cstring>

namespace media::test {
namespace {

namespace fs = std::filesystem;

// The order is that of the record's feed table: item i lies at byte 2 * i of feedAdjustment. Both
// feed tests rely on it.
const char* const kFeedItems[20] = {
    "MIT_MECHA_DEF_LF_MIDDLE_ROLL",          "MIT_MECHA_DEF_LF_SMALL_ROLL",
    "MIT_MECHA_DEF_LF_SMALLER_ROLL",         "MIT_MECHA_DEF_LF_LOWPASS_LARGE_CUT",
    "MIT_MECHA_DEF_LF_LOWPASS_MIDDLE_CUT",   "MIT_MECHA_DEF_LF_LOWPASS_SMALL_CUT",
    "MIT_MECHA_DEF_LF_LOWPASS_SMALLER_CUT",  "MIT_MECHA_DEF_LF_STANDARD_LARGE_CUT",
    "MIT_MECHA_DEF_LF_STANDARD_MIDDLE_CUT",  "MIT_MECHA_DEF_LF_STANDARD_SMALL_CUT",
    "MIT_MECHA_DEF_LF_STANDARD_SMALLER_CUT", "MIT_MECHA_DEF_LF_HIGHPASS_LARGE_CUT",
    "MIT_MECHA_DEF_LF_HIGHPASS_MIDDLE_CUT",  "MIT_MECHA_DEF_LF_HIGHPASS_SMALL_CUT",
    "MIT_MECHA_DEF_LF_HIGHPASS_SMALLER_CUT", "MIT_MECHA_BF_DEF_LF_ROLL",
    "MIT_MECHA_BF_DEF_LF_A_LARGE_CUT",       "MIT_MECHA_BF_DEF_LF_A_MIDDLE_CUT",
    "MIT_MECHA_BF_DEF_LF_A_SMALL_CUT",       "MIT_MECHA_BF_DEF_LF_A_SMALLER_CUT"};

// The 64-bit one matters, as shifting a plain int by 34 or 63 would be undefined.
constexpr uint64_t bit(int n) {
    return 1ull << n;
}

// A test adds items, calls write once, then read. Items go into the map text and the file's bytes
// together, so the two agree on every offset.
class MediaMitRecord : public MediaTest {
protected:
    // Items laid back to back from offset 0, with the MIT file's bytes.
    void item(const std::string& id, const std::string& type, const std::string& element,
              size_t size, const std::string& value, const std::string& extra = "") {
        // The offset is the length of bytes before this item's data is added, so the order of
        // these steps matters. A text item at 0 puts the next item at 32, and a short after it
        // moves the one after that to 34.
        params += "<param id=\"" + id + "\" type=\"" + type +
                  "\" element_signed=\"signed\" element_type=\"" + element + "\" size=\"" +
                  std::to_string(size) + "\" offset=\"" + std::to_string(bytes.size()) + "\"" +
                  extra + "/>\n";
        std::string data = value;
        // Pads with zeros, or cuts, to the declared size so that later offsets hold: "guid-1"
        // becomes 6 characters and 26 zeros.
        data.resize(size, '\0');
        bytes += data;
    }
    void text(const std::string& id, const std::string& value) {
        item(id, "string", "char", 32, value, " encoding=\"utf-8\"");
    }
    // Copies the value's bytes in the machine's own order.
    void shortItem(const std::string& id, uint16_t value) {
        item(id, "integer", "short", 2, std::string(reinterpret_cast<const char*>(&value), 2));
    }
    // Items added after this call do not reach the two files.
    void write() {
        mapPath = file("map.xml", "<?xml version=\"1.0\"?>\n<mit>\n" + params + "</mit>\n");
        mitPath = file("MIT.bin", bytes);
    }
    // The masks carry the request in and come back with what was really filled, so tests check
    // them after the call. The record pointer is overwritten, so a held record must be released
    // before another read.
    uint32_t read(uint64_t first, uint64_t second = 0) {
        masks[0] = first;
        masks[1] = second;
        return ReadMitFile(mitPath.c_str(), mapPath.c_str(), &record, masks);
    }
    // A test that releases the record itself must set it to null, or it would be released twice.
    void TearDown() override {
        if (record != nullptr) {
            EXPECT_EQ(ReleaseMitData(record), 0u);
        }
    }
    std::string params, bytes, mapPath, mitPath;
    mitInfo* record = nullptr;
    uint64_t masks[2] = {};
};

TEST_F(MediaMitRecord, TwentyFeedItemsFillTheTable) {
    text("MIT_MEDIA_GUID_GUID", "guid-1");
    for (int i = 0; i < 20; ++i)
        shortItem(kFeedItems[i], static_cast<uint16_t>(0x100 + i));
    write();
    ASSERT_EQ(read(bit(0) | bit(34)), 0u);
    EXPECT_EQ(masks[0], bit(0) | bit(34));
    for (int i = 0; i < 20; ++i) {
        uint16_t value = 0;
        // The values 0x100 to 0x113 all differ, so two swapped slots would show.
        std::memcpy(&value, record->feedAdjustment + 2 * i, 2);
        EXPECT_EQ(value, 0x100 + i) << i;
    }
    // Twenty shorts take 40 of the table's 360 bytes, and the other 320 must stay zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record->feedAdjustment) + 40, 320),
              std::string(320, '\0'));
    // The record is packed, so the pointer is copied out by bytes rather than read through a
    // reference that may be misaligned.
    char* guid = nullptr;
    std::memcpy(&guid, &record->mediaGuid, sizeof guid);
    EXPECT_STREQ(guid, "guid-1");
}

TEST_F(MediaMitRecord, OneMissingFeedItemClearsTheTable) {
    text("MIT_MEDIA_GUID_GUID", "guid-1");
    // Stops at 19, so the last name of kFeedItems is absent from the map.
    for (int i = 0; i < 19; ++i)
        shortItem(kFeedItems[i], static_cast<uint16_t>(0x100 + i));
    write();
    // The read still succeeds. Bit 34 is taken out of the mask, and the 19 values that were
    // present are dropped as well.
    ASSERT_EQ(read(bit(0) | bit(34)), 0u);
    EXPECT_EQ(masks[0], bit(0));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record->feedAdjustment), 360),
              std::string(360, '\0'));
}

TEST_F(MediaMitRecord, MediaNamesExtensionAndWriteBack) {
    text("MIT_MEDIA_GLOSSARY_PANEL_LCD_NAME_JP", "Shashin");
    text("MIT_MEDIA_GLOSSARY_PANEL_LCD_NAME_US", "Photo");
    shortItem("MIT_MEDIA_THICKNESS", 12);
    // Four 0xFF bytes in a signed element must come back as -1.
    item("MIT_MEDIA_LENGTH", "integer", "long", 4, std::string("\xFF\xFF\xFF\xFF", 4));
    write();
    // The length needs bit 0 of the second mask. The later read asks for bit 63 without it and
    // gets a length of 0.
    ASSERT_EQ(read(bit(4) | bit(35) | bit(63), 1), 0u);
    EXPECT_EQ(masks[0], bit(4) | bit(35) | bit(63));
    EXPECT_EQ(masks[1], 1u);
    EXPECT_EQ(PACKED(record->mediaLength), -1);
    EXPECT_EQ(PACKED(record->thickness), 12u);
    ASSERT_EQ(PACKED(record->mediaNames.count), 2u);
    sMediaNameItem* items = PACKED(record->mediaNames.items);
    // The language is the tail of the item's id, so the name ending in _JP gives "JP".
    EXPECT_STREQ(items[0].language, "JP");
    EXPECT_STREQ(items[1].name, "Photo");

    record->thickness = 99;
    // Bit 36 asks for an item the map lacks. The write succeeds all the same and drops that bit
    // from the mask.
    uint64_t writeMasks[2] = {bit(35) | bit(36), 0};
    ASSERT_EQ(WriteMitFile(mitPath.c_str(), mapPath.c_str(), record, writeMasks), 0u);
    EXPECT_EQ(writeMasks[0], bit(35)); // the map has no weight
    // Released and set to null before the next read, so the value checked below can only come from
    // the file.
    ASSERT_EQ(ReleaseMitData(record), 0u);
    record = nullptr;
    ASSERT_EQ(read(bit(35) | bit(63), 0), 0u);
    EXPECT_EQ(PACKED(record->thickness), 99u);
    EXPECT_EQ(masks[0], bit(35) | bit(63));
    EXPECT_EQ(masks[1], 0u);
    EXPECT_EQ(PACKED(record->mediaLength), 0);
}

TEST_F(MediaMitRecord, FailuresLeaveTheFileAndHandOutNothing) {
    // The id stops at the underscore and names no language, which makes the whole read fail with
    // 1.
    text("MIT_MEDIA_GLOSSARY_PANEL_LCD_NAME_", "short id");
    shortItem("MIT_MEDIA_THICKNESS", 12);
    write();
    EXPECT_EQ(read(bit(4)), 1u);
    EXPECT_EQ(record, nullptr);
    EXPECT_EQ(masks[0], 0u);
    // A request with no bit set is refused as a bad parameter, with the same code as a null
    // record.
    EXPECT_EQ(read(0), 6u);
    EXPECT_EQ(ReleaseMitData(nullptr), 6u);

    ASSERT_EQ(read(bit(35)), 0u);
    record->thickness = 7;
    // The write goes to a file beside the target first, so a folder under that name stops it
    // before MIT.bin is touched.
    fs::create_directories(mitPath + ".new"); // the new image cannot be written
    uint64_t writeMasks[2] = {bit(35), 0};
    EXPECT_EQ(WriteMitFile(mitPath.c_str(), mapPath.c_str(), record, writeMasks), 3003u);
    EXPECT_EQ(writeMasks[0], 0u);
    EXPECT_EQ(readFile(mitPath), bytes);
}

} // namespace
} // namespace media::test
