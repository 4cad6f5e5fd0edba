// The paths of a registered printer's files.
#include "dp/printer_entry/EntryFilePrinterData.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using dp::printer_entry::EntryFilePrinterData;

// An id and an empty printer are enough, since the paths are built from the id and the data folder
// without the files having to exist. XDG_DATA_HOME must be set when this runs, because a
// std::string cannot be built from a null getenv() result.
TEST(EntryFilePrinterData, PathsLieInTheEntrysFolder) {
    const EntryFilePrinterData entry(7, dp::discovery::PrinterInfo());
    const std::string root =
        std::string(std::getenv("XDG_DATA_HOME")) + "/marquetta/VuriraZovov/EntryPrinter/7";
    EXPECT_EQ(entry.filesRootDirectory(), root);
    EXPECT_EQ(entry.popHeaderFilePath(), root + "/PopHeader/PopHeader.xml");
    EXPECT_EQ(entry.printCapabilityFilePath(), root + "/PrintCapability/PrintCapability.xml");
    EXPECT_EQ(entry.printStatusFilePath(), root + "/PrintStatus/PrintStatus.xml");
    EXPECT_EQ(entry.customRollPaperFilePath(), root + "/PrintStatus/custom_rollpaper_width.xml");
    EXPECT_EQ(entry.mediaInfoDirectory(), root);
    EXPECT_EQ(entry.mediaInfoFilePath(), root + "/MediaInfo.xml");
    EXPECT_EQ(entry.mediaFileDirectory("P1"), root + "/MediaFiles/P1");
    EXPECT_TRUE(entry.hmiFilePath("P1").ends_with("7/MediaFiles/P1/HMI1.xml"));
    EXPECT_EQ(entry.hmnFilePath("P1"), root + "/MediaFiles/P1/HMN.xml");
    // A leading dot alone is allowed; of the names made up of dots, "." and ".." are refused
    // below.
    EXPECT_EQ(entry.hmiFilePath(".hidden"), root + "/MediaFiles/.hidden/HMI1.xml");
}

TEST(EntryFilePrinterData, PaperTypesThatAreNoPlainNameGiveNoPath) {
    const EntryFilePrinterData entry(7, dp::discovery::PrinterInfo());
    // Each of these would leave the media folder, name the folder itself or put a control
    // character into a path. The last one needs its explicit length 3: without it the string would
    // end at the zero byte and become the valid name "a".
    for (const std::string& paperType :
         {std::string(), std::string("."), std::string(".."), std::string("../x"),
          std::string("a/b"), std::string("/"), std::string("a\nb"), std::string("a\0b", 3)}) {
        EXPECT_EQ(entry.mediaFileDirectory(paperType), "") << paperType;
        EXPECT_EQ(entry.hmiFilePath(paperType), "") << paperType;
        EXPECT_EQ(entry.hmnFilePath(paperType), "") << paperType;
    }
}

} // namespace
