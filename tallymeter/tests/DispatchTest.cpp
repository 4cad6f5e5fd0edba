// Dispatch passes against the recording collector on loopback.
#include "ManagerFixture.h"

#include <collector/RecordingCollector.h>

#include <atomic>
#include <future>
#include <set>

namespace tallymeter::test {

namespace {

// Sends reports through a real manager and tracker to a collector that records requests and gives
// a chosen answer. A test queues reports with send(), runs a pass with pass() or moves the clock,
// then compares the requests received with the files and pending entries left. start() also stands
// for a process restart, since it rebuilds the manager on the same folder and settings store.
class DispatchTest : public ManagerTest {
protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
    }
    void start() {
        // The old tracker and manager go before the new manager opens the same folder, so two
        // never work on it at once.
        tracker.reset();
        manager.reset();
        manager = makeManager(collector.baseAddress());
        manager->setOptOut(false);
        manager->setAgreement(true);
        tracker =
            manager->newTracker(std::string("s&c r=t"), std::string(kTid), std::nullopt, false);
    }
    void send(int count) {
        for (int i = 0; i < count; ++i) {
            // A running number in the label makes every body different, which the restart test
            // relies on to spot a repeat.
            const ValueMap report = event("r" + std::to_string(sent++));
            ASSERT_TRUE(tracker->send(&report, nullptr));
        }
        manager->requestService().waitUntilQueued();
    }
    void pass() { manager->dispatch(10); }

    // Declared first, so it is destroyed last and outlives the manager that posts to it.
    mqt::standins::RecordingCollector collector;
    std::unique_ptr<QGAServiceManager> manager;
    std::shared_ptr<QGATracker> tracker;
    int sent = 0;
};

} // namespace

TEST_F(DispatchTest, OptedOutNothingIsStored) {
    manager->setOptOut(true);
    send(1);
    EXPECT_TRUE(logged("no send Payload reason optOut = true"));
    EXPECT_TRUE(storedFiles().empty());
}

