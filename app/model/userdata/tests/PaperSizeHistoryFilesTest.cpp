// The paper and slot size history files: the written form, reading in index
// order, the History folder made on the way, and files that cannot be used.
#include "qmk/userdata/PaperSizeHistoryUserData.h"

#include "UserDataTree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qmk::testing {
namespace {

using model::PaperSizeHistoryUserData;
using Ids = std::vector<std::string>;

class PaperSizeHistoryFiles : public UserDataTree {};

TEST_F(PaperSizeHistoryFiles, WritesEachIdWithItsIndexAndReadsTheListBack) {
    const PaperSizeHistoryUserData papers(0);
    // Without this check the test could not show that write itself made the History folder.
    ASSERT_FALSE(std::filesystem::exists(model::UserDataPath::getHistoryDirPath()));
    ASSERT_TRUE(papers.write({"A", "B", "C"}));
    EXPECT_EQ(papers.filePath(), model::UserDataPath::getPaperSizeHistoryUserDataFilePath());
    const std::string text = readText(papers.filePath());
    // Each search starts where the last one hit, so the elements must also stand in this order.
    // After a miss the position is npos, and the searches after it miss too.
    size_t at = text.find("<history>");
    for (const char* element :
         {"<id index=\"0\">A</id>", "<id index=\"1\">B</id>", "<id index=\"2\">C</id>"}) {
        at = text.find(element, at);
        EXPECT_NE(at, std::string::npos) << element << " in " << text;
    }

    // The entry already in the list stays in front: read appends and does not clear.
    Ids read{"kept"};
    ASSERT_TRUE(papers.read(&read));
    EXPECT_EQ(read, (Ids{"kept", "A", "B", "C"}));

    // The slot history is a file of its own.
    const PaperSizeHistoryUserData slots(1);
    Ids none;
    // A missing file reports false, while a file written from an empty list reports true with no
    // ids, so the two can be told apart.
    EXPECT_FALSE(slots.read(&none));
    ASSERT_TRUE(slots.write({}));
    EXPECT_TRUE(slots.read(&none));
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(slots.filePath(), model::UserDataPath::getSlotSizeHistoryUserDataFilePath());
}

TEST_F(PaperSizeHistoryFiles, ReadsInIndexOrderWithoutALimit) {
    const PaperSizeHistoryUserData slots(1);
    // The root has another name than the one write uses, and the "other" element shares index 0
    // with an id. Neither disturbs reading: the ids at 2, 0, 1, 4, 3 come out as a to e.
    writeText(slots.filePath(), "<?xml version=\"1.0\"?><list><id index=\"2\">c</id>"
                                "<other index=\"0\">x</other><id index=\"0\">a</id>"
                                "<id index=\"1\">b</id><id index=\"4\">e</id>"
                                "<id index=\"3\">d</id></list>");
    Ids read;
    ASSERT_TRUE(slots.read(&read));
    EXPECT_EQ(read, (Ids{"a", "b", "c", "d", "e"}));
}

// A file cut short or of garbage is moved aside whole before the next
// write could replace it.
TEST_F(PaperSizeHistoryFiles, AFileThatCannotBeUsedLeavesTheListAndReportsFalse) {
    for (const int type : {0, 1}) {
        const PaperSizeHistoryUserData history(type);
        const std::string folder = model::UserDataPath::getHistoryDirPath();
        const std::string name = std::filesystem::path(history.filePath()).filename().string();
        // The first text lacks its closing tag. In the second the hex escape ends before the g,
        // which is not a hex digit, so it is the byte 1 followed by "garbage".
        for (const std::string damaged : {"<history><id index=\"0\">A</id>", "\x01garbage"}) {
            // Files kept aside by the previous round would spoil the count of two names below.
            std::filesystem::remove_all(folder);
            writeText(history.filePath(), damaged);
            Ids read{"kept"};
            EXPECT_FALSE(history.read(&read));
            EXPECT_EQ(read, (Ids{"kept"}));
            ASSERT_TRUE(history.write({"B"}));
            const std::vector<std::string> names = namesIn(folder);
            ASSERT_EQ(names.size(), 2u) << name;
            // The plain name is the beginning of the other one and is expected first in the
            // listing. A result of 0 from rfind with start 0 means "begins with".
            EXPECT_EQ(names[0], name);
            EXPECT_EQ(names[1].rfind(name + ".unreadable-", 0), 0u) << names[1];
            EXPECT_EQ(readText(folder + "/" + names[1]), damaged);
        }
    }
    EXPECT_FALSE(PaperSizeHistoryUserData(0).read(nullptr));
}

} // namespace
} // namespace qmk::testing
