// File-system utilities on the real Linux services: the path rules as tables,
// then listing, deleting, creating and opening in a fresh folder per test.
#include "qmk/common/FileSystemUtils.h"
#include "AppFileVersion.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <unistd.h>

namespace qmk::common {
namespace {

namespace fs = std::filesystem;

// Calls the static FileSystemUtils functions and parseAppFileVersion and compares their answers
// with literal results. The path rules run over tables, and each row streams its input into the
// failure message so that the failing row can be told. Tests that need files first build their own
// state under freshFolder(), then judge most effects through std::filesystem, so the code under
// test is not its own witness. The tests pass no state to each other; from outside they read the
// HOME and XDG_CACHE_HOME environment variables.
struct PathCase {
    const char* path;
    const char* expected;
};

// Joins suite name, test name and process id, so two tests, or two runs at the same time, do not
// meet in one folder. Call it from inside a running test: outside one, current_test_info() returns
// null.
std::string freshFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Without XDG_CACHE_HOME the folders go below the working directory; the check is needed
    // because a path cannot be built from a null pointer.
    const fs::path folder = fs::path(cache ? cache : ".") / "marquetta-tests" /
                            (std::string(info->test_suite_name()) + "." + info->name() + "." +
                             std::to_string(::getpid()));
    // A repeated test in one process, or a reused process id, finds the old folder again.
    // create_directories() would keep its contents, so it is removed first; removing a missing
    // folder is no error.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder.string();
}

// The temporary stream closes at the end of the statement, so the single byte is written before
// the caller goes on. The parent folder must exist, since a failed open passes silently here.
void touch(const std::string& path) {
    std::ofstream(path) << "x";
}

TEST(FileSystemUtils, LastComponentParentAndParsePathFollowThePathRules) {
    // Trailing separators are dropped before the last part is taken, so "scratch///" gives
    // "scratch". The root has nothing else left and stays "/".
    const PathCase last[] = {
        {"", ""},         {"/srv/scratch.tiff", "scratch.tiff"},
        {"/srv/", "srv"}, {"scratch///", "scratch"},
        {"/", "/"},       {"name", "name"},
    };
    for (const PathCase& c : last) {
        EXPECT_EQ(FileSystemUtils::getLastPathComponent(c.path), c.expected) << c.path;
    }
    // A trailing separator belongs to the last component: the parent of "/srv/lock/" is "/srv",
    // not "/srv/lock". The root is its own parent, and a bare name has an empty one.
    const PathCase parent[] = {
        {"/srv/scratch.tiff", "/srv"},
        {"/srv/lock/", "/srv"},
        {"/srv/", "/"},
        {"/srv", "/"},
        {"/", "/"},
        {"name", ""},
        {"a/b", "a"},
        {"", ""},
    };
    for (const PathCase& c : parent) {
        EXPECT_EQ(FileSystemUtils::getParentDir(c.path), c.expected) << c.path;
    }
    // parsePath() cuts at the last separator and so differs from the two functions above: "/a/"
    // has an empty file part, where getLastPathComponent() would skip the separator, and "/b" has
    // an empty folder, where getParentDir() answers "/".
    const struct {
        const char* path;
        const char* folder;
        const char* file;
    } parsed[] = {
        {"/a/b.txt", "/a", "b.txt"},
        {"/b", "", "b"},
        {"b.txt", "", "b.txt"},
        {"/a/", "/a", ""},
    };
    for (const auto& c : parsed) {
        const auto [folder, file] = FileSystemUtils::parsePath(c.path);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(file, c.file) << c.path;
    }
}

TEST(FileSystemUtils, JoiningPutsExactlyOneSeparatorBetween) {
    EXPECT_EQ(FileSystemUtils::appendPathComponent("/srv", "scratch.tiff"), "/srv/scratch.tiff");
    EXPECT_EQ(FileSystemUtils::appendPathComponent("/srv/", "scratch.tiff"), "/srv/scratch.tiff");
    EXPECT_EQ(FileSystemUtils::appendPathComponent("/", "scratch.tiff"), "/scratch.tiff");
    // An empty folder adds no separator; with one, the relative name would turn into a path at the
    // root.
    EXPECT_EQ(FileSystemUtils::appendPathComponent("", "scratch.tiff"), "scratch.tiff");
}

TEST(FileSystemUtils, APlainFileNameIsOneComponentWithoutControlCharacters) {
    // The name is a std::string, unlike the path in PathCase, because one row holds a NUL byte.
    struct NameCase {
        std::string name;
        bool plain;
    };
    // The explicit length 3 keeps the byte after the NUL; read as a C string the name would end at
    // "a" and count as plain. A leading dot or an inner space is allowed, while "." and ".." are
    // not, as they name folders.
    const NameCase cases[] = {
        {"0", true},       {"PopHeader.xml", true},
        {".hidden", true}, {"a b", true},
        {"", false},       {".", false},
        {"..", false},     {"/", false},
        {"a/b", false},    {"../x", false},
        {"a\nb", false},   {std::string("a\0b", 3), false},
        {"a\x7f", false},  {"\t", false},
    };
    for (const NameCase& c : cases) {
        // The brackets make an empty or blank name visible in the failure message.
        EXPECT_EQ(FileSystemUtils::isPlainFileName(c.name), c.plain) << "[" << c.name << "]";
    }
}

TEST(FileSystemUtils, StandardFormExpandsTheHomeFolderAndDropsRedundantComponents) {
    // HOME must be set where the tests run, because a std::string cannot be built from null.
    const std::string home = std::getenv("HOME");
    // In an absolute path ".." is folded away even below a folder that does not exist, and at the
    // root it stays at the root. A relative "a/../b" keeps its dots. "~user" is not expanded.
    const PathCase cases[] = {
        {"", ""},
        {"/srv//scratch.tiff", "/srv/scratch.tiff"},
        {"/srv/./scratch.tiff", "/srv/scratch.tiff"},
        {"/srv/lock/", "/srv/lock"},
        {"scratch///", "scratch"},
        {"/", "/"},
        {"/..", "/"},
        {"/no-such-folder/a/../b.jpg", "/no-such-folder/b.jpg"},
        {"a/../b", "a/../b"},
        {"~user/a", "~user/a"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(FileSystemUtils::getFullPath(c.path), c.expected) << c.path;
    }
    // These two stand outside the table because their expected text depends on HOME at run time.
    EXPECT_EQ(FileSystemUtils::getFullPath("~"), home);
    EXPECT_EQ(FileSystemUtils::getFullPath("~/Pictures//a.jpg"), home + "/Pictures/a.jpg");
}

TEST(FileSystemUtils, StandardFormTakesTheRealParentOfALink) {
    const std::string folder = freshFolder();
    fs::create_directories(folder + "/real/inner");
    fs::create_directory_symlink(folder + "/real/inner", folder + "/link");
    // Folding ".." as text would give a.jpg directly in the test folder. The link leads to
    // real/inner, whose parent is real, so the link has to be resolved before the ".." is applied.
    // The file a.jpg itself need not exist.
    EXPECT_EQ(FileSystemUtils::getFullPath(folder + "/link/../a.jpg"), folder + "/real/a.jpg");
}

TEST(FileSystemUtils, ListsTheFilesOfAFolderHiddenOnesIncluded) {
    const std::string folder = freshFolder();
    touch(folder + "/a.xml");
    touch(folder + "/.hidden");
    fs::create_directory(folder + "/sub");
    // A link to a folder must be left out of the list just as the folder itself is.
    fs::create_directory_symlink(folder + "/sub", folder + "/to-sub");
    const auto files = FileSystemUtils::getFilesInDir(folder);
    // Directory order is unspecified, so the names are compared as sets.
    EXPECT_EQ(std::set<std::string>(files.begin(), files.end()),
              (std::set<std::string>{"a.xml", ".hidden"}));
    // A set would hide a name listed twice; the count would not.
    EXPECT_EQ(files.size(), 2u);
    // A missing folder and a path that is a file both give an empty list, so the result alone does
    // not tell them from an empty folder.
    EXPECT_TRUE(FileSystemUtils::getFilesInDir(folder + "/missing").empty());
    EXPECT_TRUE(FileSystemUtils::getFilesInDir(folder + "/a.xml").empty());
}

TEST(FileSystemUtils, DeletesOnlyEmptyFoldersAndNeverAFolderAsAFile) {
    const std::string folder = freshFolder();
    fs::create_directories(folder + "/outer/empty");
    // The outer folder still holds "empty", so the call must refuse and leave the inner folder in
    // place.
    EXPECT_FALSE(FileSystemUtils::deleteDirectory(folder + "/outer"));
    EXPECT_TRUE(fs::is_directory(folder + "/outer/empty"));
    // The C function remove() also deletes empty folders on Linux, so deleteFile() has to tell the
    // two kinds apart.
    EXPECT_FALSE(FileSystemUtils::deleteFile(folder + "/outer/empty"));
    EXPECT_TRUE(fs::is_directory(folder + "/outer/empty"));
    EXPECT_TRUE(FileSystemUtils::deleteDirectory(folder + "/outer/empty"));
    EXPECT_FALSE(fs::exists(folder + "/outer/empty"));

    touch(folder + "/outer/a.jpg");
    EXPECT_FALSE(FileSystemUtils::deleteDirectory(folder + "/outer"));
    EXPECT_FALSE(FileSystemUtils::deleteDirectory(folder + "/outer/a.jpg"));
    EXPECT_TRUE(FileSystemUtils::deleteFile(folder + "/outer/a.jpg"));
    EXPECT_FALSE(fs::exists(folder + "/outer/a.jpg"));
    // Deleting a file that is already gone counts as failure.
    EXPECT_FALSE(FileSystemUtils::deleteFile(folder + "/outer/a.jpg"));
}

TEST(FileSystemUtils, ExistenceFollowsLinks) {
    const std::string folder = freshFolder();
    touch(folder + "/a.jpg");
    // The target gone.jpg is never created, which leaves a dangling link.
    fs::create_symlink(folder + "/gone.jpg", folder + "/broken");
    EXPECT_TRUE(FileSystemUtils::isFileExist(folder + "/a.jpg"));
    // A folder counts as existing too, although the name speaks of files.
    EXPECT_TRUE(FileSystemUtils::isFileExist(folder));
    EXPECT_FALSE(FileSystemUtils::isFileExist(folder + "/broken"));
    EXPECT_FALSE(FileSystemUtils::isFileExist(""));
    EXPECT_TRUE(FileSystemUtils::isDirectoryPath(folder));
    EXPECT_FALSE(FileSystemUtils::isDirectoryPath(folder + "/a.jpg"));
    // The link itself is removed, not its missing target.
    EXPECT_TRUE(FileSystemUtils::deleteFile(folder + "/broken"));
    // fs::exists() follows links and would be false even with the link still there; is_symlink()
    // looks at the link itself.
    EXPECT_FALSE(fs::is_symlink(folder + "/broken"));
}

TEST(FileSystemUtils, MakesFoldersWithTheirParentsUnlessAFileStandsInTheWay) {
    const std::string folder = freshFolder();
    EXPECT_TRUE(FileSystemUtils::makeDirectory(folder + "/a/b/c"));
    EXPECT_TRUE(fs::is_directory(folder + "/a/b/c"));
    // Asking for a folder that already exists succeeds, so callers need no check beforehand.
    EXPECT_TRUE(FileSystemUtils::makeDirectory(folder + "/a/b/c"));
    touch(folder + "/file");
    // The reason is left for the caller to tell.
    for (const std::string& blocked : {folder + "/file/sub", folder + "/file"}) {
        // Successful calls do not reset errno, so a value left from earlier could satisfy the
        // check below. The file blocks once as a parent and once as the folder asked for.
        errno = 0;
        EXPECT_FALSE(FileSystemUtils::makeDirectory(blocked)) << blocked;
        EXPECT_NE(errno, 0) << blocked;
    }
}

TEST(FileSystemUtils, CreateFileOpensWithTheGivenModeAndReplaceFileSwapsTheContent) {
    const std::string folder = freshFolder();
    std::FILE* file = FileSystemUtils::createFile(folder + "/a.txt", "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("abc", file);
    std::fclose(file);
    EXPECT_EQ(fs::file_size(folder + "/a.txt"), 3u);
    // Missing parent folders are not created, unlike in makeDirectory().
    EXPECT_EQ(FileSystemUtils::createFile(folder + "/missing/a.txt", "wb"), nullptr);
    // Mode "rb" needs an existing file; the entry count below also shows that none.txt was not
    // made.
    EXPECT_EQ(FileSystemUtils::createFile(folder + "/none.txt", "rb"), nullptr);

    EXPECT_TRUE(FileSystemUtils::replaceFile(folder + "/a.txt", "12345", 5));
    EXPECT_EQ(fs::file_size(folder + "/a.txt"), 5u);
    // Only a.txt may remain, so a replacement that goes through a temporary file must not leave it
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_FALSE(FileSystemUtils::replaceFile(folder + "/missing/a.txt", "1", 1));
}

TEST(FileSystemUtils, VersionTextsGiveTheirNumbersOrFalse) {
    // Numbers are stored part by part, so a false result can leave some of them new: "1.y.0" sets
    // major to 1 and stops. Leading space, a plus sign and text after the third number are
    // accepted. 99999999999 does not fit an int, so build is left alone.
    const struct {
        const char* text;
        bool ok;
        int major, minor, build;
    } cases[] = {
        {"1.6.0", true, 1, 6, 0},
        {"1.6", false, 1 << 20, 1 << 20, 1 << 20},
        {"x.6.0", false, 1 << 20, 1 << 20, 1 << 20},
        {"1.6.0a", true, 1, 6, 0},
        {" +2.10.7.1", true, 2, 10, 7},
        {"1.y.0", false, 1, 1 << 20, 1 << 20},
        {"1.6.99999999999", false, 1, 6, 1 << 20},
        {"", false, 1 << 20, 1 << 20, 1 << 20},
    };
    for (const auto& c : cases) {
        // The start value 1 << 20 appears in no text of the table, so finding it afterwards proves
        // that the output was not written. It is set again for each row.
        int major = 1 << 20, minor = 1 << 20, build = 1 << 20;
        EXPECT_EQ(parseAppFileVersion(c.text, &major, &minor, &build), c.ok) << c.text;
        EXPECT_EQ(major, c.major) << c.text;
        EXPECT_EQ(minor, c.minor) << c.text;
        EXPECT_EQ(build, c.build) << c.text;
    }
    int major = 0, minor = 0;
    // Without a build pointer the third part is not required, so "1.6.x" passes. The major and
    // minor pointers are required.
    EXPECT_TRUE(parseAppFileVersion("1.6.x", &major, &minor, nullptr));
    EXPECT_FALSE(parseAppFileVersion("1.6.0", nullptr, &minor, nullptr));
    EXPECT_FALSE(parseAppFileVersion("1.6.0", &major, nullptr, nullptr));

    int build = -1;
    // The numbers are not compared, so the test need not change with the program's version.
    EXPECT_TRUE(FileSystemUtils::getAppFileVersion(&major, &minor, &build));
    EXPECT_FALSE(FileSystemUtils::getAppFileVersion(nullptr, &minor, &build));
}

} // namespace
} // namespace qmk::common
