// What the analytics tests share: a map-backed store, a private folder per
// test, the process log pointed at a file of the test's own.
#pragma once

#include <tallymeter/KeyValueStore.h>
#include <tallymeter/QGALog.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <unistd.h>

namespace tallymeter::test {

// The mutex guards both the map and the counter, so a test can read while another thread writes.
// The method text() goes through value() and must not lock by itself, since a std::mutex cannot be
// taken twice by one thread.
class MapStore : public KeyValueStore {
public:
    std::optional<DefaultsValue> value(const std::string& key) const override {
        std::lock_guard lock(mutex_);
        const auto it = values_.find(key);
        if (it == values_.end())
            return std::nullopt;
        return it->second;
    }
    void setValue(const std::string& key, const DefaultsValue& value) override {
        std::lock_guard lock(mutex_);
        values_[key] = value;
    }
    bool synchronize() override {
        std::lock_guard lock(mutex_);
        // Counts the calls, so that a test can tell whether a flush was asked for.
        ++synchronized_;
        return true;
    }
    int synchronizedCount() const {
        std::lock_guard lock(mutex_);
        return synchronized_;
    }
    std::string text(const std::string& key) const {
        const auto v = value(key);
        // A missing key and a value of another type both read as empty text.
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "";
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, DefaultsValue> values_;
    int synchronized_ = 0;
};

inline std::string readFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as empty text, so searching the log right after clearLog
    // finds nothing instead of failing.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh folder for the running test, and the process log at the verbose
// level writing to a file inside it.
class TallymeterTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const char* cache = std::getenv("XDG_CACHE_HOME");
        // The process number keeps test programs running side by side apart, as in
        // TrackerTest.ANullReportIsRefused-4711.
        dir = std::filesystem::path(cache ? cache : ".") / "tallymeter-tests" /
              (std::string(info->test_suite_name()) + "." + info->name() + "-" +
               std::to_string(::getpid()));
        // Process numbers are reused, so an older run may have left a folder of this name.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        QGALog::getInstance().setLogLevel(QGALogLevelVerbose);
        QGALog::getInstance().setLogFilePath(dir / "log.txt");
    }
    void TearDown() override {
        // The log belongs to the whole process, so it is pointed elsewhere before the folder
        // holding its file goes.
        QGALog::getInstance().setLogFilePath(QGALog::getInstance().defaultLogFilePath());
        // With an error code the removal does not throw, and a failed clean-up does not fail the
        // test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string logText() const { return readFile(dir / "log.txt"); }
    bool logged(const std::string& text) const { return logText().find(text) != std::string::npos; }
    void clearLog() const { std::filesystem::remove(dir / "log.txt"); }

    std::filesystem::path dir;
};

} // namespace tallymeter::test
