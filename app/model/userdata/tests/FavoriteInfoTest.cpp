// One favourite entry: how entries compare, where their files are, and the
// settings loaded from and written to those files on demand.
#include "qmk/userdata/FavoriteInfo.h"
#include "qmk/base/XmlRead.h"
#include "qmk/userdata/FavoriteSerializer.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qmk::model {
namespace {

using favorite::FavoriteInfoData;

// Gives each test a favourite folder to work in. Tests put files there directly or through an
// entry, and then look at the folder to see what was written.
class FavoriteInfoTest : public testing::UserDataTree {
protected:
    void SetUp() override {
        // This override replaces the base's set-up, so it has to be called here, before the
        // favourite folder is asked for and created.
        UserDataTree::SetUp();
        std::filesystem::create_directories(UserDataPath::getFavoriteDirPath());
    }
    // Joins the name without checking it, so tests can compare the result with the path an entry
    // works out for itself.
    static std::string favoritePath(const std::string& name) {
        return UserDataPath::getFavoriteDirPath() + "/" + name;
    }
};

TEST_F(FavoriteInfoTest, EntriesCompareByKindAndFileNameOnly) {
    const auto data = testing::validFavorite();
    const auto registered =
        FavoriteInfo::create(FavoriteTypeRegistered, "Summer", "Favorite_1.xml", &data);
    const auto renamed = FavoriteInfo::clone(*registered);
    // Only the display name changes, and the two entries must still be equal.
    renamed->setName("Winter");
    EXPECT_TRUE(*renamed == *registered);
    ASSERT_TRUE(renamed->favoriteInfoData());
    // The clone holds settings of its own: the contents are the same but the object is another
    // one, so the two entries do not share it.
    EXPECT_NE(renamed->favoriteInfoData(), registered->favoriteInfoData());

    // The kinds are compared first: the same file name under two kinds is not equal. Registered
    // entries also need the same file name, while two printer defaults are equal even with "a.xml"
    // and "b.xml". The display names "A" and "B" differ in each row and must not count.
    struct Case {
        FavoriteTypeID a;
        const char* fileA;
        FavoriteTypeID b;
        const char* fileB;
        bool equal;
    } cases[] = {
        {FavoriteTypeRegistered, "Favorite_1.xml", FavoriteTypeCustom, "Favorite_1.xml", false},
        {FavoriteTypeRegistered, "Favorite_1.xml", FavoriteTypeRegistered, "Favorite_2.xml", false},
        {FavoriteTypePrinterDefault, "a.xml", FavoriteTypePrinterDefault, "b.xml", true},
        {FavoriteTypeCustom, "Favorite_Custom.xml", FavoriteTypeCustom, "Favorite_Custom.xml",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fileA) + " " + c.fileB);
        const auto a = FavoriteInfo::create(c.a, "A", c.fileA, nullptr);
        const auto b = FavoriteInfo::create(c.b, "B", c.fileB, nullptr);
        EXPECT_EQ(*a == *b, c.equal);
    }
}

