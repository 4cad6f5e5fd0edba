// The manager on the analytics client: consent, the region stop list, the
// server check and holding back on a first start, with the client's queue in
// the test's folder and the recording collector as both the configuration
// server and the collector.
#include "qmk/analyticsclient/GAClientManager.h"

#include "qmk/common/DateTime.h"
#include "qmk/common/MQTLogger.h"

#include <collector/RecordingCollector.h>
#include <dp/testsupport/FileSystemWait.h>
#include <tallymeter/Clock.h>
#include <tallymeter/KeyValueStore.h>
#include <tallymeter/QGAServiceManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qmk::common {
namespace {

// Has to equal the path the manager requests from the configuration server, since the tests serve
// their rules there and count the requests to it.
constexpr char kConfPath[] = "/conf/mqt/mqt_conf.json";
// The first-start test searches the captured log for this text and expects not to find it.
constexpr char kSecret[] = "Zq9SecretValue00000000";
// The one instant that both the client's clock and the manager's now() report, so the age of a
// stored date can be worked out exactly.
constexpr std::time_t kNow = 1700000000;
constexpr std::time_t kDay = 24 * 60 * 60;

// Wraps comma-separated rules in the layout that readRuleFile accepts. An empty argument gives an
// empty macos list: a check that succeeds and switches nobody off.
std::string managerRuleFile(const std::string& rules) {
    return R"({"type":[{"disableUsageSurvey":{"macos":[)" + rules + R"(]}}]})";
}

// Keeps the client's defaults in memory. start() makes a new one each time, so nothing stored here
// reaches the next launch, while reports in the queue folder do.
class ClientTestStore : public tallymeter::KeyValueStore {
public:
    std::optional<tallymeter::DefaultsValue> value(const std::string& key) const override {
        std::lock_guard lock(mutex_);
        const auto it = values_.find(key);
        return it == values_.end() ? std::nullopt : std::optional(it->second);
    }
    void setValue(const std::string& key, const tallymeter::DefaultsValue& value) override {
        std::lock_guard lock(mutex_);
        values_[key] = value;
    }
    bool synchronize() override { return true; }

private:
    mutable std::mutex mutex_;
    std::map<std::string, tallymeter::DefaultsValue> values_;
};

// The lines of the application's logger, kept for the whole program.
class CapturedLog : public logger::IOutput {
public:
    static CapturedLog& instance() {
        // The static initialiser registers the output once, however often instance() is called.
        // The raw pointer is taken before the move, because output is null afterwards and the
        // logger holds the object from then on.
        static CapturedLog* log = [] {
            auto output = std::make_unique<CapturedLog>();
            CapturedLog* raw = output.get();
            std::unique_ptr<logger::IOutput> base = std::move(output);
            logger::MQTLogger::getInstance().addOutput(base);
            return raw;
        }();
        return *log;
    }
    void outputLog(const std::string& text) override {
        std::lock_guard lock(mutex_);
        text_ += text;
    }
    std::string text() const {
        std::lock_guard lock(mutex_);
        return text_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        text_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search resumes one character after each hit, so overlapping matches count too: "aa"
    // occurs twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Fixture for one user on one machine. start() plays a launch of the application: the client and
// the manager are built anew, while the preferences, the collector and the queue folder live on,
// so a test can call it several times to show what carries over.
class ClientManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const char* cache = std::getenv("XDG_CACHE_HOME");
        // The test name and process id keep parallel runs apart. The folder is still emptied
        // first, since an aborted process with the same id may have left files in it.
        dir = std::filesystem::path(cache ? cache : ".") / "analytics-client-tests" /
              (std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // The quoted value is what reaches the first-start test as 13.0.0.
        std::ofstream(dir / "os-release") << "NAME=Debian\nVERSION_ID=\"13\"\n";
        preferences =
            std::make_unique<Preferences>("AnalyticsTest", GAClientManager::preferenceDefaults());
        settings.measurementId = "G-ABCDE12345";
        settings.apiSecret = kSecret;
        settings.configurationServer = collector.baseAddress();
        settings.found = true;
        // By default the check succeeds with no rules; tests that want another answer serve their
        // own before calling start().
        collector.serve(kConfPath, 200, managerRuleFile(""));
        // The captured log is shared by all tests in the program, so older lines have to go before
        // a test counts its own.
        CapturedLog::instance().clear();
    }
    void TearDown() override {
        // The manager holds a plain pointer to the client and so goes first. Both are gone before
        // the folder is removed, so neither can write into it afterwards.
        manager.reset();
        client.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A returning user who agreed, with a check due.
    void returningUser(const std::string& lastAccess = "") {
        preferences->setValue(GAClientManager::kUsePrivacyPolicy, true);
        // The date decides whether start() asks the server. The empty default can't be read as a
        // date, so a check is due.
        preferences->setValue(GAClientManager::kLastAccessDate, lastAccess);
    }
    void start() {
        // Without these resets the assignments below would build the new objects while the old
        // ones still worked on the same queue folder.
        manager.reset();
        client.reset();
        tallymeter::QGAEnvironment environment;
        environment.userDefaults = std::make_shared<ClientTestStore>();
        environment.clock = std::make_shared<tallymeter::ManualClock>(static_cast<double>(kNow));
        // The same folder for each launch in a test, so reports left by one are found by the next.
        environment.cachesDir = dir / "caches";
        environment.collectorAddress = collector.baseAddress();
        client = std::make_unique<tallymeter::QGAServiceManager>(environment);
        GAClientEnvironment env;
        env.serviceManager = client.get();
        env.preferences = preferences.get();
        // Settings and preferences have to be ready before start() is called, because the manager
        // makes its server check while it is being built.
        env.settings = settings;
        env.appName = "Marquetta";
        env.appVersion = "1.6.0";
        env.osReleasePath = (dir / "os-release").string();
        env.now = [] { return kNow; };
        manager = std::make_unique<GAClientManager>(env);
    }
    // The client's stored reports, oldest first.
    std::vector<std::string> queued() const {
        std::vector<std::filesystem::path> files;
        // With the error code, a queue folder that does not exist yet reads as an empty one
        // instead of throwing.
        std::error_code ec;
        for (const auto& item :
             std::filesystem::recursive_directory_iterator(dir / "caches" / "qgaQueueDat", ec)) {
            if (item.path().extension() == ".qdt") {
                files.push_back(item.path());
            }
        }
        // Directory iteration has no fixed order, and the tests index the result by the order in
        // which they recorded.
        std::sort(files.begin(), files.end());
        std::vector<std::string> texts;
        for (const auto& file : files) {
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            texts.push_back(text.str());
        }
        return texts;
    }
    // Waits until the client has stored `count` reports.
    std::vector<std::string> waitForQueued(std::size_t count) const {
        // Holds the last look at the queue, also when the wait ran out of time, so callers check
        // the size before they index. It can hold more than count reports.
        std::vector<std::string> texts;
        waitForQueue([&] {
            texts = queued();
            return texts.size() >= count;
        });
        return texts;
    }
    // Looks at the check again each time the queue folder or one of its
    // account folders (where the reports are written) changes.
    void waitForQueue(const std::function<bool()>& check) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        const std::filesystem::path queue = dir / "caches" / "qgaQueueDat";
        const auto accountFolders = [&] {
            std::vector<std::filesystem::path> found;
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(queue, ec)) {
                if (entry.is_directory(ec)) {
                    found.push_back(entry.path());
                }
            }
            return found;
        };
        for (;;) {
            std::vector<std::filesystem::path> folders = accountFolders();
            // Counted before the wait starts, so an account folder that appears during it ends the
            // round and gets watched in the next one.
            const std::size_t accounts = folders.size();
            // The test's folder too: the client makes its caches and queue
            // folders with its first report, and a folder not there yet
            // cannot be watched.
            folders.push_back(dir);
            folders.push_back(dir / "caches");
            folders.push_back(queue);
            // Separates the two reasons for the wait to end early: the caller's check passed, or a
            // new account folder showed up and the loop has to go round again.
            bool held = false;
            // Each round gets what is left of the 30 seconds. The clamp below keeps a round that
            // starts after the deadline from passing a negative time.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            // A new account folder is watched from the next round.
            if (!dptest::waitForChange(
                    [&] { return (held = check()) || accountFolders().size() != accounts; },
                    folders, std::max(left, std::chrono::milliseconds(0))) ||
                held) {
                // Success and timeout return alike, so the caller has to look at the queue again
                // to know which it was.
                return;
            }
        }
    }
    std::size_t requestsTo(const std::string& path) const {
        const auto requests = collector.requests();
        return static_cast<std::size_t>(std::count_if(
            requests.begin(), requests.end(), [&](const auto& r) { return r.path == path; }));
    }
    // Dispatch passes until the collector has `count` posts.
    std::size_t postAll(std::size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // count is a total since the collector was created, not an increase, which is why the
        // retry test passes before + 1. The deadline keeps a post that never arrives from hanging
        // the test, and the result is then smaller than count.
        while (requestsTo("/mp/collect") < count && std::chrono::steady_clock::now() < deadline) {
            client->dispatch(10);
        }
        return requestsTo("/mp/collect");
    }

