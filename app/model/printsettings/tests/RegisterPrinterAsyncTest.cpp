// Registering found printers and searching for them on worker threads, with
// a registry and a library search that the tests script: the order of the
// registrations and their reports, the printers added at the end, cancel and
// destruction during a registration, the refresh, and the search's reports.
#include "qmk/printsettings/RegisterPrinterAsync.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/common/ThreadUtil.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/printsettings/SearchPrinterAsync.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;
using dp::discovery::PrinterInfo;
using dp::printer_entry::AdditionalPrinterInfo;

// The serial is the only value that differs between these printers, and the scripts and checks
// below refer to printers by it.
PrinterInfo registeredPrinter(const std::string& serial) {
    return PrinterInfo("LX-Q4 series", "LX-Q4 series", serial, "127.0.0.1", "", 0, 0, 1,
                       dp::discovery::PrinterPortType::IPv4, 0, 0, {});
}

// Reads every printer in two progress steps; the serials in `failing` read
// as nothing, the one in `holding` keeps reading until it is cancelled.
class ScriptedRegistry : public IAddPrinter {
public:
    std::shared_ptr<const AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const PrinterInfo& printer, CancelQuery cancel,
                                ProgressReport progress) override {
        // Reported before the test for `holding`, so even a printer that never finishes reading
        // has announced its first step. The cancel tests count on that report.
        progress(1, 2);
        if (printer.serialNo() == holding) {
            bool stop = false;
            std::unique_lock<std::mutex> lock(mutex_);
            // The loop ends only when the cancel query sets stop. Nothing notifies wake_, so the
            // wait is a pause of about 2 ms; a test that sets `holding` must cancel or destroy the
            // registration to get its thread back.
            while (!stop) {
                cancel(&stop);
                wake_.wait_for(lock, 2ms);
            }
            // A read that was cut short counts as well: "A" read and "B" cancelled make 2.
            ++reads;
            return nullptr;
        }
        progress(2, 2);
        // Counted before the check for failure, so three printers give 3 reads even when one of
        // them yields nothing.
        ++reads;
        if (failing.count(printer.serialNo()) != 0) {
            return nullptr;
        }
        return std::make_shared<const AdditionalPrinterInfo>(
            "", printer, "", std::vector<std::string>{}, "", "", "");
    }
    dp::Result addPrinter(const std::shared_ptr<const AdditionalPrinterInfo>& info) override {
        added.push_back(info->getPrinterInfo()->serialNo());
        // Notes how many reads were over at the moment of each adding, which lets a test prove
        // that no printer was added between two reads.
        readsWhenAdded.push_back(reads.load());
        return 0;
    }
    dp::Result updatePrinter(uint32_t index, CancelQuery) override {
        updated.push_back(index);
        return 0;
    }

    // The script, `failing` and `holding`, is set before a registration starts. `reads` is atomic
    // as it is counted on the worker; the plain vectors are looked at only after an end was
    // reported, or after cancel() or the destructor returned.
    std::set<std::string> failing;
    std::string holding;
    std::atomic<int> reads{0};
    std::vector<std::string> added;
    std::vector<int> readsWhenAdded;
    std::vector<uint32_t> updated;

private:
    std::mutex mutex_;
    std::condition_variable wake_;
};

// What a registration reported on the main thread.
struct RegistrationReports {
    std::vector<std::string> started;
    std::vector<std::pair<int, int>> progress;
    int finished = 0;
    bool onMainThread = true;

    RegisterPrinterTask::StartedCallback startedCallback() {
        return [this](std::shared_ptr<PrinterInfo> printer) {
            // Once false it stays false, so a single call on a wrong thread is still visible at
            // the end of the test.
            onMainThread = onMainThread && common::ThreadUtil::isMainThread();
            started.push_back(printer->serialNo());
        };
    }
    RegisterPrinterTask::ProgressCallback progressCallback() {
        return [this](unsigned char step, unsigned char steps) {
            onMainThread = onMainThread && common::ThreadUtil::isMainThread();
            // The unsigned chars are stored as ints, so they compare and print as numbers and not
            // as characters.
            progress.emplace_back(step, steps);
        };
    }
    std::function<void()> finishedCallback() {
        // Counts calls instead of setting a flag, so a second report of the same end would show.
        // It does not check the thread; onMainThread speaks for the other two callbacks.
        return [this] { ++finished; };
    }
};

