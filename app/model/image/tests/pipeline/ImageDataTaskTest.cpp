// The queued image requests on a queuing controller, the main loop drained
// by the test: results, the gallery-wrap step and cancellation while running.
#include "PipelineFixture.h"
#include "qmk/common/TaskController.h"
#include "qmk/gallerywrap/GWEffectImageCreator.h"
#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/image/GetImageDataTask.h"
#include "qmk/image/ImageManager.h"
#include "qmk/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;
using pipelinetest::CountingLoader;
using pipelinetest::PatternLoader;

// Keeps the finished tasks in the order they were reported. The pointers don't own anything, so a
// test has to hold its own shared_ptr to a task for as long as it runs.
class FinishedTasks : public common::ITaskCallback {
public:
    void onTaskProgress(common::ITask*) override {}
    void onTaskFinished(common::ITask* task) override { finished.push_back(task); }
    std::vector<common::ITask*> finished;
};

// Does nothing when called. Its address is the recognisable value that the tests look for in
// task->callback().
void madePreview(std::shared_ptr<ImageData>, void*) {}

// Runs real tasks on a queuing controller against one 600 by 400 pattern image. The order of the
// members matters: patterns is built before loader, which is constructed from it.
struct QueuedRequests : pipelinetest::Pipeline {
    PatternLoader patterns{{{600, 400}}};
    CountingLoader loader{patterns};
    ImageManager manager;
    common::QueuingTaskController controller;
    FinishedTasks callback;
    std::shared_ptr<Image> image;

    void SetUp() override {
        Pipeline::SetUp();
        manager.registerImageLoader(&loader);
        image = pipelinetest::indexImage(loader, 0);
    }
    // The image makers are set through static functions and would outlive the fixture, so both are
    // reset here for the tests that follow. The controller is stopped before the base fixture is
    // torn down.
    void TearDown() override {
        GWEffectImageCreator::setPreviewImageMaker(nullptr);
        GWEffectImageCreator::setPrintImageMaker(nullptr);
        controller.stop();
        Pipeline::TearDown();
    }
    // Asks for a 300 by 200 main preview of the fixture's image. The owner may be null, which is
    // how the failure test gets a task without a manager. An empty gw means a request without
    // gallery-wrap data.
    std::shared_ptr<GetImageDataTask> previewTask(ImageManager* owner,
                                                  std::shared_ptr<GWImageDataParam> gw = {}) {
        auto task = GetImageDataTask::create(ImageCacheSystemID::Main, owner, *image->getId());
        task->setParam({300, 200}, {}, recipe(RenderingMode::MainPreview), image, &madePreview,
                       nullptr, std::move(gw));
        return task;
    }
    // Queues the task and drains the main loop until a finish has been recorded or 30 seconds have
    // passed. The condition is just that finished is not empty, so a second run in the same test
    // must clear the list first, or the wait ends on the earlier task.
    bool runToTheEnd(const std::shared_ptr<common::ITask>& task) {
        controller.runAsync(&callback, task.get());
        return platform::MainLoop::instance().runUntil([&] { return !callback.finished.empty(); },
                                                       30s);
    }
};

TEST_F(QueuedRequests, APreviewTaskDeliversTheManagersImage) {
    const auto task = previewTask(&manager);
    ASSERT_TRUE(runToTheEnd(task));
    EXPECT_EQ(task->result(), ImResult::Success);
    ASSERT_NE(task->imageData(), nullptr);
    // The request was for 300 by 200, but the preview arrives at the image's full 600 by 400: the
    // size asked for is not the size delivered.
    EXPECT_EQ(task->imageData()->imageSize(), (ImageSize{600, 400}));
    EXPECT_EQ(task->callback(), &madePreview);
}

TEST_F(QueuedRequests, WithoutAnImageManagerTheResultIsAFailure) {
    const auto task = previewTask(nullptr);
    ASSERT_TRUE(runToTheEnd(task));
    EXPECT_EQ(task->result(), ImResult::Failure);
    EXPECT_EQ(task->imageData(), nullptr);
    // The correction task has had no setParam call; the missing manager is enough to make it fail.
    auto correction = std::make_shared<GetCorrectionImageDataTask>(nullptr, *image->getId());
    callback.finished.clear();
    ASSERT_TRUE(runToTheEnd(correction));
    EXPECT_EQ(correction->result(), ImResult::Failure);
}

