// The image manager, each beside its anchor in the same run:
//  - the print path: a 24-megapixel JPEG (6000 x 4000, cjpeg -quality 90,
//    sRGB embedded) read by the file source, brought to a 4800 x 3200 print
//    and colour-matched in ICC mode into colord's AdobeRGB1998 at 16 bits,
//    in 512-row bands through the image manager, against one libjpeg-turbo
//    decode of the file plus one lcms2 transform of the decoded pixels (same
//    profiles and intent, 8 bits in, 16 out). The peak memory of each side is
//    measured in a child process of its own (this program run again), beside
//    a child that only sets up;
//  - a level-2 preview (1000 x 667 asked, loaded at 1199 x 800) cold and from
//    the finished stage, against the file source's load at that size;
//  - the memory the caches hold after 100 previews at level 3 (2400 x 1600,
//    100 images of one file): nothing evicts by design;
//  - camera photos of 48 (8000 x 6000) and 61 megapixels (9504 x 6336)
//    printed at their own size with HDR (the band HDR range delivered as a
//    host delivers it) and depth reproduction on: the pre-print (HDR and
//    depth analyses of the whole photo at the pipeline's analysis size) and
//    every 512-row band, against the decode plus lcms2 transform of the same
//    file. A check that such photos print at all, timed once.
// The files live in a private folder of the user's cache folder and go when
// the program ends. The colour module and the engine resources are taken
// from MQT_CMM_DIR and MQT_RESOURCE_DIR, else from the build tree.
#include "DecodeAnchorSupport.h"
#include "HdrFileSource.h"
#include "IccModelsSupport.h"
#include "ImageBenchSupport.h"
#include "PreProcessSettingDouble.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/image/AdditionalData.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/PrintPreProcessedImages.h"
#include "qmk/image/PrintPreProcessingRequestParam.h"
#include "qmk/image/PrinterAppFilter.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/mediator/OtherSettings.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace qmk::model;
namespace fs = std::filesystem;

const uint32_t kWidth = mqt_bench::sized<uint32_t>(6000, 600);
const uint32_t kHeight = mqt_bench::sized<uint32_t>(4000, 400);
const ImageSize kPrint = mqt_bench::sized(ImageSize{4800, 3200}, ImageSize{480, 320});
const int32_t kBandRows = mqt_bench::sized<int32_t>(512, 52);
const ImageSize kLevel3 = mqt_bench::sized(ImageSize{2400, 1600}, ImageSize{240, 160});
const int kPreviews = mqt_bench::sized(100, 10);
const std::string kSRGB = "/usr/share/color/icc/colord/sRGB.icc";
const std::string& kAdobeRGB = mqt_bench::kColordAdobeRGB;

void pointAtBuildTree() {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    setenv("MQT_CMM_DIR", (build / "lib" / "marquetta").c_str(), 0);
    setenv("MQT_RESOURCE_DIR", (build / "share" / "marquetta").c_str(), 0);
}

fs::path benchFolder() {
    return mqt_bench::cacheFolder("marquetta-manager-bench");
}

class Files {
public:
    Files() {
        folder_ = benchFolder();
        mqt_bench::makePrivateFolder(folder_);
        photo_ = mqt_bench::writeJpeg(folder_, "photo", kWidth, kHeight, kSRGB);
        level3_ = mqt_bench::writeJpeg(folder_, "level3", kLevel3.width, kLevel3.height, kSRGB);
    }
    // A camera photo of the size, written the first time it is asked for.
    const std::string& camera(ImageSize size) const {
        const std::string name = "camera" + std::to_string(size.width);
        auto& path = cameras_[name];
        if (path.empty()) {
            path = mqt_bench::writeJpeg(folder_, name, size.width, size.height, kSRGB);
        }
        return path;
    }
    ~Files() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    const std::string& photo() const { return photo_; }
    const std::string& level3() const { return level3_; }

private:
    fs::path folder_;
    std::string photo_;
    std::string level3_;
    mutable std::map<std::string, std::string> cameras_;
};

// The models a recipe is made from: ICC mode into colord's Adobe RGB.
struct Models {
    std::shared_ptr<ColorManagement> colorManagement = ColorManagement::create();
    std::shared_ptr<OtherSettingData> otherSettings = OtherSettingData::create();
    std::shared_ptr<CorrectionSettings> corrections = CorrectionSettings::create();
    EmptyImageRoot root;

