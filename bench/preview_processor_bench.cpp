// The preview's recompute chain for an index page of 100 slots: the page's
// draw lists built by the page's draw contents creator, turned by the common
// preview processor into drawing items with their draw filters and clip
// areas, the auxiliary draws of all slots selected, and the information
// lines of every image; beside the draw lists built alone in the same run.
// The counters give both times per page and the chain's as a multiple of
// the draw lists' (ratio).
#include "PrintJobLayout.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageItem.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/modeltest/FakeCategory.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/LineDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/TextDrawPresentationModel.h"
#include "qmk/presentation/preview/AuxiliaryDrawFactory.h"
#include "qmk/presentation/preview/ColorInformationFactory.h"
#include "qmk/presentation/preview/CommonPreviewProcessor.h"
#include "qmk/presentation/preview/DefaultInformationDisplayManager.h"
#include "qmk/presentation/preview/IPreviewAccessor.h"
#include "qmk/presentation/preview/ImageInformationFactory.h"
#include "qmk/presentation/preview/LayoutInformationFactory.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/printjob/DrawContentsCreator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace qmk;
using namespace qmk::view_model;

// The slot steps and sizes in IndexPage are fitted to ten by ten. An eleventh column would end at
// 300 + 10 × 2040 + 1900 = 22600, past the paper's width of 21000, and an eleventh row at 32100,
// past its height of 29700.
constexpr int kColumns = 10;
constexpr int kRows = 10;

// The preview as the processor reads it: the page's draw lists, A4, a
// display of 1200 × 900 points, show all.
class BenchPreview : public IPreviewAccessor {
public:
    // These four are borrowed, not owned: whoever sets them keeps the objects alive as long as the
    // preview is read. They start out null and are set before the processor is made.
    const model::IPrintSettingAccessor* printSetting = nullptr;
    const model::ILayoutAccessor* layout = nullptr;
    const model::ILayoutCategoryAccessor* category = nullptr;
    const model::IImageRootAccessor* imageRoot = nullptr;
    // The four lists are empty until the chain's loop fills them. They are replaced on each pass,
    // so a processor step sees the lists of the current pass only if it runs after the
    // assignments.
    ImageDrawList imageDraws;
    RectDrawList rectDraws;
    TextDrawList textDraws;
    LineDrawList lineDraws;
    // Lengths here are hundredths of a millimetre: 2540 of them make an inch, which is 72 points.
    // The paper's width of 21000 thus becomes 21000 × 72 / 2540, about 595.3 points.
    std::shared_ptr<AffineTransformPresentationModel> unit = [] {
        auto transform = AffineTransformPresentationModel::create();
        transform->scale(72.0 / 2540.0, 72.0 / 2540.0);
        return transform;
    }();
    // Null until the loop stores the transform it has computed. Whatever reads
    // getAffineTransform() has to come after that.
    std::shared_ptr<AffineTransformPresentationModel> paperTransform;
    std::shared_ptr<RectPresentationModel> paper =
        RectPresentationModel::create(0, 0, 21000, 29700);
    std::shared_ptr<RectDoublePresentationModel> display =
        RectDoublePresentationModel::create(0, 0, 1200, 900);

