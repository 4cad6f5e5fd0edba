// The frame-size files on real files: what the reader keeps, what rejects a
// file, what the writer leaves out, and the shipped files.
#include "qmk/common/ResourceManager.h"
#include "qmk/common/Size100mm.h"
#include "qmk/gallerywrap/GWFrameSizeFile.h"
#include "qmk/userdata/GWFrameSizeSerializer.h"
#include "qmk/userdata/GWImageSplitSerializer.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::model {
namespace {

// The fields are raw text, not numbers, so that a test can put letters, a unit, an empty string or
// a number too big for an int into the XML.
struct PaperText {
    std::string id;
    std::string name;
    std::string width;
    std::string height;
};

// The values go in unescaped, so a name given here must hold no markup of its own. An empty list
// still gives a PaperSize element, just without Paper children, which is different from a file
// that lacks PaperSize.
std::string frameSizeText(const std::vector<PaperText>& papers) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FrameSize>"
                       "<Version>0.9</Version><PaperSize>";
    for (const auto& paper : papers) {
        text += "<Paper><ID>" + paper.id + "</ID><Type>0</Type><Name>" + paper.name +
                "</Name><Horizontal>" + paper.width + "</Horizontal><Vertical>" + paper.height +
                "</Vertical></Paper>";
    }
    return text + "</PaperSize></FrameSize>\n";
}

// The order is smallest and largest width, then smallest and largest height. The limits belong to
// the range: 10000 by 254000 is kept, while a width of 9999 or 127001 and a height of 254001 are
// not.
const SizeRange kFrameRange(10000, 127000, 10000, 254000);

// Name and size are joined into one string, such as "A 20000x20000", so that a single comparison
// checks content, order and count and a failure prints readable text.
std::vector<std::string> namesOfSizes(const GWFrameSizeInfoList& infos) {
    std::vector<std::string> names;
    for (const auto& info : infos) {
        names.push_back(info->getName() + " " + std::to_string(info->width()) + "x" +
                        std::to_string(info->height()));
    }
    return names;
}

class GalleryWrapFiles : public testing::UserDataTree {
protected:
    std::string path() const { return (root_ / "CustomFrameSize.xml").string(); }
    // The text replaces whatever the test wrote before and stays on disk afterwards, so a test can
    // read the same file again through the preset loader.
    MQTResult loadCustom(const std::string& text, GWFrameSizeInfoList& out) {
        writeText(path(), text);
        return GWFrameSizeSerializer::loadFromCustomFrameSizeListFile(path(), kFrameRange, out);
    }
};

TEST_F(GalleryWrapFiles, RepeatedNamesAndSizesOutOfRangeAreDroppedInOrder) {
    GWFrameSizeInfoList out;
    // The eleven entries mix what is kept with what is dropped singly. An entry that breaks a rule
    // must not fail the file, so the result is Success throughout. The width of "Huge" is one more
    // than a 32-bit int holds and counts as out of range, not as broken text.
    ASSERT_EQ(loadCustom(frameSizeText({
                             {"a", "A", "20000", "20000"},
                             {"b", "A", "30000", "30000"},       // name taken: dropped
                             {"a", "Same id", "20000", "20000"}, // ids are not compared
                             {"c", "Narrow", "9999", "20000"},
                             {"d", "Wide", "127001", "20000"},
                             {"e", "Narrow", "10000", "254000"}, // the dropped one took no name
                             {"f", "Tall", "10000", "254001"},
                             {"g", "Huge", "2147483648", "20000"},
                             {"h", "Negative", "-20000", "20000"},
                             {"i", "", "20000", "20000"},
                             {"j", "Unit", "12000mm", " 15000"},
                         }),
                         out),
              MQTResult::Success);
    // Four of the eleven remain, in file order. "Narrow" is the later entry with 10000 by 254000,
    // because the first of that name was dropped for its size before its name counted as taken.
    // "12000mm" and " 15000" show that a trailing unit and a leading space are accepted.
    EXPECT_EQ(namesOfSizes(out),
              (std::vector<std::string>{"A 20000x20000", "Same id 20000x20000",
                                        "Narrow 10000x254000", "Unit 12000x15000"}));
    for (const auto& info : out) {
        // The file has no element for this flag; it follows from the loader that was called. The
        // preset loader gives false, as the test of the shipped sizes checks.
        EXPECT_TRUE(info->getIsCustom());
    }
}