const std::vector<PrinterInfo> threePrinters = {registeredPrinter("A"), registeredPrinter("B"),
                                                registeredPrinter("C")};

TEST(RegisterPrinterAsync, RegistersThePrintersOneAfterAnotherAndAddsThemAtTheEnd) {
    // The second pass lets "B" read as nothing, to show that one failure neither stops the
    // printers after it nor keeps the others from being added.
    for (const bool oneFails : {false, true}) {
        SCOPED_TRACE(oneFails);
        auto registry = std::make_shared<ScriptedRegistry>();
        if (oneFails) {
            registry->failing = {"B"};
        }
        RegistrationReports reports;
        RegisterPrinterAsync registration(registry);
        registration.registerPrinter(threePrinters, reports.startedCallback(),
                                     reports.finishedCallback(), reports.progressCallback());
        // Checked before the main loop has run: the state changes within registerPrinter itself,
        // not with the first callback.
        EXPECT_EQ(registration.status(), RegisterPrinterAsync::Status::Registering);
        ASSERT_TRUE(
            platform::MainLoop::instance().runUntil([&] { return reports.finished > 0; }, 30s));
        EXPECT_EQ(reports.started, (std::vector<std::string>{"A", "B", "C"}));
        // Each printer starts with 0 of 0, followed by the registry's two steps, nine reports in
        // all. The failing "B" has the same three, since it reports both steps before it returns
        // nothing.
        const std::vector<std::pair<int, int>> oneTask = {{0, 0}, {1, 2}, {2, 2}};
        std::vector<std::pair<int, int>> expected;
        for (int i = 0; i < 3; ++i) {
            expected.insert(expected.end(), oneTask.begin(), oneTask.end());
        }
        EXPECT_EQ(reports.progress, expected);
        EXPECT_EQ(registry->added, oneFails ? (std::vector<std::string>{"A", "C"})
                                            : (std::vector<std::string>{"A", "B", "C"}));
        // All added only once the third had been read.
        for (const int reads : registry->readsWhenAdded) {
            EXPECT_EQ(reads, 3);
        }
        EXPECT_EQ(registration.status(), RegisterPrinterAsync::Status::Finished);
        // The main loop runs on for a moment so that a second end report, if there were one, would
        // be counted before the check.
        platform::MainLoop::instance().runFor(20ms);
        EXPECT_EQ(reports.finished, 1);
        EXPECT_TRUE(reports.onMainThread);
    }
}

TEST(RegisterPrinterAsync, NothingStartsWithoutPrintersOrARegistry) {
    for (const bool withRegistry : {true, false}) {
        SCOPED_TRACE(withRegistry);
        auto registry = std::make_shared<ScriptedRegistry>();
        RegistrationReports reports;
        RegisterPrinterAsync registration(withRegistry ? registry : nullptr);
        // The first pass has a registry but no printers, the second has printers but no registry;
        // either lack is enough to keep the registration idle.
        registration.registerPrinter(withRegistry ? std::vector<PrinterInfo>{} : threePrinters,
                                     reports.startedCallback(), reports.finishedCallback(),
                                     reports.progressCallback());
        bool updated = false;
        if (!withRegistry) {
            // Without a registry the refresh is dropped silently: its end callback is not called
            // either.
            registration.updatePrinter(0, [&] { updated = true; });
        }
        // No event marks "nothing happened", so the main loop runs for a fixed time in which a
        // started task would have reported.
        platform::MainLoop::instance().runFor(50ms);
        EXPECT_EQ(registration.status(), RegisterPrinterAsync::Status::Idle);
        EXPECT_TRUE(reports.started.empty());
        EXPECT_EQ(reports.finished, 0);
        EXPECT_FALSE(updated);
        EXPECT_EQ(registry->reads.load(), 0);
    }
}