    // Here and below, null, zero or an empty list stands for parts of the preview this bench does
    // not set up. A chain step that comes to depend on one of them needs a real value here first.
    IPreviewDragDropOwner* getDragDropOwner() const override { return nullptr; }
    std::shared_ptr<model::MainModel> getMainModel() const override { return nullptr; }
    std::shared_ptr<model::MainMediator> getMainMediator() const override { return nullptr; }
    const model::IPrintSettingAccessor* getPrintSettingAccessor() const override {
        return printSetting;
    }
    const model::ILayoutAccessor* getLayoutAccessor() const override { return layout; }
    const model::IDragOperationInfoAccessor* getDragOperationInfoAccessor() const override {
        return nullptr;
    }
    const model::ILayoutCategoryAccessor* getLayoutCategoryAccessor() const override {
        return category;
    }
    const model::IOtherSettingDataAccessor* getOtherSettingDataAccessor() const override {
        return nullptr;
    }
    const model::IImageRootAccessor* getImageRootAccessor() const override { return imageRoot; }
    const model::IGalleryWrapAccessor* getGalleryWrapAccessor() const override { return nullptr; }
    const model::IGWFrameSettingAccessor* getGWFrameSettingAccessor() const override {
        return nullptr;
    }
    const model::IGWFrameSetAccessor* getGWFrameSetAccessor() const override { return nullptr; }
    std::shared_ptr<MenuControllerPresentationModel> getMenuController() const override {
        return nullptr;
    }
    std::shared_ptr<AffineTransformPresentationModel> getAffineTransform() const override {
        return paperTransform;
    }
    Rotate getPreviewUpsideAngle() const override { return 0; }
    std::shared_ptr<MouseEventHandler> getDragTargetMouseEventHandler() const override {
        return nullptr;
    }
    MouseEventHandlerList getMouseCursorEventHandlers() const override { return {}; }
    std::shared_ptr<MouseCursorPresentationModel> getMouseCursor() const override {
        return nullptr;
    }
    bool getIsAuxiliaryDrawing() const override { return true; }
    // Returned by value, so each call copies the member. Calls made within the loop's timed
    // stretch count towards the chain's time.
    ImageDrawList getImageDraws_100mm() const override { return imageDraws; }
    std::shared_ptr<AffineTransformPresentationModel> getUnitConvertAffine_MtoV() const override {
        return unit;
    }
    RectDrawList getRectDraws_100mm() const override { return rectDraws; }
    TextDrawList getTextDraws_100mm() const override { return textDraws; }
    LineDrawList getLineDraws_100mm() const override { return lineDraws; }
    std::shared_ptr<RectPresentationModel> getPaperSize() const override { return paper; }
    std::shared_ptr<RectDoublePresentationModel> getDisplayArea_gunit() const override {
        return display;
    }
    model::LayoutOrientation getPaperOrient() const override {
        return model::LayoutOrientationPortrait;
    }
    model::PreviewOrientID getCurrentPageDirection() const override { return 0; }
    ZoomPresetID getCurrentZoomPreset() const override { return 1; }
    PreviewTypeID getCurrentPreviewType() const override { return 0; }
    model::GWPreviewType getCurrentGWPreviewType() const override { return 0; }
    std::shared_ptr<model::PaperSizeInfo> getCurrentPaperSizeInfo() const override {
        return nullptr;
    }
    // The chain's drawing items stay in local variables of the loop and are not fed back into the
    // preview, so these two lists stay empty on every pass.
    PreviewImageDrawList getPreviewImageDraws_mm() const override { return {}; }
    PreviewRectDrawList getPreviewRectDraws_mm() const override { return {}; }
    bool getIsSuspendCreateImage() const override { return false; }
    std::shared_ptr<RectDoublePresentationModel> getDrawArea_gunit() const override {
        return nullptr;
    }
    bool getCanRollPaperPreview() const override { return false; }
    std::shared_ptr<PaperSizeDataPresentationModel> getCurrentPaperSize() const override {
        return nullptr;
    }
    std::shared_ptr<Length100mmPresentationModel> getCurrentFrameThickness_100mm() const override {
        return nullptr;
    }
    std::shared_ptr<Size100mmPresentationModel> getCurrentFrameSize_100mm() const override {
        return nullptr;
    }
    int32_t getAreaMarginX_gunit() const override { return 20; }
    int32_t getAreaMarginY_gunit() const override { return 20; }
    bool getCanShowCurrentPaperSizeInformation() const override { return true; }
    bool getCanShowCurrentRollPaperInformation() const override { return false; }
    bool getCanShowFrameSizeAndSpaceInformation() const override { return true; }
};

