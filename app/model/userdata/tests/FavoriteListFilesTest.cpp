// "Favorites.xml" and "PrintHistories.xml" on real files in fresh per-user
// folders, the shared encoding rules, and the favourite file names.
#include "qmk/userdata/FavoriteFile.h"
#include "qmk/userdata/FavoriteInfoFileNameGenerator.h"
#include "qmk/userdata/FavoriteSerializer.h"
#include "qmk/userdata/PrintHistorySerializer.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qmk::model {
namespace {

using favorite::FavoriteFileInfo;
using favorite::FavoritesData;
using print_history::PrintHistoriesData;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Keeps just the name and file name, in list order, so one EXPECT_EQ on the result checks the
// content, the order and the number of entries together.
Pairs pairsOf(const std::vector<FavoriteFileInfo>& infos) {
    Pairs pairs;
    for (const auto& info : infos) {
        pairs.emplace_back(info.name, info.fileName);
    }
    return pairs;
}

// Joins the parts without escaping, so callers must pass names that are already valid XML text.
// The printer block goes between the current favourite and the list, and the empty default leaves
// it out altogether. The version 1.0.2 differs from the 1.3.6 that a save writes, which lets a
// test tell a stored version from a written one.
std::string favoritesText(const Pairs& entries, const std::string& printer = std::string()) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Favorites>"
                       "<Version>1.0.2</Version><CurrentFavorite>a.xml</CurrentFavorite>" +
                       printer + "<FavoriteInfoList>";
    for (const auto& [name, fileName] : entries) {
        text += "<FavoriteInfo><Name>" + name + "</Name><FileName>" + fileName +
                "</FileName></FavoriteInfo>";
    }
    return text + "</FavoriteInfoList></Favorites>\n";
}

// Differs on purpose from the favourites text: there is no XML declaration, FileName comes before
// Name, and each entry carries an extra empty element. The loader has to accept all three, so it
// can't depend on the order of the children.
std::string historiesText(const Pairs& entries) {
    std::string text = "<PrintHistories><Version>1.3.6</Version><PrintHistoryInfoList>";
    for (const auto& [name, fileName] : entries) {
        text += "<PrintHistoryInfo><FileName>" + fileName + "</FileName><Name>" + name +
                "</Name><Extra/></PrintHistoryInfo>";
    }
    return text + "</PrintHistoryInfoList></PrintHistories>";
}

// Takes both numbers as strings so that a test can store text that is no number, or one that is
// out of range.
std::string printerText(const std::string& nicIndex, const std::string& locationId = "7") {
    return "<CurrentPrinter><Name>Studio</Name><SerialNo>S1</SerialNo><PortName>10.0.0.2"
           "</PortName><PortType>0</PortType><LocationId>" +
           locationId + "</LocationId><NicIndex>" + nicIndex + "</NicIndex></CurrentPrinter>";
}

// Asks UserDataPath for the paths at each call instead of keeping them, so they follow whatever
// per-user folder the running test has.
class FavoriteListFiles : public testing::UserDataTree {
protected:
    std::string favoritesPath() const { return UserDataPath::getFavoritesFilePath(); }
    std::string historiesPath() const { return UserDataPath::getPrintHistoriesFilePath(); }
};

