// The image data creator and its items over the real image manager, the file
// source and Pixelforge, on files made at test time: which images are
// served, one item per id, callbacks and failure reports, cancellation, the
// correction preview, the adjustments an item picks, and a failure on
// another thread while the main thread asks for a thumbnail.
#include "ImageModelFixture.h"
#include "RecipeFixture.h"

#include "qmk/common/TaskController.h"
#include "qmk/common/ThreadUtil.h"
#include "qmk/gallerywrap/GWEffectImageCreator.h"
#include "qmk/gallerywrap/GWPrintImageDataParam.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImagePreProcessSetting.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/image/PrintPreProcessedImages.h"
#include "qmk/image/PrintPreProcessingRequestParam.h"
#include "qmk/imagemodel/IImageErrorHandler.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;

// Notes every report in the shared log; a hook may run inside a report.
struct LoggingErrorHandler : IImageErrorHandler {
    // Not owned, and may be null: reports are then only counted. Sharing one log with CallerRecord
    // is what lets a test check whether the callback or the report came first.
    std::vector<std::string>* log = nullptr;
    std::function<void()> onPreviewError;
    // Atomic because a report can come from a thread other than the one that reads the count.
    std::atomic<int> reports{0};
    void note(const std::string& what, const ImageID& id) {
        ++reports;
        if (log) {
            log->push_back(what + " " + std::to_string(id.getId()));
        }
    }
    void createThumbnailErrorOccurred(const ImageID& id) override { note("thumbnail", id); }
    void createPreviewImageErrorOccurred(const ImageID& id) override {
        if (onPreviewError) {
            // Runs before the report is noted, so the count has not yet risen while the hook is
            // working.
            onPreviewError();
        }
        note("preview", id);
    }
    void createHRPPreviewImageErrorOccurred(const ImageID& id) override { note("hrp", id); }
    void createCacheImageErrorOccurred(const ImageID& id) override { note("cache", id); }
    void createPrintImageErrorOccurred(const ImageID& id) override { note("print", id); }
    // Has no image id to log, so it is counted only.
    void printErrorOccurred(MQTResult) override { ++reports; }
};

// What a caller's callback received.
struct CallerRecord {
    std::vector<std::string>* log = nullptr;
    int calls = 0;
    std::shared_ptr<ImageData> image;
    // The record itself travels as the user data, so it must outlive the task. The call count
    // tells a callback with an empty image from no callback at all, since both leave the image
    // null.
    static void callback(std::shared_ptr<ImageData> image, void* userData) {
        auto* self = static_cast<CallerRecord*>(userData);
        ++self->calls;
        self->image = std::move(image);
        if (self->log) {
            self->log->push_back("callback");
        }
    }
};

struct CorrectionRecord : IHRPCorrectionCallback {
    int calls = 0;
    // Starts as Failure, so a Success seen by a test must have come from the callback.
    ImResult result = ImResult::Failure;
    std::shared_ptr<ImageData> image;
    void* userData = nullptr;
    void HRPCorrectionFinished(ImResult r, const ImageID&, bool, LRPSettingID,
                               const std::shared_ptr<ImageData>& i, void* u) override {
        ++calls;
        result = r;
        image = i;
        userData = u;
    }
};