// An index page of 10 × 10 slots on A4, each showing its own 3000 × 2000
// image held by a real image root.
struct IndexPage {
    // The members' initializers have already run when this body starts: the root exists and the
    // contents creator is tied to a layout that has no slots yet. The body fills both in place.
    IndexPage() {
        std::vector<std::shared_ptr<model::Image>> images;
        model::ImageSlotList slots;
        for (int i = 0; i < kColumns * kRows; ++i) {
            // The image is described by its spec alone. The name is just a label here: no file is
            // written or decoded, so the bench measures no pixel work.
            model::ImageSpec spec;
            spec.name = "photo" + std::to_string(i) + ".jpg";
            spec.dataSpec = model::ImageDataSpec{
                model::ColorFormat::RGB, 3000, 2000, model::BitDepth::Bits8, {}};
            spec.resolution = model::Resolution{300000, 300000};
            // The loop index serves as the image ID, giving 0 to 99 without duplicates, so each
            // slot points to an image of its own.
            auto image = model::Image::create(*model::ImageID::create(static_cast<uint32_t>(i)),
                                              spec, false);
            // The item has to be added before the slot is made, because the slot refers to its
            // picture by image ID and item ID together.
            const int item = image->addImageItem()->getImageItemID();
            // Column is i % 10 and row is i / 10. Slot 57 lies in column 7 and row 5, so its left
            // is 300 + 7 × 2040 = 14580 and its top 300 + 5 × 2910 = 14850. Neighbours are 140
            // apart across and 210 down, and the last slot ends at 20560 by 29190, still on the
            // paper.
            slots.push_back(model::ImageSlotInfo::create(
                model::Rect::create(300 + (i % kColumns) * 2040, 300 + (i / kColumns) * 2910, 1900,
                                    2700),
                true, 0, true, std::make_shared<model::ImageIDSet>(*image->getId(), item),
                nullptr));
            // The pointer is moved away here, so this stays the last use of image in the loop
            // body.
            images.push_back(std::move(image));
        }
        root->setMasterImages(images);
        layout.pages = {slots};
        layout.textPages = {{}};
        // The creator took the page before it had slots.
        contents.setCurrentPage(0);
        // The rectangles are copied by value, one per slot, so the auxiliary draws later treat the
        // whole page as selected.
        for (const auto& slot : slots) {
            selected.push_back(*slot->getRect_100mm());
        }
    }

    // The page's draw lists as the render builds them.
    void buildDrawLists() {
        // Each call replaces the four lists of the call before, and both benchmarks go through
        // here, so they time the same work. From the second pass on, letting go of the old lists
        // is part of the time.
        images = contents.createImageDrawContents({});
        rects = contents.createRectDrawContents();
        lines = contents.createLineDrawContents();
        texts = contents.createTextDrawContents();
    }

    std::shared_ptr<model::ImageRoot> root = model::ImageRoot::create();
    model::testing::PrintJobLayout layout;
    // Members are initialized in the order they are declared, and the creator is given the layout
    // and the root. It must therefore stay below both of them.
    model::DrawContentsCreator contents{layout, nullptr, *root, false, false};
    model::ImageDrawList images;
    model::RectDrawList rects;
    model::LineDrawList lines;
    model::TextDrawList texts;
    std::vector<model::Rect> selected;
};

void BM_DrawListsAlone(benchmark::State& state) {
    IndexPage page;
    for (auto _ : state) {
        page.buildDrawLists();
        benchmark::DoNotOptimize(page.images.data());
    }
    // Taken from the last pass. It tells the reader how many image draws the page really gave, so
    // a page built without its slots would show up in the report.
    state.counters["slots"] = static_cast<double>(page.images.size());
}