    Models() { mqt_bench::setUpIccIntoAdobeRgb(*colorManagement, *otherSettings); }
    std::shared_ptr<ImageProcessSetting> recipe(RenderingMode mode) const {
        return ImageProcessSettingFactory::createSetting(
            mode, {colorManagement, otherSettings, corrections}, ImageSetting(), nullptr, false,
            BitDepth::Bits16);
    }
    // The print recipe with HDR and depth reproduction on, for a printer
    // that applies the depth filter (the recipe takes the printer's answer
    // when it is made; the other recipes are made without one).
    std::shared_ptr<ImageProcessSetting> hdrDepthPrint() const {
        ImageSetting switches;
        switches.setFilterState(kImageFilterHRP, true);
        switches.setFilterState(kImageFilterDepthReproduction, true);
        const auto installation = PrinterAppFilter::setQuery([] { return true; });
        auto setting = ImageProcessSettingFactory::createSetting(
            RenderingMode::Print, {colorManagement, otherSettings, corrections}, switches, nullptr,
            true, BitDepth::Bits16);
        PrinterAppFilter::removeQuery(installation);
        return setting;
    }
};

std::shared_ptr<Image> fileImage(IImageLoader& loader, const std::string& path,
                                 bool hrpOn = false) {
    std::shared_ptr<ImageDataSpec> dataSpec;
    std::shared_ptr<ExifData> exif;
    std::shared_ptr<Resolution> resolution;
    if (loader.createImageDataSpec(path, &dataSpec, &exif, &resolution) != 0) {
        throw std::runtime_error("cannot read " + path);
    }
    ImageSpec spec;
    spec.name = path;
    spec.source = ImageSourceInfo(ImageSourceType::File, path);
    spec.dataSpec = *dataSpec;
    return Image::create(*ImageID::create(0), spec, hrpOn);
}

// Every band of the print, top to bottom in kBandRows rows; the bytes made.
uint64_t printBands(ImageManager& manager, const std::shared_ptr<PrintPreProcessedImages>& images,
                    Image& image, const std::shared_ptr<ImageProcessSetting>& setting,
                    ImageSize print) {
    uint64_t made = 0;
    for (int32_t top = 0; top < int32_t(print.height); top += kBandRows) {
        const int32_t rows = std::min(kBandRows, int32_t(print.height) - top);
        std::shared_ptr<ImageData> band;
        if (manager.getPrintImageData(images, *image.getId(), print, setting, image, &band,
                                      {0, top, int32_t(print.width), rows}, {300, 300}, 0, 0, 0)) {
            throw std::runtime_error("a band failed");
        }
        made += band->dataSize();
    }
    return made;
}

// The print through the manager, band by band; returns the bytes made.
uint64_t printInBands(ImageManager& manager, const Models& models, const std::string& path) {
    SingleConnectionProvider source;
    manager.registerImageLoader(&source);
    const auto image = fileImage(source, path);
    const auto setting = models.recipe(RenderingMode::Print);
    const auto pre = std::make_shared<PreProcessSettingDouble>(models.root, image->getId(),
                                                               *models.colorManagement);
    const auto images =
        std::make_shared<PrintPreProcessedImages>(std::make_shared<PrintPreProcessingRequestParam>(
            *image->getId(), 0, Size(int32_t(kPrint.width), int32_t(kPrint.height)),
            Resolution{300, 300}, 0, BitDepth::Bits16, pre));
    const uint64_t made = printBands(manager, images, *image, setting, kPrint);
    manager.registerImageLoader(nullptr);
    return made;
}

// The photo printed at its own size with HDR and depth on: the pre-print,
// then every band. Returns the bytes made.
uint64_t printWithHdrAndDepth(ImageManager& manager, const Models& models,
                              const std::string& path) {
    HdrFileSource source;
    manager.registerImageLoader(&source);
    // The engines' handles go with the print, also when it fails.
    struct Release {
        ImageManager& manager;
        ~Release() {
            manager.imageProcessor().releaseAllHandle();
            manager.registerImageLoader(nullptr);
        }
    } release{manager};
    const auto image = fileImage(source, path, true);
    const ImageSize print = image->imageSize();
    const auto setting = models.hdrDepthPrint();
    auto pre = std::make_shared<PreProcessSettingDouble>(models.root, image->getId(),
                                                         *models.colorManagement);
    pre->hdr = true;
    pre->hdrBand = true;
    pre->da = true;
    std::shared_ptr<PrintPreProcessedImages> images;
    if (manager.executePrintPreProcess(
            PrintPreProcessingRequestParam(*image->getId(), 0,
                                           Size(int32_t(print.width), int32_t(print.height)),
                                           Resolution{300, 300}, 0, BitDepth::Bits16, pre),
            *setting, image, &images)) {
        throw std::runtime_error("the pre-print failed");
    }
    return printBands(manager, images, *image, setting, print);
}