TEST(RegisterPrinterAsync, ACancelAddsNothingAndReportsNoEnd) {
    auto registry = std::make_shared<ScriptedRegistry>();
    registry->holding = "B";
    RegistrationReports reports;
    RegisterPrinterAsync registration(registry);
    registration.registerPrinter(threePrinters, reports.startedCallback(),
                                 reports.finishedCallback(), reports.progressCallback());
    // A has been read and collected; B keeps reading.
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] { return reports.started.size() == 2 && reports.progress.size() == 5; }, 30s));
    // The five progress reports awaited above are three from "A" (0/0, 1/2, 2/2) and two from "B"
    // (0/0, 1/2), so "B" is past its first step and cannot finish by itself.
    registration.cancel();
    // The status reads Finished right after cancel() although the finished callback is never
    // called; a caller that cancels gets its answer from the status, not from the callback.
    EXPECT_EQ(registration.status(), RegisterPrinterAsync::Status::Finished);
    platform::MainLoop::instance().runFor(20ms);
    // "A" had been read completely, yet a cancel discards it: printers are added only at the end
    // of a registration. The destructor, tested next, behaves differently.
    EXPECT_TRUE(registry->added.empty());
    EXPECT_EQ(reports.finished, 0);
    EXPECT_EQ(reports.started, (std::vector<std::string>{"A", "B"}));
}

TEST(RegisterPrinterAsync, DestroyedDuringARegistrationItAddsWhatItReadAndCallsNobodyBack) {
    auto registry = std::make_shared<ScriptedRegistry>();
    registry->holding = "B";
    RegistrationReports reports;
    auto registration = std::make_unique<RegisterPrinterAsync>(registry);
    registration->registerPrinter(threePrinters, reports.startedCallback(),
                                  reports.finishedCallback(), reports.progressCallback());
    ASSERT_TRUE(platform::MainLoop::instance().runUntil(
        [&] { return reports.started.size() == 2 && reports.progress.size() == 5; }, 30s));
    const size_t progressBefore = reports.progress.size();
    // The checks follow without another run of the main loop, so "A" must have been added before
    // the destructor returned. The destructor also ends the read of "B", which would otherwise go
    // on for ever.
    registration.reset();
    EXPECT_EQ(registry->added, (std::vector<std::string>{"A"}));
    EXPECT_EQ(reports.finished, 0);
    EXPECT_EQ(reports.started.size(), 2u);
    EXPECT_EQ(reports.progress.size(), progressBefore);
    // "A" and the interrupted "B" were read; "C" was never begun.
    EXPECT_EQ(registry->reads.load(), 2);
}

TEST(RegisterPrinterAsync, RefreshesARegisteredPrinterAndReportsItsEnd) {
    auto registry = std::make_shared<ScriptedRegistry>();
    RegisterPrinterAsync registration(registry);
    int ended = 0;
    registration.updatePrinter(3, [&] { ++ended; });
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return ended > 0; }, 30s));
    EXPECT_EQ(registry->updated, (std::vector<uint32_t>{3}));
    // A negative index does not reach the registry, yet the end is still reported. That is why
    // `ended` goes up to 2 while `updated` keeps its single entry.
    registration.updatePrinter(-1, [&] { ++ended; });
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return ended > 1; }, 30s));
    EXPECT_EQ(registry->updated.size(), 1u);
}

// Keeps the usage timings.
struct SearchTimings : common::GAManager {
    std::vector<std::pair<std::string, std::string>> timings;
    void recordTimingInfo(const std::string& category, const std::string& name,
                          std::int64_t milliseconds) override {
        // Only the sign of the duration is checked, as its length depends on the machine; the
        // category and name are kept for comparison.
        EXPECT_GE(milliseconds, 0);
        timings.emplace_back(category, name);
    }
};