struct CreatorFixture : ::testing::Test, RecipeModels {
    void SetUp() override {
        ImageProcessorBase::initialize();
        ASSERT_NE(ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        // Runs what earlier tests left in the main loop, so that it cannot reach this test's log
        // or counts.
        platform::MainLoop::instance().runPending();
        manager.registerImageLoader(&loader);
        errors->log = &log;
        creator = std::make_unique<ImageDataCreator>(
            &manager, std::make_shared<ImageAdjustSetting>(adjust()), images.root, errors, nullptr);
        ASSERT_EQ(
            images.root->importFiles(
                ImportFileData({images.jpeg("kept.jpg"), images.jpeg("vanishing.jpg")}, nullptr), 0,
                nullptr, nullptr),
            MQTResult::Success);
        // The ids are copied in import order: index 0 is kept.jpg and index 1 is vanishing.jpg.
        kept = *images.root->getMasterImages()[0]->getId();
        vanishing = *images.root->getMasterImages()[1]->getId();
        // Removed only after the import. The root therefore still holds the image as valid, and
        // the failure shows first when something tries to load it.
        std::filesystem::remove(images.files.path("vanishing.jpg"));
    }
    void TearDown() override {
        // The creator goes first; what is left in the main loop then runs while the manager, the
        // log and the images still exist.
        creator.reset();
        platform::MainLoop::instance().runPending();
    }
    // Runs the main loop until the condition holds, for 20 seconds at most, and returns false if
    // it never did. Completions arrive through this loop, so a test that only waited would not see
    // them.
    bool serveUntil(const std::function<bool()>& done) {
        return platform::MainLoop::instance().runUntil(done, 20s);
    }

    testing::ImageRootFixture images;
    // Declared before the manager, which is given its address, so it is destroyed after the
    // manager.
    SingleConnectionProvider loader;
    ImageManager manager;
    std::vector<std::string> log;
    std::shared_ptr<LoggingErrorHandler> errors = std::make_shared<LoggingErrorHandler>();
    std::unique_ptr<ImageDataCreator> creator;
    ImageID kept;
    ImageID vanishing;
};

TEST_F(CreatorFixture, OnlyHeldValidImagesAreServedSynchronously) {
    const auto thumbnail = creator->createThumbnail(ImageCacheSystemID::Main, kept, 80, 80);
    ASSERT_TRUE(thumbnail);
    EXPECT_LE(thumbnail->imageDataSpec().width, 80u);
    EXPECT_LE(thumbnail->imageDataSpec().height, 80u);
    EXPECT_TRUE(creator->createPreview(ImageCacheSystemID::Main, kept, 0, 200, 200));
    // A thumbnail and a preview of the same id share one item, so two requests still count 1.
    EXPECT_EQ(creator->itemCount(), 1u);

    // 100 above the last imported id, so the root holds no image under it.
    const ImageID unknown(vanishing.getId() + 100, 0);
    EXPECT_FALSE(creator->createThumbnail(ImageCacheSystemID::Main, unknown, 80, 80));
    images.root->setInvalidOfImageID(vanishing);
    EXPECT_FALSE(creator->createPreview(ImageCacheSystemID::Main, vanishing, 0, 80, 80));
    // Neither refused request made an item or a report: an id that is unknown or marked invalid is
    // turned away before any work, and is not counted as a failure.
    EXPECT_EQ(creator->itemCount(), 1u);
    EXPECT_EQ(errors->reports.load(), 0);
    EXPECT_FALSE(creator->isBusy());
}

TEST_F(CreatorFixture, AnUnknownIdGetsAnItemAndATaskWhenAskedAsynchronously) {
    const ImageID unknown(vanishing.getId() + 100, 0);
    CallerRecord caller;
    caller.log = &log;
    const auto task = creator->createThumbnailAsync(ImageCacheSystemID::Main, unknown, 80, 80,
                                                    &CallerRecord::callback, &caller);
    ASSERT_TRUE(task);
    EXPECT_EQ(creator->itemCount(), 1u);
    // Still busy whatever the worker has done by now, because the task leaves the list only when
    // the main loop runs, and nothing has run it yet.
    EXPECT_TRUE(creator->isBusy());
    ASSERT_TRUE(serveUntil([&] { return !creator->isBusy(); }));
    EXPECT_EQ(caller.calls, 1);
    EXPECT_FALSE(caller.image);
    // The shared log fixes the order: the caller gets its empty image first, and the failure is
    // reported after that.
    EXPECT_EQ(log, (std::vector<std::string>{"callback",
                                             "thumbnail " + std::to_string(unknown.getId())}));
}

TEST_F(CreatorFixture, AFailedAsynchronousPreviewCallsBackEmptyThenReportsOnce) {
    CallerRecord caller;
    caller.log = &log;
    // The root still takes this image for valid, so the request is accepted and fails on the
    // missing file, unlike the refusals of a synchronous request for an unknown or invalid image.
    ASSERT_TRUE(creator->createPreviewAsync(ImageCacheSystemID::Main, vanishing, 0, 300, 200,
                                            &CallerRecord::callback, &caller, nullptr));
    ASSERT_TRUE(serveUntil([&] { return !creator->isBusy(); }));
    EXPECT_EQ(caller.calls, 1);
    EXPECT_FALSE(caller.image);
    EXPECT_EQ(log, (std::vector<std::string>{"callback",
                                             "preview " + std::to_string(vanishing.getId())}));

    // A synchronous one reports the same way, and the item is the same.
    log.clear();
    EXPECT_FALSE(creator->createThumbnail(ImageCacheSystemID::Main, vanishing, 80, 80));
    EXPECT_EQ(log, std::vector<std::string>{"thumbnail " + std::to_string(vanishing.getId())});
    // The logging handler only notes failures and does not mark the image invalid, which is why
    // the second request also got as far as loading and reused the item of the first.
    EXPECT_EQ(creator->itemCount(), 1u);
}

TEST_F(CreatorFixture, ATaskCancelledAfterMakingItsImageCallsNothingButLeavesTheList) {
    // First the same request runs to its end, to show that it does call back with an image when
    // nobody cancels it.
    CallerRecord finished;
    ASSERT_TRUE(creator->createThumbnailAsync(ImageCacheSystemID::Main, kept, 80, 80,
                                              &CallerRecord::callback, &finished));
    ASSERT_TRUE(serveUntil([&] { return !creator->isBusy(); }));
    EXPECT_EQ(finished.calls, 1);
    EXPECT_TRUE(finished.image);

    // Its completion waits in the main loop while the task is cancelled.
    CallerRecord cancelled;
    const auto task = creator->createThumbnailAsync(ImageCacheSystemID::Main, kept, 80, 80,
                                                    &CallerRecord::callback, &cancelled);
    ASSERT_TRUE(task);
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Waits without running the main loop on purpose: the worker finishes, but its completion
    // stays queued. Calling serveUntil here would deliver the callback before the cancel. The
    // deadline keeps a stuck task from hanging the test.
    while (!task->isFinished() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_TRUE(task->isFinished());
    creator->cancel(kept, task.get());
    // Cancelling does not take the task off the list by itself; the queued completion does that,
    // and without calling the caller back.
    EXPECT_TRUE(creator->isBusy());
    ASSERT_TRUE(serveUntil([&] { return !creator->isBusy(); }));
    EXPECT_EQ(cancelled.calls, 0);
    EXPECT_EQ(errors->reports.load(), 0);
    EXPECT_EQ(creator->itemCount(), 1u);
}

TEST_F(CreatorFixture, TheCorrectionPreviewServesOnlyValidImages) {
    CorrectionRecord callback;
    // Handed over as a shared pointer, while the callback receives the plain address; the test
    // compares the two.
    auto userData = std::make_shared<int>(7);
    const auto task = creator->createHRPPreviewImageAsync(kept, ImageSize{120, 120}, true,
                                                          LRPSettingID::None, &callback, userData);
    ASSERT_TRUE(task);
    ASSERT_TRUE(serveUntil([&] { return callback.calls == 1; }));
    EXPECT_EQ(callback.result, ImResult::Success);
    EXPECT_TRUE(callback.image);
    EXPECT_EQ(callback.userData, userData.get());

    // No task is returned for an unknown id, nor below for an image marked invalid, and neither
    // refusal is reported as an error.
    EXPECT_FALSE(creator->createHRPPreviewImageAsync(ImageID(vanishing.getId() + 100, 0),
                                                     ImageSize{120, 120}, true, LRPSettingID::None,
                                                     &callback, userData));
    images.root->setInvalidOfImageID(vanishing);
    EXPECT_FALSE(creator->createHRPPreviewImageAsync(vanishing, ImageSize{120, 120}, false,
                                                     LRPSettingID::None, &callback, userData));
    ASSERT_TRUE(serveUntil([&] { return !creator->isBusy(); }));
    EXPECT_EQ(errors->reports.load(), 0);
}

TEST_F(CreatorFixture, AFailureOnAnotherThreadLetsTheMainThreadsThumbnailThrough) {
    // Marking an image invalid waits for the main thread; here the main
    // thread meanwhile asks the creator for a thumbnail.
    std::shared_ptr<ImageData> mainThumbnail;
    // Runs on the print thread inside the failure report and blocks until the main thread has made
    // the thumbnail. If the creator held its lock during the report, the main thread would wait
    // for that lock and the print thread for the main thread, for ever.
    errors->onPreviewError = [&] {
        common::ThreadUtil::runSyncOnMainThread([&] {
            mainThumbnail = creator->createThumbnail(ImageCacheSystemID::Main, kept, 80, 80);
        });
    };
    std::mutex m;
    std::condition_variable cv;
    bool done = false;
    // A deadlocked main thread could neither fail the test nor join anything, so this thread ends
    // the whole process after 60 seconds. The predicate also covers the case where done is set
    // before the wait begins.
    std::thread watchdog([&] {
        std::unique_lock<std::mutex> lock(m);
        if (!cv.wait_for(lock, 60s, [&] { return done; })) {
            std::fputs("the creator held its lock while reporting: deadlock\n", stderr);
            std::_Exit(1);
        }
    });
    std::atomic<bool> returned{false};
    std::thread printThread([&] {
        EXPECT_FALSE(creator->createPreview(ImageCacheSystemID::Main, vanishing, 0, 300, 200));
        returned = true;
    });
    // The main thread has to run its loop here, or the print thread's synchronous call would never
    // be served. The result is kept and asserted only after both joins, because leaving the test
    // with a joinable std::thread would terminate the process.
    const bool finished = serveUntil([&] { return returned.load(); });
    printThread.join();
    {
        std::lock_guard<std::mutex> lock(m);
        // Set under the mutex, so the watchdog cannot miss it between testing the predicate and
        // going to sleep.
        done = true;
    }
    cv.notify_one();
    watchdog.join();
    ASSERT_TRUE(finished);
    EXPECT_TRUE(mainThumbnail);
    // Only the vanished file's preview is reported; the thumbnail made in the middle of that
    // report adds nothing.
    EXPECT_EQ(errors->reports.load(), 1);
}

TEST_F(CreatorFixture, TheStripShowsImportedFilesAndMarksAVanishedOneInvalid) {
    // Counts the calls and resets nothing, which is enough to see that the handler asked for a
    // reset.
    struct NoReset : IThumbnailImageCountResetter {
        int resets = 0;
        void resetThumbnailImageCountsIfNeeds() override { ++resets; }
    };
    const auto resetter = std::make_shared<NoReset>();
    // The real handler replaces the logging one here, so a failed thumbnail does mark the image
    // invalid in the root.
    const auto handler = std::make_shared<ImageErrorHandler>();
    handler->initialize(resetter, images.root);
    const auto shared = std::make_shared<ImageDataCreator>(
        &manager, std::make_shared<ImageAdjustSetting>(adjust()), images.root, handler, nullptr);
    const auto strip = Thumbnail::create();
    strip->updateImges(ImageCacheSystemID::Main, images.root->getMainImages(), shared,
                       kCategoryStandard, false, 1, false);

    const auto items = strip->getThumbnailItems();
    ASSERT_EQ(items.size(), 2u);
    ASSERT_TRUE(items[0]->getThumbnail());
    EXPECT_LE(items[0]->getThumbnail()->imageDataSpec().width, 80u);
    // The second file is gone: its thumbnail fails, the handler marks the root's image invalid,
    // and the strip's item takes that state over from the image it observes.
    EXPECT_FALSE(items[1]->getThumbnail());
    EXPECT_TRUE(items[1]->getIsInvalid());
    EXPECT_TRUE(images.root->getImage(vanishing)->getIsInvalid());
    // The reset is posted to the main loop and not run inside the report, so the loop has to run
    // before it can be counted.
    ASSERT_TRUE(serveUntil([&] { return resetter->resets == 1; }));
}

TEST_F(CreatorFixture, TheRootWorksOverTheApplicationsImageManager) {
    // A second manager, held by a shared pointer and given to a root of its own, so the fixture's
    // images play no part in the counts below.
    const auto shared = std::make_shared<ImageManager>();
    shared->registerImageLoader(&loader);
    const auto root = ImageRoot::create();
    root->initializeAtStartup(nullptr, shared, nullptr);
    // The file source offers no images by index.
    EXPECT_TRUE(root->setupImages(false, false));
    EXPECT_EQ(root->getImageCount(), 0u);
    ASSERT_EQ(root->importFiles(ImportFileData(images.files.path("kept.jpg"), nullptr), 1, nullptr,
                                nullptr),
              MQTResult::Success);
    ASSERT_EQ(root->getImageCount(), 1u);
    const ImageID id = root->imageID(0);
    // Built without an error handler; the thumbnail asked for here succeeds, so there is nothing
    // to report.
    ImageDataCreator over(shared.get(), std::make_shared<ImageAdjustSetting>(adjust()), root,
                          nullptr, nullptr);
    EXPECT_TRUE(over.createThumbnail(ImageCacheSystemID::Main, id, 80, 80));
    root->deleteImages(ImageCacheSystemID::Main, {id.getId()});
    EXPECT_EQ(root->getImageCount(), 0u);
}

// ---- print -------------------------------------------------------------------------------------

// Prints matched into a printer profile that exists (Adobe RGB stands in).
struct PrintFixture : CreatorFixture {
    void SetUp() override {
        // The profile is chosen before the base SetUp builds the creator and its adjustments.
        colorManagement->setProfiles({ProfileData::create(
            "adobe.icc", ColorProfileUtils::adobeRGBProfilePath(), "Adobe RGB", false)});
        colorManagement->setCurrentProfileIndex(0);
        CreatorFixture::SetUp();
    }
    void TearDown() override {
        // The makers are static, so they are taken out here; otherwise those one test installed
        // would still be there for the next.
        GWEffectImageCreator::setPrintImageMaker(nullptr);
        GWEffectImageCreator::setPreviewImageMaker(nullptr);
        CreatorFixture::TearDown();
    }
    // The file launch's needs of a placement (nothing before its bands here).
    std::shared_ptr<PrintPreProcessedImages> noPreProcessing(const ImageID& id, const Size& size) {
        const auto needs = ImagePreProcessSettingFactory::createPreProcessSetting(
            *images.root, images.root->getImage(id)->getId(), 0, *colorManagement, false, false);
        return std::make_shared<PrintPreProcessedImages>(
            std::make_shared<PrintPreProcessingRequestParam>(id, 0, size, Resolution{300, 300}, 0,
                                                             BitDepth::Bits8, needs));
    }
    // Prints the part of an image that trim cuts out. The full size is that of the kept image
    // whichever id is asked for, so the vanished one is requested with the same geometry and
    // differs only in its missing file.
    std::shared_ptr<ImageData> band(const ImageID& id, const Rect& trim,
                                    std::shared_ptr<GWPrintImageDataParam> gw = nullptr) {
        const ImageSize full = images.root->getImageSize(kept);
        const Size size(int32_t(full.width), int32_t(full.height));
        return creator->createPrintImage(ImageCacheSystemID::Main, id, 0, size, trim,
                                         Resolution{300, 300}, 0, std::move(gw), BitDepth::Bits8,
                                         noPreProcessing(id, size), 0);
    }
};

TEST_F(PrintFixture, ABandOfAFileAndAFailureReportedAsAPrintError) {
    const ImageSize full = images.root->getImageSize(kept);
    // Whole-number division: a height of 5 would give a band of 2 rows.
    const int32_t half = int32_t(full.height / 2);
    const auto top = band(kept, Rect(0, 0, int32_t(full.width), half));
    ASSERT_TRUE(top);
    // A zero source rectangle means that the whole returned image is the band. Otherwise the image
    // may be larger than the band, and the rectangle says which part of it counts.
    const ImageRect valid =
        top->sourceRect().isZero()
            ? ImageRect{0, 0, int32_t(top->imageSize().width), int32_t(top->imageSize().height)}
            : top->sourceRect();
    EXPECT_EQ(valid.width, int32_t(full.width));
    EXPECT_EQ(valid.height, half);
    EXPECT_EQ(errors->reports.load(), 0);

    EXPECT_FALSE(band(vanishing, Rect(0, 0, int32_t(full.width), half)));
    // Logged as a print failure and not as a preview or thumbnail one, and logged once.
    EXPECT_EQ(log, std::vector<std::string>{"print " + std::to_string(vanishing.getId())});
}

// The printer profile's file broken after it was chosen: the band is not
// made, and the image is not taken for a broken one (nothing reported, so
// the root keeps it valid); with the file back the same image prints.
TEST_F(PrintFixture, ABandWithoutAReadablePrinterProfileLeavesTheImageSound) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> breakFile;
    };
    const Case cases[] = {
        {"removed", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"truncated",
         [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 100); }},
        {"emptied",
         [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 0); }},
    };
    const std::filesystem::path file = images.files.path("Glossy.icc");
    // Overwrites whatever the last case left, and also works when the file is missing. The tests
    // break this copy, never the Adobe RGB profile it comes from.
    const auto putBack = [&] {
        std::filesystem::copy_file(ColorProfileUtils::adobeRGBProfilePath(), file,
                                   std::filesystem::copy_options::overwrite_existing);
    };
    putBack();
    colorManagement->setProfiles(
        {ProfileData::create("Glossy.icc", file.string(), "Glossy", false)});
    colorManagement->setCurrentProfileIndex(0);
    const ImageSize full = images.root->getImageSize(kept);
    const Rect trim(0, 0, int32_t(full.width), int32_t(full.height / 2));
    // The band prints while the profile is good, so a refusal in the loop below can only come from
    // breaking the file.
    ASSERT_TRUE(band(kept, trim));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakFile(file);
        // No band, yet no report either: a report would get a sound image marked invalid by a
        // handler that does so.
        EXPECT_FALSE(band(kept, trim));
        EXPECT_EQ(errors->reports.load(), 0);
        // The streamed text is evaluated only if the check fails, so front() is never called on an
        // empty log.
        EXPECT_TRUE(log.empty()) << log.front();
        // Restored within each round, which shows that the image recovers and gives the next case
        // a whole file to break.
        putBack();
        EXPECT_TRUE(band(kept, trim)) << "the image does not print with the profile back";
    }
    // The other colour modes do not convert into it: a band is made.
    std::filesystem::remove(file);
    useMode(ColorModeID::DriverMatching);
    EXPECT_TRUE(band(kept, trim));
    EXPECT_EQ(errors->reports.load(), 0);
}

