// A print on its own worker thread through the printer library, the real
// print job manager and the emulator's roll printer on loopback.
#include "EmulatorPrintFixture.h"

#include "qmk/platform/MainLoop.h"
#include "qmk/printsettings/PrintOperationAsync.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;

class PrintOperationRoad : public printop::PrintToEmulator {};

TEST_F(PrintOperationRoad, ABlankPageReachesThePrinterAsOneJob) {
    dp::print::PrintOperationParams params;
    params.totalPageCount = 1;
    int bands = 0;
    params.requestCanvasRenderingCallback = [&](unsigned int, dp::print::Context&,
                                                const dp::geometry::Rect<double>&) {
        ++bands;
        return dp::Result{0};
    };
    std::vector<unsigned char> progress;
    params.progressCallback = [&](unsigned char value) { progress.push_back(value); };
    std::vector<int> pages;
    std::optional<qmk::MQTResult> finished;

    qmk::model::PrintOperationAsync print(*printers);
    print.startPrintAsync(
        params, [&](int page) { pages.push_back(page); },
        [&](qmk::MQTResult result) { finished = result; });
    ASSERT_TRUE(
        qmk::platform::MainLoop::instance().runUntil([&] { return finished.has_value(); }, 120s));
    EXPECT_EQ(*finished, qmk::MQTResult::Success);
    EXPECT_GE(bands, 1);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(pages.back(), 1);

    ASSERT_TRUE(emulator->waitFor(
        [](const printeremu::Record& record) {
            return !record.jobs.empty() && record.jobs.back().stream.checked &&
                   record.jobs.back().state == printeremu::JobState::Completed;
        },
        std::chrono::seconds(60)));
    const printeremu::Record record = emulator->record();
    ASSERT_EQ(record.jobs.size(), 1u);
    EXPECT_TRUE(record.jobs.front().stream.ok) << record.jobs.front().stream.failure;
    EXPECT_EQ(record.jobs.front().stream.pages.size(), 1u);
}

TEST_F(PrintOperationRoad, ACancelFromTheMainThreadIsAnsweredAtTheNextBand) {
    dp::print::PrintOperationParams params;
    params.totalPageCount = 2;
    qmk::model::PrintOperationAsync print(*printers);
    int bands = 0;
    params.requestCanvasRenderingCallback = [&](unsigned int, dp::print::Context&,
                                                const dp::geometry::Rect<double>&) {
        if (print.isCanceling()) {
            return dp::Result{100006};
        }
        ++bands;
        return dp::Result{0};
    };
    // The first report after a band cancels.
    params.progressCallback = [&](unsigned char) { print.cancel(); };
    std::optional<qmk::MQTResult> finished;
    print.startPrintAsync(params, nullptr, [&](qmk::MQTResult result) { finished = result; });
    ASSERT_TRUE(
        qmk::platform::MainLoop::instance().runUntil([&] { return finished.has_value(); }, 120s));
    EXPECT_EQ(*finished, qmk::MQTResult::Cancel);
    EXPECT_EQ(bands, 1);
}

} // namespace