TEST_F(FavoriteListFiles, DuplicateIncompleteAndForeignEntriesAreDropped) {
    // One written list goes through both loaders. The two expected lists differ only where an
    // entry has an empty name.
    struct Case {
        Pairs written;
        Pairs favorites; // as "Favorites.xml" loads them
        Pairs histories; // as "PrintHistories.xml" loads them
    };
    // In the first row "B" repeats the file name a.xml, the second "A" repeats a name and "C" has
    // no file name, so the first "A" and "D" remain. The earlier of two clashing entries wins.
    const Case cases[] = {
        {{{"A", "a.xml"}, {"B", "a.xml"}, {"A", "c.xml"}, {"C", ""}, {"D", "d.xml"}},
         {{"A", "a.xml"}, {"D", "d.xml"}},
         {{"A", "a.xml"}, {"D", "d.xml"}}},
        // The custom favourite is listed without a name; the history needs one.
        {{{"", "Favorite_Custom.xml"}, {"E", "e.xml"}},
         {{"", "Favorite_Custom.xml"}, {"E", "e.xml"}},
         {{"E", "e.xml"}}},
        // A file name that is not one plain name inside the folder.
        {{{"P", "../Preferences.xml"},
          {"Q", "sub/q.xml"},
          {"R", "/etc/passwd"},
          {"S", ".."},
          {"T", "t.xml"}},
         {{"T", "t.xml"}},
         {{"T", "t.xml"}}},
        // The relation favourite's fixed file below its folder stays.
        {{{"Rel", "other/MQTSettings.xml"}, {"X", "other/x.xml"}},
         {{"Rel", "other/MQTSettings.xml"}},
         {{"Rel", "other/MQTSettings.xml"}}},
    };
    for (const auto& c : cases) {
        writeText(favoritesPath(), favoritesText(c.written));
        FavoritesData favorites;
        // Dropping entries is not an error: the load still reports success and the rest of the
        // file is used.
        ASSERT_EQ(FavoriteFile::loadFromFavoritesFile(favoritesPath(), favorites),
                  MQTResult::Success);
        EXPECT_EQ(pairsOf(favorites.favorites), c.favorites);
        // The stored version is handed on as it is. The current favourite is also kept when no
        // listed entry has that file name, as in the last three rows, so the load doesn't check it
        // against the list.
        EXPECT_EQ(favorites.version, "1.0.2");
        EXPECT_EQ(favorites.currentFavorite, "a.xml");

        writeText(historiesPath(), historiesText(c.written));
        PrintHistoriesData histories;
        ASSERT_EQ(print_history::PrintHistorySerializer::loadFromPrintHistoriesFile(historiesPath(),
                                                                                    histories),
                  MQTResult::Success);
        EXPECT_EQ(pairsOf(histories.fileInfos), c.histories);
    }
}

