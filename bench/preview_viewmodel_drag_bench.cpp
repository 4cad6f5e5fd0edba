// One mouseDrag step through the preview's view model on a preview whose
// presentation model republishes its 100 image items on every drag: the
// mouse record converted, the step handed on, and the list's change callback
// turning the 100 items into their view models and announcing the key to an
// observer. Beside it, in the same run, copying the same 100 shared pointers
// (the floor). The counters give both times per step.
#include "qmk/common/InputEventData.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModel.h"
#include "qmk/ui/viewmodel/QMKDrawFilterInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKItemContentViewModel.h"
#include "qmk/ui/viewmodel/QMKMenuControllerViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewFloatingMenuViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewImageDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRectViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"
#include "qmk/ui/viewmodel/ViewModelObserver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace qmk;

constexpr int kItems = 100;

// A preview that announces its image items again on every drag step, as a
// preview processor does when a drag moves a slot.
class RepublishingPreviewArea : public view_model::PreviewAreaPresentationModel {
public:
    using PreviewAreaPresentationModel::PreviewAreaPresentationModel;

protected:
    void onMouseDrag(const std::shared_ptr<model::MouseEventData>&) override {
        notifyForViewModelPreviewImageDraws_mmChanged(true);
    }
};

class CountingObserver : public ui::ViewModelObserver {
public:
    void valueDidChange(ui::QMKObjectViewModel&, std::string_view) override { ++heard; }
    long heard = 0;
};

void installPreviewCallbacks() {
    using namespace ui;
    QMKRectViewModel::installCallbacks();
    QMKRectDoubleViewModel::installCallbacks();
    QMKRgbaColorViewModel::installCallbacks();
    QMKAffineTransformViewModel::installCallbacks();
    QMKDrawFilterInfoViewModel::installCallbacks();
    QMKItemContentViewModel::installCallbacks();
    QMKPreviewInformationItemViewModel::installCallbacks();
    QMKPreviewInformationAreaViewModel::installCallbacks();
    QMKPaperSizeDataViewModel::installCallbacks();
    QMKPaperSizeSettingWindowViewModel::installCallbacks();
    QMKPreviewFloatingMenuViewModel::installCallbacks();
    QMKMenuControllerViewModel::installCallbacks();
    QMKPreviewImageDrawViewModel::installCallbacks();
    QMKPreviewAreaViewModel::installCallbacks();
}

void BM_DragStepRepublishesTheItems(benchmark::State& state) {
    installPreviewCallbacks();
    const auto area =
        createInstance<RepublishingPreviewArea, view_model::PreviewAreaPresentationModel>(nullptr);
    std::vector<std::shared_ptr<view_model::PreviewImageDrawPresentationModel>> items;
    for (int i = 0; i < kItems; ++i) {
        items.push_back(view_model::PreviewImageDrawPresentationModel::create());
    }
    area->setPreviewImageDraws_mm(items);
    const auto view = ui::QMKViewModelUtils::viewModelFrom<ui::QMKPreviewAreaViewModel>(area);
    if (!view || !view->previewImageDraws_mm() ||
        view->previewImageDraws_mm()->size() != static_cast<size_t>(kItems)) {
        state.SkipWithError("the preview's view model holds no 100 items");
        return;
    }
    CountingObserver observer;
    view->addObserver(observer, "previewImageDraws_mm");

    std::chrono::duration<double> copyTime{0};
    std::chrono::duration<double> dragTime{0};
    double x = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto copied = items;
        copyTime += std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(copied.data());

        start = std::chrono::steady_clock::now();
        view->mouseDrag({x, 20.0, 0, false, false, 0});
        dragTime += std::chrono::steady_clock::now() - start;
        x += 0.5;
    }
    view->removeObserver(observer, "previewImageDraws_mm");
    if (observer.heard != static_cast<long>(state.iterations())) {
        state.SkipWithError("a drag step did not republish the items");
        return;
    }
    const double total = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["drag_us"] = dragTime.count() * 1e6 / total;
    state.counters["copy_us"] = copyTime.count() * 1e6 / total;
}

} // namespace

BENCHMARK(BM_DragStepRepublishesTheItems)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
