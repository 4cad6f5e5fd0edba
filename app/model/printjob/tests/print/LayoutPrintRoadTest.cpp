// A layout printed end to end: the print mediator and print job over the real
// layout, image data creator, image manager and Qt band renderer on JPEGs made
// at test time, through the printer library, the real print job manager and
// its plug-ins to the printer emulator's roll printer on loopback; the print
// history records each print.
#include "EmulatorPrintFixture.h"
#include "ImageModelFixture.h"
#include "JpegFixture.h"
#include "LayoutFixture.h"
#include "PrintRenderRecorder.h"
#include "QtTestApplication.h"
#include "RecipeFixture.h"
#include "UserDataTree.h"

#include "dp/jobfile/PrintJobFileManager.h"
#include "qmk/common/IPrintRenderFactory.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/image/ImageItem.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/image/PixelThreads.h"
#include "qmk/imagemodel/IImageErrorHandler.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"
#include "qmk/printjob/DrawContentsCreator.h"
#include "qmk/printjob/PrintMediator.h"
#include "qmk/printjob/PrinterManagerJobPrinter.h"
#include "qmk/printjob/PrinterManagerMarginLevel.h"
#include "qmk/printsettings/PrintOperationAsync.h"
#include "qmk/userdata/PrintHistory.h"
#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

using namespace std::chrono_literals;

struct RoadNoGalleryWrap : IGWImageRootAccessor {
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID&) const override {
        return nullptr;
    }
    std::vector<ImageID> getImageIDs() const override { return {}; }
    ImageRotate gwRotate() const override { return 0; }
};

struct RoadFavorite : IFavoriteSerializer {
    int serialized = 0;
    favorite::FavoriteInfoData serializeCurrentFavorite() override {
        ++serialized;
        return qmk::testing::validFavorite();
    }
};

struct RoadErrors : IImageErrorHandler {
    std::vector<MQTResult> printResults;
    void createThumbnailErrorOccurred(const ImageID&) override {}
    void createPreviewImageErrorOccurred(const ImageID&) override {}
    void createHRPPreviewImageErrorOccurred(const ImageID&) override {}
    void createCacheImageErrorOccurred(const ImageID&) override {}
    void createPrintImageErrorOccurred(const ImageID&) override {}
    void printErrorOccurred(MQTResult result) override { printResults.push_back(result); }
};

// The Qt band renderer; with a gate, the worker waits in its first band until
// the main thread opens it.
class RoadRenders : public common::IPrintRenderFactory {
public:
    std::unique_ptr<common::IPrintRender> create(dp::print::Context& context) override {
        {
            std::unique_lock lock(mutex_);
            if (gated_ && !reached_) {
                reached_ = true;
                changed_.notify_all();
                changed_.wait_for(lock, 120s, [&] { return opened_; });
            }
        }
        return qt_.create(context);
    }
    void gate() {
        std::lock_guard lock(mutex_);
        gated_ = true;
    }
    // Serves the main loop meanwhile: the worker reports through it.
    bool waitReached() {
        return platform::MainLoop::instance().runUntil(
            [&] {
                std::lock_guard lock(mutex_);
                return reached_;
            },
            120s);
    }
    void open() {
        {
            std::lock_guard lock(mutex_);
            opened_ = true;
        }
        changed_.notify_all();
    }

private:
    platform::QtPrintRenderFactory qt_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool gated_ = false;
    bool reached_ = false;
    bool opened_ = false;
};

struct Rgb {
    int r, g, b;
};

// An inked area of a rebuilt page: its bounds and the colour at its centre,
// in 8-bit terms.
struct Inked {
    uint32_t left = 0, top = 0, right = 0, bottom = 0;
    bool found = false;
    Rgb centre{0, 0, 0};
};

Inked inkedAreaOf(const printeremu::PageImage& page) {
    Inked inked;
    const int white = page.white();
    const int slack = white / 32;
    for (uint32_t y = 0; y < page.height; ++y) {
        for (uint32_t x = 0; x < page.width; ++x) {
            bool ink = false;
            for (unsigned c = 0; c < 3; ++c) {
                ink = ink || page.sample(x, y, c) < white - slack;
            }
            if (!ink) {
                continue;
            }
            if (!inked.found) {
                inked = {x, y, x, y, true, {}};
            }
            inked.left = std::min(inked.left, x);
            inked.right = std::max(inked.right, x);
            inked.top = std::min(inked.top, y);
            inked.bottom = std::max(inked.bottom, y);
        }
    }
    if (inked.found) {
        const uint32_t cx = (inked.left + inked.right) / 2;
        const uint32_t cy = (inked.top + inked.bottom) / 2;
        auto at = [&](unsigned c) { return page.sample(cx, cy, c) * 255 / white; };
        inked.centre = {at(0), at(1), at(2)};
    }
    return inked;
}

