// The image drawing item over a model image draw with a scripted image
// creator, and the progress and icon items: the request status the item and
// a progress item follow, what binding and completion announce and in which
// order, and the requests the item makes.
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/common/FunctionalTask.h"
#include "qmk/presentation/framework/IconDrawPresentationModel.h"
#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printjob/IPreviewImageCreator.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qmk::view_model {
namespace {

using model::ImageRequestStatus;
using presentationtest::PresentationTest;
using ImageItemNames = std::vector<std::string>;
using ProgressAndIconItems = PresentationTest;
using ImageItemHeard = std::vector<std::pair<int32_t, model::Observer*>>;

// Starts nothing: records each request and lets the test complete it.
class ScriptedPreviewCreator : public model::IPreviewImageCreator {
public:
    struct Request {
        uint32_t width, height;
        void* userData;
    };
    std::vector<Request> requests;
    int cancelled = 0;
    std::vector<std::shared_ptr<common::ITask>> tasks;

    std::shared_ptr<common::ITask>
    createPreviewAsync(model::ImageCacheSystemID, const model::ImageID&, int, uint32_t width,
                       uint32_t height, PreviewCallback, void* userData,
                       std::shared_ptr<model::GWImageDataParam>) override {
        requests.push_back({width, height, userData});
        tasks.push_back(common::FunctionalTask::create([](common::ProgressInfo&, bool) {}));
        return tasks.back();
    }
    void cancel(const model::ImageID&, common::ITask*) override { ++cancelled; }
    bool getIsZoomScale(const model::ImageID&, int, model::RenderingMode) override { return false; }
};

std::shared_ptr<model::ImageData> scriptedPixels(uint32_t width, uint32_t height) {
    model::ImageDataSpec spec;
    spec.width = width * 10;
    spec.height = height * 10;
    return std::make_shared<model::ImageData>(spec, "/nonexistent.jpg",
                                              model::ImageSize{width, height}, model::ImageRect{});
}

// What an item announced: identifier and originator.
class ImageItemAnnouncements : public model::Observer {
public:
    ImageItemHeard heard;
    std::vector<int32_t> ids() const {
        std::vector<int32_t> result;
        for (const auto& entry : heard) {
            result.push_back(entry.first);
        }
        return result;
    }
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        heard.emplace_back(static_cast<int32_t>(id), originator);
    }
};

struct ImageDrawItem : PresentationTest {
    std::shared_ptr<ScriptedPreviewCreator> creator = std::make_shared<ScriptedPreviewCreator>();
    std::shared_ptr<model::ImageData> shown = scriptedPixels(800, 600);
    std::shared_ptr<model::ImageDraw> draw =
        model::ImageDraw::create(shown, model::Rect(0, 0, 8000, 6000), model::Rect(0, 0, 800, 600),
                                 model::Rect(100, 100, 4000, 3000), false, 255, 0, 3,
                                 std::make_shared<model::ImageID>(7, 0), creator, 0);
    std::shared_ptr<ImageDrawPresentationModel> item = ImageDrawPresentationModel::convert(draw);

    void complete(std::shared_ptr<model::ImageData> pixels) {
        ASSERT_FALSE(creator->requests.empty());
        model::ImageDraw::previewImageCreateFinished(std::move(pixels),
                                                     creator->requests.back().userData);
    }
};

TEST_F(ImageDrawItem, ARequestRunsOnceAndItsCompletionArrivesBeforeTheFinishedStatus) {
    const auto progress = ProgressImageDrawPresentationModel::create(
        "IDR_LOADING", {10, 20, 100, 50}, 5, item->getRequestStatusInfo());
    EXPECT_FALSE(progress->getIsPlaying());
    ImageItemAnnouncements log;
    item->addObserver(&log);
    harness.clearCalls();

    // Zero sizes ask nothing.
    item->createImageAsync(model::ImageCacheSystemID::Main, 0, 600);
    item->createImageAsync(model::ImageCacheSystemID::Main, 800, 0);
    EXPECT_TRUE(creator->requests.empty());
    EXPECT_EQ(item->getRequestStatus(), ImageRequestStatus::NotRequested);

    item->createImageAsync(model::ImageCacheSystemID::Main, 160, 120);
    item->createImageAsync(model::ImageCacheSystemID::Main, 320, 240);
    EXPECT_EQ(creator->requests.size(), 2u);
    EXPECT_EQ(creator->cancelled, 1);
    EXPECT_EQ(item->getRequestStatus(), ImageRequestStatus::Running);
    EXPECT_EQ(item->getImageData(), shown);
    EXPECT_EQ(log.ids(), (std::vector<int32_t>{229}));
    EXPECT_TRUE(progress->getIsPlaying());

    const auto arrived = scriptedPixels(320, 240);
    complete(arrived);
    EXPECT_EQ(item->getImageData(), arrived);
    EXPECT_EQ(item->getRequestStatus(), ImageRequestStatus::Finished);
    EXPECT_EQ(item->getSrcRect()->getWidth(), 800);
    EXPECT_EQ(log.ids(), (std::vector<int32_t>{229, 232, 226, 229}));
    EXPECT_EQ(harness.callsOf(*item),
              (ImageItemNames{"RequestStatusChanged", "ImageDataChanged", "RequestStatusChanged"}));
    EXPECT_FALSE(progress->getIsPlaying());
    EXPECT_EQ(harness.callsOf(*progress), (ImageItemNames{"IsPlayingChanged", "IsPlayingChanged"}));

    // Reloading asks again at the size of the pixels held.
    item->reloadImage(model::ImageCacheSystemID::Main);
    EXPECT_EQ(creator->requests.back().width, 320u);
    EXPECT_EQ(creator->requests.back().height, 240u);
    item->removeObserver(&log);
}