// Soft proofing through a printer profile whose file broke after it was
// chosen: the preview and the thumbnail are still made, and the photo is not
// taken for a broken one (it keeps its place on the page).
TEST_F(PrintFixture, ASoftProofWithoutAReadablePrinterProfileKeepsThePhoto) {
    const std::filesystem::path file = images.files.path("Glossy.icc");
    std::filesystem::copy_file(ColorProfileUtils::adobeRGBProfilePath(), file,
                               std::filesystem::copy_options::overwrite_existing);
    colorManagement->setProfiles(
        {ProfileData::create("Glossy.icc", file.string(), "Glossy", false)});
    colorManagement->setCurrentProfileIndex(0);
    colorManagement->setIsSoftProofing(true);
    // Cut to 100 bytes only after the profile was chosen, so the selection stands while the file
    // can no longer be read as a profile.
    std::filesystem::resize_file(file, 100);
    EXPECT_TRUE(creator->createPreview(ImageCacheSystemID::Main, kept, 0, 160, 100))
        << "the preview is not made";
    EXPECT_TRUE(creator->createThumbnail(ImageCacheSystemID::Main, kept, 60, 40))
        << "the thumbnail is not made";
    EXPECT_EQ(errors->reports.load(), 0) << "the photo was taken for a broken one";
    EXPECT_TRUE(log.empty()) << log.front();
    std::filesystem::copy_file(ColorProfileUtils::adobeRGBProfilePath(), file,
                               std::filesystem::copy_options::overwrite_existing);
    // Asked for at 200 by 120 and not 160 by 100, so this is a different request from the one made
    // while the profile was broken.
    EXPECT_TRUE(creator->createPreview(ImageCacheSystemID::Main, kept, 0, 200, 120));
}

