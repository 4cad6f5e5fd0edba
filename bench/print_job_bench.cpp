// The application's print road, beside both of its anchors in the same run:
// an A4 page at 600 dpi and 16 bits (4961 x 7016, one band) holding in one
// slot the 24-megapixel JPEG of image_manager_bench (6000 x 4000, cjpeg
// -quality 90, sRGB embedded), colour-matched in ICC mode into colord's
// AdobeRGB1998, perceptual. Timed: Print::startPrint to its finished
// callback (the image requests, the print images, the drawing into the
// library's band contexts through the Qt band renderer, up to the spool's
// chunk files), on the set-up of PrintBenchSupport.h (the page is spooled,
// no manager starts; sending is jobmanager_send_bench's figure).
//  - anchor (a), the library's road: BM_PrintA4ToSpoolFiles, the same page
//    drawn by a memcpy;
//  - anchor (b), the pixels: BM_DecodePlusLcms2Anchor, one libjpeg-turbo
//    decode plus one lcms2 transform, same profiles and intent, 8 bits in,
//    16 out.
// The figure: the print's time over (a) + (b) (over_anchors), the share of
// each band spent making the print image before it is drawn
// (print_image_share: from the band's renderer to its image's drawing, the
// ImageDataCreator::createPrintImage call), and the peak memory of one print
// over the set-up in a child process (this program run again). A second case
// at the 1200 dpi of the emulator's "FIN" quality has the library cut the
// page into several bands (at most 250 MiB a band), against (a) at 1200 dpi
// and (b). The aim at either resolution: the print within the time of (b)
// alone, the decode and the transform of the photo it prints.
#include "DecodeAnchorSupport.h"
#include "IccModelsSupport.h"
#include "ImageBenchSupport.h"
#include "PrintBenchSupport.h"
#include "PrintJobLayout.h"
#include "PrintRoadBenchSupport.h"

#include "dp/print/Context.h"
#include "dp/print/PrintOperation.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/common/IPrintRenderFactory.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/image/ImageItem.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/OtherSettings.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"
#include "qmk/printjob/DrawContentsCreator.h"
#include "qmk/printjob/Print.h"
#include "qmk/printjob/PrinterManagerJobPrinter.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrintOperationAsync.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace qmk::model;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr uint32_t kPhotoWidth = 6000;
constexpr uint32_t kPhotoHeight = 4000;
const std::string kSRGB = "/usr/share/color/icc/colord/sRGB.icc";
const std::string& kAdobeRGB = mqt_bench::kColordAdobeRGB;

void pointAtBuildTree() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    setenv("MQT_CMM_DIR", (build / "lib" / "marquetta").c_str(), 0);
}

fs::path jobBenchFolder() {
    return mqt_bench::cacheFolder("marquetta-print-job-bench");
}

// The photo in a private folder of the user's cache folder, gone with the
// program.
class JobBenchFiles {
public:
    JobBenchFiles()
        : folder_(jobBenchFolder()) {
        mqt_bench::makePrivateFolder(folder_);
        photo_ = mqt_bench::writeJpeg(folder_, "photo", kPhotoWidth, kPhotoHeight, kSRGB);
    }
    ~JobBenchFiles() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    const std::string& photo() const { return photo_; }
    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
    std::string photo_;
};

const JobBenchFiles& jobBenchFiles() {
    static const JobBenchFiles files;
    return files;
}

