// The MIT map reader and the parameter selection bits.
#include "MediaTestSupport.h"
#include "MitMapParser.h"

using namespace media;

namespace {

using media::test::MediaTest;

// Attributes come in as raw text, so a test can leave one out, empty it or misspell it.
std::string param(const std::string& attributes) {
    return "<param " + attributes + "/>\n";
}

// An empty params gives a well-formed map without items, which the reader refuses with 8.
std::string map(const std::string& params) {
    return "<?xml version=\"1.0\"?>\n<mit>\n" + params + "</mit>\n";
}

// Eight bytes at offset 0, so kName starts at offset 8. The mixed letter case of its type names is
// deliberate.
const std::string kLength = param(
    R"(id="MIT_MEDIA_LENGTH" type="INTEGER" element_signed="Unsigned" element_type="LONG LONG" size="8" offset="0")");
const std::string kName = param(
    R"(id="MIT_MEDIA_GLOSSARY_PANEL_LCD_NAME_EN" type="string" element_signed="unsigned" element_type="char" size="32" offset="8" encoding="utf-8")");

// The templates vector outlives each read, so a test can see whether a refused map changed the
// result of an earlier good one.
class MediaMitMap : public MediaTest {
protected:
    // Writes over the same map.xml on each call and returns the parser's code, 0 for success.
    unsigned int read(const std::string& text) {
        return CMitMapParser(&wrapper).GetDataFromFile(file("map.xml", text).c_str(), templates);
    }
    std::vector<tagItemTemplate> templates;
};

TEST_F(MediaMitMap, ReadsTemplatesInMapOrder) {
    ASSERT_EQ(read(map(kLength + kName)), 0u);
    ASSERT_EQ(templates.size(), 2u);
    // Types in capitals are accepted.
    EXPECT_EQ(templates[0].id, "MIT_MEDIA_LENGTH");
    EXPECT_EQ(templates[0].type, DATA_ITEM_INTEGER);
    EXPECT_EQ(templates[0].elementType, ELEMENT_TYPE_LONG_LONG);
    EXPECT_EQ(templates[0].elementSigned, ELEMENT_UNSIGNED);
    EXPECT_EQ(templates[0].size, 8u);
    // An integer needs no encoding attribute and gets an empty one, while a string without it is
    // refused below.
    EXPECT_EQ(templates[0].encoding, "");
    EXPECT_EQ(templates[1].type, DATA_ITEM_STRING);
    EXPECT_EQ(templates[1].offset, 8u);
    EXPECT_EQ(templates[1].encoding, "utf-8");
}

TEST_F(MediaMitMap, RefusesTheWholeMapForOneBadParam) {
    // Loads one good template first, so the count checked after each refusal has something to
    // lose.
    ASSERT_EQ(read(map(kLength)), 0u);
    // In order: encoding absent, encoding empty, size zero, id empty, then an unknown type, sign
    // and element type, a size that is no number, and no offset.
    const std::vector<std::string> refused = {
        R"(id="S" type="string" element_signed="unsigned" element_type="char" size="4" offset="0")",
        R"(id="S" type="string" element_signed="unsigned" element_type="char" size="4" offset="0" encoding="")",
        R"(id="I" type="integer" element_signed="unsigned" element_type="char" size="0" offset="0")",
        R"(id="" type="integer" element_signed="unsigned" element_type="char" size="1" offset="0")",
        R"(id="I" type="float" element_signed="unsigned" element_type="char" size="1" offset="0")",
        R"(id="I" type="integer" element_signed="maybe" element_type="char" size="1" offset="0")",
        R"(id="I" type="integer" element_signed="signed" element_type="int" size="1" offset="0")",
        R"(id="I" type="integer" element_signed="signed" element_type="short" size="x" offset="0")",
        R"(id="I" type="integer" element_signed="signed" element_type="short" size="2")",
    };
    for (const std::string& attributes : refused) {
        // The bad item follows a good one, so a reader that appended as it went would leave two
        // templates.
        EXPECT_EQ(read(map(kLength + param(attributes))), 8u) << attributes;
        EXPECT_EQ(templates.size(), 1u); // untouched
    }
    // The codes tell the failures apart: 8 for a map with no items, 3001 for text that is not XML,
    // 6 for a null path.
    EXPECT_EQ(read(map("")), 8u);
    EXPECT_EQ(read("not xml"), 3001u);
    EXPECT_EQ(CMitMapParser(&wrapper).GetDataFromFile(nullptr, templates), 6u);
}

// The id is a mask with one bit set, not a bit number, and several names may share it. An unknown
// name gives 0, which selects nothing.
TEST(MediaMitParam, SelectionBits) {
    const struct {
        const char* name;
        uint64_t id;
    } cases[] = {
        {"MIT_PROCESS_DRY_PAGE", uint64_t{1} << 33},
        {"MIT_PROCESS_PRINT_MODE_PAGEDELEY", uint64_t{1} << 33},
        {"MIT_MEDIA_LENGTH", 1},
        {"MIT_MEDIA_GUID_GUID", 1},
        {"mit_engine_feedadj_all", uint64_t{1} << 34},
        {"MIT_MECHA_BF_DEF_LF_A_SMALLER_CUT", uint64_t{1} << 34},
        {"MIT_MEDIA_DISPLAY_INFO_DISP_VISIBLE_US", uint64_t{1} << 59},
        {"MIT_MEDIA_DISPLAY_INFO_DISP_VISIBLE_EU", uint64_t{1} << 58},
        {"MIT_MCT_BAN_HIDDEN", uint64_t{1} << 62},
        {"MIT_MECHA_CUTMIN_ABNORMAL_DEF", uint64_t{1} << 20},
        {"MIT_UNKNOWN", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMitParam::GetParamID(c.name), c.id) << c.name;
    EXPECT_EQ(CMitParam::GetParamID(nullptr), 0u);
    // Pins a row of the table. The row is 62 but the id above is 1, so a position in the table
    // does not tell the bit.
    EXPECT_STREQ(CMitParam::ms_mitParamTable[62].name, "MIT_MEDIA_LENGTH");
    // These lookups ignore letter case too, and a null name gives the unknown value.
    EXPECT_EQ(GetElementType("Long Long"), ELEMENT_TYPE_LONG_LONG);
    EXPECT_EQ(GetElementSigned(nullptr), ELEMENT_SIGNED_UNKNOWN);
    EXPECT_EQ(GetDataItemType("STRING"), DATA_ITEM_STRING);
}

} // namespace