    std::filesystem::path dir;
    // Declared ahead of the client and the manager and so destroyed after them; its address is
    // still being served while they shut down.
    mqt::standins::RecordingCollector collector;
    std::unique_ptr<Preferences> preferences;
    GAClientSettings settings;
    std::unique_ptr<tallymeter::QGAServiceManager> client;
    std::unique_ptr<GAClientManager> manager;
};

TEST_F(ClientManagerTest, OnAFirstStartReportsWaitForConsentAndThenLeaveInTheirOrder) {
    // Set before start(), because the request expected right after it is made during construction.
    preferences->setFirstBoot();
    start();
    EXPECT_EQ(requestsTo(kConfPath), 1u); // a first start always checks
    EXPECT_TRUE(manager->isHoldingBack());
    manager->recordScreenInfo(SCREEN_NAME_SPLASH);
    manager->recordEventInfo(manager->osName(), manager->osVersion(), 5);
    manager->recordTimingInfo(TIMING_CATEROGY_DPL, TIMING_NAME_FINDPRINTER, 250);
    // Held reports stay with the manager and are not handed to the client's queue until consent is
    // given.
    EXPECT_TRUE(queued().empty());

    manager->setLicenseAgreement(true);
    EXPECT_FALSE(manager->isHoldingBack());
    // Recorded after consent, yet expected last: the three held reports have to be passed on
    // first.
    manager->recordScreenInfo(SCREEN_NAME_MAIN);
    const auto texts = waitForQueued(4);
    // Stops the test here if a report is missing, since the lines below index up to texts[3].
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_NE(texts[0].find("Splash"), std::string::npos);
    EXPECT_NE(texts[1].find("13.0.0"), std::string::npos);
    EXPECT_NE(texts[2].find("FindPrinter"), std::string::npos);
    EXPECT_NE(texts[3].find("Main"), std::string::npos);

    EXPECT_EQ(postAll(4), 4u);
    const auto requests = collector.requests();
    const auto post = std::find_if(requests.begin(), requests.end(),
                                   [](const auto& r) { return r.path == "/mp/collect"; });
    ASSERT_NE(post, requests.end());
    EXPECT_NE(post->query.find("measurement_id=G-ABCDE12345"), std::string::npos);
    // Searched at the very end, so it covers the log lines of the launch, the consent and the
    // posts.
    EXPECT_EQ(CapturedLog::instance().text().find(kSecret), std::string::npos);
}

TEST_F(ClientManagerTest, ClosingThePrivacyWindowWithoutConsentDropsEveryReport) {
    // A report an earlier run left in the client's queue.
    returningUser();
    start();
    manager->recordScreenInfo(SCREEN_NAME_PRINTING);
    // Proves that a report really is in the queue; otherwise finding it empty later would say
    // nothing about the refusal.
    ASSERT_EQ(waitForQueued(1).size(), 1u);

    // The second launch finds the first one's report in the queue folder but starts out holding
    // back, so the refusal has to clear both the stored report and the held splash screen.
    preferences->setFirstBoot();
    start();
    manager->recordScreenInfo(SCREEN_NAME_SPLASH);
    manager->setLicenseAgreement(false);
    EXPECT_FALSE(manager->isHoldingBack());
    EXPECT_TRUE(client->optOut());
    EXPECT_FALSE(client->agreement());
    // Recorded after the refusal, so it has to be dropped at once instead of being held or queued.
    manager->recordScreenInfo(SCREEN_NAME_MAIN);
    client->dispatch(10);
    // Files are removed in the client's own time, so the test waits for the empty queue before
    // asserting it.
    waitForQueue([&] { return queued().empty(); });
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(requestsTo("/mp/collect"), 0u);
}

TEST_F(ClientManagerTest, AStoppedRegionKeepsReportingOffAndAsksNoServer) {
    ::setenv("LC_ALL", "ko_KP.UTF-8", 1);
    returningUser();
    // The locale variable is put back straight after this call, so the manager has to read the
    // region while it is being built.
    start();
    ::setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_TRUE(manager->isDisabledTrackingForLocale());
    // The empty last-access date made a check due, so it is the region that kept the request from
    // being made.
    EXPECT_EQ(requestsTo(kConfPath), 0u);
    EXPECT_TRUE(client->optOut());

    // The same preferences under an ordinary locale: the stop belongs to the launch it was found
    // in and is not remembered.
    start();
    EXPECT_FALSE(manager->isDisabledTrackingForLocale());
    EXPECT_FALSE(client->optOut());
}

TEST_F(ClientManagerTest, TheServerIsAskedWhenTheLastCheckIsAWeekOldOrUnreadable) {
    struct Case {
        std::string lastAccess;
        std::size_t asked;
    };
    // Six days is too recent and exactly seven is due, so the limit itself counts as old enough. A
    // text that is no date counts as due as well.
    const Case cases[] = {
        {model::DateTime(kNow - 6 * kDay).toUTCTimeString(), 0},
        {model::DateTime(kNow - 7 * kDay).toUTCTimeString(), 1},
        {"last Tuesday", 1},
    };
    const std::string nowText = model::DateTime(kNow).toUTCTimeString();
    ASSERT_EQ(nowText, "2023/11/14 22:13:20");
    for (const Case& c : cases) {
        returningUser(c.lastAccess);
        // The collector keeps its requests across the loop, so each case is measured as a
        // difference.
        const std::size_t before = requestsTo(kConfPath);
        start();
        EXPECT_EQ(requestsTo(kConfPath) - before, c.asked) << c.lastAccess;
        // The date moves to now only when the server was asked; a skipped check leaves the old
        // one, so the week is not extended by mere launches.
        EXPECT_EQ(preferences->getStringValue(GAClientManager::kLastAccessDate),
                  c.asked ? nowText : c.lastAccess);
        EXPECT_FALSE(client->optOut());
    }
}

TEST_F(ClientManagerTest, AServerRuleCoveringTheUserSwitchesReportingOffAndIsStored) {
    // Takes the place of the empty list from SetUp. The region is enough by itself because WW is
    // decided before the absent members are looked at.
    collector.serve(kConfPath, 200, managerRuleFile(R"({"region":["WW"]})"));
    returningUser();
    start();
    EXPECT_TRUE(manager->isDisabledTrackingForServerSetting());
    // The answer is stored as well as applied, unlike the region stop, which holds for one launch.
    EXPECT_TRUE(preferences->getBoolValue(GAClientManager::kDisableUsageSurvey));
    EXPECT_TRUE(client->optOut());
    // Consent cannot switch it on against the server.
    manager->setLicenseAgreement(true);
    EXPECT_TRUE(client->optOut());
}

TEST_F(ClientManagerTest, AnUnreachableServerLeavesReportingOnForTheRunAndStoresNothing) {
    // Plain http to a loopback host passes the address check, so the failure comes from the
    // connection itself; port 1 normally has no listener.
    settings.configurationServer = "http://127.0.0.1:1";
    returningUser("never");
    // A stop stored by an earlier check. After a failed one it is neither applied to this run nor
    // overwritten, and the old date stays too, so the next launch has a check due again.
    preferences->setValue(GAClientManager::kDisableUsageSurvey, true);
    start();
    EXPECT_FALSE(manager->isDisabledTrackingForServerSetting());
    EXPECT_FALSE(client->optOut());
    EXPECT_TRUE(preferences->getBoolValue(GAClientManager::kDisableUsageSurvey));
    EXPECT_EQ(preferences->getStringValue(GAClientManager::kLastAccessDate), "never");
    EXPECT_EQ(occurrences(CapturedLog::instance().text(), "rule file could not be read"), 1u);
}

TEST_F(ClientManagerTest, AParameterReportLeavesOnlyWithParametersAndOnlyForItsNames) {
    returningUser();
    start();
    // No parameter has been set yet, so this call must not produce a report.
    manager->recordParameterInfo(PARAMETER_EVENT_NAME_PRINTSETTING);
    // Parameters under a name the manager does not report are expected to go nowhere, neither as a
    // report of their own nor inside the PrintSetting one.
    manager->setParamString("Elsewhere", PARAMETER_KEY_MEDIA, "Glossy");
    manager->recordParameterInfo("Elsewhere");
    manager->setParamNumber(PARAMETER_EVENT_NAME_PRINTSETTING, PARAMETER_KEY_PRINTCOUNT, 12);
    manager->setParamBoolean(PARAMETER_EVENT_NAME_PRINTSETTING, "Flag", true);
    manager->recordParameterInfo(PARAMETER_EVENT_NAME_PRINTSETTING);
    // The call before it used up the parameters, so this repeat has nothing left to send.
    manager->recordParameterInfo(PARAMETER_EVENT_NAME_PRINTSETTING);
    // Works as an end marker: it has to be the second report in the queue, and a stray one from
    // the calls above would take that place.
    manager->recordScreenInfo(SCREEN_NAME_MAIN_AFTERPRINT);

    const auto texts = waitForQueued(2);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("PrintSetting"), std::string::npos);
    EXPECT_NE(texts[0].find("PrintCount"), std::string::npos);
    EXPECT_EQ(texts[0].find("Glossy"), std::string::npos);
    EXPECT_NE(texts[1].find("Main_afterPrint"), std::string::npos);
}

