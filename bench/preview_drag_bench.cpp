// One drag of a slot on a page of 100 slots through the preview area of a
// started main model (the emulator's roll printer registered on loopback,
// A4 in the arrange category): each drag step runs the press's handler, the
// preview operation service, the model's rebuild of the page's draws and the
// preview's items and auxiliary draws; the release runs the preview's whole
// recompute chain. Beside them, in the same run, the same steps through the
// preview operation service alone (the layout's move and the draws' rebuild,
// no preview). The counters give the step, the release and the service step
// per call, the step's share of one 60 Hz frame (16.7 ms) and the step as a
// multiple of the service step (ratio).
#include "EmulatorBenchSupport.h"
#include "ImageBenchSupport.h"
#include "dp/LanguageSetting.h"
#include "dp/discovery/PrinterInfo.h"
#include "dp/print/PrinterManager.h"
#include "printeremu/PrinterEmulator.h"
#include "printeremu/Profile.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/common/InputEventData.h"
#include "qmk/common/Size100mm.h"
#include "qmk/core/document/ApplicationServiceContainer.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageSlotMoveService.h"
#include "qmk/core/image/PreviewOperationService.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/image/ImageManager.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterInfoManager.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace qmk;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kColumns = 10;
constexpr int kRows = 10;
constexpr double kFrameMs = 1000.0 / 60.0;

// The started main model with its page of 100 empty slots, and the preview
// area bound to it (show all in a display of 1200 x 900 points).
class DragPage {
public:
    DragPage() {
        // A home of its own, readable by the user alone, in the user's cache
        // folder (never the shared temporary folder).
        home_ = mqt_bench::cacheFolder("marquetta-preview-drag-bench");
        fs::remove_all(home_);
        if (!base::makeFolders(home_.string(), 0700)) {
            throw std::runtime_error("cannot make the private folder " + home_.string());
        }
        for (const char* name : {"data", "cache", "run", "config"}) {
            base::makeFolders((home_ / name).string(), 0700);
        }
        ::setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home_ / "run").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("MQT_RESOURCE_DIR", MQT_BENCH_RESOURCE_DIR, 1);
        ::setenv("MQT_PLUGIN_DIR", MQT_BENCH_PLUGIN_DIR, 1);
        ::setenv("MQT_CMM_DIR", MQT_BENCH_CMM_DIR, 1);
        ::setenv("MQT_SOURCE_DIR", MQT_BENCH_SOURCE_DIR, 1);
        if (!dp::LanguageSetting::initialize()) {
            throw std::runtime_error("the printer library's languages are missing");
        }
        startPrinter();

        app_ = std::make_unique<apptest::StartedApplication>(model::LanguageType::English,
                                                             model::LaunchAppType::Files);
        images_->registerImageLoader(&loader_);
        model_ = model::MainModel::create(model::ImageCacheSystemID::Main, nullptr, nullptr,
                                          model::PrintMode::Normal, images_, app_->environment());
        model_->initializeAtStartup();
        mediator().operateModel([&] {
            bool changed = false;
            model_->getPrinter()->changeCurrentPrinter(0, &changed);
            const auto categories = model_->getLayoutCategoryType();
            categories->updateLayoutCategoryTypes(
                model_->getPrinter()->getPrintSetting()->isAvailableNesting());
            categories->setCurrentLayoutCategory(model::kCategoryArrange);
            layout().updateLayoutByLayoutCategoryChanged();
            layout().initializePresetLayout();
            layout().updateLayoutByPrintSettingChanged();
            return MQTResult::Success;
        });
        // A grid of 10 x 10 slots of 18 x 26 mm, 21 and 29.7 mm apart: the
        // preset's slots made the first cells, new ones added for the rest.
        const auto operations = mediator().applicationServiceContainer()->previewOperationService();
        const auto move = mediator().serviceContainer()->imageSlotMoveService();
        for (int i = 0; i < kColumns * kRows; ++i) {
            const int32_t left = 150 + 2100 * (i % kColumns);
            const int32_t top = 150 + 2970 * (i / kColumns);
            if (slotCount() <= static_cast<size_t>(i) &&
                !operations->addEmptyImageSlot(model::Point(left + 900, top + 1300))) {
                throw std::runtime_error("the page took only " + std::to_string(i) + " slots");
            }
            selectOnly(static_cast<size_t>(i));
            operations->resizeCurrentImageSlot(model::Size100mm(1800, 2600), true,
                                               model::CornerTopLeft);
            move->moveCurrentImageSlotRect(left, model::RectOriginLeft);
            move->moveCurrentImageSlotRect(top, model::RectOriginTop);
        }
        if (slotCount() != static_cast<size_t>(kColumns * kRows)) {
            throw std::runtime_error("the page does not hold 100 slots");
        }

