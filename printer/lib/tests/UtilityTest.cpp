// String, path, file and UUID utilities.
#include "dp/testsupport/TestFolder.h"

#include "dp/UUID.h"
#include "dp/utility/File.h"
#include "dp/utility/Path.h"
#include "dp/utility/String.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

namespace {

using dp::utility::File;
using dp::utility::Path;
using dp::utility::String;

// A separator ends a part instead of standing between two, so a trailing one adds no empty last
// part: "," gives one empty part, ",," gives two, and empty text gives none.
TEST(StringUtility, SplitsAsLineReadsDo) {
    using V = std::vector<std::string>;
    EXPECT_EQ(String::getComponentsSeparatedByString("a,,b,", ','), (V{"a", "", "b"}));
    EXPECT_EQ(String::getComponentsSeparatedByString(",a", ','), (V{"", "a"}));
    EXPECT_EQ(String::getComponentsSeparatedByString(" a ", ','), (V{" a "}));
    EXPECT_TRUE(String::getComponentsSeparatedByString("", ',').empty());
    EXPECT_EQ(String::getComponentsSeparatedByString(",", ','), (V{""}));
    EXPECT_EQ(String::getComponentsSeparatedByString(",,", ','), (V{"", ""}));
    EXPECT_EQ(String::getComponentsSeparatedByString("a", ','), (V{"a"}));
    // The explicit length 5 keeps the NUL and what follows it in the input. The split has to go by
    // the string's size, not by a C string's end.
    EXPECT_EQ(String::getComponentsSeparatedByString(std::string("a\0b,c", 5), ','),
              (V{std::string("a\0b", 3), "c"}));
}

TEST(StringUtility, CopyStringTruncatesAndSaysSo) {
    // Filled with a character other than NUL, so the terminator that the comparisons below rely on
    // has to come from copyString itself.
    char buffer[3] = {'x', 'x', 'x'};
    // Three bytes hold two characters and the terminator: "abc" is cut to "ab" and reported as
    // false, while "ab" fits exactly and gives true.
    EXPECT_FALSE(String::copyString(buffer, sizeof(buffer), "abc"));
    EXPECT_STREQ(buffer, "ab");
    EXPECT_TRUE(String::copyString(buffer, sizeof(buffer), "ab"));
    EXPECT_STREQ(buffer, "ab");
    char untouched[2] = {'q', 'q'};
    // A size of zero leaves no room even for a terminator, so nothing may be written. The first
    // byte, still 'q' at the end, shows that the null source wrote nothing there either.
    EXPECT_FALSE(String::copyString(untouched, 0, "a"));
    EXPECT_FALSE(String::copyString(untouched, 2, nullptr));
    EXPECT_FALSE(String::copyString(nullptr, 2, "a"));
    EXPECT_EQ(untouched[0], 'q');
}

TEST(StringUtility, CopyUtf8StringNeverCutsACharacter) {
    char buffer[3] = {};
    // The text needs three bytes and a terminator. Cutting at the byte limit would keep 0xC3
    // without its second byte, so the whole character is dropped and only "a" stays.
    String::copyUTF8String(buffer, sizeof(buffer), "a\xC3\xA9"); // a, e acute
    EXPECT_STREQ(buffer, "a");
    String::copyUTF8String(buffer, sizeof(buffer), "ab");
    EXPECT_STREQ(buffer, "ab");
    char four[4] = {};
    // One byte for "a", two for the accented letter and the terminator fill the four exactly; "z"
    // is what gets cut.
    String::copyUTF8String(four, sizeof(four), "a\xC3\xA9z");
    EXPECT_STREQ(four, "a\xC3\xA9");
    // The size comes from the lead byte alone. 0xC1 could only start an overlong form and gives 0,
    // but 0xF8 gives 5 by its bit pattern although standard UTF-8 ends at four bytes, so a size
    // above zero does not prove a valid character.
    EXPECT_EQ(String::getUTF8CharByteSize(0xC1), 0u);
    EXPECT_EQ(String::getUTF8CharByteSize(0xF8), 5u);
}

TEST(StringUtility, StringToUintFollowsTheStandardConversionWithin32Bits) {
    EXPECT_EQ(String::stringToUint("ff", 16), 255u);
    // Leading white space is skipped, and this is the largest value that 32 bits hold.
    EXPECT_EQ(String::stringToUint(" 4294967295", 10), 4294967295u);
    // Base 0 takes the base from the prefix, here 0x for 16.
    EXPECT_EQ(String::stringToUint("0x10", 0), 16u);
    // Caught by hand because the message is compared as well as the type. The value is one past
    // the 32-bit limit and would still fit a 64-bit unsigned long, so the limit needs a check of
    // its own.
    try {
        String::stringToUint("4294967296", 10);
        ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Stoui");
    }
    // Too large for 64 bits too, yet callers see the same exception type as for a value just past
    // 32 bits.
    EXPECT_THROW(String::stringToUint("99999999999999999999999", 10), std::out_of_range);
    EXPECT_THROW(String::stringToUint("zz", 10), std::invalid_argument);
}

TEST(StringUtility, PrefixesAndReplacement) {
    EXPECT_TRUE(String::hasPrefix("abc", "ab"));
    // An empty prefix counts as absent, unlike the usual convention that every text starts with
    // it.
    EXPECT_FALSE(String::hasPrefix("abc", ""));
    // 0xFF never occurs in UTF-8, and it makes the answer false even though the first two bytes
    // match.
    EXPECT_FALSE(String::hasPrefix("ab\xFF", "ab"));
    // The second argument is a whole prefix, not a set of characters to strip: "abcd" is longer
    // than the text, so nothing is removed.
    EXPECT_EQ(String::trimLeft("abc", "abcd"), "abc");
    EXPECT_EQ(String::trimLeft("abc", "ab"), "c");
    // Inserted text is not searched again, or replacing "a" by "aa" would never end; three matches
    // give six letters.
    EXPECT_EQ(String::replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(String::replace("a-b-c", "-", ""), "abc");
    // Empty search text matches nowhere, so the input comes back unchanged.
    EXPECT_EQ(String::replace("abc", "", "x"), "abc");
    EXPECT_EQ(String::getUTF8EncodingByteSize("a\xC3\xA9"), 3u);
    // One incomplete sequence makes the whole size 0, not the 1 byte that is valid before it.
    EXPECT_EQ(String::getUTF8EncodingByteSize("a\xC3"), 0u);
    EXPECT_EQ(String::getUTF8EncodingByteSize("\xED\xA0\x80"), 0u); // a surrogate
    // Counting stops at the NUL, so the invalid byte behind it is never looked at.
    EXPECT_EQ(String::getUTF8EncodingByteSize(std::string("ab\0\xFF", 4)), 2u);
    EXPECT_LT(String::compareString("a", "b"), 0);
    EXPECT_EQ(String::compareString("a", "a"), 0);
}

TEST(PathUtility, JoinsAndNamesTheLibraryFolders) {
    EXPECT_EQ(Path::AppendPathComponent("/a/b/", "c"), "/a/b/c");
    EXPECT_EQ(Path::AppendPathComponent("/a/b", "c"), "/a/b/c");
    EXPECT_EQ(Path::AppendPathComponent("/a", ""), "/a");
    EXPECT_EQ(Path::AppendPathComponent("/", "c"), "/c");
    EXPECT_EQ(Path::GetLastPathComponent("/a/b/"), "b");

    const std::string cache = std::getenv("XDG_CACHE_HOME");
    // This folder's path ends in a slash, while the two below it do not.
    EXPECT_EQ(Path::GetTemporaryDirectory(), cache + "/marquetta/tmp/");
    EXPECT_EQ(Path::GetPrintStatusDirectory(),
              cache + "/marquetta/tmp/vurirazovov_tests/GetPrintStatus");
    EXPECT_EQ(Path::GetEntryPrinterDirectory(),
              std::string(std::getenv("XDG_DATA_HOME")) + "/marquetta/VuriraZovov/EntryPrinter");
}

TEST(Uuid, IsUpperCaseHexInGroups) {
    const std::string a = dp::UUID().stringValue();
    // Each X an upper-case hexadecimal digit, the dashes where they stand.
    const std::string shape = "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX";
    // The sizes are compared first because std::equal reads as many characters of the shape as the
    // UUID has.
    EXPECT_TRUE(a.size() == shape.size() &&
                std::equal(a.begin(), a.end(), shape.begin(),
                           [](char c, char s) {
                               // isxdigit accepts both cases, so lower case is excluded
                               // separately. The casts are needed because these functions are
                               // undefined for negative char values.
                               return s == 'X' ? std::isxdigit(static_cast<unsigned char>(c)) &&
                                                     !std::islower(static_cast<unsigned char>(c))
                                               : c == s;
                           }))
        << a;
    EXPECT_NE(a, dp::UUID().stringValue());
}

class FileUtility : public TestFolder {};

// The steps build on each other: "copy" starts as a folder, is replaced by a file and then by a
// folder again. ASSERT marks the steps whose result later ones need.
TEST_F(FileUtility, CopiesMovesAndRemovesWithTheOverwriteRule) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    ASSERT_TRUE(File::WriteItem(path("a"), bytes));
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(File::ReadItem(path("a"), &read));
    EXPECT_EQ(read, bytes);
    EXPECT_FALSE(File::ReadItem(path("a"), nullptr));
    EXPECT_FALSE(File::ReadItem(path("missing"), &read));

    ASSERT_TRUE(File::MakeDirectory(path("d/e"), true));
    // With true, missing parents are made and an existing folder is accepted; with false, either
    // case fails.
    EXPECT_TRUE(File::MakeDirectory(path("d/e"), true));
    EXPECT_FALSE(File::MakeDirectory(path("d/e"), false));
    EXPECT_FALSE(File::MakeDirectory(path("x/y"), false));
    ASSERT_TRUE(File::WriteItem(path("d/e/f"), bytes));

    EXPECT_TRUE(File::CopyItem(path("d"), path("copy"), false));
    EXPECT_TRUE(File::GetFileExist(path("copy/e/f")));
    EXPECT_FALSE(File::CopyItem(path("a"), path("copy"), false));
    // Overwriting replaces across kinds: the whole tree under "copy" gives way to a single file.
    EXPECT_TRUE(File::CopyItem(path("a"), path("copy"), true));
    ASSERT_TRUE(File::ReadItem(path("copy"), &read));
    EXPECT_EQ(read, bytes);

    EXPECT_FALSE(File::MoveItem(path("d"), path("copy"), false));
    EXPECT_TRUE(File::MoveItem(path("d"), path("copy"), true));
    EXPECT_FALSE(File::GetFileExist(path("d")));
    EXPECT_TRUE(File::GetFileExist(path("copy/e/f")));

    bool listed = false;
    // The list holds bare names of direct entries, so "e" appears but "e/f" does not.
    EXPECT_EQ(File::ContentsOfDirectoryAtPath(path("copy"), &listed),
              std::vector<std::string>{"e"});
    EXPECT_TRUE(listed);
    // An empty list alone could also mean an empty folder; the flag, reset from true to false
    // here, tells the two apart.
    EXPECT_TRUE(File::ContentsOfDirectoryAtPath(path("none"), &listed).empty());
    EXPECT_FALSE(listed);

    EXPECT_TRUE(File::RemoveItem(path("copy")));
    EXPECT_FALSE(File::GetFileExist(path("copy")));
    EXPECT_FALSE(File::RemoveItem(path("copy")));
}

TEST_F(FileUtility, TimestampUsesTheCalendarYear) {
    ASSERT_TRUE(File::WriteItem(path("t"), {}));
    // 2024-12-30 12:34:56 UTC: its week belongs to 2025.
    const utimbuf times{1735562096, 1735562096};
    ASSERT_EQ(::utime(path("t").c_str(), &times), 0);
    EXPECT_EQ(File::GetFileTimestamp(path("t")), "20241230123456");
    EXPECT_EQ(File::GetFileTimestamp(path("missing")), "");
}

TEST_F(FileUtility, ProfilesAreInstalledIntoTheUsersProfileFolder) {
    std::string profiles;
    EXPECT_EQ(File::getSystemICCProfileDir(&profiles), 0);
    EXPECT_EQ(profiles, std::string(std::getenv("XDG_DATA_HOME")) + "/icc");

    // An ICC header is 128 bytes long and carries the signature "acsp" at offset 36. The rest
    // stays zero.
    std::vector<std::uint8_t> profile(128, 0);
    profile[36] = 'a';
    profile[37] = 'c';
    profile[38] = 's';
    profile[39] = 'p';
    // The content is the same as that of the profile installed below, so only the name can be the
    // cause of the refusal: a leading dot, a leading dash or a control character.
    for (const char* name : {".hidden.icc", "-rf.icc", "bad\x01.icc"}) {
        ASSERT_TRUE(File::WriteItem(path(name), profile));
        EXPECT_FALSE(File::installICCProfileToSystem(path(name))) << name;
        EXPECT_FALSE(File::GetFileExist(profiles + "/" + name)) << name;
    }
    EXPECT_FALSE(File::installICCProfileToSystem(path("missing.icc")));
    EXPECT_FALSE(File::installICCProfileToSystem(folder_.string()));

    // The UUID keeps a profile left by an earlier run from making the name count as installed
    // already.
    const std::string name = "Test Lustre " + dp::UUID().stringValue() + ".icc";
    ASSERT_TRUE(File::WriteItem(path(name), profile));
    EXPECT_FALSE(File::isICCProfileInSystem(name, profiles));
    ASSERT_TRUE(File::installICCProfileToSystem(path(name)));
    EXPECT_TRUE(File::isICCProfileInSystem(name, profiles));
    EXPECT_FALSE(File::isICCProfileInSystem(name, folder_.string()));
    // The installed copy lies under XDG_DATA_HOME, so the test removes it itself.
    EXPECT_TRUE(File::RemoveItem(profiles + "/" + name));
}

TEST_F(FileUtility, FreeCapacityOfTheTestVolume) {
    std::uint64_t free = 0;
    EXPECT_TRUE(dp::getDiskFreeCapacity(folder_.string(), &free));
    EXPECT_GT(free, 0u);
    EXPECT_FALSE(dp::getDiskFreeCapacity(path("missing/x"), &free));
}

} // namespace