// Reports two batches, then asks the cancel query until it hears a cancel
// when `untilCancelled` is set.
struct TwoBatchSearch {
    // Counts calls of the library, not searches by the user: one complete search makes two of
    // them.
    std::atomic<int> searches{0};
    bool untilCancelled = false;
    SearchPrinter::LibrarySearch entry() {
        return [this](const dp::discovery::SearchPrinterInfo&,
                      dp::discovery::SearchNotifyFunction notify,
                      dp::discovery::SearchCancelFunction cancel) -> dp::Result {
            ++searches;
            // Both batches go out before the wait for a cancel, so a test can wait for two batches
            // and know that the call is then held in its loop.
            notify(1, {registeredPrinter("A")});
            notify(2, {registeredPrinter("B"), registeredPrinter("C")});
            if (untilCancelled) {
                bool stop = false;
                std::mutex mutex;
                std::condition_variable never;
                std::unique_lock<std::mutex> lock(mutex);
                while (!stop) {
                    cancel(&stop);
                    never.wait_for(lock, 2ms);
                }
                return 37;
            }
            return 36;
        };
    }
};

TEST(SearchPrinterAsync, HandsEveryBatchToTheMainThreadAndRecordsTheSearchTime) {
    SearchTimings timings;
    // The instance is a global pointer to a local object, so it has to be set back to null before
    // the test returns.
    common::GAManager::setInstance(&timings);
    TwoBatchSearch library;
    std::vector<std::vector<std::string>> batches;
    int finished = 0;
    {
        // The inner scope destroys the search before the instance is cleared, so the recorder is
        // still in place for as long as the search exists.
        SearchPrinterAsync search(library.entry());
        auto setting = SearchSetting::create();
        search.search(
            *setting,
            [&](const std::vector<PrinterInfo>& printers) {
                std::vector<std::string> serials;
                for (const auto& printer : printers) {
                    serials.push_back(printer.serialNo());
                }
                batches.push_back(serials);
            },
            [&] { ++finished; });
        // EXPECT and not ASSERT: a fatal check would leave the test at once and skip the reset of
        // the global instance below.
        EXPECT_TRUE(platform::MainLoop::instance().runUntil([&] { return finished > 0; }, 30s));
    }
    common::GAManager::setInstance(nullptr);
    // The network part and the USB part each reported two batches.
    EXPECT_EQ(library.searches.load(), 2);
    // The two parts run one after the other, so their batches do not mix: "A" and then "B" with
    // "C", twice over.
    EXPECT_EQ(batches,
              (std::vector<std::vector<std::string>>{{"A"}, {"B", "C"}, {"A"}, {"B", "C"}}));
    EXPECT_EQ(finished, 1);
    // There is one timing for the whole search, not one for each part.
    EXPECT_EQ(timings.timings,
              (std::vector<std::pair<std::string, std::string>>{{"DPL", "FindPrinter"}}));
}

TEST(SearchPrinterAsync, ACancelEndsTheSearchAndTheEndIsStillReported) {
    TwoBatchSearch library;
    // Set before the search starts, because the worker thread reads this plain bool.
    library.untilCancelled = true;
    int batches = 0;
    int finished = 0;
    SearchPrinterAsync search(library.entry());
    search.search(
        *SearchSetting::create(), [&](const std::vector<PrinterInfo>&) { ++batches; },
        [&] { ++finished; });
    // The count stays at exactly two: the library call is held after its second batch, and no
    // other part can begin until it returns.
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return batches == 2; }, 30s));
    search.cancel();
    // Unlike a cancelled registration, a cancelled search still reports its end, so a caller may
    // rely on this callback to finish up.
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return finished > 0; }, 30s));
    // The USB part was not started.
    EXPECT_EQ(library.searches.load(), 1);

    // Cancelled before it began, the task never asks the library.
    SearchPrinterTask task(library.entry());
    task.setParam(*SearchSetting::create());
    task.cancel();
    // Run directly on the test's thread, so the checks can follow at once without the main loop.
    // The callbacks can be null as no batch arrives; the library's count stays at 1 from the
    // search above.
    task.run(nullptr, nullptr);
    EXPECT_EQ(library.searches.load(), 1);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_TRUE(task.isFinished());
}

} // namespace
} // namespace qmk::model
