// The custom paper sizes file read and written through the installed Linux
// set: what is skipped, the number rule, the cap and the atomic save.
#include "qmk/common/CustomPaperReaderWriter.h"
#include "qmk/common/UserDataReaderWriterUtils.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using qmk::model::CustomPaperInfo;
using qmk::model::CustomPaperReaderWriter;
using qmk::model::UserDataReaderWriterUtils;
using qmk::testing::makeTestFolder;
using qmk::testing::readFile;
using qmk::testing::writeFile;

namespace {

// The values go in unescaped, so a test can pass a malformed number but has to write markup
// characters as entities. The default height is the 100 that the expected lists carry.
std::string paperEntry(const std::string& id, const std::string& width,
                       const std::string& name = "n", const std::string& height = "100") {
    return "<custom_papersize id=\"" + id + "\"><name>" + name + "</name><width>" + width +
           "</width><height>" + height + "</height></custom_papersize>";
}

// A different root gives a file that is well formed and differs in the root's name alone.
std::string paperFile(const std::string& entries, const std::string& root = "custom_papersizes") {
    return "<?xml version=\"1.0\"?><" + root + " format=\"1\">" + entries + "</" + root + ">";
}

} // namespace

TEST(CustomPaperFile, FailsForAnotherRootOrArgumentAndLeavesTheListAlone) {
    const std::string folder = makeTestFolder();
    const std::string path = folder + "/custom_paper.xml";
    // The entry itself would be accepted, so the refusal comes from the root's name.
    writeFile(path, paperFile(paperEntry("a", "1"), "papers"));
    std::vector<CustomPaperInfo> papers{{"keep", "Keep", 1, 2}};
    // A failed read must neither clear the list nor leave it partly filled, so the whole list is
    // compared at the end.
    const auto before = papers;
    EXPECT_FALSE(CustomPaperReaderWriter::read(path, &papers, 50));
    EXPECT_FALSE(CustomPaperReaderWriter::read(folder + "/missing.xml", &papers, 50));
    // The root is never closed, which makes the file malformed rather than merely empty.
    writeFile(path, "<custom_papersizes>");
    EXPECT_FALSE(CustomPaperReaderWriter::read(path, &papers, 50));
    // The file is good again, so each refusal from here on is due to one argument: a maximum of 0,
    // an empty path or no list.
    writeFile(path, paperFile(paperEntry("a", "1")));
    EXPECT_FALSE(CustomPaperReaderWriter::read(path, &papers, 0));
    EXPECT_FALSE(CustomPaperReaderWriter::read("", &papers, 50));
    EXPECT_FALSE(CustomPaperReaderWriter::read(path, nullptr, 50));
    EXPECT_EQ(papers, before);
}

TEST(CustomPaperFile, SkipsRepeatsBadEntriesAndStopsAtTheMaximum) {
    const std::string path = makeTestFolder() + "/custom_paper.xml";
    writeFile(
        path,
        "<custom_papersizes>"
        "<custom_papersize><name>no id</name><width>1</width><height>1</height></custom_papersize>"
        "<custom_papersize id=\"h\"><name>no height</name><width>1</width></custom_papersize>" +
            paperEntry("a", "10", "first") + paperEntry("a", "20", "second") +
            paperEntry("b", "x") + paperEntry("b", "30") + paperEntry("c", "40", " spaced ") +
            "<other/>text</custom_papersizes>");
    std::vector<CustomPaperInfo> papers;
    ASSERT_TRUE(CustomPaperReaderWriter::read(path, &papers, 50));
    // The first a wins over the second. The first b is dropped for its width x, and the b with
    // width 30 does not take its place, so a bad entry still uses up its id. The spaces around the
    // name of c are kept.
    const std::vector<CustomPaperInfo> expected{{"a", "first", 10, 100},
                                                {"c", " spaced ", 40, 100}};
    EXPECT_EQ(papers, expected);

    std::string sixty;
    for (int i = 0; i < 60; ++i) {
        sixty += paperEntry("id" + std::to_string(i), std::to_string(i));
    }
    writeFile(path, paperFile(sixty));
    // The list still holds the two papers of the first read, so exactly 50 shows that a read
    // replaces the contents instead of appending. Counting from id0, the fiftieth is id49.
    ASSERT_TRUE(CustomPaperReaderWriter::read(path, &papers, 50));
    ASSERT_EQ(papers.size(), 50u);
    EXPECT_EQ(papers.back().id(), "id49");
    // A huge maximum reserves no huge list.
    ASSERT_TRUE(CustomPaperReaderWriter::read(path, &papers, 0xFFFFFFFFu));
    EXPECT_EQ(papers.size(), 60u);
}