TEST_F(GalleryWrapFiles, BrokenFilesGiveTwentySixAndNoSizes) {
    const std::string good = frameSizeText({{"a", "A", "20000", "20000"}});
    // Unlike a size out of range, these make the whole file unusable. In the first case a good
    // entry comes before the one with the empty id, so a loader that returned what it had read so
    // far would fail here.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty id", frameSizeText({{"a", "A", "20000", "20000"}, {"", "B", "20000", "20000"}})},
        {"no Vertical", testing::UserDataTree::replaced(good, "<Vertical>20000</Vertical>", "")},
        {"no PaperSize", "<FrameSize><Version>1</Version><Papers><Paper/></Papers></FrameSize>"},
        {"letters", frameSizeText({{"a", "A", "abc", "20000"}})},
        {"cut short", good.substr(0, good.size() / 2)},
        {"not XML", "frame sizes"},
        {"other root", "<ImageSplit><Version>1</Version><PaperSize/></ImageSplit>"},
    };
    for (const auto& [label, text] : cases) {
        // The list starts with one entry, so the check for empty proves that a failed load clears
        // what the caller passed in.
        GWFrameSizeInfoList out{GWFrameSizeInfo::create()};
        EXPECT_EQ(loadCustom(text, out), MQTResult::FrameSizeFileUnusable) << label;
        EXPECT_TRUE(out.empty()) << label;
    }
    // An empty path and a missing file give the same result as broken content, so a caller cannot
    // tell a first start from a damaged file by this code.
    GWFrameSizeInfoList out;
    EXPECT_EQ(GWFrameSizeSerializer::loadFromCustomFrameSizeListFile("", kFrameRange, out),
              MQTResult::FrameSizeFileUnusable);
    EXPECT_EQ(GWFrameSizeSerializer::loadFromCustomFrameSizeListFile(
                  (root_ / "missing.xml").string(), kFrameRange, out),
              MQTResult::FrameSizeFileUnusable);
}

TEST_F(GalleryWrapFiles, AFileWithoutEntriesIsAnEmptyCustomListButNoPresetList) {
    const std::string empty = frameSizeText({});
    GWFrameSizeInfoList out;
    EXPECT_EQ(loadCustom(empty, out), MQTResult::Success);
    EXPECT_TRUE(out.empty());
    // This reads the file that loadCustom has just written. The same bytes are a valid custom list
    // and an unusable preset list, so the difference lies in the loader alone.
    EXPECT_EQ(GWFrameSizeSerializer::loadFromPresetFrameSizeListFile(path(), kFrameRange, out),
              MQTResult::FrameSizeFileUnusable);
    // Entries that are all filtered away leave a preset file empty too.
    writeText(path(), frameSizeText({{"a", "A", "9999", "20000"}}));
    EXPECT_EQ(GWFrameSizeSerializer::loadFromPresetFrameSizeListFile(path(), kFrameRange, out),
              MQTResult::FrameSizeFileUnusable);
}

TEST_F(GalleryWrapFiles, TheCustomFileIsWrittenAsOneTwoZeroWithoutEntriesItCannotRead) {
    // The first and last entries can be written; the 0 by 0 size and the empty id cannot. Leaving
    // out the empty id matters beyond that entry, since one empty id makes the reader reject the
    // whole file.
    const GWFrameSizeInfoList infos = {
        GWFrameSizeInfo::create(GWFrameSizeTypeCustom, "c1", "Cover ]]> & <it>",
                                Size100mm(30000, 40000), true),
        GWFrameSizeInfo::create(GWFrameSizeTypeCustom, "c2", "No size", Size100mm(0, 0), true),
        GWFrameSizeInfo::create(GWFrameSizeTypeCustom, "", "No id", Size100mm(30000, 40000), true),
        GWFrameSizeInfo::create(static_cast<GWFrameSizeType>(7), "c3", "Kept type",
                                Size100mm(10000, 254000), true),
    };
    ASSERT_EQ(GWFrameSizeSerializer::saveToCustomFrameSizeListFile(path(), infos),
              MQTResult::Success);
    const std::string text = readText(path());
    EXPECT_NE(text.find("<Version>1.2.0</Version>"), std::string::npos) << text;
    // The name of the first entry contains "]]>", which would end a CDATA section early. The
    // comparison after reading back shows that the writer copes with it.
    EXPECT_NE(text.find("<![CDATA["), std::string::npos) << text;
    EXPECT_EQ(text.find("No size"), std::string::npos) << text;
    EXPECT_EQ(text.find("No id"), std::string::npos) << text;

    GWFrameSizeInfoList back;
    ASSERT_EQ(GWFrameSizeSerializer::loadFromCustomFrameSizeListFile(path(), kFrameRange, back),
              MQTResult::Success);
    // The count is asserted before the entries are indexed. The second one lies exactly on two
    // limits of the range, 10000 and 254000, and still has to pass the reader's filter.
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->getId(), "c1");
    EXPECT_EQ(back[0]->getName(), "Cover ]]> & <it>");
    EXPECT_EQ(back[0]->width(), 30000);
    // The type number is carried through the file as it is, not replaced by the custom type.
    EXPECT_EQ(back[1]->getType(), static_cast<GWFrameSizeType>(7));
    EXPECT_EQ(back[1]->height(), 254000);

    EXPECT_EQ(GWFrameSizeSerializer::saveToCustomFrameSizeListFile("", infos),
              MQTResult::InvalidParameter);
    // The parent folders do not exist, and the writer reports a disk error instead of making them.
    EXPECT_EQ(GWFrameSizeSerializer::saveToCustomFrameSizeListFile(
                  (root_ / "no" / "folder" / "x.xml").string(), infos),
              MQTResult::DiskWrite);
}

