// Helpers of the shared modules' tests: a fresh folder per test inside the
// test home, files, and the emulator's profiles.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace dpplugin::test {

// A new, empty folder for the running test under $XDG_CACHE_HOME/<area>.
inline std::filesystem::path freshFolder(const std::string& area = "plugin-tests") {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path folder = std::filesystem::path(cache != nullptr ? cache : ".") / area /
                                   (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::filesystem::path sourceDir() {
    const char* source = std::getenv("MQT_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".");
}

inline std::filesystem::path profilesDir() {
    return sourceDir() / "standins/printer-emulator/profiles";
}

inline std::filesystem::path profileFile(const std::string& profile, const std::string& name) {
    return profilesDir() / profile / name;
}

} // namespace dpplugin::test
