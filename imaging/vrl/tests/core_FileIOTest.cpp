// File functions, path helpers and console silencing.
#include "vrl/core/Memory.h"
#include "vrl/io/DebugOut.h"
#include "vrl/io/FileIO.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A private folder per test under the test's cache folder.
class VrlFileIO : public ::testing::Test {
protected:
    // The process id and the test name together give each test its own folder, so test processes
    // running side by side do not touch each other's files. A missing cache variable is a fatal
    // failure here, and then the test body does not run.
    void SetUp() override {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        ASSERT_NE(cache, nullptr);
        dir_ = fs::path(cache) / "marquetta" /
               ("vrl_io_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        // Replacing the mode bits of the shared parent folder leaves access to the owner alone.
        fs::permissions(dir_.parent_path(), fs::perms::owner_all, fs::perm_options::replace);
    }
    // Removes this test's folder with all that Write put there; the parent folder stays.
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary that is flushed and closed at the end of its statement, so the
    // file is complete before its path is returned. Binary mode keeps zero bytes and line ends as
    // given.
    std::string Write(const std::string& name, const std::string& content) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << content;
        return p.string();
    }

    fs::path dir_;
};

TEST_F(VrlFileIO, ReadsWholeFilesAsBytes) {
    // The explicit length of 4 is needed because a string built from the bare literal would stop
    // at the zero byte.
    const std::string path = Write("data.bin", std::string("ab\0c", 4));
    unsigned char* bytes = vrl::io::ReadBinaryFile(path);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(std::memcmp(bytes, "ab\0c", 4), 0);
    // The caller owns the returned buffer and releases it with vrl::Free.
    vrl::Free(bytes);
    // An empty file and a missing one both give null, so the pointer alone cannot tell them apart.
    EXPECT_EQ(vrl::io::ReadBinaryFile(Write("empty.bin", "")), nullptr);
    EXPECT_EQ(vrl::io::ReadBinaryFile((dir_ / "missing").string()), nullptr);
    EXPECT_TRUE(vrl::io::FileExists(path));
    EXPECT_FALSE(vrl::io::FileExists((dir_ / "missing").string()));
}

TEST_F(VrlFileIO, ReadsDelimitedLinesIntoRows) {
    // An empty field between delimiters is kept, but the one after a trailing delimiter is
    // dropped. The blank line gives an empty row, the carriage return stays in the text, and the
    // final newline starts no fifth row.
    const std::string path = Write("table.txt", "a,,b\n\nc,\nd\r\n");
    std::vector<std::vector<std::string>> table;
    ASSERT_TRUE(vrl::io::ReadTxt(path, table, ","));
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(table[1].empty());
    EXPECT_EQ(table[2], (std::vector<std::string>{"c"}));
    EXPECT_EQ(table[3], (std::vector<std::string>{"d\r"}));
    std::vector<std::vector<std::string>> untouched = {{"x"}};
    EXPECT_FALSE(vrl::io::ReadTxt((dir_ / "missing").string(), untouched, ","));
    // A failed read leaves the caller's table as it was.
    EXPECT_EQ(untouched.size(), 1u);
}

TEST_F(VrlFileIO, ReadsKeyValueFieldsIntoAMap) {
    // Spaces around keys and values are trimmed, and the later a=4 replaces a=1. The fields "d=",
    // "=5" and "e=1=2" are skipped, for want of a value, want of a key and a second equals sign.
    const std::string path = Write("settings.txt", "a=1, b = 2\nc=3,d=,=5,e=1=2\na=4\n");
    std::map<std::string, std::string> map = {{"keep", "yes"}};
    ASSERT_TRUE(vrl::io::ReadFileAsMap(path, map));
    // Entries already in the map survive, so new fields are merged in.
    EXPECT_EQ(map, (std::map<std::string, std::string>{
                       {"a", "4"}, {"b", "2"}, {"c", "3"}, {"keep", "yes"}}));
    EXPECT_FALSE(vrl::io::ReadFileAsMap((dir_ / "missing").string(), map));
    EXPECT_EQ(map.size(), 4u);
}

TEST(VrlStrings, SplitsAtTheFirstDelimiterCharacterAndDropsEmptyPieces) {
    std::vector<std::string> parts = {"old"};
    vrl::io::SplitString(",,a,,b,", parts, ",");
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "b"}));
    // Of the delimiter string ";," just the semicolon splits, so "y,z" stays whole. The earlier
    // pieces are replaced, not added to.
    vrl::io::SplitString("x;y,z", parts, ";,");
    EXPECT_EQ(parts, (std::vector<std::string>{"x", "y,z"}));
    std::string text = "a b-c d";
    // Here each character of the second argument counts: spaces and hyphens are both removed.
    vrl::io::DeleteString(text, " -");
    EXPECT_EQ(text, "abcd");
}

TEST(VrlStrings, ComposesFilePaths) {
    struct Case {
        const char* path;
        const char* prefix;
        const char* suffix;
        const char* extension;
        const char* expected;
    };
    // The prefix goes before the file name, not the whole path, and both slash styles end a
    // folder. An empty extension keeps the old one, and a new one may come with or without its
    // dot. The dot in "/a.d/img" belongs to a folder, so no extension is found there.
    const Case cases[] = {
        {"/a/b/img.tif", "x_", "_y", "png", "/a/b/x_img_y.png"},
        {"/a/b/img.tif", "x_", "_y", "", "/a/b/x_img_y.tif"},
        {"img.tif", "p", "", "", "pimg.tif"},
        {"img.tif", "p", "", ".png", "pimg.png"},
        {"img.tif", "p", "", "png", "pimg.png"},
        {"C:\\dir\\img.tif", "", "_s", "", "C:\\dir\\img_s.tif"},
        {"/a.d/img", "p", "", "", "/a.d/pimg"},
        {"/a/img", "", "_s", "jpg", "/a/img_s.jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vrl::io::ConcatStrToFilePath(c.path, c.prefix, c.suffix, c.extension),
                  c.expected);
    }
}

TEST(VrlDebugOut, SilencesStandardOutputUntilRestored) {
    testing::internal::CaptureStdout();
    std::streambuf* before = std::cout.rdbuf();
    {
        vrl::DebugOut silencer;
        std::cout << "hidden" << std::endl;
        // A stream with a null buffer would go bad on output, so the silencer must supply a buffer
        // that accepts the text.
        EXPECT_TRUE(std::cout.good());
    }
    EXPECT_EQ(std::cout.rdbuf(), before);
    std::cout << "shown";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "shown");
    vrl::DebugOut& one = vrl::Singleton<vrl::DebugOut>::singleton();
    EXPECT_EQ(&one, &vrl::Singleton<vrl::DebugOut>::singleton());
    std::cout << "also hidden" << std::endl;
    EXPECT_TRUE(std::cout.good());
}

TEST(VrlDebugOut, NeverLeavesTheStreamOnAnEndedBufferWhenSilencersEndOutOfOrder) {
    std::streambuf* before = std::cout.rdbuf();
    auto first = std::make_unique<vrl::DebugOut>();
    auto second = std::make_unique<vrl::DebugOut>();
    // The second silencer was made while the first one's buffer was in place. If it simply put
    // back what it had found, the stream would end on a buffer that is already gone.
    first.reset();
    second.reset();
    // The buffer the stream is left on must still be alive.
    std::cout << "written after both ended" << std::flush;
    EXPECT_TRUE(std::cout.good());
    // Restores the original buffer whatever the silencers left behind, so later tests do not
    // depend on it.
    std::cout.rdbuf(before);
}

} // namespace