TEST_F(ClientManagerTest, ACachedEventLeavesOnceWithItsLatestValue) {
    returningUser();
    start();
    // Nothing is cached under this name yet, so the call returns false and sends nothing.
    EXPECT_FALSE(manager->recordEventInfoCache(EVENT_ACTION_NESTING));
    manager->addEventInfoCache(EVENT_ACTION_NESTING, "Slots", 3);
    // Cached but never recorded: the single report expected below shows that recording one event
    // does not send the others.
    manager->addEventInfoCache(EVENT_ACTION_UNDO, "InUse", EVENT_VALUE_NODATA);
    // Replaces the 3 given above and keeps the label, so the report is expected to carry both
    // Slots and 777.
    manager->updateEventInfoCacheValue(EVENT_ACTION_NESTING, 777);
    EXPECT_TRUE(manager->recordEventInfoCache(EVENT_ACTION_NESTING));
    // Recording takes the event out of the cache, so a second call finds none.
    EXPECT_FALSE(manager->recordEventInfoCache(EVENT_ACTION_NESTING));

    const auto texts = waitForQueued(1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("Slots"), std::string::npos);
    EXPECT_NE(texts[0].find("777"), std::string::npos);
}

TEST_F(ClientManagerTest, WithoutAMeasurementIdentifierReportingIsOffWithOneLogLine) {
    // Neither path leads to a file, so this replaces the fixture's settings with empty texts and
    // found set to false.
    settings = GAClientSettings::load((dir / "missing.settings").string(), "");
    EXPECT_FALSE(settings.found);
    returningUser();
    start();
    manager->recordScreenInfo(SCREEN_NAME_MAIN);
    manager->recordEventInfo(EVENT_ACTION_FATAL, "", EVENT_VALUE_NODATA);
    client->dispatch(10);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(requestsTo("/mp/collect"), 0u);
    // Two reports were recorded, yet one line is expected: the state is logged per run and not per
    // report.
    EXPECT_EQ(occurrences(CapturedLog::instance().text(), "usage analytics: off for this run"), 1u);
}