        area_ = view_model::PreviewAreaPresentationModel::create(nullptr);
        area_->setModel(model_);
        area_->getDisplayArea_gunit()->setWidth(1200);
        area_->getDisplayArea_gunit()->setHeight(900);
        area_->setCurrentZoomPreset(1);
        if (!area_->PreviewAreaPresentationModelBase::getAffineTransform()) {
            throw std::runtime_error("the preview has no page transform");
        }
    }
    ~DragPage() {
        area_.reset();
        if (model_) {
            model_->cancelImageTaskAll();
        }
        model_.reset();
        app_.reset();
        auto& store = dp::print::PrinterManager::instance();
        while (store.numOfPrinters() > 0) {
            store.removePrinter(0);
        }
        emulator_.reset();
        std::error_code ignored;
        fs::remove_all(home_, ignored);
    }
    DragPage(const DragPage&) = delete;
    DragPage& operator=(const DragPage&) = delete;

    model::MainMediator& mediator() const { return *model_->getMediator(); }
    model::Layout& layout() const { return *model_->getLayout(); }
    size_t slotCount() const { return layout().getCurrentImageSlots().size(); }
    view_model::PreviewAreaPresentationModel& area() const { return *area_; }

    // The view point at the middle of the first slot.
    model::PointDouble firstSlotCentre() const {
        const auto slots = layout().getCurrentImageSlots();
        const auto view =
            area_->PreviewAreaPresentationModelBase::getAffineTransform()->convertRect(
                *slots.front()->getRect_100mm());
        return model::PointDouble(view.getLeft() + view.getWidth() / 2,
                                  view.getTop() + view.getHeight() / 2);
    }
    model::Point firstSlotOrigin() const {
        const auto rect = layout().getCurrentImageSlots().front()->getRect_100mm();
        return model::Point(rect->getLeft(), rect->getTop());
    }
    // That slot alone selected, as a plain press leaves it.
    void selectOnly(size_t index) const {
        const auto update = mediator().serviceContainer()->layoutUpdateService();
        update->setIsMultiImageSlotSelectMode(false);
        update->deselectAllImageSlotInCurrentPage();
        update->setCurrentImageSlotInfoAtIndex(index);
    }

    static std::shared_ptr<model::MouseEventData> mouse(const model::PointDouble& at) {
        auto event = model::MouseEventData::create();
        event->setPosition(model::PointDouble::create(at.getX(), at.getY()));
        event->setIsLeftButtonPressed(true);
        event->setClickCount(1);
        return event;
    }