TEST_F(FavoriteListFiles, ListsRoundTripAndThePrinterIsWrittenOnlyWhenValid) {
    // The steps build on each other: a save without the folder, the same save with it, a load,
    // then a second save and load over the same file and the same record.
    FavoritesData written;
    written.currentFavorite = "Favorite_Custom.xml";
    // The first name holds a non-ASCII letter, markup characters and "]]>", which would end a
    // CDATA section early. It comes back whole only if the writer deals with each of these. The
    // second entry is the one kind that may have no name.
    written.favorites = {{"Ä <one> & ]]>", "Favorite_1.xml"}, {"", "Favorite_Custom.xml"}};
    // 4294967295 is the largest unsigned 32-bit value and would not survive a signed conversion;
    // -3 checks that the index keeps its sign.
    written.currentPrinter = {"Studio", "S1", "fe80::1", 1, 4294967295u, -3};
    // Has to run before the folder is created, since the expected write error comes from its
    // absence.
    ASSERT_EQ(FavoriteSerializer::saveToFavoritesFile(favoritesPath(), written),
              MQTResult::DiskWrite);
    // The folder is the caller's to create.
    std::filesystem::create_directories(UserDataPath::getFavoriteDirPath());
    ASSERT_EQ(FavoriteSerializer::saveToFavoritesFile(favoritesPath(), written),
              MQTResult::Success);
    const std::string text = readText(favoritesPath());
    EXPECT_NE(text.find("<Version>1.3.6</Version>"), std::string::npos) << text;
    FavoritesData read;
    ASSERT_EQ(FavoriteSerializer::loadFromFavoritesFile(favoritesPath(), read), MQTResult::Success);
    EXPECT_EQ(pairsOf(read.favorites), pairsOf(written.favorites));
    EXPECT_EQ(read.currentFavorite, "Favorite_Custom.xml");
    EXPECT_EQ(read.currentPrinter.portName, "fe80::1");
    EXPECT_EQ(read.currentPrinter.locationId, 4294967295u);
    EXPECT_EQ(read.currentPrinter.nicIndex, -3);
    // An ASSERT, because the next line dereferences the result. The lookup gives null for an
    // unknown file name.
    ASSERT_NE(read.findFavoriteFileInfo("Favorite_1.xml"), nullptr);
    EXPECT_EQ(read.findFavoriteFileInfo("Favorite_1.xml")->name, "Ä <one> & ]]>");
    // File names are compared with case: "favorite_1.xml" must not find "Favorite_1.xml".
    EXPECT_EQ(read.findFavoriteFileInfo("favorite_1.xml"), nullptr);

    // Clearing the serial number alone makes the printer invalid, and then the whole element is
    // left out of the file. The emptied list covers a save and load without entries.
    written.currentPrinter.serialNo.clear();
    written.favorites.clear();
    ASSERT_EQ(FavoriteFile::saveToFavoritesFile(favoritesPath(), written), MQTResult::Success);
    EXPECT_EQ(readText(favoritesPath()).find("CurrentPrinter"), std::string::npos);
    // The record still holds the printer and the two favourites of the first load. This load must
    // therefore reset what the file lacks, back to port type -1 and an empty name, and not merge
    // into the old values.
    ASSERT_EQ(FavoriteFile::loadFromFavoritesFile(favoritesPath(), read), MQTResult::Success);
    EXPECT_TRUE(read.favorites.empty());
    EXPECT_EQ(read.currentPrinter.portType, -1);
    EXPECT_EQ(read.currentPrinter.name, "");

    PrintHistoriesData histories;
    // The record's own version is not what gets saved: "0.9" goes in and the file must say 1.3.6.
    histories.version = "0.9";
    histories.fileInfos = {{"20240131-002", "PrintHistory_20240131-002.xml"}};
    std::filesystem::create_directories(UserDataPath::getPrintHistoryDirPath());
    ASSERT_EQ(FavoriteFile::saveToPrintHistoriesFile(historiesPath(), histories),
              MQTResult::Success);
    EXPECT_NE(readText(historiesPath()).find("<Version>1.3.6</Version>"), std::string::npos);
    PrintHistoriesData back;
    ASSERT_EQ(FavoriteFile::loadFromPrintHistoriesFile(historiesPath(), back), MQTResult::Success);
    EXPECT_EQ(pairsOf(back.fileInfos), pairsOf(histories.fileInfos));
}

TEST_F(FavoriteListFiles, NumbersConvertUpToTheirFirstNonDigitAndBrokenFilesGiveEight) {
    // The index is compared only when the load succeeds, so the 0 in the failing rows has no
    // meaning.
    struct Case {
        std::string text;
        MQTResult result;
        int32_t nicIndex;
    };
    // For " 12ab" the blank is skipped, 12 is read and the "a" ends the number; "ab" has no digit
    // at all and fails. 2147483648 is one above the signed 32-bit maximum and 4294967296 one above
    // the unsigned one, so both fail instead of wrapping. The later rows each lack a required
    // element or are not complete XML. An entry without a Name element fails the whole file,
    // though an empty Name is accepted.
    const Case cases[] = {
        {favoritesText({}, printerText(" 12ab")), MQTResult::Success, 12},
        {favoritesText({}, printerText("+7")), MQTResult::Success, 7},
        {favoritesText({}, printerText("ab")), MQTResult::FileUnreadable, 0},
        {favoritesText({}, printerText("2147483648")), MQTResult::FileUnreadable, 0},
        {favoritesText({}, printerText("1", "4294967296")), MQTResult::FileUnreadable, 0},
        {favoritesText({}, "<CurrentPrinter><Name>x</Name></CurrentPrinter>"),
         MQTResult::FileUnreadable, 0},
        {replaced(favoritesText({}), "<Version>1.0.2</Version>", ""), MQTResult::FileUnreadable, 0},
        {replaced(favoritesText({}), "<CurrentFavorite>a.xml</CurrentFavorite>", ""),
         MQTResult::FileUnreadable, 0},
        {replaced(favoritesText({{"A", "a.xml"}}), "<Name>A</Name>", ""), MQTResult::FileUnreadable,
         0},
        {"<Favorites><Version>1", MQTResult::FileUnreadable, 0},
        {"", MQTResult::FileUnreadable, 0},
    };
    for (const auto& c : cases) {
        writeText(favoritesPath(), c.text);
        FavoritesData read;
        // A marker to show that a failed load leaves the caller's record untouched. A successful
        // one replaces it with the file's a.xml.
        read.currentFavorite = "kept";
        EXPECT_EQ(FavoriteFile::loadFromFavoritesFile(favoritesPath(), read), c.result) << c.text;
        if (c.result == MQTResult::Success) {
            EXPECT_EQ(read.currentPrinter.nicIndex, c.nicIndex) << c.text;
        } else {
            EXPECT_EQ(read.currentFavorite, "kept") << c.text;
        }
    }
    // A file that doesn't exist gives the same result as one that can't be parsed, so callers
    // can't tell the two apart by the code.
    FavoritesData missing;
    EXPECT_EQ(FavoriteFile::loadFromFavoritesFile(favoritesPath() + ".gone", missing),
              MQTResult::FileUnreadable);
}