TEST_F(PrintFixture, AGalleryWrapPartGetsItsSideEffectAtTheTrimsSize) {
    // Without this no maker is installed; TearDown takes them out again.
    GWEffectImageCreator::installSideImageMakers();
    const ImageSize full = images.root->getImageSize(kept);
    const Rect trim(0, 0, int32_t(full.width), int32_t(full.height / 2));
    const ImageRect whole{0, 0, int32_t(full.width), int32_t(full.height)};
    // The whole preview part stays the photo; white sides are the band
    // painted white at the trim's size.
    const auto plain = band(kept, trim,
                            std::make_shared<GWPrintImageDataParam>(
                                GWFrameSideEffectType::White, GWImageType::Whole, ImageRect{},
                                ImageRect{}, 0, whole, 0, true, false, whole, whole));
    ASSERT_TRUE(plain);
    const auto painted = band(kept, trim,
                              std::make_shared<GWPrintImageDataParam>(
                                  GWFrameSideEffectType::White, GWImageType::Back, whole, whole, 10,
                                  whole, 0, true, false, whole, whole));
    ASSERT_TRUE(painted);
    // The painted part has the trim's size, full width by half height, and not that of the whole
    // image.
    EXPECT_EQ(painted->imageSize().width, full.width);
    EXPECT_EQ(painted->imageSize().height, full.height / 2);
    const auto* bytes = painted->data();
    // Counts the bytes equal to 255 and compares with the size of the data, so a single darker
    // byte fails the check. The plain band must give a different count, which shows that the photo
    // was not painted over.
    EXPECT_EQ(std::count(bytes, bytes + painted->dataSize(), uint8_t{255}),
              static_cast<std::ptrdiff_t>(painted->dataSize()));
    EXPECT_NE(std::count(plain->data(), plain->data() + plain->dataSize(), uint8_t{255}),
              static_cast<std::ptrdiff_t>(plain->dataSize()));
}