TEST_F(ClientManagerTest, AReportTheCollectorFailsWaitsInTheQueueForTheNextPass) {
    returningUser();
    start();
    // An error status and a broken connection have to be treated alike. Each round ends with an
    // empty queue, so the second starts from the same state as the first.
    for (const bool drop : {false, true}) {
        if (drop) {
            collector.dropConnections();
        } else {
            collector.answer(500);
        }
        const std::size_t before = requestsTo("/mp/collect");
        manager->recordScreenInfo(SCREEN_NAME_MAIN_AFTERPRINT);
        ASSERT_EQ(waitForQueued(1).size(), 1u);
        // Shows that the post did reach the collector. Without it, the report left in the queue
        // could just mean that nothing had been sent.
        EXPECT_GT(postAll(before + 1), before);
        EXPECT_EQ(queued().size(), 1u) << (drop ? "dropped" : "500");

        // A success answer in place of the failure, also after dropped connections, so the next
        // passes can deliver the waiting report.
        collector.answer(204);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // One pass may not be enough to deliver the report, so passes repeat until the queue is
        // empty or 30 seconds are over.
        while (!queued().empty() && std::chrono::steady_clock::now() < deadline) {
            client->dispatch(10);
        }
        EXPECT_TRUE(queued().empty());
    }
}