TEST_F(DispatchTest, ThreeWaitingEntriesGiveThreePostsAndOneCompletion) {
    send(3);
    std::atomic<int> completions{0};
    std::promise<void> completed;
    manager->requestService().dispatch([&] {
        // A second set_value() would throw, so a repeated completion is only counted and fails the
        // check on completions below.
        if (++completions == 1)
            completed.set_value();
    });
    ASSERT_EQ(completed.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(collector.requests().size(), 3u);
    EXPECT_EQ(completions.load(), 1);
    EXPECT_TRUE(storedFiles().empty());

    const auto request = collector.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/mp/collect");
    // Unescaped, the & and = of the secret would split the query into wrong parameters.
    EXPECT_EQ(request.query, "measurement_id=G-TEST1&api_secret=s%26c%20r%3Dt");
    EXPECT_EQ(request.headers.at("content-type"), "application/json");
    EXPECT_EQ(request.headers.at("user-agent").rfind("Mozilla/5.0 (", 0), 0u);
    EXPECT_NO_THROW({
        const auto parsed = nlohmann::json::parse(request.body);
        static_cast<void>(parsed);
    });
    EXPECT_EQ(logText().find("s&c r=t"), std::string::npos); // the secret is never logged
    EXPECT_EQ(logText().find("api_secret"), std::string::npos);
}

TEST_F(DispatchTest, DryRunPostsToTheValidationPath) {
    manager->setDryRun(true);
    send(1);
    pass();
    ASSERT_TRUE(collector.waitForRequests(1, 5));
    EXPECT_EQ(collector.requests()[0].path, "/debug/mp/collect");
}

TEST_F(DispatchTest, TheAnswerDecidesWhetherAnEntryIsKept) {
    struct Case {
        int status; // 0: the connection is dropped
        bool kept;
    } cases[] = {{204, false}, {200, false}, {400, false}, {429, true}, {503, true}, {0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        if (c.status == 0)
            collector.dropConnections();
        else
            collector.answer(c.status);
        const std::size_t before = collector.requests().size();
        send(1);
        pass();
        // Holds for status 0 too: a dropped connection still leaves a recorded request.
        ASSERT_EQ(collector.requests().size(), before + 1);
        EXPECT_EQ(storedFiles().size(), c.kept ? 1u : 0u);
        EXPECT_EQ(manager->requestService().pendingCount(), c.kept ? 1u : 0u);
        // For kept entries the retry must also clear the file, or the next case would start with
        // an extra entry.
        if (c.kept) {
            // The next pass sends it again; this time it is taken.
            collector.answer(204);
            pass();
            ASSERT_EQ(collector.requests().size(), before + 2);
            EXPECT_EQ(collector.requests()[before].body, collector.requests()[before + 1].body);
            EXPECT_TRUE(storedFiles().empty());
        }
    }
    EXPECT_TRUE(logged("collector refused the report, status[400]"));
}

TEST_F(DispatchTest, ACollectorThatCannotBeReachedKeepsTheEntry) {
    const std::string closed = [] {
        mqt::standins::RecordingCollector gone;
        return gone.baseAddress();
    }();
    tracker.reset();
    manager.reset();
    manager = makeManager(closed);
    manager->setOptOut(false);
    manager->setAgreement(true);
    tracker = manager->newTracker(std::string("s"), std::string(kTid), std::nullopt, false);
    send(1);
    pass();
    EXPECT_EQ(manager->requestService().pendingCount(), 1u);
    EXPECT_EQ(storedFiles().size(), 1u);
}

TEST_F(DispatchTest, AcrossARestartNoReportIsPostedTwice) {
    manager->setAgreement(false);
    send(2);
    start(); // a new process on the same folder
    send(1);
    // The two stored reports are loaded along with the new one: 2 + 1 = 3.
    EXPECT_EQ(manager->requestService().waitingCount(), 3u);
    pass();
    pass();
    start();
    send(1);
    pass();
    const auto requests = collector.requests();
    ASSERT_EQ(requests.size(), 4u);
    // A set keeps equal bodies once, so four requests with four distinct bodies rule out a repeat.
    // The count alone would not notice one report lost and another sent twice.
    std::set<std::string> bodies;
    for (const auto& request : requests)
        bodies.insert(request.body);
    EXPECT_EQ(bodies.size(), 4u);
}

TEST_F(DispatchTest, WithoutAgreementAPassSendsNothing) {
    manager->setAgreement(false);
    send(1);
    // A plain flag read right after the call: without agreement the completion runs before
    // dispatch() returns.
    bool completed = false;
    manager->requestService().dispatch([&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(logged("don't agree"));
    EXPECT_TRUE(collector.requests().empty());
}

TEST_F(DispatchTest, TheTimerPassesEveryIntervalOfTheLibraryClock) {
    manager->setDispatchInterval(120);
    send(1);
    EXPECT_TRUE(manager->requestService().hasTimer());
    // 119 seconds is one short of the interval, so the report must still wait; one more second
    // makes 120.
    clock->advance(119);
    manager->requestService().waitUntilQueued();
    EXPECT_EQ(manager->requestService().waitingCount(), 1u);
    clock->advance(1);
    EXPECT_TRUE(collector.waitForRequests(1, 5));

    manager->setDispatchInterval(0);
    manager->requestService().waitUntilQueued();
    EXPECT_FALSE(manager->requestService().hasTimer());
    // A new report must not bring the timer back while the interval is 0.
    send(1);
    EXPECT_FALSE(manager->requestService().hasTimer());
}

TEST_F(DispatchTest, OptingOutDiscardsTheWaitingEntries) {
    // Without agreement nothing is posted, so the entries are sure to be waiting when opting out
    // removes them.
    manager->setAgreement(false);
    send(2);
    manager->setOptOut(true);
    manager->requestService().waitUntilQueued();
    EXPECT_EQ(manager->requestService().waitingCount(), 0u);
    EXPECT_TRUE(storedFiles().empty());
}

TEST(CollectorAddressTest, OnlyHttpsOrLoopbackIsAccepted) {
    // Plain http passes only for the loopback hosts, and a loopback host does not excuse another
    // scheme. User names, queries and a missing scheme are refused even where the host would do.
    struct Case {
        const char* address;
        bool accepted;
    } cases[] = {
        {"https://www.google-analytics.com/", true},
        {"https://collector.example/base", true},
        {"http://127.0.0.1:8080/", true},
        {"http://[::1]:9/", true},
        {"http://collector.example/", false},
        {"ftp://127.0.0.1/", false},
        {"https://user@collector.example/", false},
        {"https://collector.example/?a=b", false},
        {"collector.example", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(detail::checkedCollectorAddress(c.address).has_value(), c.accepted) << c.address;
    EXPECT_EQ(*detail::checkedCollectorAddress("https://collector.example/base"),
              "https://collector.example/base/");
}

} // namespace tallymeter::test