TEST_F(ImageDrawItem, ReloadingAsksForTheSizeOfThePixelsHeldAndNothingWithoutThem) {
    item->reloadImage(model::ImageCacheSystemID::Main);
    ASSERT_EQ(creator->requests.size(), 1u);
    EXPECT_EQ(creator->requests[0].width, 800u);
    EXPECT_EQ(creator->requests[0].height, 600u);

    const auto empty =
        model::ImageDraw::create(nullptr, model::Rect(), model::Rect(), model::Rect(), false, 255,
                                 0, 0, std::make_shared<model::ImageID>(8, 0), creator, 0);
    ImageDrawPresentationModel::convert(empty)->reloadImage(model::ImageCacheSystemID::Main);
    EXPECT_EQ(creator->requests.size(), 1u);
    // A detached item asks nothing.
    const auto detached = ImageDrawPresentationModel::create();
    detached->createImageAsync(model::ImageCacheSystemID::Main, 10, 10);
    EXPECT_EQ(creator->requests.size(), 1u);
}

TEST_F(ImageDrawItem, ACompletionWithoutPixelsKeepsTheSourceRectangleAndFinishes) {
    const auto src = item->getSrcRect();
    item->createImageAsync(model::ImageCacheSystemID::Main, 160, 120);
    harness.clearCalls();
    complete(nullptr);
    EXPECT_EQ(item->getImageData(), nullptr);
    EXPECT_EQ(item->getSrcRect(), src);
    EXPECT_EQ(item->getRequestStatus(), ImageRequestStatus::Finished);
    EXPECT_EQ(harness.callsOf(*item), (ImageItemNames{"ImageDataChanged", "RequestStatusChanged"}));
}

TEST_F(ImageDrawItem, BindingAnnouncesEveryPropertyWithTheModelLast) {
    ImageItemAnnouncements log;
    item->addObserver(&log);
    harness.clearCalls();
    model::Observer* own = item.get();
    item->setModel(nullptr);
    EXPECT_EQ(item->getImageData(), nullptr);
    EXPECT_EQ(item->getDstRect(), nullptr);
    EXPECT_EQ(item->getRequestStatusInfo(), nullptr);
    EXPECT_EQ(item->getAlpha(), 0);
    EXPECT_EQ(harness.callsOf(*item),
              (ImageItemNames{"ImageDataChanged", "DstRectChanged", "AlphaChanged", "RotateChanged",
                              "ZIndexChanged", "IsInscribedChanged", "RequestStatusChanged"}));
    EXPECT_EQ(log.ids(), (std::vector<int32_t>{226, 232, 225, 224, 231, 233, 227, 229, 230, 228}));
    EXPECT_EQ(log.heard.back().second, own);
    EXPECT_EQ(log.heard[8].second, nullptr);

    // Bound again: the draw's own values come back. The item now observes
    // the draw after the registry does; the draw's death at the end of the
    // test must not reach an item the registry let go.
    item->setModel(draw);
    EXPECT_EQ(item->getImageData(), shown);
    EXPECT_EQ(item->getDstRect()->getWidth(), 4000);
    EXPECT_EQ(item->getImageID()->getId(), 7);
    item->removeObserver(&log);
}

