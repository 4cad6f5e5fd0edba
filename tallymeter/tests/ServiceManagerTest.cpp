// The service manager: trackers per identifier, settings and waiting.
#include "ManagerFixture.h"

#include <collector/RecordingCollector.h>

#include <tallymeter/JsonGA4.h>

#include <algorithm>
#include <chrono>

namespace tallymeter::test {

namespace {

// Adds nothing to ManagerTest and gives these tests a suite name of their own.
class ServiceManagerTest : public ManagerTest {};

// Measures real time on the steady clock, so setting the system time during the work cannot
// distort the bounds. The clock handed to the manager plays no part here.
double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

TEST_F(ServiceManagerTest, OnlyIdentifiersBeginningWithGHyphenGetATracker) {
    auto manager = makeManager();
    // The prefix must match in case as well: UA-1 and the lower-case g-1 are both refused.
    EXPECT_FALSE(manager->newTracker(std::string("s"), std::string("UA-1"), std::nullopt, false));
    EXPECT_TRUE(logged("[QGAServiceManager::newTracker] format error tid:UA-1"));
    EXPECT_FALSE(manager->newTracker(std::string("s"), std::string("g-1"), std::nullopt, false));
    // The identifier would do here; it is the missing first argument that gets the tracker
    // refused.
    EXPECT_FALSE(manager->newTracker(std::nullopt, std::string("G-1"), std::nullopt, false));
    // The prefix alone is enough, as nothing has to follow the hyphen.
    EXPECT_TRUE(manager->newTracker(std::string("s"), std::string("G-"), std::nullopt, false));
}

TEST_F(ServiceManagerTest, ASecondTrackerForAnIdentifierIsTheFirst) {
    auto manager = makeManager();
    auto first = manager->newTracker(std::string("s1"), std::string(kTid), std::string("u"), false);
    auto second = manager->newTracker(std::string("s2"), std::string(kTid), std::nullopt, true);
    // The second call's other arguments are dropped whole: s2, no user and debug mode on were
    // passed, yet the tracker keeps s1, u and debug mode off.
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->gaParam().at("api"), "s1");
    EXPECT_EQ(second->gaParam().at("user_id"), "u");
    EXPECT_FALSE(second->debugMode());
    EXPECT_FALSE(logged("s1")); // the secret is never logged
    manager->removeTracker(std::string(kTid));
    // The variable first still owns the removed tracker, so its address cannot be reused and
    // unequal pointers prove that a new object was made.
    EXPECT_NE(manager->newTracker(std::string("s3"), std::string(kTid), std::nullopt, false),
              first);
}

TEST_F(ServiceManagerTest, TheStoredDebugModeCanOnlySwitchDebugModeOn) {
    // The result is the stored value or the argument, whichever is true: true with false gives on,
    // false with true gives on, false with false gives off. Each case needs a manager of its own,
    // because one manager would hand back its first tracker for kTid with the mode that one was
    // given.
    store->setValue("GADebugMode", true);
    EXPECT_TRUE(makeManager()
                    ->newTracker(std::string("s"), std::string(kTid), std::nullopt, false)
                    ->debugMode());
    store->setValue("GADebugMode", false);
    EXPECT_TRUE(makeManager()
                    ->newTracker(std::string("s"), std::string(kTid), std::nullopt, true)
                    ->debugMode());
    EXPECT_FALSE(makeManager()
                     ->newTracker(std::string("s"), std::string(kTid), std::nullopt, false)
                     ->debugMode());
}

TEST_F(ServiceManagerTest, ATrackerBeforeAppInfoMakesUpTheApplicationInformation) {
    QGAEnvironment environment;
    environment.clock = clock;
    environment.cachesDir = dir;
    // Built by hand and not through makeManager, so that newTracker finds no application
    // information and has to supply it itself.
    QGAServiceManager manager(environment);
    ASSERT_TRUE(manager.newTracker(std::string("s"), std::string(kTid), std::nullopt, false));
    const ValueMap properties = manager.getUserproperties();
    // Property values are held as JSON text, so the quotes belong to the expected string.
    EXPECT_EQ(properties.at("app_name"), "\"tallymeter_tests\"");
    EXPECT_EQ(properties.count("app_version"), 1u);
    EXPECT_EQ(manager.startSessionTime(), kStart);
    EXPECT_TRUE(logged("[QGAServiceManager::newTracker] call ServiceManager::initAppInfo"));
}

TEST_F(ServiceManagerTest, AppInfoWritesTheSystemVersionsInTheirFormats) {
    auto manager = makeManager();
    const ValueMap p = manager->getUserproperties();
    const std::string name = QGAJsonUtil::removeDoubleQuotstion(p.at("operating_system_name"));
    const std::string version =
        QGAJsonUtil::removeDoubleQuotstion(p.at("operating_system_version"));
    // One dot in the name and two in the version: a pair such as 14.2 and 14.2.0 passes.
    EXPECT_EQ(std::count(name.begin(), name.end(), '.'), 1);
    EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2);
    // A search from the back that starts at position 0 can match at the front alone, which makes
    // this a prefix test. The added dot keeps 14.2 from matching 14.20.1.
    EXPECT_EQ(version.rfind(name + ".", 0), 0u);
    EXPECT_EQ(p.count("app_id"), 0u);
}

