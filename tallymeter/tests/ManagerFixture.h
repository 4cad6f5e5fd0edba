// A service manager of its own per test: a map-backed store, a clock the
// test moves, the queue in the test's folder.
#pragma once

#include "TestSupport.h"

#include "QGAArchive.h"
#include "QGARequestService.h"

#include <tallymeter/Clock.h>
#include <tallymeter/QGAServiceManager.h>

#include <nlohmann/json.hpp>

namespace tallymeter::test {

// Gives each test its own settings store, manual clock and folder, and builds managers on them.
// Every manager a test makes through makeManager() shares these three, so a second one finds what
// the first left behind. The helpers read the queue's folder straight from disk, which lets tests
// compare files with what a manager reports.
inline constexpr double kStart = 1700000000.0;
inline constexpr const char* kTid = "G-TEST1";

class ManagerTest : public TallymeterTest {
protected:
    void SetUp() override {
        TallymeterTest::SetUp();
        store = std::make_shared<MapStore>();
        clock = std::make_shared<ManualClock>(kStart);
    }
    std::unique_ptr<QGAServiceManager> makeManager(const std::string& collector = {}) {
        QGAEnvironment environment;
        environment.userDefaults = store;
        environment.clock = clock;
        environment.cachesDir = dir;
        environment.collectorAddress = collector;
        auto manager = std::make_unique<QGAServiceManager>(environment);
        manager->initAppInfo(std::string("Marquetta"), std::nullopt, std::string("1.6.0"),
                             std::nullopt);
        return manager;
    }
    // The stored entries of the identifier, in key order.
    std::vector<detail::QueueEntry> stored(const std::string& tid = kTid) const {
        detail::QGAArchive archive(dir);
        std::optional<std::vector<detail::QueueEntry>> entries;
        archive.readAllData(entries, tid);
        return entries ? *entries : std::vector<detail::QueueEntry>{};
    }
    std::vector<std::filesystem::path> storedFiles(const std::string& tid = kTid) const {
        std::vector<std::filesystem::path> files;
        const auto folder = detail::QGAArchive(dir).tidDir(tid);
        std::error_code ec;
        // With the error code, a folder that does not exist yet gives an empty list instead of an
        // exception. The order of the files is unspecified.
        for (const auto& item : std::filesystem::directory_iterator(folder, ec))
            files.push_back(item.path());
        return files;
    }
    // Only the label differs between reports, so different labels are what keep their contents
    // apart.
    static ValueMap event(const std::string& label) {
        QGAEventBuilder builder(std::string("cat"), std::string("act"), label, std::nullopt);
        return builder.build();
    }

    std::shared_ptr<MapStore> store;
    std::shared_ptr<ManualClock> clock;
};

} // namespace tallymeter::test
