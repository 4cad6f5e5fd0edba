// The thumbnail strip filled with 100 untagged 24-megapixel JPEGs (6000 x
// 4000, cjpeg -quality 90) through the image root, the image data creator,
// the image manager, the file source and Pixelforge (colour matching and
// display matching of each thumbnail), beside vipsthumbnail over the same
// files in the same run:
//  - cold: a new image manager, so every picture is loaded and processed;
//  - again from the cache: the same creator and manager, every picture a
//    finished stage of the cache;
//  - vipsthumbnail -s 80x80 over the 100 files in one invocation, with one
//    thread and with its default concurrency.
// The set is one file under 100 names (hard links), so both sides read the
// same bytes from the page cache and neither measures the disk. The files
// live in a private folder of the user's cache folder and go when the
// program ends. vipsthumbnail comes from libvips-tools, which scripts/bench
// installs.
#include "ImageBenchSupport.h"
#include "RecipeFixture.h"

#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace qmk::model;
using mqt_bench::cpuMilliseconds;
using mqt_bench::run;

constexpr uint32_t kWidth = 6000;
constexpr uint32_t kHeight = 4000;
constexpr int kFiles = 100;

class Files {
public:
    Files()
        : folder_(mqt_bench::cacheFolder("marquetta-strip-bench")) {
        mqt_bench::makePrivateFolder(folder_);
        std::filesystem::create_directories(folder_ / "out");
        jpegs_ =
            mqt_bench::hardLinked(mqt_bench::writeJpeg(folder_, "photo0", kWidth, kHeight), kFiles);
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::vector<std::string>& jpegs() const { return jpegs_; }
    std::string outPattern() const { return (folder_ / "out" / "%s.jpg").string(); }

private:
    std::filesystem::path folder_;
    std::vector<std::string> jpegs_;
};

const Files& files() {
    static const Files f;
    return f;
}

// The 100 files imported into an image root over the file source.
struct Strip {
    RecipeModels models;
    SingleConnectionProvider loader;
    std::shared_ptr<ImageManager> manager = std::make_shared<ImageManager>();
    std::shared_ptr<ImageRoot> root = ImageRoot::create();
    std::shared_ptr<ImageDataCreator> creator;
    std::shared_ptr<Thumbnail> strip = Thumbnail::create();

    Strip() {
        manager->registerImageLoader(&loader);
        root->initializeAtStartup(nullptr, manager, nullptr);
        if (root->importFiles(ImportFileData(files().jpegs(), nullptr), 0, nullptr, nullptr) !=
                qmk::MQTResult::Success ||
            root->getImageCount() != kFiles) {
            throw std::runtime_error("the files cannot be imported");
        }
        strip->initializeAtStartup(ImageRoot::getMaxCountPerImage());
        newCaches();
    }
    // A new image manager and creator: nothing cached.
    void newCaches() {
        creator.reset();
        manager = std::make_shared<ImageManager>();
        manager->registerImageLoader(&loader);
        creator = std::make_shared<ImageDataCreator>(
            manager.get(), std::make_shared<ImageAdjustSetting>(models.adjust()), root, nullptr,
            nullptr);
    }
    void fill() {
        strip->updateImges(ImageCacheSystemID::Main, root->getMainImages(), creator,
                           kCategoryStandard, false, 1, true);
        for (const auto& item : strip->getThumbnailItems()) {
            if (!item->getThumbnail()) {
                throw std::runtime_error("a thumbnail is missing");
            }
        }
    }
};

void report(benchmark::State& state, double before, int who) {
    state.counters["cpu_ms_per_file"] =
        (cpuMilliseconds(who) - before) / double(state.iterations() * int64_t(kFiles));
    state.SetItemsProcessed(int64_t(state.iterations()) * kFiles);
}

void BM_StripFillCold(benchmark::State& state) {
    Strip strip;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        strip.newCaches();
        const double before = cpuMilliseconds(RUSAGE_SELF);
        state.ResumeTiming();
        strip.fill();
        cpu += cpuMilliseconds(RUSAGE_SELF) - before;
    }
    state.counters["cpu_ms_per_file"] = cpu / double(state.iterations() * int64_t(kFiles));
    state.SetItemsProcessed(int64_t(state.iterations()) * kFiles);
}
BENCHMARK(BM_StripFillCold)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_StripFillFromCache(benchmark::State& state) {
    Strip strip;
    strip.fill();
    const double before = cpuMilliseconds(RUSAGE_SELF);
    for (auto _ : state) {
        strip.fill();
    }
    report(state, before, RUSAGE_SELF);
}
BENCHMARK(BM_StripFillFromCache)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void vipsThumbnails(benchmark::State& state, bool oneThread) {
    std::vector<std::string> args = {"vipsthumbnail"};
    if (oneThread) {
        args.push_back("--vips-concurrency=1");
    }
    args.insert(args.end(), {"-s", "80x80", "-o", files().outPattern()});
    args.insert(args.end(), files().jpegs().begin(), files().jpegs().end());
    const double before = cpuMilliseconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        run(args);
    }
    report(state, before, RUSAGE_CHILDREN);
}
void BM_VipsThumbnailOneThread(benchmark::State& state) {
    vipsThumbnails(state, true);
}
void BM_VipsThumbnailDefault(benchmark::State& state) {
    vipsThumbnails(state, false);
}
BENCHMARK(BM_VipsThumbnailOneThread)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_VipsThumbnailDefault)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    // The colour-matching stand-in and the resource folder of this build.
    setenv("MQT_CMM_DIR", MQT_BENCH_CMM_DIR, 0);
    setenv("MQT_RESOURCE_DIR", MQT_BENCH_RESOURCE_DIR, 0);
    qmk::platform::installLinuxPlatformServices();
    ImageProcessorBase::initialize();
    if (ImageProcessorBase::iplHandle() == nullptr) {
        throw std::runtime_error("the colour-matching module cannot be loaded");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ImageProcessorBase::terminate();
    return 0;
}