// Three runs share one manager: white sides that need the effect, a whole image that does not, and
// white sides again with a loader that fails.
TEST_F(QueuedRequests, TheGalleryWrapEffectIsMadeOnlyWhereItIsNeededAndTheRequestSucceeded) {
    GWEffectImageCreator::installSideImageMakers();
    // White sides: the side image is the back rectangle painted white.
    const auto sides = std::make_shared<GWImageDataParam>(
        GWFrameSideEffectType::White, GWImageType::Back, ImageRect{10, 10, 500, 300},
        ImageRect{0, 0, 600, 400}, 10);
    auto task = previewTask(&manager, sides);
    ASSERT_TRUE(runToTheEnd(task));
    ASSERT_NE(task->imageData(), nullptr);
    // The photo is 600 by 400 as well, so the size can't tell the side image from the photo. The
    // check for white is the first byte being 255.
    EXPECT_EQ(task->imageData()->imageSize().width, 600u);
    EXPECT_EQ(task->imageData()->imageSize().height, 400u);
    EXPECT_EQ(task->imageData()->data()[0], 255);

    const auto whole = std::make_shared<GWImageDataParam>(
        GWFrameSideEffectType::White, GWImageType::Whole, ImageRect{}, ImageRect{}, 0);
    EXPECT_FALSE(whole->needEffect());
    task = previewTask(&manager, whole);
    callback.finished.clear();
    ASSERT_TRUE(runToTheEnd(task));
    ASSERT_NE(task->imageData(), nullptr);
    // The whole preview stays the plain photo.
    const auto& plain = *task->imageData();
    // Counts the bytes equal to 255. A fully white image would give a count equal to dataSize(),
    // so a single other byte is enough to pass.
    EXPECT_NE(std::count(plain.data(), plain.data() + plain.dataSize(), uint8_t{255}),
              static_cast<std::ptrdiff_t>(plain.dataSize()));

    loader.setFailing(true);
    // The runs above left this image in the cache. Without clearing it, the request could be
    // answered from there and the failing loader would not be asked.
    manager.clearCache(ImageCacheSystemID::Main, *image->getId());
    task = previewTask(&manager, sides);
    callback.finished.clear();
    ASSERT_TRUE(runToTheEnd(task));
    EXPECT_EQ(task->result(), ImResult::Failure);
}

TEST_F(QueuedRequests, ATaskCancelledWhileRunningCompletesWithoutItsCallback) {
    loader.hold();
    const auto task = previewTask(&manager);
    // Queued directly rather than through runToTheEnd, because the test has to act between the
    // start of the task and its end.
    controller.runAsync(&callback, task.get());
    // Waits until the request is inside the loader, so that the cancel below meets a running task
    // and not one still in the queue.
    ASSERT_TRUE(loader.waitUntilHeld());
    task->cancel();
    EXPECT_EQ(task->callback(), nullptr);
    EXPECT_TRUE(manager.isCancel());
    // Must come before the main loop is drained: the task can't finish while the loader holds it.
    loader.release();
    ASSERT_TRUE(
        platform::MainLoop::instance().runUntil([&] { return !callback.finished.empty(); }, 30s));
    EXPECT_TRUE(task->isFinished());
    EXPECT_EQ(task->result(), ImResult::Success); // the running request completed
    EXPECT_NE(task->imageData(), nullptr);
}

TEST_F(QueuedRequests, ACorrectionTaskAsksForTheStatesImage) {
    auto task = std::make_shared<GetCorrectionImageDataTask>(&manager, *image->getId());
    task->setParam({300, 300}, recipe(RenderingMode::HRPPreview),
                   HRPState(false, LRPSettingID::None), image, nullptr, nullptr);
    ASSERT_TRUE(runToTheEnd(task));
    EXPECT_EQ(task->result(), ImResult::Success);
    ASSERT_NE(task->imageData(), nullptr);
    // The 600 by 400 image is fitted into 300 by 300: the scale is the smaller of 300/600 and
    // 300/400, so 0.5, which gives 300 by 200. A preview task delivers the larger 600 by 400 even
    // for a smaller request.
    EXPECT_EQ(task->imageData()->imageSize(), (ImageSize{300, 200}));
    EXPECT_FALSE(task->hrpState().isHRP());
}

} // namespace
} // namespace qmk::model