TEST_F(ServiceManagerTest, GetRegionWantsAnEmptyOutArgument) {
    auto manager = makeManager();
    std::optional<std::string> region = std::string("JP");
    // An argument that already holds a value makes the call fail, and the value is left as it was.
    EXPECT_FALSE(manager->getRegion(region));
    EXPECT_EQ(region, "JP");
    region.reset();
    EXPECT_TRUE(manager->getRegion(region));
}

TEST_F(ServiceManagerTest, ChangedSettingsAreLoggedOnce) {
    auto manager = makeManager();
    // Starts from a known false, so that the first call with true is a change; clearing the log
    // then drops whatever the setup wrote.
    manager->setOptOut(false);
    clearLog();
    manager->setOptOut(true);
    manager->setOptOut(true);
    const std::string log = logText();
    const std::string line = "[QGAServiceManager::setOptOut] : change optout : YES";
    // Equal first and last positions mean at most one such line. They are also equal when the line
    // is missing, so the check against npos below is needed too.
    EXPECT_EQ(log.find(line), log.rfind(line));
    EXPECT_NE(log.find(line), std::string::npos);
    EXPECT_TRUE(manager->optOut());
}

TEST_F(ServiceManagerTest, DispatchWaitsAtMostItsTimeOut) {
    mqt::standins::RecordingCollector collector;
    auto manager = makeManager(collector.baseAddress());
    manager->setOptOut(false);
    auto tracker = manager->newTracker(std::string("s"), std::string(kTid), std::nullopt, false);
    const ValueMap report = event("a");
    tracker->send(&report, nullptr);
    // The report has to be in the queue before dispatch is called, or there might be nothing to
    // wait for.
    manager->requestService().waitUntilQueued();

    // Without agreement the pass completes at once.
    EXPECT_LT(secondsOf([&] { manager->dispatch(5); }), 1.0);

    manager->setAgreement(true);
    // The answer takes 3 seconds, far longer than the 0.25 the dispatch may wait, so coming back
    // before 2 seconds shows that the time-out ended the wait and not the answer.
    collector.answer(204, 3.0);
    const double waited = secondsOf([&] { manager->dispatch(0.25); });
    // The lower bound sits slightly under 0.25 to leave room for timer rounding.
    EXPECT_GE(waited, 0.24);
    EXPECT_LT(waited, 2.0);
    // Giving up the wait does not cancel the request, which is still under way.
    EXPECT_EQ(manager->requestService().inFlightCount(), 1u);
}

TEST_F(ServiceManagerTest, SaveDirIsTheQueueFolderOrItsParent) {
    auto manager = makeManager();
    EXPECT_EQ(manager->getSaveDir(), dir);
    manager->setCustomCachesDir(dir / "custom");
    manager->setCustomCachesDir(dir / "second"); // only the first takes effect
    // No report has been queued under the custom folder yet, so there is no directory to name.
    EXPECT_EQ(manager->getSaveDir(), std::nullopt);
    manager->setOptOut(false);
    auto tracker = manager->newTracker(std::string("s"), std::string(kTid), std::nullopt, false);
    const ValueMap report = event("a");
    tracker->send(&report, nullptr);
    manager->requestService().waitUntilQueued();
    EXPECT_EQ(manager->getSaveDir(), dir / "custom" / "qgaQueueDat");
}

} // namespace tallymeter::test
