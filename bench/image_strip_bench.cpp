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
#include "RecipeFixture.h"

#include "qmk/image/ImageDataCreator.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImageRoot.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/image/Thumbnail.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace qmk::model;

constexpr uint32_t kWidth = 6000;
constexpr uint32_t kHeight = 4000;
constexpr int kFiles = 100;

void run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error(args[0] + " cannot be started");
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(args[0] + " failed");
    }
}

// A photograph-like picture: smooth ramps, soft edges and a little grain.
std::vector<uint8_t> picture() {
    std::vector<uint8_t> samples(size_t{kWidth} * kHeight * 3);
    uint32_t state = 12345;
    size_t i = 0;
    for (uint32_t y = 0; y < kHeight; ++y) {
        for (uint32_t x = 0; x < kWidth; ++x) {
            for (uint32_t c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                const double ramp = c == 0   ? double(x) / kWidth
                                    : c == 1 ? double(y) / kHeight
                                             : 0.5 + 0.4 * ((x / 300 + y / 200) % 2);
                const double grain = double(state >> 28) / 16.0 * 0.04;
                samples[i++] = uint8_t((ramp * 0.9 + grain) * 255);
            }
        }
    }
    return samples;
}

class Files {
public:
    Files() {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        const char* home = std::getenv("HOME");
        const std::filesystem::path base =
            cache && *cache ? std::filesystem::path(cache)
                            : std::filesystem::path(home ? home : ".") / ".cache";
        folder_ = base / ("marquetta-strip-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "out");
        ::chmod(folder_.c_str(), 0700);

        const auto rgb = picture();
        const std::string ppm = (folder_ / "photo.ppm").string();
        {
            std::ofstream out(ppm, std::ios::binary);
            out << "P6\n" << kWidth << " " << kHeight << "\n255\n";
            out.write(reinterpret_cast<const char*>(rgb.data()), std::streamsize(rgb.size()));
        }
        const std::string jpeg = (folder_ / "photo0.jpg").string();
        run({"cjpeg", "-quality", "90", "-outfile", jpeg, ppm});
        std::filesystem::remove(ppm);
        jpegs_.push_back(jpeg);
        for (int i = 1; i < kFiles; ++i) {
            const std::filesystem::path to = folder_ / ("photo" + std::to_string(i) + ".jpg");
            std::filesystem::create_hard_link(jpeg, to);
            jpegs_.push_back(to.string());
        }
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

double cpuMilliseconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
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
        if (root->importFiles(ImportFileData(files().jpegs(), nullptr), 0, nullptr, nullptr) != 0 ||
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