// The real layout started up on the image root, with its creator factory
// double (one slot of 5000 x 4000 at (1000, 1000) on the first page).
struct RoadLayout : LayoutStartupParts {
    FakeFactory factory;
    std::shared_ptr<FakeTextSetting> text = std::make_shared<FakeTextSetting>();
    std::shared_ptr<Layout> layout = Layout::create();

    explicit RoadLayout(IImageRootAccessor& root) {
        layout->setLayoutInfoCreatorFactory(&factory);
        layout->setTextSetting(text);
        startUp(*layout, root, modifier, printer);
    }
    std::shared_ptr<LayoutInfo> info() const { return layout->getCurrentLayoutInfo(); }
};

// The slots of the two pages: the layout's first (5000 x 4000 at (1000,
// 1000)) and one lower right.
const Rect kFirstSlot(1000, 1000, 5000, 4000);
const Rect kSecondSlot(9000, 15000, 10000, 8000);

class LayoutPrintRoad : public printop::PrintToEmulator, public RecipeModels {
protected:
    void SetUp() override {
        PrintToEmulator::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The print history in the test's own data folder.
        UserDataPath::resetForTesting();
        ImageProcessorBase::initialize();
        ASSERT_NE(ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        platform::MainLoop::instance().runPending();
        useMode(ColorModeID::NoColorMode);
        images = std::make_unique<testing::ImageRootFixture>();
        manager.registerImageLoader(&loader);
        makeCreator();
        red = importPhoto("red", {220, 40, 40});
        blue = importPhoto("blue", {40, 60, 200});
        road = std::make_unique<RoadLayout>(*images->root);
        // Page 1 shows the red photo in its first slot, page 2 the blue one
        // lower right.
        ASSERT_TRUE(road->info()->addLastPage(kSecondSlot));
        const auto pages = road->info()->getLayoutPages();
        ASSERT_EQ(pages.size(), 2u);
        for (size_t i = 1; i < pages.front()->getImageSlots().size(); ++i) {
            pages.front()->getImageSlot(i)->setImageIDSet(nullptr);
        }
        pages[0]->getImageSlot(0)->setImageIDSet(std::make_shared<ImageIDSet>(red));
        pages[1]->getImageSlot(0)->placeRect_100mm(Rect::create(kSecondSlot), false);
        pages[1]->getImageSlot(0)->setImageIDSet(std::make_shared<ImageIDSet>(blue));
        ASSERT_EQ(road->layout->printablePageNumbers(), (std::vector<uint32_t>{1, 2}));
    }
    void TearDown() override {
        setPixelThreadCount(0);
        mediator.reset();
        road.reset();
        creator.reset();
        platform::MainLoop::instance().runPending();
        images.reset();
        PrintToEmulator::TearDown();
        UserDataPath::resetForTesting();
    }

    void makeCreator() {
        creator = std::make_shared<ImageDataCreator>(
            &manager, std::make_shared<ImageAdjustSetting>(adjust()), images->root, nullptr,
            nullptr);
    }

    // A 480 x 360 photo of one colour made by cjpeg, imported with one item.
    ImageIDSet importPhoto(const std::string& name, Rgb colour) {
        std::string ppm = "P6\n480 360\n255\n";
        for (int i = 0; i < 480 * 360; ++i) {
            ppm.push_back(char(colour.r));
            ppm.push_back(char(colour.g));
            ppm.push_back(char(colour.b));
        }
        const std::string ppmPath =
            images->files.writeFile(name + ".ppm", testing::Bytes(ppm.begin(), ppm.end()));
        const std::string jpegPath = images->files.folder() + "/" + name + ".jpg";
        testing::runProgram({"cjpeg", "-quality", "95", "-outfile", jpegPath, ppmPath},
                            "libjpeg-turbo-progs");
        const size_t before = images->root->getMasterImages().size();
        EXPECT_EQ(
            images->root->importFiles(ImportFileData({jpegPath}, nullptr), 0, nullptr, nullptr),
            0);
        const auto image = images->root->getMasterImages().at(before);
        return ImageIDSet(*image->getId(), image->addImageItem()->getImageItemID());
    }

    std::shared_ptr<PrintMediator> makeMediator() {
        auto printer = std::make_shared<PrinterManagerJobPrinter>(*printers);
        PrintMediator::PrintBackend backend{
            printer, [this] { return std::make_unique<PrintOperationAsync>(*printers); }};
        auto contents = std::make_shared<DrawContentsCreator>(*road->layout, creator,
                                                              *images->root, true, true);
        return PrintMediator::create(
            road->printSetting, std::make_shared<PrinterManagerMarginLevel>(*printers),
            road->layout, images->root, std::make_shared<RoadNoGalleryWrap>(), nullptr, creator,
            favorite, history, Render::create(), colorManagement, errors, kCategoryStandard,
            contents, nullptr, nullptr, backend);
    }

    // Starts the print; with a gate, cancels it while its first band draws.
    std::optional<MQTResult> print(bool cancelInFirstBand = false) {
        mediator = makeMediator();
        std::optional<MQTResult> finished;
        mediator->print(ImageCacheSystemID::Main, JobOutputSetting{},
                        [&](MQTResult result) { finished = result; });
        if (cancelInFirstBand) {
            if (!renders->waitReached()) {
                renders->open();
                return std::nullopt;
            }
            mediator->cancel();
            renders->open();
        }
        platform::MainLoop::instance().runUntil([&] { return finished.has_value(); }, 180s);
        return finished;
    }

    // Waits for the emulator to have completed that many jobs.
    bool completedJobs(size_t count) {
        return emulator->waitFor(
            [&](const printeremu::Record& record) {
                return record.jobs.size() == count && record.jobs.back().stream.checked &&
                       record.jobs.back().state == printeremu::JobState::Completed;
            },
            std::chrono::seconds(90));
    }

    // A print that did not end well leaves at most its job folder, marked
    // cancelled; the manager has seen it (its first change in the spool
    // folder takes the marker away) and the printer got nothing.
    void expectNothingToSend() {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(spool, error)) {
            if (!entry.is_directory()) {
                continue;
            }
            dp::PrintJobFileManager files(entry.path().string());
            dp::PrintJobInfo info;
            ASSERT_TRUE(files.readPrintJobInfo() && files.getPrintJobInfo(info));
            EXPECT_EQ(info.sendStatus(), dp::PrintJobInfo::SendStatus::CANCEL);
            EXPECT_TRUE(dptest::waitForChange([&] { return !markerExists(); }, {spool},
                                              std::chrono::seconds(30)));
        }
        EXPECT_TRUE(emulator->record().jobs.empty());
    }