// Registered and custom entries get the favourite folder plus their file name, and an empty path
// if that name is empty, is ".." or contains a slash. The relation entry has a fixed path of its
// own, so the slash in its name does no harm. A printer default has no file, even when a usable
// name is given.
TEST_F(FavoriteInfoTest, TheDataFileIsInsideTheFavoriteFolderOrThereIsNone) {
    struct Case {
        FavoriteTypeID type;
        std::string fileName;
        std::string path;
    } cases[] = {
        {FavoriteTypeRegistered, "Favorite_1.xml", favoritePath("Favorite_1.xml")},
        {FavoriteTypeCustom, "Favorite_Custom.xml", favoritePath("Favorite_Custom.xml")},
        {FavoriteTypeRelation, "other/MQTSettings.xml",
         UserDataPath::getFavoriteRelationFilePath()},
        {FavoriteTypePrinterDefault, "Favorite_1.xml", ""},
        {FavoriteTypeRegistered, "", ""},
        {FavoriteTypeRegistered, "../x.xml", ""},
        {FavoriteTypeRegistered, "a/b.xml", ""},
        {FavoriteTypeRegistered, "..", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(FavoriteInfo::create(c.type, "A", c.fileName, nullptr)->getDataFilePath(),
                  c.path);
    }
}

TEST_F(FavoriteInfoTest, SettingsAreWrittenOnlyForRegisteredAndCustomFavorites) {
    FavoriteInfoData data = testing::validFavorite();
    data.setFileName("Favorite_1.xml");
    const auto registered =
        FavoriteInfo::create(FavoriteTypeRegistered, "Summer", "Favorite_1.xml", nullptr);
    // Without an argument the entry writes the settings it holds, and this one was created with
    // none.
    EXPECT_FALSE(registered->saveToFile()); // nothing loaded

    FavoriteInfoData unnamed = data;
    // What counts is the name inside the settings: the entry itself is called "Summer" and the
    // save is still refused.
    unnamed.setName("");
    EXPECT_FALSE(registered->saveToFile(unnamed));
    EXPECT_FALSE(std::filesystem::exists(favoritePath("Favorite_1.xml")));
    FavoriteInfoData noFile = data;
    noFile.setFileName("");
    EXPECT_FALSE(registered->saveToFile(noFile));

    // These kinds refuse to save even with complete settings and a valid file name.
    for (const auto type : {FavoriteTypePrinterDefault, FavoriteTypeRelation}) {
        EXPECT_FALSE(FavoriteInfo::create(type, "Summer", "Favorite_1.xml", &data)->saveToFile());
    }
    // None of the refused saves may leave a file behind, not even an empty or partial one.
    EXPECT_TRUE(namesIn(UserDataPath::getFavoriteDirPath()).empty());

    EXPECT_TRUE(registered->saveToFile(data));
    FavoriteInfoData custom = data;
    // A custom favourite may be saved without a name, unlike a registered one, but it still has a
    // file name.
    custom.setName("");
    custom.setFileName("Favorite_Custom.xml");
    EXPECT_TRUE(
        FavoriteInfo::create(FavoriteTypeCustom, "", "Favorite_Custom.xml", &custom)->saveToFile());
    EXPECT_EQ(namesIn(UserDataPath::getFavoriteDirPath()),
              (std::vector<std::string>{"Favorite_1.xml", "Favorite_Custom.xml"}));

    // Read back on demand, once.
    ASSERT_TRUE(registered->loadFromFile());
    ASSERT_TRUE(registered->hasValidFavoriteInfoData());
    EXPECT_EQ(registered->favoriteInfoData()->printerInfo.name, "Studio 10");
    // With the file gone, the next load can only succeed from the settings the entry already
    // holds, which shows that it does not read a second time.
    std::filesystem::remove(favoritePath("Favorite_1.xml"));
    EXPECT_TRUE(registered->loadFromFile());
    // Clearing makes the entry go back to the file. As that no longer exists, the load fails and
    // the entry stays without settings.
    registered->clearFavoriteInfoData();
    EXPECT_FALSE(registered->favoriteInfoData());
    EXPECT_FALSE(registered->loadFromFile());
    EXPECT_FALSE(registered->favoriteInfoData());
}

TEST_F(FavoriteInfoTest, EntriesWithoutAReadableFileLoadNothing) {
    // Cut off in the middle of a closing tag, so the file exists but is not well-formed.
    writeText(favoritePath("Favorite_2.xml"), "<FavoriteInfo><Version>1.3.6</Ver");
    // A valid file grown past the size cap of a document.
    ASSERT_EQ(FavoriteSerializer::saveToFavoriteInfoFile(favoritePath("Favorite_big.xml"),
                                                         testing::validFavorite()),
              MQTResult::Success);
    // The file was saved from a valid record first, so only its size can be the reason it does not
    // load.
    growPastDocumentCap(favoritePath("Favorite_big.xml"), base::xml::kMaxDocumentBytes);
    struct Case {
        FavoriteTypeID type;
        const char* fileName;
    } cases[] = {
        {FavoriteTypePrinterDefault, ""},
        {FavoriteTypeRegistered, "Favorite_missing.xml"},
        {FavoriteTypeRegistered, "Favorite_2.xml"},
        {FavoriteTypeCustom, "Favorite_big.xml"},
        {FavoriteTypeRegistered, "../Favorite_2.xml"},
        {FavoriteTypeRelation, "other/MQTSettings.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        const auto info = FavoriteInfo::create(c.type, "Kept", c.fileName, nullptr);
        EXPECT_FALSE(info->loadFromFile());
        EXPECT_FALSE(info->favoriteInfoData());
        // A failed load must leave the entry's own name alone, the relation entry included, whose
        // name a successful load replaces.
        EXPECT_EQ(info->getName(), "Kept");
    }
}

// For the nesting category the pages after the first are dropped on loading, but only in memory.
// The file is compared as text before and after to show that loading does not write it back.
TEST_F(FavoriteInfoTest, ANestingFavoriteLoadsItsFirstPageOnlyAndTheFileStays) {
    FavoriteInfoData nesting = testing::validFavorite();
    nesting.setFileName("Favorite_3.xml");
    nesting.layoutCategoryType = {kCategoryNesting, "Nesting"};
    nesting.layout.currentLayoutInfo.pages.resize(3);
    nesting.layout.currentLayoutInfo.pages[2].imageSlots = {{true, {0, 0, 1000, 1000}, true, 0}};
    // Points at the third page, which loading drops. The index has to go back to 0 together with
    // the pages, or it would lie beyond the single page that is left.
    nesting.layout.currentLayoutInfo.currentLayoutPageIndex = 2;
    ASSERT_EQ(FavoriteSerializer::saveToFavoriteInfoFile(favoritePath("Favorite_3.xml"), nesting),
              MQTResult::Success);
    const std::string before = readText(favoritePath("Favorite_3.xml"));

    const auto info = FavoriteInfo::create(FavoriteTypeRegistered, "N", "Favorite_3.xml", nullptr);
    ASSERT_TRUE(info->loadFromFile());
    const auto& layout = info->favoriteInfoData()->layout.currentLayoutInfo;
    EXPECT_EQ(layout.pages.size(), 1u);
    EXPECT_EQ(layout.currentLayoutPageIndex, 0u);
    EXPECT_EQ(readText(favoritePath("Favorite_3.xml")), before);

    // A standard favourite keeps every page.
    FavoriteInfoData standard = nesting;
    // The same three pages under another category, so the category alone decides whether pages are
    // dropped.
    standard.layoutCategoryType = {0, "Standard"};
    ASSERT_EQ(FavoriteSerializer::saveToFavoriteInfoFile(favoritePath("Favorite_3.xml"), standard),
              MQTResult::Success);
    FavoriteInfoData read;
    // This form reads the file into the caller's record. The entry still holds the one-page
    // settings from before, and its own load would be satisfied with those and not see the new
    // file.
    ASSERT_TRUE(FavoriteInfo::loadFromFile(*info, read));
    EXPECT_EQ(read.layout.currentLayoutInfo.pages.size(), 3u);
}

TEST_F(FavoriteInfoTest, LoadingTheRelationFavoriteRenamesTheEntry) {
    // The colour mode and intent are in range and the profile path is empty, so the file loads
    // without a profile file being present.
    writeText(UserDataPath::getFavoriteRelationFilePath(),
              "<FavoriteSetting><FavoriteName>From the editor</FavoriteName>"
              "<PrinterName>Studio 10,192.168.0.10</PrinterName><SerialNo>SN</SerialNo>"
              "<MediaID>matte</MediaID><Quality>2</Quality><ColorMode>2</ColorMode>"
              "<RenderingIntent>1</RenderingIntent><ProfilePath></ProfilePath>"
              "<UseProofMode>FALSE</UseProofMode></FavoriteSetting>");
    const auto info =
        FavoriteInfo::create(FavoriteTypeRelation, "", "other/MQTSettings.xml", nullptr);
    ASSERT_TRUE(info->loadFromFile());
    // The entry was created without a name and takes the one from the file, since the other
    // application chooses it.
    EXPECT_EQ(info->getName(), "From the editor");
    ASSERT_TRUE(info->favoriteInfoData());
    EXPECT_TRUE(info->favoriteInfoData()->isCollabRelationFavorite());
    EXPECT_EQ(info->favoriteInfoData()->printerInfo.portName, "192.168.0.10");
    // Both are checked after a successful load: the relation entry still asks to be loaded
    // although it holds settings, and it never asks to be saved here, in line with the refused
    // save of that kind.
    EXPECT_FALSE(info->needsToSaveFile());
    EXPECT_TRUE(info->needsToLoadFile());
}

} // namespace
} // namespace qmk::model