TEST_F(FavoriteListFiles, AnEmptyPathGivesFiveAndTouchesNothing) {
    FavoritesData favorites;
    // Each output gets a recognisable value first, so that a load which reset its record before
    // checking the path would be noticed below.
    favorites.currentFavorite = "kept";
    PrintHistoriesData histories;
    histories.version = "kept";
    favorite::FavoriteInfoData record = testing::validFavorite();
    print_history::PrintHistoryInfoData entry("n", "kept.xml");
    EXPECT_EQ(FavoriteFile::loadFromFavoritesFile("", favorites), MQTResult::InvalidParameter);
    EXPECT_EQ(FavoriteFile::saveToFavoritesFile("", favorites), MQTResult::InvalidParameter);
    EXPECT_EQ(FavoriteSerializer::loadFromFavoriteInfoFile("", record),
              MQTResult::InvalidParameter);
    EXPECT_EQ(FavoriteSerializer::saveToFavoriteInfoFile("", record), MQTResult::InvalidParameter);
    EXPECT_EQ(FavoriteFile::loadFromPrintHistoriesFile("", histories), MQTResult::InvalidParameter);
    EXPECT_EQ(FavoriteFile::saveToPrintHistoriesFile("", histories), MQTResult::InvalidParameter);
    EXPECT_EQ(FavoriteFile::loadFromPrintHistoryInfoFile("", entry), MQTResult::InvalidParameter);
    EXPECT_EQ(FavoriteFile::saveToPrintHistoryInfoFile("", entry), MQTResult::InvalidParameter);
    EXPECT_EQ(favorites.currentFavorite, "kept");
    EXPECT_EQ(histories.version, "kept");
    EXPECT_EQ(record.name, testing::validFavorite().name);
    EXPECT_EQ(entry.fileName, "kept.xml");
    // The saves must not leave anything behind either, not even a folder.
    EXPECT_TRUE(namesIn(root_.string()).empty());
}

TEST_F(FavoriteListFiles, NamesWithinOneSecondGetACounter) {
    // One generator serves all the calls while the test's clock stands still. The first name of a
    // second has no suffix, the next ones get _1 and _2, and moving the clock on by one second
    // starts again without a suffix.
    favorite::FavoriteInfoFileNameGenerator generator;
    EXPECT_EQ(generator.generate(), "Favorite_20240131093015.xml");
    EXPECT_EQ(generator.generate(), "Favorite_20240131093015_1.xml");
    EXPECT_EQ(generator.generate(), "Favorite_20240131093015_2.xml");
    clock_->time += 1;
    EXPECT_EQ(generator.generate(), "Favorite_20240131093016.xml");
}

} // namespace
} // namespace qmk::model