    bool spoolHoldsNoJob() const {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(spool, error)) {
            if (entry.is_directory()) {
                return false;
            }
        }
        return true;
    }
    bool waitForEmptySpool() {
        return dptest::waitForChange([&] { return spoolHoldsNoJob(); }, {spool},
                                     std::chrono::seconds(30));
    }

    platform::QtTestApplication application;
    std::shared_ptr<RoadRenders> renders = std::make_shared<RoadRenders>();
    testing::InstalledPrintRenders installed{renders};
    std::unique_ptr<testing::ImageRootFixture> images;
    SingleConnectionProvider loader;
    ImageManager manager;
    std::shared_ptr<ImageDataCreator> creator;
    std::unique_ptr<RoadLayout> road;
    std::shared_ptr<RoadFavorite> favorite = std::make_shared<RoadFavorite>();
    std::shared_ptr<RoadErrors> errors = std::make_shared<RoadErrors>();
    std::shared_ptr<PrintHistory> history = PrintHistory::create();
    std::shared_ptr<PrintMediator> mediator;
    ImageIDSet red;
    ImageIDSet blue;
};

TEST_F(LayoutPrintRoad, TwoPagesReachThePrinterAsOneJobWithEachPhotoInItsSlot) {
    // The library's small margin is the settings' level 1; the print's
    // standard margin comes back to it.
    ASSERT_TRUE(printers->setMarginBorderlessLevel(dp::MarginBorderlessLevel::Small));
    EXPECT_EQ(PrinterManagerMarginLevel(*printers).getMarginBorderlessLevel(),
              MarginBorderlessLevel::Level1);
    setPixelThreadCount(1);
    ASSERT_EQ(print(), MQTResultSuccess);
    EXPECT_EQ(printers->getMarginBorderlessLevel().currentValue(),
              dp::MarginBorderlessLevel::Small);
    ASSERT_TRUE(completedJobs(1));
    EXPECT_TRUE(waitForEmptySpool());
    const printeremu::JobRecord job = emulator->record().jobs.back();
    ASSERT_TRUE(job.stream.ok) << job.stream.failure << " at " << job.stream.failOffset;
    EXPECT_EQ(job.impressions, 2u);
    ASSERT_EQ(job.stream.pages.size(), 2u);

    // Each page's ink is its photo, fitted into its slot (4:3 in 5:4, centred
    // up and down), at 60 dpi from the printable area's corner at 3 mm.
    struct Expected {
        Rgb colour;
        Rect slot;
    };
    const Expected expected[] = {{{220, 40, 40}, kFirstSlot}, {{40, 60, 200}, kSecondSlot}};
    const double dots = 60.0 / 2540.0;
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p + 1);
        const Inked inked = inkedAreaOf(job.stream.pages[p]);
        ASSERT_TRUE(inked.found);
        EXPECT_NEAR(inked.centre.r, expected[p].colour.r, 6);
        EXPECT_NEAR(inked.centre.g, expected[p].colour.g, 6);
        EXPECT_NEAR(inked.centre.b, expected[p].colour.b, 6);
        const Rect& slot = expected[p].slot;
        const double height = slot.getWidth() * 3.0 / 4.0;
        const double top = slot.getTop() + (slot.getHeight() - height) / 2;
        EXPECT_NEAR(inked.left, (slot.getLeft() - 300) * dots, 1.5);
        EXPECT_NEAR(inked.right + 1, (slot.getLeft() + slot.getWidth() - 300) * dots, 1.5);
        EXPECT_NEAR(inked.top, (top - 300) * dots, 1.5);
        EXPECT_NEAR(inked.bottom + 1, (top + height - 300) * dots, 1.5);
    }

    // One history entry: success, the first photo's name, the favourite.
    const auto entries = history->clonePrintHistories();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.result, 0);
    EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.imageFileName, "red.jpg");
    EXPECT_EQ(favorite->serialized, 1);
    EXPECT_EQ(errors->printResults, std::vector<MQTResult>{MQTResultSuccess});
    EXPECT_EQ(mediator->getTotalPageCount(), 2u);
    EXPECT_EQ(mediator->getCurrentPageNumber(), 2);

    // On every core the printer gets the same bytes.
    setPixelThreadCount(0);
    ASSERT_EQ(print(), MQTResultSuccess);
    ASSERT_TRUE(completedJobs(2));
    const printeremu::JobRecord again = emulator->record().jobs.back();
    ASSERT_EQ(again.stream.pages.size(), 2u);
    for (size_t p = 0; p < 2; ++p) {
        EXPECT_TRUE(again.stream.pages[p].samples == job.stream.pages[p].samples) << p + 1;
    }
    EXPECT_EQ(history->clonePrintHistories().size(), 2u);
}

