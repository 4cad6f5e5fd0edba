// The HMN media names: the three readers, the basic writer and the name
// modifier.
#include "HmnParser.h"
#include "MediaTestSupport.h"

#include <cstdlib>

using namespace media;

namespace {

using media::test::MediaTest;
using media::test::profileMediaFiles;
using media::test::readFile;

std::string hmn(const std::string& items) {
    return "<?xml version=\"1.0\" "
           "encoding=\"utf-8\"?>\n<medianame>\n<format_version>1.5</format_version>\n" +
           items + "</medianame>\n";
}

std::string item(const std::string& language, const std::string& name, bool isShort = false) {
    const char* element = isShort ? "medianame_item_short" : "medianame_item";
    return std::string("<") + element + " language=\"" + language + "\">" + name + "</" + element +
           ">\n";
}

// Releases whatever the three readers filled.
class MediaHmn : public MediaTest {
protected:
    void TearDown() override {
        ReleaseMediaNames(&names);
        ReleaseHmnDataContents(&basic);
        ReleaseHmnData2Contents(&second);
    }
    unsigned int readAll(const std::string& path, unsigned int* basicResult = nullptr,
                         unsigned int* secondResult = nullptr) {
        TearDown();
        const CHmnParser parser(&wrapper);
        const unsigned int b = parser.GetDataFromFile(path.c_str(), &basic);
        const unsigned int s = parser.GetDataFromFile2(path.c_str(), &second);
        if (basicResult != nullptr)
            *basicResult = b;
        if (secondResult != nullptr)
            *secondResult = s;
        return parser.ReadFile(path.c_str(), &names);
    }
    sMediaNames names{};
    hmnData basic{};
    hmnData2 second{};
};

TEST_F(MediaHmn, ProfilesReadIntoEveryRecord) {
    for (const auto& path : profileMediaFiles("HMN")) {
        unsigned int b = 9;
        unsigned int s = 9;
        ASSERT_EQ(PACKED(readAll(path.string(), &b, &s)), 0u) << path;
        EXPECT_EQ(b, 0u);
        EXPECT_EQ(s, 0u);
        EXPECT_GE(PACKED(names.count), 1u);
        EXPECT_EQ(PACKED(second.count), PACKED(names.count));
        EXPECT_NE(PACKED(basic.nameEN), nullptr);
    }
}

TEST_F(MediaHmn, ShortNameWinsInEveryRecord) {
    const std::string path =
        file("hmn.xml", hmn(item("JP", "Long JP") + item("EN", "Long English") +
                            item("ZZ", "Unknown") + item("en", "Gloss", true)));
    unsigned int b = 9;
    ASSERT_EQ(readAll(path, &b), 0u);
    ASSERT_EQ(b, 0u);
    EXPECT_STREQ(names.formatVersion, "1.5");
    ASSERT_EQ(PACKED(names.count), 3u);
    EXPECT_STREQ(names.items[1].language, "EN");
    EXPECT_STREQ(names.items[1].name, "Gloss");
    EXPECT_STREQ(names.items[0].name, "Long JP");
    // The unknown language is listed, but the basic record has no slot for it.
    EXPECT_STREQ(names.items[2].language, "ZZ");
    EXPECT_STREQ(second.items[1].name, "Gloss");
    EXPECT_STREQ(basic.nameEN, "Gloss");
    EXPECT_STREQ(basic.nameJP, "Long JP");
    EXPECT_STREQ(basic.formatVersion, "1.5");
}

TEST_F(MediaHmn, LanguageSlots) {
    const struct {
        const char* code;
        uint32_t bit;
        char* hmnData::*slot;
    } cases[] = {{"JP", 0x1, &hmnData::nameJP},     {"de", 0x8, &hmnData::nameDE},
                 {"IT", 0x10, &hmnData::nameIT},    {"PT", 0x40, &hmnData::namePT},
                 {"AR", 0x10000, &hmnData::nameAR}, {"ID", 0x200000, &hmnData::nameID}};
    hmnData data{};
    for (const auto& c : cases) {
        EXPECT_EQ(PACKED(GetLanguageID(c.code)), PACKED(c.bit)) << c.code;
        char name[] = "x";
        data.*c.slot = name;
        char* found = nullptr;
        EXPECT_TRUE(GetMediaName(&data, c.bit, &found));
        EXPECT_EQ(found, name) << c.code;
        data.*c.slot = nullptr;
    }
    EXPECT_EQ(GetLanguageID("ZZ"), 0u);
    char earlier = 'x'; // what found pointed to before the call
    char* found = &earlier;
    EXPECT_FALSE(GetMediaName(&data, 0x3, &found));
    EXPECT_EQ(found, nullptr);
}

TEST_F(MediaHmn, LongLanguageCodeAndManyItems) {
    EXPECT_EQ(PACKED(readAll(file("long.xml", hmn(item("ABCDEFGH", "x"))))), 1u);
    EXPECT_EQ(PACKED(names.items), nullptr);
    EXPECT_EQ(PACKED(readAll(file("seven.xml", hmn(item("ABCDEFG", "x"))))), 0u);
    EXPECT_STREQ(names.items[0].language, "ABCDEFG");

    std::string many;
    for (int i = 0; i < 40; ++i)
        many += item("L" + std::to_string(i), "name " + std::to_string(i));
    unsigned int s = 9;
    ASSERT_EQ(PACKED(readAll(file("many.xml", many.empty() ? "" : hmn(many)), nullptr, &s)), 0u);
    EXPECT_EQ(s, 0u);
    EXPECT_EQ(PACKED(names.count), 40u);
    EXPECT_EQ(PACKED(second.count), 32u);
    EXPECT_STREQ(second.items[31].name, "name 31");
    EXPECT_STREQ(names.items[39].name, "name 39");
}

TEST_F(MediaHmn, NoItems) {
    unsigned int b = 9;
    ASSERT_EQ(PACKED(readAll(file("none.xml", "<medianame/>"), &b)), 0u);
    EXPECT_EQ(PACKED(names.items), nullptr);
    EXPECT_EQ(PACKED(names.count), 0u);
    EXPECT_STREQ(names.formatVersion, "");
    EXPECT_EQ(b, 1u); // the basic reader needs at least one item
    EXPECT_NE(PACKED(readAll((folder / "missing.xml").string(), &b)), 0u);
    EXPECT_EQ(b, 1u);
    EXPECT_EQ(PACKED(CHmnParser(&wrapper).ReadFile(nullptr, &names)), 2u);
}

TEST_F(MediaHmn, BasicWriterWritesTheAskedLanguages) {
    const std::string path =
        file("hmn.xml", hmn("<medianame_item language=\"EN\">Old<medianame_item_short "
                            "language=\"EN\">Old short</medianame_item_short></medianame_item>\n" +
                            item("FR", "Ancien") + item("DE", "Alt")));
    char en[] = "New & <English>";
    char fr[] = "Nouveau";
    hmnData data{};
    data.nameEN = en;
    data.nameFR = fr;
    uint32_t languages = 0x2 | 0x8; // EN and DE; DE has no name in the record
    ASSERT_EQ(PACKED(CHmnParser(&wrapper).WriteDataToFile(path.c_str(), &data, &languages)), 0u);
    EXPECT_EQ(languages, 0x2u);
    ASSERT_EQ(readAll(path), 0u);
    ASSERT_EQ(PACKED(names.count), 3u);
    EXPECT_STREQ(names.items[0].name, "New & <English>"); // its short name went with it
    EXPECT_STREQ(names.items[1].name, "Ancien");
    EXPECT_STREQ(names.items[2].name, "Alt");
}

TEST_F(MediaHmn, ModifierCutsTheShortNameAtACharacter) {
    const std::string path = file(
        "hmn.xml", hmn(item("EN", "Old") + item("EN", "Old short", true) + item("FR", "Ancien")));
    // 79 ASCII bytes, three three-byte characters, two more: 90 bytes; byte
    // 80 lies inside the first character.
    const std::string name = std::string(79, 'a') + "\xE6\x97\xA5\xE6\x97\xA5\xE6\x97\xA5" + "bb";
    ASSERT_EQ(PACKED(name.size()), 90u);
    sMediaNameItem changed{"EN", const_cast<char*>(name.c_str())};
    sMediaNames update{};
    update.count = 1;
    update.items = &changed;
    ASSERT_EQ(PACKED(CHmnParser(&wrapper).ModifyMediaNames(path.c_str(), &update)), 0u);
    unsigned int b = 9;
    ASSERT_EQ(readAll(path, &b), 0u);
    EXPECT_EQ(PACKED(std::string(basic.nameEN)), std::string(79, 'a')); // the short name
    CXmlpxdWrapper& w = wrapper;
    unsigned int status = 0;
    void* document = w.XdCreateDocByFile(path.c_str(), &status);
    ASSERT_NE(document, nullptr);
    std::string longName;
    CMediaFileParser parser(&w);
    EXPECT_EQ(PACKED(parser.GetElementValueByXPath(document, "//medianame_item[@language='EN']",
                                                   longName)),
              0u);
    w.XdDeleteDoc(document);
    EXPECT_EQ(longName, name);
    EXPECT_STREQ(names.items[1].name, "Ancien");
}

TEST_F(MediaHmn, ModifyingAnAbsentLanguageChangesNothing) {
    const std::string text = hmn(item("EN", "Old"));
    const std::string path = file("hmn.xml", text);
    char name[] = "Neu";
    sMediaNameItem items[2] = {{"EN", name}, {"DE", name}};
    sMediaNames update{};
    update.count = 2;
    update.items = items;
    EXPECT_NE(PACKED(CHmnParser(&wrapper).ModifyMediaNames(path.c_str(), &update)), 0u);
    EXPECT_EQ(readFile(path), text);
    // Codes are compared exactly here.
    sMediaNameItem lower{"en", name};
    update.count = 1;
    update.items = &lower;
    EXPECT_NE(PACKED(CHmnParser(&wrapper).ModifyMediaNames(path.c_str(), &update)), 0u);
    EXPECT_EQ(readFile(path), text);
    EXPECT_EQ(PACKED(CHmnParser(&wrapper).ModifyMediaNames(path.c_str(), nullptr)), 2u);
}

} // namespace