TEST_F(GalleryWrapFiles, TheShippedFrameSizesLoadWithTheDefaultAmongThem) {
    GWFrameSizeInfoList out;
    ASSERT_EQ(GWFrameSizeSerializer::loadFromPresetFrameSizeListFile(
                  UserDataPath::getGWPresetFrameSizeFilePath(), kFrameRange, out),
              MQTResult::Success);
    ASSERT_FALSE(out.empty());
    // The order of the shipped file matters here: its first entry has to be this one. The check
    // for an empty list must come first, because front() on an empty vector is undefined.
    EXPECT_EQ(out.front()->getId(), "PRESET_8x10");
    for (const auto& info : out) {
        EXPECT_FALSE(info->getIsCustom());
    }
}

// The version is deliberately not a number. A file with it still loads, so the reader does not
// depend on its value.
std::string splitText(const std::vector<std::string>& splits) {
    std::string text = "<ImageSplit><Version>x</Version><Splits>";
    for (const auto& split : splits) {
        text += "<Split>" + split + "</Split>";
    }
    return text + "</Splits></ImageSplit>";
}

std::string splitOf(int type, int rows, int columns) {
    return "<Type>" + std::to_string(type) + "</Type><NumOfRows>" + std::to_string(rows) +
           "</NumOfRows><NumOfColumns>" + std::to_string(columns) + "</NumOfColumns>";
}

TEST_F(GalleryWrapFiles, ImageSplitsKeepTheFirstValidEntryOfEachKindWithItsName) {
    ResourceManager::initialize({}, [](const char* key, const std::vector<std::string>& values) {
        return std::string(key) + ":" + values.at(0) + "x" + values.at(1);
    });
    // Entry by entry: type 0 is kept, type 1 with zero columns is dropped, type 9 is dropped, type
    // 2 is kept, its repeat with 3 by 3 is dropped, and the last type 1 is kept because the
    // invalid one before it did not use up the type.
    writeText(path(), splitText({splitOf(0, 1, 1), splitOf(1, 1, 0), splitOf(9, 1, 2),
                                 splitOf(2, 2, 1), splitOf(2, 3, 3), splitOf(1, 1, 2)}));
    GWImageSplitInfoList out;
    ASSERT_EQ(GWImageSplitSerializer::loadFromPresetImageSplitListFile(path(), out),
              MQTResult::Success);
    // The lookup is reset before the names are read, so they must have been made during loading
    // and stored in the entries.
    ResourceManager::resetForTesting();
    std::vector<std::string> seen;
    for (const auto& split : out) {
        seen.push_back(std::to_string(split->getType()) + " " + split->getName());
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"0 IDS_IMAGE_SPLIT_NAME:1x1", "2 IDS_IMAGE_SPLIT_NAME:2x1",
                                        "1 IDS_IMAGE_SPLIT_NAME:1x2"}));
}

TEST_F(GalleryWrapFiles, ImageSplitFilesWithoutAUsableEntryGiveTwentySeven) {
    // Two kinds of failure meet here. A missing or non-numeric field rejects the file even after a
    // good entry, while an entry with zero rows is merely dropped and fails the file because
    // nothing is left.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no NumOfColumns",
         splitText({splitOf(0, 1, 1), "<Type>1</Type><NumOfRows>1</NumOfRows>"})},
        {"no Split", splitText({})},
        {"only invalid", splitText({splitOf(0, 0, 1)})},
        {"no Splits", "<ImageSplit><Version>x</Version></ImageSplit>"},
        {"letters", splitText({splitOf(0, 1, 1) + "<X/>", "<Type>a</Type><NumOfRows>1</NumOfRows>"
                                                          "<NumOfColumns>1</NumOfColumns>"})},
        {"not XML", "<ImageSplit>"},
    };
    for (const auto& [label, text] : cases) {
        writeText(path(), text);
        // As with the frame sizes, one entry is put in first to show that a failed load empties
        // the list.
        GWImageSplitInfoList out{GWImageSplitInfo::create()};
        EXPECT_EQ(GWImageSplitSerializer::loadFromPresetImageSplitListFile(path(), out),
                  MQTResult::ImageSplitFileUnusable)
            << label;
        EXPECT_TRUE(out.empty()) << label;
    }
    GWImageSplitInfoList out;
    EXPECT_EQ(GWImageSplitSerializer::loadFromPresetImageSplitListFile("", out),
              MQTResult::ImageSplitFileUnusable);
    ASSERT_EQ(GWImageSplitSerializer::loadFromPresetImageSplitListFile(
                  UserDataPath::getGWPresetImageSplitFilePath(), out),
              MQTResult::Success);
    // The number is that of the shipped file, so adding or removing a split there has to change it
    // here too.
    EXPECT_EQ(out.size(), 9u);
}

} // namespace
} // namespace qmk::model
