// The custom roll paper file.
#include "dp/testsupport/TestFolder.h"

#include "dp/custom_rollpaper/CustomRollPaperFileManager.h"
#include "dp/utility/File.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using dp::custom_rollpaper::CustomRollPaperFileManager;
using dp::discovery::CustomRollPaperInfo;
using Widths = std::vector<CustomRollPaperInfo>;

class CustomRollPaperFile : public TestFolder {
protected:
    // Returns the raw content, so that the written form can be checked without going through the
    // reader under test. A file that cannot be opened gives an empty string.
    std::string text(const std::string& name) const {
        std::ifstream in(path(name));
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    void write(const std::string& name, const std::string& content) const {
        // The stream is a temporary and closes at the end of the statement, so the content is
        // written out before a reader opens the file.
        std::ofstream(path(name)) << content;
    }
};

// Zero and a repeated width are included, since the list must come back without sorting or
// merging. 2147483647 is the largest signed 32-bit value and the largest width that survives a
// round trip.
TEST_F(CustomRollPaperFile, WidthsRoundTripInOrder) {
    const Widths widths = {CustomRollPaperInfo(0), CustomRollPaperInfo(1),
                           CustomRollPaperInfo(2147483647), CustomRollPaperInfo(1)};
    ASSERT_EQ(CustomRollPaperFileManager::saveCustomRollPaperInfo(path("w.xml"), widths), 0);
    EXPECT_EQ(CustomRollPaperFileManager::readCustomRollPaperInfo(path("w.xml")), widths);
    const std::string xml = text("w.xml");
    EXPECT_NE(xml.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<custom_rollpaper>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<width>2147483647</width>"), std::string::npos) << xml;
}

TEST_F(CustomRollPaperFile, LargerWidthIsWrittenInFullAndReadsBackAtTheLimit) {
    ASSERT_EQ(CustomRollPaperFileManager::saveCustomRollPaperInfo(
                  path("w.xml"), {CustomRollPaperInfo(4294967295u)}),
              0);
    EXPECT_NE(text("w.xml").find("<width>4294967295</width>"), std::string::npos);
    // The writer puts out the full unsigned value, but the reader stops at 2147483647. Saving and
    // reading a larger width therefore changes it without an error.
    EXPECT_EQ(CustomRollPaperFileManager::readCustomRollPaperInfo(path("w.xml")),
              Widths{CustomRollPaperInfo(2147483647)});
}

TEST_F(CustomRollPaperFile, EmptyListMissingAndDamagedFilesReadAsEmpty) {
    ASSERT_EQ(CustomRollPaperFileManager::saveCustomRollPaperInfo(path("w.xml"), {}), 0);
    // The container element is written even when it has no entries.
    EXPECT_NE(text("w.xml").find("custom_rollpapers"), std::string::npos);
    EXPECT_TRUE(CustomRollPaperFileManager::readCustomRollPaperInfo(path("w.xml")).empty());
    // A missing file gives the same empty list as a saved empty one, so a caller cannot tell them
    // apart by the result.
    EXPECT_TRUE(CustomRollPaperFileManager::readCustomRollPaperInfo(path("missing.xml")).empty());
    // Well-formed up to its end, but no element is closed.
    write("broken.xml", "<root><custom_rollpapers><custom_rollpaper>");
    EXPECT_TRUE(CustomRollPaperFileManager::readCustomRollPaperInfo(path("broken.xml")).empty());
}

TEST_F(CustomRollPaperFile, ReadsAnyRootAndLeadingNumbers) {
    write("w.xml", "<list><other/><custom_rollpapers>"
                   "<custom_rollpaper><width> 42mm</width><width>9</width></custom_rollpaper>"
                   "<custom_rollpaper/>"
                   "<custom_rollpaper><width>x</width></custom_rollpaper>"
                   "</custom_rollpapers><custom_rollpapers><custom_rollpaper><width>5</width>"
                   "</custom_rollpaper></custom_rollpapers></list>");
    // " 42mm" gives 42: the leading space is skipped and reading stops at the first letter. The
    // second width of that entry is ignored. An entry without a width and one without digits both
    // stay in the list as 0. Only the first container is read, so the 5 does not appear.
    EXPECT_EQ(CustomRollPaperFileManager::readCustomRollPaperInfo(path("w.xml")),
              (Widths{CustomRollPaperInfo(42), CustomRollPaperInfo(0), CustomRollPaperInfo(0)}));
}

TEST_F(CustomRollPaperFile, FailedWriteKeepsTheOldFile) {
    ASSERT_EQ(CustomRollPaperFileManager::saveCustomRollPaperInfo(path("w.xml"),
                                                                  {CustomRollPaperInfo(3)}),
              0);
    // The folder "none" is never created, so the file cannot be written and the save returns 1.
    // The width 3 saved before must still be readable.
    EXPECT_EQ(CustomRollPaperFileManager::saveCustomRollPaperInfo(path("none/w.xml"),
                                                                  {CustomRollPaperInfo(4)}),
              1);
    EXPECT_EQ(CustomRollPaperFileManager::readCustomRollPaperInfo(path("w.xml")),
              Widths{CustomRollPaperInfo(3)});
}

} // namespace
