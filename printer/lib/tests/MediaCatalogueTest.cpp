// The media catalogue values: pop header comparisons and the media
// information file.
#include "dp/discovery/MediaInfo.h"
#include "dp/discovery/PopHeaderInfo.h"

#include "dp/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

using namespace dp::discovery;

// Checks how two pop headers are compared and how the media category list is written to and read
// from its XML file. The helpers header and paper build the rows of one table, and each row is run
// through the updated, moved and deleted comparisons. The file tests save or write a file into the
// test's own folder, load it into a MediaInfo and compare the entries; load and save give 0 on
// success and 1 on failure.
PopHeaderInfo header(std::initializer_list<PaperInfo> papers) {
    PopHeaderInfo info;
    info.paperInfos = papers;
    return info;
}

// The defaults make two papers of the same id equal, so a row shows a difference only where it
// passes another visibility or checksum.
PaperInfo paper(const std::string& id, bool visible = true, std::uint32_t checksum = 7) {
    return PaperInfo(id, visible, checksum);
}

using Ids = std::vector<std::string>;

TEST(PopHeaderComparison, UpdatedMovedAndDeletedMediaTypes) {
    // Swapping B and C is a move without an update. Putting X between A and B reports X and a move
    // as well, while dropping the last paper is no move. A changed visibility alone updates A. In
    // the last row the first old A has checksum 1 against the new 2, so A counts as updated
    // although the second old A would match.
    const struct {
        PopHeaderInfo oldHeader, newHeader;
        Ids updated;
        bool moved;
        Ids deleted;
    } cases[] = {
        {header({paper("A"), paper("B"), paper("C")}),
         header({paper("A"), paper("C"), paper("B")}),
         {},
         true,
         {}},
        {header({paper("A"), paper("B")}),
         header({paper("A"), paper("X"), paper("B")}),
         {"X"},
         true,
         {}},
        {header({paper("A")}), header({paper("A", false)}), {"A"}, false, {}},
        {header({paper("A"), paper("B")}), header({paper("A")}), {}, false, {"B"}},
        // The first of two equal ids is the one compared.
        {header({paper("A", true, 1), paper("A", true, 2)}),
         header({paper("A", true, 2)}),
         {"A"},
         false,
         {}},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected value, so the comparison has to write the flag
        // for true and for false alike.
        bool moved = !c.moved;
        EXPECT_EQ(PopHeaderInfo::updatedPaperTypes(c.oldHeader, c.newHeader, &moved), c.updated);
        EXPECT_EQ(moved, c.moved);
        // The flag is optional; leaving it out must give the same list.
        EXPECT_EQ(PopHeaderInfo::updatedPaperTypes(c.oldHeader, c.newHeader), c.updated);
        EXPECT_EQ(PopHeaderInfo::deletedPaperTypes(c.oldHeader, c.newHeader), c.deleted);
    }
}

class MediaInfoFile : public TestFolder {
protected:
    std::string write(const std::string& text) {
        const std::string file = path("MediaInfo.xml");
        // The temporary stream is closed at the end of this statement, so the text is complete on
        // disk before the path is returned. A second call in the same test replaces the earlier
        // file.
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(MediaInfoFile, WritesAndReadsTheCategoriesInOrder) {
    MediaInfo info;
    info.setMediaCategoryInfos({{"B", "03"}, {"A", "14"}, {"B", "01"}, {"C", "3"}});
    ASSERT_EQ(info.save(path("MediaInfo.xml")), 0);
    MediaInfo read;
    ASSERT_EQ(read.load(path("MediaInfo.xml")), 0);
    const auto infos = read.mediaCategoryInfos();
    ASSERT_EQ(infos.size(), 4u);
    // Both entries for B survive in their places, so the list is not keyed by id. The category "3"
    // lacks its leading zero and comes back as "12".
    const std::pair<std::string, std::string> expected[] = {
        {"B", "03"}, {"A", "14"}, {"B", "01"}, {"C", "12"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(infos[i].paperType(), expected[i].first);
        EXPECT_EQ(infos[i].mediaCategory(), expected[i].second);
    }
}

TEST_F(MediaInfoFile, ReadsOnlyTheFirstListsDirectEntriesWithAnId) {
    MediaInfo info;
    ASSERT_EQ(info.load(write("<?xml version=\"1.0\"?><mediainfo><media_category_list>"
                              "<media_category id=\"A\"> 03</media_category>"
                              "<media_category>05</media_category>"
                              "<group><media_category id=\"N\">05</media_category></group>"
                              "<media_category id=\"B\">07</media_category>"
                              "</media_category_list><media_category_list>"
                              "<media_category id=\"C\">01</media_category>"
                              "</media_category_list></mediainfo>")),
              0);
    const auto infos = info.mediaCategoryInfos();
    // Five media_category elements stand in the text and two count: the one without an id, the one
    // inside group and the one in the second list are passed over.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].paperType(), "A");
    EXPECT_EQ(infos[0].mediaCategory(), "12"); // " 03" is no category id
    EXPECT_EQ(infos[1].paperType(), "B");
    EXPECT_EQ(infos[1].mediaCategory(), "07");

    // A well-formed document with another root is no error: the load gives 0 and drops the two
    // entries read before.
    EXPECT_EQ(info.load(write("<other/>")), 0);
    EXPECT_TRUE(info.mediaCategoryInfos().empty());
    // Text cut off inside a tag and a file that is not there give the same result, 1.
    EXPECT_EQ(info.load(write("<mediainfo><media")), 1);
    EXPECT_EQ(info.load(path("missing.xml")), 1);
}

TEST_F(MediaInfoFile, AnEmptyListRoundTripsAndAFailedSaveKeepsTheOldFile) {
    MediaInfo empty;
    ASSERT_EQ(empty.save(path("MediaInfo.xml")), 0);
    MediaInfo read;
    // An entry is put in first, so the empty result shows that load replaces the list and does not
    // add to it.
    read.setMediaCategoryInfos({{"X", "01"}});
    EXPECT_EQ(read.load(path("MediaInfo.xml")), 0);
    EXPECT_TRUE(read.mediaCategoryInfos().empty());

    MediaInfo some;
    some.setMediaCategoryInfos({{"A", "02"}});
    ASSERT_EQ(some.save(path("MediaInfo.xml")), 0);
    std::stringstream before;
    before << std::ifstream(path("MediaInfo.xml")).rdbuf();
    // The folder refuses new files: the save fails, the file stays whole.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_read |
                                              std::filesystem::perms::owner_exec);
    MediaInfo other;
    other.setMediaCategoryInfos({{"B", "04"}});
    const int result = other.save(path("MediaInfo.xml"));
    // Write access is given back before any result is checked, so the folder is usable again
    // whatever the save did.
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
    // Root is not held back by permission bits, so its save may succeed; the checks apply to other
    // users only.
    if (::geteuid() != 0) {
        // Overwriting an existing file in place needs no write access to its folder. A result of 1
        // therefore shows that save has to create a new file there first.
        EXPECT_EQ(result, 1);
    }
    // A parent folder that does not exist fails for root too, so this check needs no condition.
    EXPECT_EQ(other.save(path("missing/MediaInfo.xml")), 1);
    std::stringstream after;
    after << std::ifstream(path("MediaInfo.xml")).rdbuf();
    if (::geteuid() != 0) {
        EXPECT_EQ(after.str(), before.str());
    }
}

} // namespace
