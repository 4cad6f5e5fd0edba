// One left press in the page preview on a page of 100 slots with ten of them
// selected: the edge factory builds the candidate handlers (the selected
// slots' knobs, every slot's edge bands and move handler, the preview area)
// and hands back the first that takes the press; beside it, in the same run,
// the layout's own search for the slot under the same point. The counters
// give both times per press and the factory's as a multiple of the search
// (ratio), and how many candidates a press builds.
#include "LayoutFixture.h"

#include "qmk/base/PrivateFolders.h"
#include "qmk/common/InputEventData.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/RegisteredLayoutSettingList.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/IMenuDisplayDelegate.h"
#include "qmk/presentation/preview/MouseEventHandlerFactory.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace qmk;

constexpr int kColumns = 10;
constexpr int kRows = 10;
constexpr int32_t kSlotWidth = 1900;
constexpr int32_t kSlotHeight = 2700;
constexpr int32_t kPitchX = 2040;
constexpr int32_t kPitchY = 2910;
constexpr int32_t kMargin = 300;

model::Rect gridSlot(int i) {
    return model::Rect(kMargin + (i % kColumns) * kPitchX, kMargin + (i / kColumns) * kPitchY,
                       kSlotWidth, kSlotHeight);
}

// A creator of one A4 page of 10 × 10 slots.
struct GridCreator : model::LayoutInfoCreator {
    std::shared_ptr<model::LayoutInfo> layoutInfo() override {
        auto built = model::LayoutInfo::create(kColumns * kRows, nullptr, {}, nullptr, nullptr);
        built->setLayoutPages(getPages());
        built->setCurrentLayoutPageInfo(built->getLayoutPages().front());
        return built;
    }
    model::LayoutInfo::Pages getPages() const override {
        model::LayoutPageInfo::ImageSlots slots;
        for (int i = 0; i < kColumns * kRows; ++i) {
            slots.push_back(model::ImageSlotInfo::create(model::Rect::create(gridSlot(i)), true, 0,
                                                         true, nullptr, nullptr));
        }
        return {model::LayoutPageInfo::create(slots.size(), slots, {})};
    }
    std::shared_ptr<model::LayoutPrototypeInfo> getPrototypeLayout() const override {
        return nullptr;
    }
};

struct GridFactory : model::FakeFactory {
    std::shared_ptr<model::LayoutInfoCreator> createLayoutInfo(
        model::RegisteredLayoutSettingList*, model::LayoutType, model::PresetLayoutType,
        unsigned long, const std::shared_ptr<model::RegisteredLayoutSetting>&,
        const model::ImageSizes&, const model::ImageIDSets&, const model::PaperSizeInfo&, bool,
        bool, model::TypeID, const model::ILayoutAccessor*, const model::IPrintSettingAccessor*,
        const model::ISlotSizeSettingsAccessor*, const model::IImageRootAccessor*,
        const model::IRotate90AngleCalculator&, const model::ITextSettingAccessor&,
        const model::ILastSlotSizeSettingAccessor*) const override {
        return std::make_shared<GridCreator>();
    }
};

struct SilentMenu : view_model::IMenuDisplayDelegate {
    void showLeftClickMenu() override {}
    void closeLeftClickMenu() override {}
    void showRightClickMenu(const model::PointDouble&, bool, view_model::SlotType) override {}
};

// The started layout with its grid page, ten slots of the diagonal selected,
// and the preview's transform at the size an A4 page is shown (about 840 ×
// 1190 points). The user's registered layouts are read from a folder that is
// never made: none.
struct PressPage : model::LayoutStartupParts {
    PressPage() {
        platform::installLinuxPlatformServices();
        registeredLayouts = std::make_shared<model::RegisteredLayoutSettingList>(
            base::privateTemporaryFolder() + "/no-registered-layouts");
        layout->setLayoutInfoCreatorFactory(&factory);
        layout->setTextSetting(text);
        startUp(*layout);
        layout->setIsMultiImageSlotSelectMode(true);
        std::vector<size_t> selected;
        for (size_t i = 0; i < 10; ++i) {
            selected.push_back(i * 11);
        }
        layout->setCurrentImageSlotInfoAtIndexes(selected);
        transform->scale(0.04, 0.04);
        // An unselected slot late in the list: the press walks most of the
        // candidates before one takes it.
        const model::Rect target = gridSlot(3);
        pagePoint = model::Point(target.getLeft() + target.getWidth() / 2,
                                 target.getTop() + target.getHeight() / 2);
        const auto view = transform->convertPoint(
            common::PointValue<int32_t>{pagePoint.getX(), pagePoint.getY()});
        event->setIsLeftButtonPressed(true);
        event->setClickCount(1);
        event->setPosition(model::PointDouble::create(view.x, view.y));
    }

    GridFactory factory;
    std::shared_ptr<model::FakeTextSetting> text = std::make_shared<model::FakeTextSetting>();
    std::shared_ptr<model::Layout> layout = model::Layout::create();
    std::shared_ptr<view_model::AffineTransformPresentationModel> transform =
        view_model::AffineTransformPresentationModel::create();
    std::shared_ptr<view_model::RectDoublePresentationModel> drawArea =
        view_model::RectDoublePresentationModel::create(-20.0, -20.0, 880.0, 1230.0);
    std::shared_ptr<view_model::IMenuDisplayDelegate> menu = std::make_shared<SilentMenu>();
    std::shared_ptr<model::MouseEventData> event = model::MouseEventData::create();
    model::Point pagePoint;
};

void BM_PressFindsItsHandler(benchmark::State& state) {
    PressPage page;
    const auto factory = view_model::MouseEventHandlerFactory::createFactory(false);
    const model::FakeCategory category;
    const model::ILayoutAccessor& layout = *page.layout;

    std::chrono::duration<double> searchTime{0};
    std::chrono::duration<double> pressTime{0};
    size_t candidates = 0;
    bool found = true;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const auto slot = layout.slotInfoAtPosition(page.pagePoint);
        searchTime += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(slot.get());

        start = std::chrono::steady_clock::now();
        const auto handler = factory->createMouseEventHandler(
            *page.event, nullptr, layout, category, page.drawArea, page.transform, page.menu,
            model::CornerTopLeft, [] {});
        pressTime += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(handler.get());
        found = found && slot && handler;
    }
    candidates = factory
                     ->createLeftMouseEventHandler(nullptr, layout, category, page.drawArea,
                                                   page.transform, page.menu, model::CornerTopLeft)
                     .size();
    if (!found) {
        state.SkipWithError("the press found no slot or no handler");
        return;
    }
    const double total = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["search_us"] = searchTime.count() * 1e6 / total;
    state.counters["press_us"] = pressTime.count() * 1e6 / total;
    state.counters["ratio"] = searchTime.count() > 0 ? pressTime.count() / searchTime.count() : 0.0;
    state.counters["candidates"] = static_cast<double>(candidates);
}

} // namespace

BENCHMARK(BM_PressFindsItsHandler)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