// The Qt band renderer, adding up per band the time from the renderer's
// making to its image's drawing: the print image's making.
class TimedRenders : public qmk::common::IPrintRenderFactory {
public:
    std::unique_ptr<qmk::common::IPrintRender> create(dp::print::Context& context) override {
        ++bands;
        return std::make_unique<Timed>(qt_.create(context), imageNanoseconds, Clock::now());
    }
    std::atomic<int64_t> imageNanoseconds{0};
    std::atomic<int> bands{0};

private:
    class Timed : public qmk::common::IPrintRender {
    public:
        Timed(std::unique_ptr<qmk::common::IPrintRender> inner, std::atomic<int64_t>& total,
              Clock::time_point made)
            : inner_(std::move(inner))
            , total_(total)
            , made_(made) {}
        void drawImage(const qmk::common::RectValue<double>& destination,
                       const qmk::common::RectValue<int32_t>& source, double rotation,
                       const IImageData& image) override {
            if (!timed_) {
                timed_ = true;
                total_ += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - made_)
                              .count();
            }
            inner_->drawImage(destination, source, rotation, image);
        }
        void drawRect(const qmk::common::RectValue<double>& rect,
                      qmk::common::RgbaColorValue stroke, uint32_t thickness,
                      qmk::common::RgbaColorValue fill) override {
            inner_->drawRect(rect, stroke, thickness, fill);
        }
        void drawLine(const qmk::common::PointValue<double>& from,
                      const qmk::common::PointValue<double>& to, qmk::common::RgbaColorValue colour,
                      double width) override {
            inner_->drawLine(from, to, colour, width);
        }
        void drawText(const qmk::common::RectValue<double>& rect, const std::string& text,
                      uint32_t maxLineCount, const std::string& fontName, double fontSize,
                      bool isFontFamily, bool isBold, bool isItalic, TextAlignment alignment,
                      qmk::common::RgbaColorValue colour, double rotation) override {
            inner_->drawText(rect, text, maxLineCount, fontName, fontSize, isFontFamily, isBold,
                             isItalic, alignment, colour, rotation);
        }

    private:
        std::unique_ptr<qmk::common::IPrintRender> inner_;
        std::atomic<int64_t>& total_;
        Clock::time_point made_;
        bool timed_ = false;
    };
    qmk::platform::QtPrintRenderFactory qt_;
};

// The road: the printer set-up, the photo imported into a real image root
// and one slot showing it filled into the printable area of A4.
struct PrintJobRoad {
    explicit PrintJobRoad(const std::string& photo)
        : bench(fs::path(MQT_BENCH_BINARY_DIR) / ("print_job_home-" + std::to_string(::getpid()))) {
        mqt_bench::setUpIccIntoAdobeRgb(*colorManagement, *otherSettings);

        auto services = qmk::common::platformServices();
        services.printRenders = renders;
        qmk::common::installPlatformServices(services);

        manager->registerImageLoader(&source);
        root->initializeAtStartup(nullptr, manager, nullptr);
        if (root->importFiles(ImportFileData({photo}, nullptr), 0, nullptr, nullptr) !=
            qmk::MQTResult::Success) {
            throw std::runtime_error("the photo cannot be imported");
        }
        const auto image = root->getMasterImages().at(0);
        const int32_t item = image->addImageItem()->getImageItemID();
        creator = std::make_shared<ImageDataCreator>(
            manager.get(),
            std::make_shared<ImageAdjustSetting>(colorManagement, otherSettings, corrections), root,
            nullptr, nullptr);
        layout.pages = {
            {ImageSlotInfo::create(Rect::create(*layout.printable), true, 0, false,
                                   std::make_shared<ImageIDSet>(*image->getId(), item), nullptr)}};
        contents = std::make_shared<DrawContentsCreator>(layout, creator, *root, true, true);
        printer = std::make_shared<PrinterManagerJobPrinter>(*bench.printers);
    }
    ~PrintJobRoad() {
        creator.reset();
        qmk::platform::MainLoop::instance().runPending();
        manager->registerImageLoader(nullptr);
    }

    // One print to its finished callback; throws when it fails.
    void printOnce() {
        const auto print =
            Print::create(ImageCacheSystemID::Main, printable, creator, root, gw, nullptr,
                          kCategoryStandard, settings, contents, nullptr, nullptr, printer, [this] {
                              return std::make_unique<PrintOperationAsync>(*bench.printers);
                          });
        std::optional<qmk::MQTResult> finished;
        print->startPrint(JobOutputSetting{}, colorManagement, nullptr, nullptr,
                          [&](qmk::MQTResult result) { finished = result; });
        qmk::platform::MainLoop::instance().runUntil([&] { return finished.has_value(); },
                                                     std::chrono::minutes(30));
        if (finished != qmk::MQTResult::Success) {
            throw std::runtime_error("the print failed");
        }
    }