private:
    // The emulator's roll printer on loopback, registered.
    void startPrinter() {
        emulator_ = mqt_bench::startLoopbackPrinter();
        model::PrinterInfoManager registry;
        const auto info = registry.createAdditionalPrinterInfo(
            dp::discovery::PrinterInfo("LX-Q4 series", "LX-Q4 series", "TZQ4000001", "127.0.0.1",
                                       "", 0, 0, 1, dp::discovery::PrinterPortType::IPv4, 0, 0, {}),
            [](bool*) {}, [](unsigned char, unsigned char) {});
        if (!info || registry.addPrinter(info) != 0) {
            throw std::runtime_error("the emulator's printer could not be registered");
        }
    }

    fs::path home_;
    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
    std::unique_ptr<apptest::StartedApplication> app_;
    model::SingleConnectionProvider loader_;
    std::shared_ptr<model::ImageManager> images_ = std::make_shared<model::ImageManager>();
    std::shared_ptr<model::MainModel> model_;
    std::shared_ptr<view_model::PreviewAreaPresentationModel> area_;
};

DragPage& page() {
    static DragPage shared;
    return shared;
}

// Ten drag steps of one view point each (about 0.35 mm) to a press, the
// release timed apart; then the slot taken back by the same distances
// through the service alone.
void BM_PreviewDragStep(benchmark::State& state) {
    DragPage& p = page();
    auto& area = p.area();
    const auto operations = p.mediator().applicationServiceContainer()->previewOperationService();
    constexpr int kStepsPerPress = 10;
    std::chrono::duration<double> stepTime{0};
    std::chrono::duration<double> releaseTime{0};
    std::chrono::duration<double> serviceTime{0};
    int64_t steps = 0;
    int64_t releases = 0;
    int64_t serviceSteps = 0;
    // Each press drags the slot one way and the next one the other.
    double direction = 1;
    int64_t serviceMoved = 0;
    int64_t previewMoved = 0;
    for (auto _ : state) {
        const model::PointDouble at = p.firstSlotCentre();
        const model::Point before = p.firstSlotOrigin();
        area.mouseClick(DragPage::mouse(at));
        model::PointDouble to = at;
        for (int i = 1; i <= kStepsPerPress; ++i) {
            to = model::PointDouble(at.getX() + direction * i, at.getY() + direction * i);
            const auto start = Clock::now();
            area.mouseDrag(DragPage::mouse(to));
            stepTime += Clock::now() - start;
            ++steps;
        }
        const auto start = Clock::now();
        area.mouseUp(DragPage::mouse(to));
        releaseTime += Clock::now() - start;
        ++releases;
        previewMoved += p.firstSlotOrigin() != before ? 1 : 0;

        // The layout's own move of the same slot by the same distances,
        // without the preview.
        p.selectOnly(0);
        const model::Point from = p.firstSlotOrigin();
        operations->prepareDragCurrentImageSlot();
        for (int i = 1; i <= kStepsPerPress; ++i) {
            const auto d = static_cast<int32_t>(-direction * 35 * i);
            const auto alone = Clock::now();
            operations->dragCurrentImageSlot(model::Point(from.getX() + d, from.getY() + d));
            serviceTime += Clock::now() - alone;
            ++serviceSteps;
        }
        operations->endDragCurrentImageSlot();
        serviceMoved += p.firstSlotOrigin() != from ? 1 : 0;
        direction = -direction;
    }
    if (serviceMoved + previewMoved != 2 * releases) {
        state.SkipWithError("a drag left the slot where it was");
    }
    const auto perCall = [](std::chrono::duration<double> total, int64_t count) {
        return count > 0 ? total.count() * 1000.0 / static_cast<double>(count) : 0.0;
    };
    const double stepMs = perCall(stepTime, steps);
    const double serviceMs = perCall(serviceTime, serviceSteps);
    state.counters["step_ms"] = stepMs;
    state.counters["release_ms"] = perCall(releaseTime, releases);
    state.counters["service_step_ms"] = serviceMs;
    state.counters["ratio"] = serviceMs > 0 ? stepMs / serviceMs : 0.0;
    state.counters["frame_share"] = stepMs / kFrameMs;
    state.counters["slots"] = static_cast<double>(p.slotCount());
}

} // namespace

BENCHMARK(BM_PreviewDragStep)->Unit(benchmark::kMillisecond)->Iterations(20);

BENCHMARK_MAIN();
