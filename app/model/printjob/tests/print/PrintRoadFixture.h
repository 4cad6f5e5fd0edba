// The parts of the print road tests: the printer library's emulator fixture
// (the real print job manager and the emulator's roll printer on loopback)
// with the colour models, a real image root, image manager and image data
// creator on photos made by cjpeg, the Qt band renderer (with a gate that
// holds the worker in its first band), the print history and the checks of
// what reached the printer.
#pragma once

#include "EmulatorPrintFixture.h"
#include "ImageModelFixture.h"
#include "JpegFixture.h"
#include "PrintRenderRecorder.h"
#include "QtTestApplication.h"
#include "RecipeFixture.h"
#include "UserDataTree.h"

#include "dp/jobfile/PrintJobFileManager.h"
#include "qmk/common/IPrintRenderFactory.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/image/Image.h"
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

#include <functional>

namespace qmk::model::testing {

using namespace std::chrono_literals;

struct Rgb {
    int r, g, b;
};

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

// An inked area of a rebuilt page: its bounds and the colour at its centre,
// in 8-bit terms.
struct Inked {
    uint32_t left = 0, top = 0, right = 0, bottom = 0;
    bool found = false;
    Rgb centre{0, 0, 0};
};

inline Inked inkedAreaOf(const printeremu::PageImage& page) {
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

class EmulatorPrintRoad : public printop::PrintToEmulator, public RecipeModels {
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
        images = std::make_unique<ImageRootFixture>();
        manager.registerImageLoader(&loader);
        makeCreator();
    }
    // Subclasses drop what holds on to the images first.
    void TearDown() override {
        setPixelThreadCount(0);
        mediator.reset();
        creator.reset();
        platform::MainLoop::instance().runPending();
        images.reset();
        PrintToEmulator::TearDown();
        UserDataPath::resetForTesting();
    }

    void makeCreator() {
        creator = std::make_shared<ImageDataCreator>(&manager,
                                                     std::make_shared<ImageAdjustSetting>(adjust()),
                                                     images->root, nullptr, nullptr);
    }

    // A photo (480 x 360 unless told) made by cjpeg with the colour of each
    // pixel, imported with one item.
    ImageIDSet importPhoto(const std::string& name, const std::function<Rgb(int, int)>& colour,
                           int width = 480, int height = 360) {
        std::string ppm = "P6\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Rgb c = colour(x, y);
                ppm.push_back(char(c.r));
                ppm.push_back(char(c.g));
                ppm.push_back(char(c.b));
            }
        }
        const std::string ppmPath =
            images->files.writeFile(name + ".ppm", Bytes(ppm.begin(), ppm.end()));
        const std::string jpegPath = images->files.folder() + "/" + name + ".jpg";
        runProgram({"cjpeg", "-quality", "95", "-outfile", jpegPath, ppmPath},
                   "libjpeg-turbo-progs");
        const size_t before = images->root->getMasterImages().size();
        EXPECT_EQ(
            images->root->importFiles(ImportFileData({jpegPath}, nullptr), 0, nullptr, nullptr),
            MQTResult::Success);
        const auto image = images->root->getMasterImages().at(before);
        return ImageIDSet(*image->getId(), image->addImageItem()->getImageItemID());
    }

    PrintMediator::PrintBackend backend() {
        return {std::make_shared<PrinterManagerJobPrinter>(*printers),
                [this] { return std::make_unique<PrintOperationAsync>(*printers); }};
    }

    // Starts the mediator's print; with a gate, cancels it while its first
    // band draws.
    std::optional<MQTResult> print(bool cancelInFirstBand = false) {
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
    std::unique_ptr<ImageRootFixture> images;
    SingleConnectionProvider loader;
    ImageManager manager;
    std::shared_ptr<ImageDataCreator> creator;
    std::shared_ptr<RoadFavorite> favorite = std::make_shared<RoadFavorite>();
    std::shared_ptr<RoadErrors> errors = std::make_shared<RoadErrors>();
    std::shared_ptr<PrintHistory> history = PrintHistory::create();
    std::shared_ptr<PrintMediator> mediator;
};

} // namespace qmk::model::testing