TEST_F(PrintFixture, PreProcessingMakesTheItemFirstAlsoForAnInvalidImage) {
    images.root->setInvalidOfImageID(vanishing);
    const ImageSize full = images.root->getImageSize(vanishing);
    // Stays null: with nothing to prepare the call returns success and leaves the output alone.
    // Success therefore does not promise an image, and a caller has to check both.
    std::shared_ptr<PrintPreProcessedImages> out;
    // A placement that needs no whole-image work succeeds without loading.
    EXPECT_TRUE(creator->createPrintPreImage(
        PrintPreProcessingRequestParam(vanishing, 0,
                                       Size(int32_t(full.width), int32_t(full.height)),
                                       Resolution{300, 300}, 0, BitDepth::Bits8, nullptr),
        &out));
    // Unlike a synchronous preview, which refuses an invalid image and makes no item, this request
    // does make one.
    EXPECT_EQ(creator->itemCount(), 1u);
    EXPECT_FALSE(out);
}

// ---- items -----------------------------------------------------------------------------------

// Adjustments of its own for item 1 only.
struct SampleAdjustments : IImageDataCreatorItemDelegate, IImageProcessSettingDelegate {
    std::shared_ptr<ImageAdjustSetting> sample;
    IImageProcessSettingDelegate*
    imageDataCreatorItemGetImageProcessSettingDelegate(ImageDataCreatorItem&) override {
        return this;
    }
    std::shared_ptr<ImageAdjustSetting>
    imageDataCreatorItemGetImageAdjustSetting(ImageDataCreatorItem&, const ImageID&,
                                              int itemIndex) override {
        // Null means that this delegate has no adjustments for the index, and the item then falls
        // back to the document's.
        return itemIndex == 1 ? sample : nullptr;
    }
};