    mqt_bench::PrintBench bench;
    std::shared_ptr<ColorManagement> colorManagement = ColorManagement::create();
    std::shared_ptr<OtherSettingData> otherSettings = OtherSettingData::create();
    std::shared_ptr<CorrectionSettings> corrections = CorrectionSettings::create();
    std::shared_ptr<TimedRenders> renders = std::make_shared<TimedRenders>();
    SingleConnectionProvider source;
    std::shared_ptr<ImageManager> manager = std::make_shared<ImageManager>();
    std::shared_ptr<ImageRoot> root = ImageRoot::create();
    std::shared_ptr<ImageDataCreator> creator;
    qmk::model::testing::PrintJobLayout layout;
    std::shared_ptr<DrawContentsCreator> contents;
    std::shared_ptr<mqt_bench::OnePagePrintable> printable =
        std::make_shared<mqt_bench::OnePagePrintable>();
    std::shared_ptr<mqt_bench::NoGalleryWrap> gw = std::make_shared<mqt_bench::NoGalleryWrap>();
    std::shared_ptr<fakes::FakePrintSetting> settings = std::make_shared<fakes::FakePrintSetting>();
    std::shared_ptr<PrinterManagerJobPrinter> printer;
};

PrintJobRoad& road() {
    static PrintJobRoad r(jobBenchFiles().photo());
    return r;
}

// The mean seconds of each anchor, as the anchors measured them earlier in
// the run.
std::map<std::string, double>& anchorSeconds() {
    static std::map<std::string, double> seconds;
    return seconds;
}

void BM_PrintA4ToSpoolFiles(benchmark::State& state) {
    const auto dpi = static_cast<uint32_t>(state.range(0));
    PrintJobRoad& r = road();
    if (!r.bench.useResolution(dpi)) {
        state.SkipWithError("the media cannot be chosen");
        return;
    }
    dp::print::PrintOperationParams params;
    params.totalPageCount = 1;
    int bands = 0;
    params.requestCanvasRenderingCallback = [&](unsigned int, dp::print::Context& context,
                                                const dp::geometry::Rect<double>&) {
        ++bands;
        const size_t bytes = size_t(context.bytesPerRow()) * size_t(context.height());
        std::memcpy(context.data(), mqt_bench::bandPattern(bytes).data(), bytes);
        return dp::Result{0};
    };
    auto printOnce = [&] {
        dp::print::PrintOperation operation(*r.bench.printers);
        return operation.initialize(params) == 0 && operation.startPrint() == 0;
    };
    // The pattern is made outside the timing.
    if (!printOnce()) {
        state.SkipWithError("the print failed");
        return;
    }
    r.bench.removeJobs();
    bands = 0;
    const auto start = Clock::now();
    double paused = 0;
    for (auto _ : state) {
        if (!printOnce()) {
            state.SkipWithError("the print failed");
            break;
        }
        state.PauseTiming();
        const auto pause = Clock::now();
        r.bench.removeJobs();
        paused += std::chrono::duration<double>(Clock::now() - pause).count();
        state.ResumeTiming();
    }
    const double seconds = (std::chrono::duration<double>(Clock::now() - start).count() - paused) /
                           double(state.iterations());
    anchorSeconds()["a" + std::to_string(dpi)] = seconds;
    state.counters["bands"] = double(bands) / double(state.iterations());
}

void BM_DecodePlusLcms2Anchor(benchmark::State& state) {
    const auto start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            mqt_bench::decodeAndTransform(jobBenchFiles().photo(), kSRGB, kAdobeRGB));
    }
    anchorSeconds()["b"] =
        std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
}

