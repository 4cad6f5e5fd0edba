// "LastSlotSizeSetting.xml" read into the last slot size record and written
// back, over a per-test preference folder.
#include "qmk/userdata/SlotSizeSettingFileParser.h"

#include "UserDataTree.h"
#include "qmk/base/XmlRead.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;

// The record's state as one comparable value.
struct SlotSizeState {
    std::string version;
    bool inscribed;
    int32_t width;
    int32_t height;
    bool operator==(const SlotSizeState&) const = default;
};

// Lets a failed EXPECT_EQ print the two states as readable text.
std::ostream& operator<<(std::ostream& out, const SlotSizeState& state) {
    return out << "'" << state.version << "' " << state.inscribed << " " << state.width << "x"
               << state.height;
}

// The setting hands out its values through pointers, so they are gathered here into one value for
// comparison.
SlotSizeState stateOf(const SlotSizeSetting& setting) {
    bool inscribed = false;
    Size100mm size(0, 0);
    setting.getSlotSizeSetting(&inscribed, &size);
    return {setting.fileVersion(), inscribed, size.width(), size.height()};
}

class LastSlotSizeFile : public qmk::testing::UserDataTree {
protected:
    void SetUp() override {
        // The base fixture sets up its folders first; the path is asked for after that so that it
        // belongs to this test's tree.
        UserDataTree::SetUp();
        path_ = UserDataPath::getLastSlotSizeSettingFilePath();
    }

    void writeFile(const std::string& text) const {
        // An output stream does not create missing folders, so without this the write would
        // silently produce no file.
        fs::create_directories(fs::path(path_).parent_path());
        std::ofstream(path_, std::ios::binary) << text;
    }
    std::string readFile() const {
        std::ifstream in(path_, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string path_;
};

// Matches the values the tests seed their records with. The odd sizes appear in no test file, so a
// record equal to this one was not written to.
const SlotSizeState kUntouched{"", false, 1234, 5678};

TEST_F(LastSlotSizeFile, ReadsTheElementsByNameAndLeavesTheRecordForAnUnusableFile) {
    struct Case {
        const char* name;
        const char* text;
        SlotSizeState expected;
    };
    // A usable file replaces the whole record: elements it lacks become inscribed true and size 0,
    // not the seeded 1234 and 5678. The root name is not checked, and the texts TRUE and 1 count
    // as false. A number may have trailing letters, so 12abc gives 12. A number with no digits, or
    // one too large for 32 bits, rejects the whole file, including a Version read before it.
    const Case cases[] = {
        {"width only",
         "<SlotSizeSetting><SlotWidth>5000</SlotWidth></SlotSizeSetting>",
         {"", true, 5000, 0}},
        {"upper-case true", "<S><IsInscribe>TRUE</IsInscribe></S>", {"", false, 0, 0}},
        {"one for true", "<S><IsInscribe>1</IsInscribe></S>", {"", false, 0, 0}},
        {"number then letters", "<S><SlotHeight>12abc</SlotHeight></S>", {"", true, 0, 12}},
        {"blanks and sign", "<S><SlotWidth>  -40</SlotWidth></S>", {"", true, -40, 0}},
        {"later element wins",
         "<S><SlotWidth>1</SlotWidth><SlotWidth>2</SlotWidth><Other>9</Other></S>",
         {"", true, 2, 0}},
        {"another root name",
         "<Foo><Version>0.9</Version><IsInscribe>false</IsInscribe><SlotWidth>8900</SlotWidth>"
         "<SlotHeight>12700</SlotHeight></Foo>",
         {"0.9", false, 8900, 12700}},
        {"letters only", "<S><Version>2</Version><SlotHeight>abc</SlotHeight></S>", kUntouched},
        {"out of range", "<S><SlotWidth>99999999999</SlotWidth></S>", kUntouched},
        {"not XML", "slot size 5000", kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.text);
        // A new record for each case, so a value left by one case cannot pass for the result of
        // the next.
        SlotSizeSetting setting(false, Size100mm(1234, 5678));
        SlotSizeSettingFileParser::read(path_, &setting);
        EXPECT_EQ(stateOf(setting), c.expected);
    }
}

// A file that cannot be used is moved aside whole, so that the write at
// quit does not replace it.
TEST_F(LastSlotSizeFile, AnUnusableFileIsKeptAsideBeforeTheNextWrite) {
    // Three kinds of damage: bytes that are not XML, a document cut off in the middle, and
    // well-formed XML whose number does not parse.
    for (const std::string& damaged :
         {std::string("\x7f\x01 garbage"), std::string("<SlotSizeSetting><SlotWidth>50"),
          std::string("<S><SlotHeight>abc</SlotHeight></S>")}) {
        SCOPED_TRACE(damaged);
        const fs::path folder = fs::path(path_).parent_path();
        // Removes the copy kept from the previous round, so that the count below covers this round
        // alone.
        fs::remove_all(folder);
        writeFile(damaged);
        SlotSizeSetting setting(false, Size100mm(1234, 5678));
        SlotSizeSettingFileParser::read(path_, &setting);
        EXPECT_EQ(stateOf(setting), kUntouched);
        // The write has to succeed although the file at this path was unusable; if it fails there
        // is no point in looking for the kept copy.
        ASSERT_TRUE(SlotSizeSettingFileParser::write(path_, setting));
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            // rfind with start 0 can match only at the beginning, so this is a prefix test; what
            // follows the prefix is left open.
            if (name.rfind("LastSlotSizeSetting.xml.unreadable-", 0) == 0) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::stringstream text;
                text << in.rdbuf();
                kept.push_back(text.str());
            }
        }
        // Exactly one copy, byte for byte the damaged text; the newly written file does not match
        // the prefix and is not counted.
        EXPECT_EQ(kept, std::vector<std::string>{damaged});
    }
}

