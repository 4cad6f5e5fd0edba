// The logger component loaded by name: the level filter, the run-time level,
// one line per record and the rotation of full files.
#include "dp/AppLoggerInterface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

dp::applogger::WriteFunction alWrite() {
    static void* module = [] {
        const std::string path =
            std::string(std::getenv("MQT_BUILD_DIR")) + "/lib/marquetta/plugins/" DP_APPLOGGER_FILE;
        return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }();
    return module != nullptr
               ? reinterpret_cast<dp::applogger::WriteFunction>(::dlsym(module, "alWrite"))
               : nullptr;
}

std::filesystem::path folder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto path =
        std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "logger-tests" / info->name();
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

std::string read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

tagAPPLOGGER_INFO_t settingsFor(const std::filesystem::path& log, const char* level) {
    tagAPPLOGGER_INFO_t settings;
    std::memset(&settings, 0, sizeof settings);
    std::strcpy(settings.path, log.c_str());
    std::strcpy(settings.level, level);
    settings.maxSize = 26214400;
    settings.rotation = 2;
    return settings;
}

int debugRuntimeLevel(char* buffer, size_t size) {
    std::snprintf(buffer, size, "d");
    return 1;
}

TEST(Logger, KeepsRecordsAtOrAboveTheLevel) {
    ASSERT_NE(alWrite(), nullptr);
    const auto log = folder() / "comlib.log";
    tagAPPLOGGER_INFO_t settings = settingsFor(log, "e");
    alWrite()("Unit", 7, &settings, "comlib", "", 3, 'e', "an error\nwith a second line");
    alWrite()("Unit", 8, &settings, "comlib", "", 0, 'i', "information");
    alWrite()("Unit", 9, &settings, "comlib", "", 0, 'd', "debug");
    std::string text = read(log);
    EXPECT_NE(text.find("\te\t\tcomlib\tUnit:7\t3\tan error with a second line\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("information"), std::string::npos);
    EXPECT_EQ(text.find("debug"), std::string::npos);

    // The run-time level wins over the configured one.
    settings.runtimeLevel = &debugRuntimeLevel;
    alWrite()("Unit", 9, &settings, "comlib", "", 0, 'd', "debug");
    std::strcpy(settings.fieldSep, ";");
    std::strcpy(settings.recordSep, "|");
    std::strcpy(settings.appId, "app");
    alWrite()("Unit", 10, &settings, "comlib", "", 0, 'i', "information");
    text = read(log);
    EXPECT_NE(text.find("\tdebug\n"), std::string::npos);
    EXPECT_NE(text.find(";i;app;comlib;Unit:10;0;information|"), std::string::npos) << text;
    EXPECT_EQ(std::filesystem::status(log).permissions() & std::filesystem::perms::others_read,
              std::filesystem::perms::none);

    tagAPPLOGGER_INFO_t nowhere = settingsFor(folder() / "missing" / "x.log", "e");
    EXPECT_NE(alWrite()("Unit", 1, &nowhere, "comlib", "", 0, 'e', "x"), 0);
    EXPECT_NE(alWrite()("Unit", 1, nullptr, "comlib", "", 0, 'e', "x"), 0);
}

TEST(Logger, RotatesAFullFileKeepingTheConfiguredNumber) {
    const auto dir = folder();
    const auto log = dir / "comlib.log";
    tagAPPLOGGER_INFO_t settings = settingsFor(log, "e");
    settings.maxSize = 400;
    settings.rotation = 2;
    const std::string message(100, 'm');
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(alWrite()("Unit", i, &settings, "comlib", "", 0, 'e', message.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "comlib.log.1"));
    EXPECT_TRUE(std::filesystem::exists(dir / "comlib.log.2"));
    EXPECT_FALSE(std::filesystem::exists(dir / "comlib.log.3"));
    for (const char* name : {"comlib.log", "comlib.log.1", "comlib.log.2"})
        EXPECT_LE(std::filesystem::file_size(dir / name), 400u) << name;
    // The newest record is in the current file, the one before in .1 or there.
    EXPECT_NE(read(log).find("Unit:19\t"), std::string::npos);

    settings.rotation = 0;
    for (int i = 0; i < 5; ++i)
        alWrite()("Unit", 100 + i, &settings, "comlib", "", 0, 'e', message.c_str());
    EXPECT_LE(std::filesystem::file_size(log), 400u);
}

} // namespace