void BM_PreviewRecomputeChain(benchmark::State& state) {
    IndexPage page;
    model::fakes::FakePrintSetting printSetting;
    model::fakes::FakeCategory category;
    const auto colorManagement = model::ColorManagement::create();
    const auto correction = model::CorrectionSettings::create();
    BenchPreview preview;
    // The page, the setting and the category are declared before the preview and so are destroyed
    // after it, which keeps the borrowed pointers valid to the end.
    preview.printSetting = &printSetting;
    preview.layout = &page.layout;
    preview.category = &category;
    preview.imageRoot = page.root.get();
    const CommonPreviewProcessor processor(preview, model::ImageCacheSystemID::Main);
    const auto paper = preview.paper->toRectIntType();
    // The paper less 300 on every side: 21000 − 600 = 20400 and 29700 − 600 = 29100. The slots
    // begin at the same 300.
    const common::RectValue<int32_t> printable{300, 300, 20400, 29100};
    // Made once, outside the timing, and shared by all the image items; only handing it over and
    // updating the lines are timed.
    const auto manager = DefaultInformationDisplayManager::create(
        page.layout, *page.root, category,
        ImageInformationFactory::create(*page.root, page.layout, 0),
        LayoutInformationFactory::create(page.layout, 0),
        ColorInformationFactory::create(*colorManagement, *correction));

    std::chrono::duration<double> listsTime{0};
    std::chrono::duration<double> chainTime{0};
    size_t lines = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        page.buildDrawLists();
        // The lists' time is a part of the chain's, as both run from the same start. The ratio
        // therefore does not fall below 1: lists of 2 ms in a chain of 5 ms give 2.5.
        listsTime += std::chrono::steady_clock::now() - start;
        preview.imageDraws = ImageDrawPresentationModel::convert(page.images);
        preview.rectDraws = RectDrawPresentationModel::convert(page.rects);
        preview.lineDraws = LineDrawPresentationModel::convert(page.lines);
        preview.textDraws = TextDrawPresentationModel::convert(page.texts);
        // Computed afresh on each pass as part of the chain, and stored before the drawing items
        // are made. The auxiliary draws further down take it directly.
        preview.paperTransform = processor.create100mmToGunitAndScalingPaperSizeAffine(
            paper, paper, model::LayoutOrientationPortrait);
        auto images = processor.createPreviewImageDraws(true);
        // Works on the list made just above, so the two calls keep this order; the rectangles
        // below follow the same pattern.
        processor.setImageDataExtentions(paper, printable, images);
        auto rects = processor.createPreviewRectDraws();
        processor.setRectExtentions(paper, rects);
        auto textItems = processor.createPreviewTextDraws();
        auto lineItems = processor.createPreviewLineDraws();
        auto auxiliary =
            AuxiliaryDrawFactory::create(page.selected, paper, nullptr, preview.paperTransform, 0,
                                         false, true, false, printable, true, {}, {});
        // Reset on each pass, so the counter gives the lines of one page and not the sum over all
        // passes.
        lines = 0;
        for (const auto& item : images) {
            // The item gets its manager before it is asked to update, and its lines are counted
            // only after the update.
            item->setInformationDisplayManager(manager);
            item->updateInformationDisplayItems();
            lines += item->getInformationDisplayItems().size();
        }
        benchmark::DoNotOptimize(auxiliary.data());
        benchmark::DoNotOptimize(textItems.data());
        benchmark::DoNotOptimize(lineItems.data());
        // The clock is read before the pass's local lists are destroyed. Freeing them is missing
        // from chain_ms but is in the time the library itself reports.
        chainTime += std::chrono::steady_clock::now() - start;
    }
    // Keeps the divisions below from dividing by zero when no pass was run.
    const double total = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    state.counters["lists_ms"] = listsTime.count() * 1000.0 / total;
    state.counters["chain_ms"] = chainTime.count() * 1000.0 / total;
    state.counters["ratio"] = listsTime.count() > 0 ? chainTime.count() / listsTime.count() : 0.0;
    state.counters["lines"] = static_cast<double>(lines);
}

} // namespace

// The library's own time column is in microseconds while the counters of the chain are in
// milliseconds: 1.5 in chain_ms compares with about 1500 in the column.
BENCHMARK(BM_DrawListsAlone)->Unit(benchmark::kMicrosecond);
// The ratio uses the lists timed inside this benchmark, so it also holds when a filter runs this
// one alone.
BENCHMARK(BM_PreviewRecomputeChain)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
