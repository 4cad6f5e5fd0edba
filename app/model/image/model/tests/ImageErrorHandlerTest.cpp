// Failure reports: marking invalid on the main thread (waiting for it), the
// count reset posted behind it, print results that need nothing, and reports
// after the main model has gone.
#include "ImageModelFixture.h"

#include "qmk/image/Image.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;

// Counts the resets and notes whether the watched image was invalid by then.
struct CountResetter : IThumbnailImageCountResetter {
    std::shared_ptr<Image> watched;
    int resets = 0;
    bool invalidAtReset = false;
    void resetThumbnailImageCountsIfNeeds() override {
        ++resets;
        // Noted at the moment of the reset, since a later look at the image could not show which
        // came first. With no watched image it stays false.
        invalidAtReset = watched && watched->getIsInvalid();
    }
};

struct ErrorHandlerFixture : ::testing::Test {
    void SetUp() override {
        // Clears what earlier tests left queued, because these tests count pending tasks.
        platform::MainLoop::instance().runPending();
        images.holdHostImages(2);
        image = images.root->getMasterImages()[0];
        id = *image->getId();
        resetter->watched = image;
        handler.initialize(resetter, images.root);
    }
    void TearDown() override { platform::MainLoop::instance().runPending(); }

    testing::ImageRootFixture images;
    std::shared_ptr<CountResetter> resetter = std::make_shared<CountResetter>();
    std::shared_ptr<Image> image;
    ImageID id;
    ImageErrorHandler handler;
};

TEST_F(ErrorHandlerFixture, PrintResultsOfSuccessAndCancelNeedNoReset) {
    auto& loop = platform::MainLoop::instance();
    handler.printErrorOccurred(MQTResult::Success);
    handler.printErrorOccurred(MQTResult::Cancel);
    EXPECT_EQ(loop.pendingCount(), 0u);

    // Any other result posts the reset, also from the main thread.
    handler.printErrorOccurred(MQTResult::DiskFull);
    // Not yet run although the report came from the main thread: the reset is always posted, and
    // happens when the loop next runs.
    EXPECT_EQ(resetter->resets, 0);
    loop.runPending();
    EXPECT_EQ(resetter->resets, 1);
    // A print result names no image, so none is marked.
    EXPECT_FALSE(image->getIsInvalid());
}

TEST_F(ErrorHandlerFixture, CacheAndPrintImageFailuresOnlyMarkInvalid) {
    auto& loop = platform::MainLoop::instance();
    handler.createCacheImageErrorOccurred(id);
    // Already invalid when the call returns, with the loop never run: on the main thread the
    // marking is done directly.
    EXPECT_TRUE(image->getIsInvalid());
    const auto other = images.root->getMasterImages()[1];
    handler.createPrintImageErrorOccurred(*other->getId());
    EXPECT_TRUE(other->getIsInvalid());
    EXPECT_EQ(loop.pendingCount(), 0u);
    // Gives a reset that was posted late a chance to show itself before the count is checked.
    loop.runFor(10ms);
    EXPECT_EQ(resetter->resets, 0);
}

TEST_F(ErrorHandlerFixture, AWorkerWaitsUntilTheImageIsInvalidAndTheResetFollows) {
    auto& loop = platform::MainLoop::instance();
    struct Report {
        const char* name;
        void (ImageErrorHandler::*report)(const ImageID&);
    };
    const Report reports[] = {
        {"thumbnail", &ImageErrorHandler::createThumbnailErrorOccurred},
        {"preview", &ImageErrorHandler::createPreviewImageErrorOccurred},
        {"HRP preview", &ImageErrorHandler::createHRPPreviewImageErrorOccurred},
    };
    // The resetter counts across all rounds, so the expected total goes 1, 2, 3.
    int expectedResets = 0;
    for (const Report& r : reports) {
        SCOPED_TRACE(r.name);
        // Made valid again, so each round proves its own marking and not that of the round before.
        image->setIsInvalid(false);
        std::atomic<bool> returned{false};
        // Can be a plain bool: the worker writes it before the atomic flag, and it is read only
        // after the join.
        bool invalidWhenReturned = false;
        std::thread worker([&] {
            (handler.*r.report)(id);
            invalidWhenReturned = image->getIsInvalid();
            returned = true;
        });
        // The worker is blocked until the main thread marks the image, so the loop has to run
        // here; joining straight away would hang.
        ASSERT_TRUE(loop.runUntil([&] { return returned.load(); }, 10s));
        worker.join();
        EXPECT_TRUE(invalidWhenReturned);
        // The reset is queued behind the marking and may still be pending when the worker returns.
        ASSERT_TRUE(loop.runUntil([&] { return resetter->resets == expectedResets + 1; }, 10s));
        ++expectedResets;
        EXPECT_TRUE(resetter->invalidAtReset);
    }
}

TEST_F(ErrorHandlerFixture, ReportsAfterTheMainModelHasGoneDoNothing) {
    auto& loop = platform::MainLoop::instance();
    images.root.reset();
    resetter.reset();
    // The image outlives the root; nobody marks it now.
    std::atomic<bool> returned{false};
    std::thread worker([&] {
        handler.createThumbnailErrorOccurred(id);
        // Neither Success nor Cancel, so with a living resetter this would post a reset.
        handler.printErrorOccurred(MQTResult::ImageCountLimit);
        returned = true;
    });
    ASSERT_TRUE(loop.runUntil([&] { return returned.load(); }, 10s));
    worker.join();
    // Runs anything the reports may still have queued, so that a late marking would be seen by the
    // check.
    loop.runPending();
    EXPECT_FALSE(image->getIsInvalid());
}

} // namespace
} // namespace qmk::model