TEST_F(CreatorFixture, AnItemTakesTheSamplesAdjustmentsElseTheDocuments) {
    const auto document = std::make_shared<ImageAdjustSetting>(adjust());
    const auto controller = std::make_shared<common::QueuingTaskController>(
        common::SwitchingMode::Sync, common::SwitchingMode::Async);
    const auto image = images.root->getImage(kept);

    ImageDataCreatorItem plain(&manager, document, image, kept, controller, nullptr);
    EXPECT_EQ(plain.getImageAdjustSetting(1), document);
    EXPECT_TRUE(plain.getImageProcessSetting(0, RenderingMode::Thumbnail, BitDepth::None));

    // Declared before the item that keeps its address, so it outlives that item.
    SampleAdjustments pattern;
    pattern.sample = std::make_shared<ImageAdjustSetting>(adjust());
    ImageDataCreatorItem sampled(&manager, document, image, kept, controller, &pattern);
    // Both settings are built from the same adjust(), but the comparison is of pointers, so it
    // tells which object was chosen even where the contents agree.
    EXPECT_EQ(sampled.getImageAdjustSetting(0), document);
    EXPECT_EQ(sampled.getImageAdjustSetting(1), pattern.sample);

    // Without an image manager nothing is made.
    ImageDataCreatorItem unmanaged(nullptr, document, image, kept, controller, nullptr);
    EXPECT_FALSE(unmanaged.createThumbnail(ImageCacheSystemID::Main, 80, 80));
    EXPECT_FALSE(unmanaged.createPreview(ImageCacheSystemID::Main, 0, 80, 80));
    controller->stop();
}

} // namespace
} // namespace qmk::model
