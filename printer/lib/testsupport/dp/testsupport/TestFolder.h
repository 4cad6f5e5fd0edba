// A fresh folder per test inside the test home's cache folder, under the
// test program's name, so programs running side by side keep apart; the
// test's own cache folder lies inside it.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>

class TestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        ASSERT_NE(cache, nullptr);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::filesystem::path(cache) / program_invocation_short_name /
                  (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The library's temporary and work folders sit in the cache folder:
        // each test has its own, so tests running side by side neither make
        // nor remove one another's work folders.
        cache_ = cache;
        ::setenv("XDG_CACHE_HOME", (folder_ / "cache").c_str(), 1);
    }
    void TearDown() override {
        ::setenv("XDG_CACHE_HOME", cache_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;

private:
    std::string cache_;
};
