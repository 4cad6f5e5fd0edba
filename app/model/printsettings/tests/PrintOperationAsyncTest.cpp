// One print on its worker thread with a stand-in for the library's job: the
// result mapping, the printer check before the job, the page and progress
// reports on the main thread, and cancellation before, during and after the
// job, also by destroying it.
#include "qmk/printsettings/PrintOperationAsync.h"
#include "qmk/common/TaskController.h"
#include "qmk/common/ThreadUtil.h"
#include "qmk/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;
using dp::print::PrintOperationParams;

// The outcome and the reports one print delivered to the main thread.
struct PrintReports {
    // Stays empty until the finish arrives. waitForFinish tests has_value(), so a print that ends
    // with MQTResult::Success is still told apart from one that has not ended.
    std::optional<MQTResult> finished;
    // Counted apart from the value, because a second finish would overwrite the optional without
    // leaving a trace.
    int finishedCalls = 0;
    std::vector<int> pages;
    std::vector<unsigned char> progress;
    // True while every report arrived on the main thread.
    bool onMainThread = true;

    // The returned function holds a plain pointer to this object, as do the other callbacks here.
    // The reports must therefore stay in place and outlive the print, which is why the cases
    // declare them before it.
    std::function<void(int)> pageCallback() {
        return [this](int page) {
            // Joined with the earlier value, so one report on a wrong thread leaves the flag false
            // for good.
            onMainThread = onMainThread && common::ThreadUtil::isMainThread();
            pages.push_back(page);
        };
    }
    std::function<void(MQTResult)> finishedCallback() {
        return [this](MQTResult result) {
            onMainThread = onMainThread && common::ThreadUtil::isMainThread();
            finished = result;
            ++finishedCalls;
        };
    }
    // Puts the recorder into the parameters, so it has to be called before they are passed to
    // startPrintAsync. It replaces a progress callback that was set earlier.
    void progressInto(PrintOperationParams& params) {
        params.progressCallback = [this](unsigned char value) {
            onMainThread = onMainThread && common::ThreadUtil::isMainThread();
            progress.push_back(value);
        };
    }
    // Runs the main loop while it waits, since the reports are delivered on this same thread and a
    // plain blocking wait would hold them up. A print that does not end within 30 seconds fails
    // the case instead of hanging the program.
    bool waitForFinish() {
        return platform::MainLoop::instance().runUntil([this] { return finished.has_value(); },
                                                       30s);
    }
};

// The printer check runs first, on the worker; a printer that cannot take
// the print ends the task with the check's result and the job never runs.
TEST(PrintOperationAsync, RunsTheJobOnlyWhenThePrinterCheckLetsItGo) {
    // Success is the one answer here that lets the job start. The other three must come back
    // unchanged as the result of the print.
    const MQTResult answers[] = {MQTResult::Success, MQTResult::PrinterStopped,
                                 MQTResult::PrinterCommunication, MQTResult::Cancel};
    for (const MQTResult answer : answers) {
        SCOPED_TRACE(codeOf(answer));
        PrintReports reports;
        // Atomic because the check and the job write these on the worker while the case reads them
        // on the main thread.
        std::atomic<bool> checkedOffMain{false};
        std::atomic<int> jobs{0};
        PrintOperationAsync print(
            [&](const PrintOperationParams&) {
                ++jobs;
                return dp::Result{0};
            },
            [&](const std::function<bool()>& canceling) {
                // The check is handed a function that tells whether a cancel was asked for. Nobody
                // cancels here, so it has to answer false, and the flag also proves that the check
                // ran at all.
                checkedOffMain = !common::ThreadUtil::isMainThread() && !canceling();
                return answer;
            });
        print.startPrintAsync({}, reports.pageCallback(), reports.finishedCallback());
        ASSERT_TRUE(reports.waitForFinish());
        EXPECT_EQ(*reports.finished, answer);
        // With Success the job counter ends at 1. With PrinterStopped it stays at 0 and the finish
        // still arrives, carrying the check's answer.
        EXPECT_EQ(jobs.load(), answer == MQTResult::Success ? 1 : 0);
        EXPECT_TRUE(checkedOffMain.load());
    }
}