TEST(GAClientSettings, TheUsersFileOverridesTheInstalledOneKeyByKey) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::filesystem::path folder =
        std::filesystem::path(cache ? cache : ".") / "analytics-settings-test";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "installed") << "\"MeasurementId\" = \"G-AAAAAAAAAA\";\n"
                                           "\"ApiSecret\" = \"installed\";\n"
                                           "\"ConfigurationServer\" = \"https://conf\";\n";
    // Names a single key, so the other two values can only come from the installed file.
    std::ofstream(folder / "user") << "\"ApiSecret\" = \"mine\";\n";
    const auto settings =
        GAClientSettings::load((folder / "installed").string(), (folder / "user").string());
    EXPECT_TRUE(settings.found);
    EXPECT_EQ(settings.measurementId, "G-AAAAAAAAAA");
    EXPECT_EQ(settings.apiSecret, "mine");
    EXPECT_EQ(settings.configurationServer, "https://conf");
    std::filesystem::remove_all(folder);

    // The file installed with the build names no identifier: reporting stays
    // off until a deployment's settings name one.
    const auto installed = GAClientSettings::loadInstalled();
    // The file itself has to be there. An empty identifier alone would not show that, since a
    // missing file gives one too.
    EXPECT_TRUE(installed.found);
    EXPECT_TRUE(installed.measurementId.empty());
}

} // namespace
} // namespace qmk::common