void BM_PrintJobA4(benchmark::State& state) {
    const auto dpi = static_cast<uint32_t>(state.range(0));
    PrintJobRoad& r = road();
    if (!r.bench.useResolution(dpi)) {
        state.SkipWithError("the media cannot be chosen");
        return;
    }
    // One print outside the timing: a case finds what a print leaves
    // (loaded components, caches) whether or not another case ran before.
    // Its time is given apart (first_print_ms): the prints after it find
    // the pages the one before gave back free, where a first print has the
    // kernel make huge pages free (and, at 600 dpi, loads what a print uses).
    double first = 0;
    try {
        const auto start = Clock::now();
        r.printOnce();
        first = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    r.bench.removeJobs();
    r.renders->imageNanoseconds = 0;
    r.renders->bands = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        try {
            r.printOnce();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        total += std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        r.bench.removeJobs();
        state.ResumeTiming();
    }
    if (state.iterations() == 0 || total == 0) {
        return;
    }
    const double mean = total / double(state.iterations());
    state.counters["bands"] = double(r.renders->bands.load()) / double(state.iterations());
    state.counters["first_print_ms"] = first;
    state.counters["print_image_share"] = double(r.renders->imageNanoseconds.load()) / 1e9 / total;
    const auto& anchors = anchorSeconds();
    const auto a = anchors.find("a" + std::to_string(dpi));
    const auto b = anchors.find("b");
    if (a != anchors.end() && b != anchors.end()) {
        state.counters["over_anchors"] = mean / (a->second + b->second);
    }
}

// The peak resident memory of a child that sets up and, for "print", prints
// the 600 dpi page once. The child reads its own high-water mark.
double jobChildPeakMegabytes(const std::string& work) {
    const std::string report = (jobBenchFiles().folder() / ("peak-" + work)).string();
    mqt_bench::run({"/proc/self/exe", "--child=" + work, jobBenchFiles().photo(), report},
                   "the child");
    std::ifstream in(report);
    double kilobytes = 0;
    in >> kilobytes;
    return kilobytes / 1024.0;
}

void BM_PrintJobPeakMemory(benchmark::State& state) {
    double setup = 0, print = 0;
    for (auto _ : state) {
        setup = jobChildPeakMegabytes("setup");
        print = jobChildPeakMegabytes("print");
    }
    state.counters["setup_MB"] = setup;
    state.counters["print_MB"] = print;
    state.counters["print_over_setup_MB"] = print - setup;
}

int runJobChild(const std::string& work, const std::string& photo, const std::string& report) {
    pointAtBuildTree();
    qmk::platform::installLinuxPlatformServices();
    ImageProcessorBase::initialize();
    {
        PrintJobRoad child(photo);
        if (work == "print") {
            child.printOnce();
        }
        std::ofstream(report) << mqt_bench::peakKilobytes() << "\n";
    }
    ImageProcessorBase::terminate();
    return 0;
}

} // namespace

BENCHMARK(BM_PrintA4ToSpoolFiles)
    ->Arg(600)
    ->Arg(1200)
    ->ArgName("dpi")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_DecodePlusLcms2Anchor)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_PrintJobA4)
    ->Arg(600)
    ->Arg(1200)
    ->ArgName("dpi")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_PrintJobPeakMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The engines silence the standard output stream when they start; the
// report is written to it, so it is given back once they have started.
int main(int argc, char** argv) {
    if (argc == 4 && std::strncmp(argv[1], "--child=", 8) == 0) {
        std::cout.setstate(std::ios::failbit);
        return runJobChild(argv[1] + 8, argv[2], argv[3]);
    }
    pointAtBuildTree();
    qmk::platform::installLinuxPlatformServices();
    std::streambuf* console = std::cout.rdbuf();
    ImageProcessorBase::initialize();
    road();
    std::cout.rdbuf(console);
    std::cout.clear();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ImageProcessorBase::terminate();
    return 0;
}