TEST(PrintOperationAsync, MapsTheLibraryResultOfTheJob) {
    // 0, the library's cancelled code and 35 each have a result of their own. 100009, 7 and 1 all
    // end as PrintFailed, so the library's number is not passed on to the caller.
    const struct {
        dp::Result library;
        MQTResult expected;
    } cases[] = {
        {0, MQTResult::Success},     {dp::ResultCancelled, MQTResult::Cancel},
        {35, MQTResult::DiskFull},   {100009, MQTResult::PrintFailed},
        {7, MQTResult::PrintFailed}, {1, MQTResult::PrintFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        PrintReports reports;
        // Built without a printer check, so the job's return value alone decides the result.
        PrintOperationAsync print([&](const PrintOperationParams&) { return c.library; });
        print.startPrintAsync({}, reports.pageCallback(), reports.finishedCallback());
        ASSERT_TRUE(reports.waitForFinish());
        EXPECT_EQ(*reports.finished, c.expected);
        EXPECT_EQ(reports.finishedCalls, 1);
        EXPECT_TRUE(reports.onMainThread);
    }
}

// Records the finish a task reports, on the thread that ran it.
class FinishRecorder : public common::ITaskControllerCallback {
public:
    // Plain integers are enough in this recorder, because the case below calls run() itself and
    // the callbacks come on that same thread.
    void onTaskProgress(common::ITask*) override { ++progress; }
    void onTaskFinished(common::ITask*) override { ++finished; }
    int progress = 0;
    int finished = 0;
};

TEST(PrintOperationAsync, ACancelBeforeTheStartNeverCallsTheLibraryAndGivesCancelled) {
    int jobs = 0;
    // The task is driven directly, without PrintOperationAsync and its worker, so the cancel is
    // certain to come before the run.
    PrintOperationTask task([&](const PrintOperationParams&) {
        ++jobs;
        return dp::Result{0};
    });
    task.setParam({});
    task.cancel();
    FinishRecorder recorder;
    // A cancelled task still has to run to its end: it skips the job, yet reports one finish and
    // no progress. Whoever waits for the finish would otherwise wait for ever.
    task.run(nullptr, &recorder);
    EXPECT_EQ(jobs, 0);
    EXPECT_TRUE(task.isCanceled());
    EXPECT_TRUE(task.isFinished());
    EXPECT_EQ(recorder.finished, 1);
    EXPECT_EQ(recorder.progress, 0);
    // The task's own result stays at Success, since no job ran to change it. A caller that uses
    // the task directly must ask isCanceled() before it trusts the result.
    EXPECT_EQ(task.result(), MQTResult::Success);

    // Cancelled at once on the print: whether or not the worker had begun,
    // the caller hears 16.
    PrintReports reports;
    PrintOperationParams params;
    reports.progressInto(params);
    // This job pays no heed to the cancel and returns 0, so the Cancel expected below cannot come
    // from the job's return value.
    PrintOperationAsync print([](const PrintOperationParams& job) {
        job.progressCallback(50);
        return dp::Result{0};
    });
    print.startPrintAsync(params, reports.pageCallback(), reports.finishedCallback());
    print.cancel();
    ASSERT_TRUE(reports.waitForFinish());
    EXPECT_EQ(*reports.finished, MQTResult::Cancel);
}

// A job of bands that asks its job-created callback after every progress
// report, as the print model's callbacks answer a cancel, and returns what
// that callback answered.
dp::Result bandsUntilCancelled(const PrintOperationParams& job) {
    // Sends at most 249 reports, 1 to 249. The bound stays below 255, the largest unsigned char,
    // so the counter cannot wrap round and loop for ever.
    for (unsigned char value = 1; value < 250; ++value) {
        job.progressCallback(value);
        // The callback must be set by the case, as calling an empty std::function throws. The
        // callbacks in these cases ignore the argument 0.
        const dp::Result answer = job.notifyJobCreateCallback(0);
        if (answer != 0) {
            return answer;
        }
    }
    return 0;
}

TEST(PrintOperationAsync, ACancelDuringTheJobGivesCancelledWhetherAnsweredOrTooLate) {
    // In the first round the job notices the cancel and returns the cancelled code. In the second
    // it runs through and returns 0. The caller must hear Cancel both times.
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered);
        PrintReports reports;
        PrintOperationParams params;
        reports.progressInto(params);
        // The callback below needs the print, which is constructed after it. The pointer is filled
        // in once the print exists and before the start, so the worker never sees it null.
        PrintOperationAsync* printer = nullptr;
        params.notifyJobCreateCallback = [&](unsigned long long) {
            return answered && printer->isCanceling() ? dp::ResultCancelled : dp::Result{0};
        };
        PrintOperationAsync print(answered ? PrintJobRunner(bandsUntilCancelled)
                                           : PrintJobRunner([](const PrintOperationParams& job) {
                                                 // The whole job, whatever happens meanwhile.
                                                 job.progressCallback(10);
                                                 // The cancel falls on this report. The 30 that
                                                 // follows is still sent by the job but must not
                                                 // reach the caller, so the list ends as 10, 20.
                                                 job.progressCallback(20);
                                                 job.progressCallback(30);
                                                 return dp::Result{0};
                                             }));
        printer = &print;
        // The second report cancels; none follows it.
        params.progressCallback = [&](unsigned char value) {
            reports.progress.push_back(value);
            // Compared for equality, so the cancel is asked for once, at the second report.
            if (reports.progress.size() == 2) {
                print.cancel();
            }
        };
        print.startPrintAsync(params, reports.pageCallback(), reports.finishedCallback());
        ASSERT_TRUE(reports.waitForFinish());
        EXPECT_EQ(*reports.finished, MQTResult::Cancel);
        // The bands job delivers 1 and 2, the other one 10 and 20. A third entry would mean that a
        // report got through after the cancel.
        EXPECT_EQ(reports.progress.size(), 2u);
        EXPECT_EQ(reports.finishedCalls, 1);
    }
}

