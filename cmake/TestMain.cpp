// The test programs' main: GoogleTest's own, and a listener that removes the
// scratch folders of each test that passed or was skipped. Fixtures make a test's folders
// under the run's cache folder as `marquetta-tests/<suite>.<test>.<pid>`,
// with a suffix of their own where one test has several
// (`….<pid>.images`); the process number keeps two runs of one test apart,
// so nothing else ever removes them, and a whole run left some 400 MB behind
// each time. A failed test's folders stay, for a look at what it wrote.
#include "TestMain.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace mqt_test {

void removeScratchFolders(const std::filesystem::path& root, const std::string& suite,
                          const std::string& test, long process) {
    // A parameterized suite's name holds a '/', so its folders sit one level
    // further down; the folder named by the test is matched as a prefix.
    const std::filesystem::path named = root / (suite + "." + test + "." + std::to_string(process));
    const std::filesystem::path parent = named.parent_path();
    const std::string prefix = named.filename().string();
    std::error_code error;
    std::filesystem::directory_iterator entries(parent, error);
    if (error) {
        return;
    }
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        // "….123" and "….123.images" are the test's; "….1234" is another run's.
        if (name.compare(0, prefix.size(), prefix) == 0 &&
            (name.size() == prefix.size() || name[prefix.size()] == '.')) {
            std::filesystem::remove_all(entry.path(), error);
        }
    }
    // The levels a parameterized suite's name added, once empty.
    for (std::filesystem::path level = parent; level != root && level.has_relative_path();
         level = level.parent_path()) {
        if (!std::filesystem::is_empty(level, error) || error ||
            !std::filesystem::remove(level, error)) {
            break;
        }
    }
}

} // namespace mqt_test

namespace {

class ScratchFolderCleaner : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override {
        const ::testing::TestResult* result = info.result();
        const char* cache = std::getenv("XDG_CACHE_HOME");
        if (cache == nullptr || result == nullptr || result->Failed()) {
            return;
        }
        mqt_test::removeScratchFolders(std::filesystem::path(cache) / "marquetta-tests",
                                       info.test_suite_name(), info.name(), ::getpid());
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScratchFolderCleaner);
    return RUN_ALL_TESTS();
}