TEST(CustomPaperFile, NumberRule) {
    struct Case {
        const char* text;
        bool ok;
        uint32_t value;
    };
    // The prefix picks the base, so 010 is octal 8 and 0x1F is 31. Larger values keep their low 32
    // bits: 4294967297 is 2^32 + 1 and gives 1. -1 wraps to all ones, and twenty nines, too large
    // for 64 bits, give all ones too. Blanks may follow the number, but a line break may not.
    const Case cases[] = {
        {" 12 ", true, 12},      {"\t7\t", true, 7},
        {"", true, 0},           {"   ", true, 0},
        {"12\n", false, 12},     {"0x1F", true, 31},
        {"010", true, 8},        {"-1", true, 0xFFFFFFFFu},
        {"4294967297", true, 1}, {"99999999999999999999", true, 0xFFFFFFFFu},
        {"1.5", false, 1},       {"12a", false, 12},
        {"+5", true, 5},         {"0x", false, 0},
    };
    for (const Case& c : cases) {
        // 77 is no case's expected value, so an output left unset would show. A failed conversion
        // still stores what came before the bad character, as 12 for 12a.
        uint32_t value = 77;
        EXPECT_EQ(UserDataReaderWriterUtils::convertNSStringToUInt32(c.text, &value), c.ok)
            << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
    // The literal is split after the NUL so that the 2 does not become part of the octal escape,
    // and the length of 3 keeps the characters from the NUL on.
    EXPECT_FALSE(UserDataReaderWriterUtils::convertNSStringToUInt32(std::string("1\0"
                                                                                "2",
                                                                                3),
                                                                    nullptr));
}

TEST(CustomPaperFile, WritesWhatReadsBackAndKeepsTheOldFileOnFailure) {
    const std::string folder = makeTestFolder();
    const std::string path = folder + "/custom_paper.xml";
    // Markup characters in both an attribute and an element, a CDATA end mark, a zero and an empty
    // name all have to survive the round trip.
    const std::vector<CustomPaperInfo> papers{{"id&1", "A <b> & \"c\" ]]>", 21000, 0},
                                              {"two", "", 1, 2}};
    ASSERT_TRUE(CustomPaperReaderWriter::write(path, papers));
    const std::string text = readFile(path);
    EXPECT_NE(text.find("<custom_papersizes format=\"1\">"), std::string::npos);
    EXPECT_NE(text.find("&lt;b&gt;"), std::string::npos);
    std::vector<CustomPaperInfo> back;
    ASSERT_TRUE(CustomPaperReaderWriter::read(path, &back, 50));
    EXPECT_EQ(back, papers);

    // Text that would not read back the same is refused, the file kept.
    EXPECT_FALSE(CustomPaperReaderWriter::write(path, {{"x", std::string("\x01", 1), 1, 1}}));
    // The byte 0xFF occurs in no valid UTF-8 text.
    EXPECT_FALSE(CustomPaperReaderWriter::write(path, {{"x", "\xff", 1, 1}}));
    EXPECT_FALSE(CustomPaperReaderWriter::write(folder + "/none/custom_paper.xml", papers));
    EXPECT_FALSE(CustomPaperReaderWriter::write("", papers));
    // Compared byte for byte with the first write, so the refused saves to this path have not
    // touched the file.
    EXPECT_EQ(readFile(path), text);

    ASSERT_TRUE(CustomPaperReaderWriter::write(path, {}));
    // The list is filled beforehand so that the read has something to clear: a file without papers
    // is a success with an empty list, unlike a missing file.
    back = papers;
    ASSERT_TRUE(CustomPaperReaderWriter::read(path, &back, 50));
    EXPECT_TRUE(back.empty());
}

TEST(CustomPaperFile, RefusesAFileOverTheCapAndKeepsIt) {
    const std::string path = makeTestFolder() + "/custom_paper.xml";
    writeFile(path, paperFile(paperEntry("a", "1")));
    // One byte over 64 MiB, 67108865 bytes in all; the added part reads as zeros.
    std::filesystem::resize_file(path, 64u * 1024u * 1024u + 1u);
    std::vector<CustomPaperInfo> papers{{"keep", "Keep", 1, 2}};
    EXPECT_FALSE(CustomPaperReaderWriter::read(path, &papers, 50));
    EXPECT_EQ(papers.size(), 1u);
    // The unchanged size shows that the refused file was neither moved aside nor rewritten.
    EXPECT_EQ(std::filesystem::file_size(path), 64u * 1024u * 1024u + 1u);
}
