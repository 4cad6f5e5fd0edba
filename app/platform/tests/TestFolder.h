// A fresh folder per test under the test run's private cache folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace qmk::testing {

// Builds the folder path from the cache directory, the running test's suite and name, and the
// process id, so tests and parallel runs do not share files. It must be called from within a
// running test, since GoogleTest reports no current test elsewhere.
inline std::string makeTestFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder = std::filesystem::path(cache ? cache : ".") / "marquetta-tests" /
                                   (std::string(info->test_suite_name()) + "." + info->name() +
                                    "." + std::to_string(::getpid()));
    // Clears leftovers from an earlier process that had the same id.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    // Streaming an empty file sets failbit on the buffer; the result is still an empty string.
    buffer << in.rdbuf();
    return buffer.str();
}

inline void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

} // namespace qmk::testing