TEST_F(LayoutPrintRoad, ACancelWhileThePageDrawsEndsCancelledAndIsRecordedSo) {
    renders->gate();
    EXPECT_EQ(print(true), MQTResultCancel);
    EXPECT_EQ(errors->printResults, std::vector<MQTResult>{MQTResultCancel});
    const auto entries = history->clonePrintHistories();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.result, 1);
    expectNothingToSend();
}

TEST_F(LayoutPrintRoad, APrinterProfileDeletedBeforeThePrintFailsItAndNothingPrintsUnmatched) {
    const std::string glossy =
        std::string(std::getenv("MQT_EMULATOR_ICC_DIR")) + "/lx-q4/LXQ4_PhotoGloss_Photo.icc";
    const std::string copy = images->files.folder() + "/glossy.icc";
    std::filesystem::copy_file(glossy, copy);
    colorManagement->setProfiles({ProfileData::create("glossy.icc", copy, "Glossy", false)});
    colorManagement->setCurrentProfileIndex(0);
    useMode(ColorModeID::ICCProfile);
    makeCreator();
    ASSERT_TRUE(std::filesystem::remove(copy));

    const auto result = print();
    ASSERT_TRUE(result.has_value());
    EXPECT_NE(*result, MQTResultSuccess);
    EXPECT_NE(*result, MQTResultCancel);
    EXPECT_EQ(errors->printResults, std::vector<MQTResult>{*result});
    const auto entries = history->clonePrintHistories();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->printHistoryInfoData().printHistory.result, 2);
    expectNothingToSend();
}

} // namespace
} // namespace qmk::model