TEST_F(LastSlotSizeFile, LeavesTheRecordWithoutAFileOrForAFileOverTheReadersCap) {
    SlotSizeSetting setting(false, Size100mm(1234, 5678));
    // No file has been written yet at this point, so this is the missing-file case.
    SlotSizeSettingFileParser::read(path_, &setting);
    EXPECT_EQ(stateOf(setting), kUntouched);

    writeFile("<SlotSizeSetting><SlotWidth>5000</SlotWidth></SlotSizeSetting>");
    // Grows the file to one byte over the cap while its beginning stays a complete document with a
    // width of 5000, which would show in the record if it were taken.
    fs::resize_file(path_, base::xml::kMaxDocumentBytes + 1);
    SlotSizeSettingFileParser::read(path_, &setting);
    EXPECT_EQ(stateOf(setting), kUntouched);
}

TEST_F(LastSlotSizeFile, TakesOnlyTheVersionWhileTheRecordForbidsUpdates) {
    writeFile("<SlotSizeSetting><Version>1.2.0</Version><IsInscribe>true</IsInscribe>"
              "<SlotWidth>5000</SlotWidth><SlotHeight>7000</SlotHeight></SlotSizeSetting>");
    SlotSizeSetting setting(false, Size100mm(1234, 5678));
    // With updates forbidden the version still comes from the file, while the inscribe flag and
    // both sizes keep their seeded values. Each of them differs in the file, so an unwanted update
    // would show.
    setting.setProhibitUpdateSlotSizeSetting(true);
    SlotSizeSettingFileParser::read(path_, &setting);
    EXPECT_EQ(stateOf(setting), (SlotSizeState{"1.2.0", false, 1234, 5678}));
}

TEST_F(LastSlotSizeFile, WritesTheFourElementsIntoAPreferenceFolderThatDoesNotExistYet) {
    // Makes sure that the write itself has to create the folder.
    ASSERT_FALSE(fs::exists(fs::path(path_).parent_path()));
    SlotSizeSettingFileParser::write(path_, SlotSizeSetting(false, Size100mm(8900, 12700)));
    const std::string text = readFile();
    // The record has no version of its own here, so 1.2.0 is supplied by the writer.
    const std::string expected =
        "<SlotSizeSetting><Version>1.2.0</Version><IsInscribe>false</IsInscribe>"
        "<SlotWidth>8900</SlotWidth><SlotHeight>12700</SlotHeight></SlotSizeSetting>";
    std::string compact;
    // Starts at the root element to skip anything before it and drops blanks and line breaks, so
    // the comparison does not depend on indentation. No expected value contains a blank.
    for (char ch : text.substr(text.find("<SlotSizeSetting"))) {
        if (ch != '\n' && ch != ' ' && ch != '\t') {
            compact += ch;
        }
    }
    EXPECT_EQ(compact, expected);

    // Seeded with the opposite flag and zero sizes, so every matching value must have come from
    // the file.
    SlotSizeSetting back(true, Size100mm(0, 0));
    SlotSizeSettingFileParser::read(path_, &back);
    EXPECT_EQ(stateOf(back), (SlotSizeState{"1.2.0", false, 8900, 12700}));
}

} // namespace
} // namespace qmk::model
