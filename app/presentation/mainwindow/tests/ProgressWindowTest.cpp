// The two progress windows: the task queue's, run modally by an owner while
// its queue works, and the worker thread's cancel flag.
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/ProgressPresentationModel.h"
#include "qmk/presentation/framework/ProgressWindowPresentationModel.h"
#include "qmk/presentation/mainwindowtest/ProgressOwnerPresentationModelBase.h"
#include "qmk/presentationtest/PresentationTest.h"

#include "qmk/common/TaskQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace qmk::view_model {

namespace {

using presentationtest::PresentationTest;
using presentationtest::WindowRun;

// Both tests drive a progress view model through the harness and check how a cancel travels from
// the window to the code doing the work. In the first, the assignment to the owner opens the
// window, so the handler that starts and cancels the queue must be registered beforehand. The
// second needs no open window: it calls the callback from short-lived threads and joins each
// before reading its answer.
class ProgressWindows : public PresentationTest {};

TEST_F(ProgressWindows, ClosingTheQueuesWindowCancelsTheQueueAndItClosesWhenTheQueueEnds) {
    auto owner = qmk::createInstance<ProgressOwnerPresentationModel>();
    auto window = ProgressWindowPresentationModel::create(nullptr);
    common::TaskQueue queue(window);
    std::atomic<bool> stopped{false};
    harness.onWindow("ProgressWindowPresentationModel", [&](WindowRun& run) {
        // The work reports progress until it is told to stop.
        queue.runAsync([&stopped](common::ProgressInfo& info, bool canceled) {
            // The flag is passed by value, so it only covers a cancel made before the work starts;
            // a later one arrives through the result of invoke().
            while (!canceled && !info.invoke()) {
                std::this_thread::yield();
            }
            stopped = true;
        });
        // The close is refused: it only requests the cancel, and the owner keeps the window until
        // the queue has ended.
        EXPECT_FALSE(run.pressCloseButton());
        EXPECT_TRUE(window->getIsCanceled());
        EXPECT_NE(owner->getProgressWindow(), nullptr);
        // The main loop must turn for the owner's window to be cleared; the time limit makes a
        // stuck queue fail the test.
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return owner->getProgressWindow() == nullptr; }, std::chrono::seconds(60)));
    });
    owner->setProgressWindow(window);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(queue.isCanceled());
    EXPECT_EQ(owner->getProgressWindow(), nullptr);
}

TEST_F(ProgressWindows, TheWorkersAnswerTurnsTrueOnceCancelledAndCancellingAgainChangesNothing) {
    auto window = ProgressPresentationModel::create(nullptr);
    // This callback answers false, so it cannot be the source of the true answer expected after
    // the cancel.
    common::ProgressInfo info([](common::ProgressInfo&) { return false; });
    // Starts as true so that the false expected below proves the worker wrote it.
    bool answered = true;
    std::thread worker([&] { answered = window->progressCallback(info); });
    worker.join();
    EXPECT_FALSE(answered);
    EXPECT_FALSE(window->isCanceled());

    harness.clearCalls();
    window->cancel();
    window->cancel();
    // Two cancels leave exactly one notification, because the second finds the flag already set.
    EXPECT_EQ(harness.callsOf(*window), std::vector<std::string>{"IsCanceledChanged"});
    std::thread again([&] { answered = window->progressCallback(info); });
    again.join();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(window->isCanceled());
}

} // namespace
} // namespace qmk::view_model
