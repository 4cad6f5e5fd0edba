// The test programs' main removes the folders a passed test made under the
// run's cache folder and keeps a failed test's.
#include "TestMain.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path scratchRoot() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    return fs::path(cache ? cache : ".") / "marquetta-tests";
}

// The folder a fixture makes for the running test, with a suffix of its own.
fs::path folderOfThisTest(const std::string& suffix = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Suite, test and process number joined by dots, then the suffix: the pattern
    // removeScratchFolders is given in parts below.
    const fs::path folder =
        scratchRoot() / (std::string(info->test_suite_name()) + "." + info->name() + "." +
                         std::to_string(::getpid()) + suffix);
    fs::create_directories(folder);
    return folder;
}

// Carries the path from the first test to the second, which therefore needs both in one process
// and in this order.
fs::path firstTestsFolder;

TEST(ScratchFolders, APassedTestMakesItsFolders) {
    firstTestsFolder = folderOfThisTest();
    // A second folder with a suffix and something inside it, so the removal has to cover suffixed
    // names and go down into them.
    fs::create_directories(folderOfThisTest(".images") / "inner");
    ASSERT_TRUE(fs::is_directory(firstTestsFolder));
}

// Runs after the test above, in the same process.
TEST(ScratchFolders, AreGoneOnceThePassedTestHasEnded) {
    ASSERT_FALSE(firstTestsFolder.empty()) << "run with the test before it";
    EXPECT_FALSE(fs::exists(firstTestsFolder));
    EXPECT_FALSE(fs::exists(firstTestsFolder.string() + ".images"));
}

// Fails on purpose when its parent test runs it in a process of its own.
TEST(ScratchFolders, FailingOnPurpose) {
    // In an ordinary run the variable is not set and the test is skipped, so the deliberate
    // failure does not count.
    if (std::getenv("MQT_SCRATCH_FOLDERS_FAIL") == nullptr) {
        GTEST_SKIP() << "run by AFailedTestKeepsItsFolder";
    }
    fs::create_directories(folderOfThisTest() / "written");
    ADD_FAILURE() << "on purpose";
}

TEST(ScratchFolders, AFailedTestKeepsItsFolder) {
    // On Linux this link leads to the running program, so the child is the same test binary.
    const std::string program = fs::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=ScratchFolders.FailingOnPurpose";
    std::vector<std::string> variables{"MQT_SCRATCH_FOLDERS_FAIL=1"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        // The child gets the parent's whole environment, XDG_CACHE_HOME included, so both work out
        // the same scratch root.
        variables.emplace_back(*entry);
    }
    std::vector<char*> envp;
    // Pointers are taken once the list is complete, as a growing vector moves its strings and
    // would leave earlier pointers dangling.
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()),
                            nullptr};
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), envp.data()),
              0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit status to judge.
    ASSERT_TRUE(WIFEXITED(status));
    // A skipped test would exit with 0, so this also shows that the failure really took place.
    EXPECT_NE(WEXITSTATUS(status), 0);
    // The child named the folder after its own process number, which is the one posix_spawn
    // returned.
    const fs::path kept =
        scratchRoot() / ("ScratchFolders.FailingOnPurpose." + std::to_string(child)) / "written";
    EXPECT_TRUE(fs::is_directory(kept));
    // The folder is kept by design, so this test has to clear it away itself.
    fs::remove_all(kept.parent_path());
}

TEST(ScratchFolders, OnlyTheTestsOwnFoldersOfItsProcessAreRemoved) {
    const fs::path root = folderOfThisTest() / "root";
    // A name counts when the process number ends it or a dot follows: 123 and 123.images go, while
    // 1234 and 12 stay. A slash in a parameterized name makes a level of folders.
    const std::vector<std::string> removed{"S.t.123", "S.t.123.images", "P/S.t/0.123",
                                           "P/S.t/0.123.profiles"};
    const std::vector<std::string> kept{"S.t.1234", "S.t.12",      "S.t2.123",
                                        "S.tt.123", "P/S.t/1.123", "P/S.t/0.1234"};
    for (const auto& name : removed) {
        fs::create_directories(root / name / "inner");
    }
    for (const auto& name : kept) {
        fs::create_directories(root / name);
    }
    mqt_test::removeScratchFolders(root, "S", "t", 123);
    mqt_test::removeScratchFolders(root, "P/S", "t/0", 123);
    for (const auto& name : removed) {
        EXPECT_FALSE(fs::exists(root / name)) << name;
    }
    for (const auto& name : kept) {
        EXPECT_TRUE(fs::is_directory(root / name)) << name;
    }

    // The levels of a parameterized name go once nothing is left in them.
    mqt_test::removeScratchFolders(root, "P/S", "t/1", 123);
    // Takes the last folder left under P/S.t, after which both levels are empty and go as well,
    // while the root stays.
    mqt_test::removeScratchFolders(root, "P/S", "t/0", 1234);
    EXPECT_FALSE(fs::exists(root / "P"));
    EXPECT_TRUE(fs::is_directory(root));
}

} // namespace