// The anchor: the decode plus one lcms2 transform into Adobe RGB at 16 bits.
uint64_t decodeAndTransform(const std::string& path) {
    return mqt_bench::decodeAndTransform(path, kSRGB, kAdobeRGB);
}

const Files& files() {
    static const Files f;
    return f;
}

const Models& models() {
    static const Models m;
    return m;
}

void BM_PrintPathInBands(benchmark::State& state) {
    ImageManager manager;
    for (auto _ : state) {
        benchmark::DoNotOptimize(printInBands(manager, models(), files().photo()));
    }
    state.counters["bands"] = double((kPrint.height + kBandRows - 1) / kBandRows);
}

void BM_DecodePlusLcms2Anchor(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeAndTransform(files().photo()));
    }
}

// Argument: the photo's megapixels, 48 or 61.
ImageSize cameraSize(int64_t megapixels) {
    const ImageSize full = megapixels == 61 ? ImageSize{9504, 6336} : ImageSize{8000, 6000};
    return mqt_bench::sized(full, ImageSize{full.width / 10, full.height / 10});
}

void BM_CameraPrintWithHdrAndDepth(benchmark::State& state) {
    const std::string& photo = files().camera(cameraSize(state.range(0)));
    ImageManager manager;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(printWithHdrAndDepth(manager, models(), photo));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
}

void BM_CameraDecodePlusLcms2Anchor(benchmark::State& state) {
    const std::string& photo = files().camera(cameraSize(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(decodeAndTransform(photo));
    }
}

// The peak resident memory of a child running one of the works once. The
// child reads its own high-water mark: the one the kernel reports for a
// finished child keeps the parent's across the exec.
double childPeakMegabytes(const std::string& work) {
    const std::string report = (benchFolder() / ("peak-" + work)).string();
    mqt_bench::run({"/proc/self/exe", "--child=" + work, files().photo(), report}, "the child");
    std::ifstream in(report);
    double kilobytes = 0;
    in >> kilobytes;
    return kilobytes / 1024.0;
}

void BM_PrintPathPeakMemory(benchmark::State& state) {
    double baseline = 0, print = 0, anchor = 0;
    for (auto _ : state) {
        baseline = childPeakMegabytes("setup");
        print = childPeakMegabytes("print");
        anchor = childPeakMegabytes("anchor");
    }
    state.counters["setup_MB"] = baseline;
    state.counters["print_bands_MB"] = print;
    state.counters["anchor_MB"] = anchor;
    state.counters["print_over_setup_MB"] = print - baseline;
    state.counters["decoded_image_MB"] = double(kWidth) * kHeight * 3 / (1024.0 * 1024.0);
}

void preview(ImageManager& manager, const std::shared_ptr<Image>& image,
             const std::shared_ptr<ImageProcessSetting>& setting, ImageSize size) {
    std::shared_ptr<ImageData> out;
    if (manager.getImageData(ImageCacheSystemID::Main, *image->getId(), size, setting, image, &out,
                             {}, {}, 0, 0) != ImResult::Success) {
        throw std::runtime_error("the preview failed");
    }
    benchmark::DoNotOptimize(out->data());
}

void BM_Level2PreviewCold(benchmark::State& state) {
    SingleConnectionProvider source;
    ImageManager manager;
    manager.registerImageLoader(&source);
    const auto image = fileImage(source, files().photo());
    const auto setting = models().recipe(RenderingMode::MainPreview);
    for (auto _ : state) {
        manager.clearCache(ImageCacheSystemID::Main, *image->getId());
        preview(manager, image, setting, {1000, 667});
    }
}

void BM_Level2PreviewFromFinishedStage(benchmark::State& state) {
    SingleConnectionProvider source;
    ImageManager manager;
    manager.registerImageLoader(&source);
    const auto image = fileImage(source, files().photo());
    const auto setting = models().recipe(RenderingMode::MainPreview);
    preview(manager, image, setting, {1000, 667});
    for (auto _ : state) {
        preview(manager, image, setting, {1000, 667});
    }
}

void BM_Level2LoadAnchor(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<DataStore> pixels;
        unsigned int rowBytes = 0;
        BitDepth depth = BitDepth::None;
        ILImageSize delivered;
        if (SingleConnectionProvider::createImageDataSub(files().photo(), {1199, 800}, {}, &pixels,
                                                         &rowBytes, &depth, &delivered) != 0) {
            throw std::runtime_error("the load failed");
        }
        benchmark::DoNotOptimize(pixels->data());
    }
}

long residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

void BM_CacheMemoryAfter100Level3Previews(benchmark::State& state) {
    SingleConnectionProvider source;
    const auto setting = models().recipe(RenderingMode::MainPreview);
    double held = 0, resident = 0, perPreview = 0;
    for (auto _ : state) {
        ImageManager manager;
        manager.registerImageLoader(&source);
        const long before = residentMegabytes();
        std::vector<std::shared_ptr<Image>> images;
        for (int i = 0; i < kPreviews; ++i) {
            images.push_back(fileImage(source, files().level3()));
            preview(manager, images.back(), setting, kLevel3);
        }
        resident = double(residentMegabytes() - before);
        // Every buffer the caches hold, once.
        std::set<const ImageData*> buffers;
        uint64_t bytes = 0;
        for (const auto& cache :
             manager.cacheManager().previewCacheManager(ImageCacheSystemID::Main).caches()) {
            for (const CacheSizeTable level : cache->levels()) {
                for (const auto& entry : cache->getCacheList(level)->entries()) {
                    if (entry->imageData() && buffers.insert(entry->imageData().get()).second) {
                        bytes += entry->imageData()->dataSize();
                    }
                }
            }
        }
        held = bytes / (1024.0 * 1024.0);
        perPreview = held / kPreviews;
        state.counters["buffers"] = double(buffers.size());
    }
    state.counters["held_MB"] = held;
    state.counters["resident_growth_MB"] = resident;
    state.counters["per_preview_MB"] = perPreview;
}

BENCHMARK(BM_PrintPathInBands)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(mqt_bench::minTime(3.0))
    ->UseRealTime();
BENCHMARK(BM_DecodePlusLcms2Anchor)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(mqt_bench::minTime(3.0))
    ->UseRealTime();
BENCHMARK(BM_PrintPathPeakMemory)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_Level2PreviewCold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Level2PreviewFromFinishedStage)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_Level2LoadAnchor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CacheMemoryAfter100Level3Previews)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_CameraPrintWithHdrAndDepth)
    ->Arg(48)
    ->Arg(61)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(BM_CameraDecodePlusLcms2Anchor)
    ->Arg(48)
    ->Arg(61)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// A child measured for its peak memory: sets up, then runs one work once
// and writes its peak into the report file.
int runChild(const std::string& work, const std::string& path, const std::string& report) {
    pointAtBuildTree();
    qmk::platform::installLinuxPlatformServices();
    ImageProcessorBase::initialize();
    const Models childModels;
    if (work == "print") {
        ImageManager manager;
        printInBands(manager, childModels, path);
    } else if (work == "anchor") {
        decodeAndTransform(path);
    }
    std::ofstream(report) << mqt_bench::peakKilobytes() << "\n";
    return 0;
}

} // namespace

// The engines silence the standard output stream when they start; the
// report is written to it, so it is given back once they have started.
int main(int argc, char** argv) {
    if (argc == 4 && std::strncmp(argv[1], "--child=", 8) == 0) {
        std::cout.setstate(std::ios::failbit);
        return runChild(argv[1] + 8, argv[2], argv[3]);
    }
    pointAtBuildTree();
    qmk::platform::installLinuxPlatformServices();
    std::streambuf* console = std::cout.rdbuf();
    ImageProcessorBase::initialize();
    {
        ImageManager manager;
        printInBands(manager, models(), files().photo());
        // The HDR and depth engines start too.
        printWithHdrAndDepth(manager, models(), files().level3());
    }
    std::cout.rdbuf(console);
    std::cout.clear();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ImageProcessorBase::terminate();
    return 0;
}