TEST_F(ImageDrawItem, TheItemsOwnStatusReachesItsStatusObjectButNeverTheModel) {
    const auto info = item->getRequestStatusInfo();
    const auto progress =
        ProgressImageDrawPresentationModel::create("IDR_LOADING", {0, 0, 10, 10}, 0, info);
    draw->getRequestStatusInfo()->setRequestStatus(ImageRequestStatus::Running);
    EXPECT_TRUE(progress->getIsPlaying());
    ImageItemAnnouncements log;
    item->addObserver(&log);
    harness.clearCalls();

    item->setRequestStatus(ImageRequestStatus::Finished);
    EXPECT_EQ(info->getRequestStatus(), ImageRequestStatus::Finished);
    EXPECT_EQ(draw->getRequestStatusInfo()->getRequestStatus(), ImageRequestStatus::Running);
    EXPECT_FALSE(progress->getIsPlaying());
    EXPECT_EQ(harness.callsOf(*item), (ImageItemNames{"RequestStatusChanged"}));
    model::Observer* own = item.get();
    EXPECT_EQ(log.heard, (ImageItemHeard{{229, own}}));

    // The model's own request-status property alone changes nothing.
    log.heard.clear();
    draw->setRequestStatus(ImageRequestStatus::Running);
    EXPECT_TRUE(log.heard.empty());

    // Without a status object: status 0, one callback, both announcements.
    harness.clearCalls();
    item->setRequestStatusInfo(nullptr);
    EXPECT_EQ(item->getRequestStatus(), ImageRequestStatus::NotRequested);
    EXPECT_FALSE(info->hasObserver(item.get()));
    EXPECT_EQ(harness.callsOf(*item), (ImageItemNames{"RequestStatusChanged"}));
    EXPECT_EQ(log.ids(), (std::vector<int32_t>{229, 230}));

    // An equal alpha does nothing; another reaches the draw once.
    log.heard.clear();
    harness.clearCalls();
    item->setAlpha(255);
    EXPECT_TRUE(log.heard.empty());
    item->setAlpha(128);
    EXPECT_EQ(draw->getAlpha(), 128);
    EXPECT_EQ(log.heard, (ImageItemHeard{{224, own}}));
    EXPECT_EQ(harness.callsOf(*item), (ImageItemNames{"AlphaChanged"}));
    item->removeObserver(&log);
}

TEST_F(ProgressAndIconItems, ProgressItemsPlayWhileTheirRequestRunsAndIconsShareTheirObjects) {
    const auto running = RequestStatusInfoPresentationModel::create();
    running->setRequestStatus(ImageRequestStatus::Running);
    struct Case {
        ImageRequestStatus status;
        bool playing;
    };
    for (const Case& c :
         {Case{ImageRequestStatus::NotRequested, false}, Case{ImageRequestStatus::Running, true},
          Case{ImageRequestStatus::Finished, false}}) {
        const auto info = RequestStatusInfoPresentationModel::create();
        info->setRequestStatus(c.status);
        const auto made =
            ProgressImageDrawPresentationModel::create("IDR_LOADING", {10, 20, 100, 50}, 4, info);
        EXPECT_EQ(made->getIsPlaying(), c.playing) << static_cast<int>(c.status);
        EXPECT_EQ(made->getDstCenterPoint()->getX(), 60.0);
        EXPECT_EQ(made->getDstCenterPoint()->getY(), 45.0);
    }

    const auto info = RequestStatusInfoPresentationModel::create();
    const auto progress =
        ProgressImageDrawPresentationModel::create("IDR_LOADING", {10, 20, 100, 50}, 4, info);
    EXPECT_EQ(harness.callsOf(*progress), (ImageItemNames{"Constructed", "DstCenterPointChanged",
                                                          "ResourceKeyChanged", "ZIndexChanged"}));
    struct Step {
        ImageRequestStatus status;
        bool playing;
        ImageItemNames calls;
    };
    const std::vector<Step> steps = {
        {ImageRequestStatus::Running, true, {"IsPlayingChanged"}},
        {ImageRequestStatus::Running, true, {}},
        {ImageRequestStatus::Finished, false, {"IsPlayingChanged"}},
        {ImageRequestStatus::Running, true, {"IsPlayingChanged"}},
    };
    for (const Step& s : steps) {
        harness.clearCalls();
        info->setRequestStatus(s.status);
        EXPECT_EQ(progress->getTargetRequestStatus(), s.status);
        EXPECT_EQ(progress->getIsPlaying(), s.playing);
        EXPECT_EQ(harness.callsOf(*progress), s.calls) << static_cast<int>(s.status);
    }
    harness.clearCalls();
    progress->setResourceKey(std::string("IDR_") + "LOADING");
    EXPECT_TRUE(harness.callsOf(*progress).empty());
    progress->setTargetRequestStatusInfo(nullptr);
    EXPECT_EQ(progress->getTargetRequestStatus(), ImageRequestStatus::NotRequested);
    EXPECT_FALSE(progress->getIsPlaying());
    EXPECT_FALSE(info->hasObserver(progress.get()));

    const std::shared_ptr<OSImageData> image;
    const auto rect = RectDoublePresentationModel::create(1, 2, 3, 4);
    const auto icon = IconDrawPresentationModel::create(image, rect, 255, 9);
    EXPECT_EQ(icon->getDstRect_gunit(), rect);
    EXPECT_EQ(icon->getAlpha(), 255);
    EXPECT_EQ(harness.callsOf(*icon), (ImageItemNames{"Constructed", "DstRect_gunitChanged",
                                                      "AlphaChanged", "ZIndexChanged"}));
    harness.clearCalls();
    rect->setLeft(50);
    EXPECT_EQ(icon->getDstRect_gunit()->getLeft(), 50.0);
    EXPECT_TRUE(harness.callsOf(*icon).empty());
    const auto other = RectDoublePresentationModel::create();
    icon->setDstRect_gunit(other);
    EXPECT_FALSE(rect->hasObserver(icon.get()));
    EXPECT_TRUE(other->hasObserver(icon.get()));
}

} // namespace
} // namespace qmk::view_model