TEST(PrintOperationAsync, ReportsThePageStartedLastWithEveryProgressFromZero) {
    for (const bool withPageCallback : {true, false}) {
        SCOPED_TRACE(withPageCallback);
        PrintReports reports;
        PrintOperationParams params;
        reports.progressInto(params);
        // Filled on the worker without a lock. The case reads it after the finish has arrived,
        // when the job no longer writes to it.
        std::vector<int> startedPages;
        std::atomic<bool> startsOnWorker{true};
        // The caller's own start-of-page callback is called directly on the worker, unlike the
        // page callback given to startPrintAsync, which comes on the main thread.
        params.startPagePrintCallback = [&](int page) {
            startsOnWorker = startsOnWorker && !common::ThreadUtil::isMainThread();
            startedPages.push_back(page);
        };
        PrintOperationAsync print([](const PrintOperationParams& job) {
            // Sent before a page has started, so it goes with page 0. In full, 5 comes with page
            // 0, 40 with page 1, and 80 and 100 both with page 2.
            job.progressCallback(5);
            job.startPagePrintCallback(1);
            job.progressCallback(40);
            job.startPagePrintCallback(2);
            job.progressCallback(80);
            job.progressCallback(100);
            return dp::Result{0};
        });
        // A null page callback is allowed. It leaves the pages empty while the progress values
        // arrive unchanged.
        print.startPrintAsync(params, withPageCallback ? reports.pageCallback() : nullptr,
                              reports.finishedCallback());
        ASSERT_TRUE(reports.waitForFinish());
        EXPECT_EQ(*reports.finished, MQTResult::Success);
        EXPECT_EQ(reports.progress, (std::vector<unsigned char>{5, 40, 80, 100}));
        EXPECT_EQ(reports.pages,
                  withPageCallback ? (std::vector<int>{0, 1, 2, 2}) : std::vector<int>{});
        EXPECT_EQ(startedPages, (std::vector<int>{1, 2}));
        EXPECT_TRUE(startsOnWorker);
        EXPECT_TRUE(reports.onMainThread);
    }

    // Without a progress callback the page still arrives.
    PrintReports reports;
    PrintOperationParams params;
    // Only the start-of-page callback is set here, and progressCallback is left empty in the
    // parameters. The job can still call it, and its single report of 60 delivers page 1.
    params.startPagePrintCallback = [](int) {};
    PrintOperationAsync print([](const PrintOperationParams& job) {
        job.startPagePrintCallback(1);
        job.progressCallback(60);
        return dp::Result{0};
    });
    print.startPrintAsync(params, reports.pageCallback(), reports.finishedCallback());
    ASSERT_TRUE(reports.waitForFinish());
    EXPECT_EQ(reports.pages, (std::vector<int>{1}));
}

TEST(PrintOperationAsync, DestroyingItMidJobCancelsAndReturnsAfterTheFinishWasHandled) {
    PrintReports reports;
    PrintOperationParams params;
    reports.progressInto(params);
    auto print = std::make_unique<PrintOperationAsync>(bandsUntilCancelled);
    // The callback needs this raw pointer. unique_ptr::reset() clears its own pointer before it
    // deletes the object, so going through print would give null just when the worker asks about
    // the cancel.
    PrintOperationAsync* printer = print.get();
    std::atomic<int> answeredCancel{0};
    params.notifyJobCreateCallback = [&](unsigned long long) {
        if (printer->isCanceling()) {
            // The job returns at the first answer other than 0, so a cancel that was noticed is
            // counted once.
            ++answeredCancel;
            return dp::ResultCancelled;
        }
        return dp::Result{0};
    };
    print->startPrintAsync(params, reports.pageCallback(), reports.finishedCallback());
    // Three reports prove that the job is under way, with most of its 249 still to come, when the
    // print is destroyed.
    ASSERT_TRUE(
        platform::MainLoop::instance().runUntil([&] { return reports.progress.size() >= 3; }, 30s));
    print.reset();
    // The main loop is not run again after the reset, so the finish must have been handled before
    // the destructor returned.
    ASSERT_TRUE(reports.finished.has_value());
    EXPECT_EQ(*reports.finished, MQTResult::Cancel);
    EXPECT_EQ(reports.finishedCalls, 1);
    EXPECT_EQ(answeredCancel.load(), 1);
    // Nothing may stay queued for the main loop, as it would run later against a print, and
    // perhaps reports, that no longer exist.
    EXPECT_EQ(platform::MainLoop::instance().pendingCount(), 0u);
}

} // namespace
} // namespace qmk::model
