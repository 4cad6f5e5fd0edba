// The image-file source, each beside its anchor in the same run:
//  - thumbnails at the thumbnail strip's load size (241 x 160) of 50 untagged
//    24-megapixel JPEGs (6000 x 4000, cjpeg -quality 90) through the file
//    source on one thread, against vipsthumbnail over the same files in one
//    invocation with one thread and with its default concurrency;
//  - the same for 50 16-bit RGB TIFFs;
//  - a 512-row trimmed band of one such JPEG and TIFF at full size against
//    the whole decode.
// Each set is one file under 50 names (hard links), so both sides read the
// same bytes from the page cache and neither measures the disk. The files
// live in a private folder of the user's cache folder and go when the
// program ends. vipsthumbnail comes from libvips-tools, which
// scripts/bench installs.
#include "qmk/image/PixelThreads.h"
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
#include <tiffio.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace qmk::model;

constexpr uint32_t kWidth = 6000;
constexpr uint32_t kHeight = 4000;
constexpr int kFiles = 50;
constexpr ILImageSize kThumbnail{241, 160};
constexpr uint32_t kBandTop = 1700;
constexpr uint32_t kBandRows = 512;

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
template <typename Sample> std::vector<Sample> picture(uint32_t max) {
    std::vector<Sample> samples(size_t{kWidth} * kHeight * 3);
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
                samples[i++] = Sample((ramp * 0.9 + grain) * max);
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
        folder_ = base / ("marquetta-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "out");
        ::chmod(folder_.c_str(), 0700);

        // One JPEG by cjpeg, linked under 50 names: the same bytes, which stay
        // in the page cache, so neither side measures the disk.
        const auto rgb = picture<uint8_t>(255);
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

        // One 16-bit TIFF through libtiff, linked likewise.
        const auto deep = picture<uint16_t>(65535);
        const std::string tiff = (folder_ / "photo0.tif").string();
        TIFF* t = TIFFOpen(tiff.c_str(), "w");
        TIFFSetField(t, TIFFTAG_IMAGEWIDTH, kWidth);
        TIFFSetField(t, TIFFTAG_IMAGELENGTH, kHeight);
        TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, 16);
        TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
        TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, 16u);
        for (uint32_t y = 0; y < kHeight; ++y) {
            TIFFWriteScanline(t, const_cast<uint16_t*>(deep.data() + size_t{y} * kWidth * 3), y, 0);
        }
        TIFFClose(t);
        tiffs_.push_back(tiff);

        for (int i = 1; i < kFiles; ++i) {
            for (auto* list : {&jpegs_, &tiffs_}) {
                const std::filesystem::path from = list->front();
                const std::filesystem::path to =
                    folder_ / ("photo" + std::to_string(i) + from.extension().string());
                std::filesystem::create_hard_link(from, to);
                list->push_back(to.string());
            }
        }
    }
    ~Files() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::vector<std::string>& jpegs() const { return jpegs_; }
    const std::vector<std::string>& tiffs() const { return tiffs_; }
    std::string outPattern() const { return (folder_ / "out" / "%s.jpg").string(); }

private:
    std::filesystem::path folder_;
    std::vector<std::string> jpegs_;
    std::vector<std::string> tiffs_;
};

const Files& files() {
    static const Files f;
    return f;
}

void load(const std::string& path, const ILImageSize& size, const ILTrimRect& trim) {
    std::unique_ptr<DataStore> pixels;
    unsigned int rowBytes = 0;
    BitDepth depth = BitDepth::None;
    ILImageSize delivered;
    if (SingleConnectionProvider::createImageDataSub(path, size, trim, &pixels, &rowBytes, &depth,
                                                     &delivered) != 0) {
        throw std::runtime_error("cannot load " + path);
    }
    benchmark::DoNotOptimize(pixels->data());
}

// Processor time (user and system) of this process or of its finished
// children, in milliseconds: on a busy machine a steadier yardstick than the
// wall clock.
double cpuMilliseconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void thumbnails(benchmark::State& state, const std::vector<std::string>& paths) {
    setPixelThreadCount(1);
    const double before = cpuMilliseconds(RUSAGE_SELF);
    for (auto _ : state) {
        for (const std::string& path : paths) {
            load(path, kThumbnail, {});
        }
    }
    setPixelThreadCount(0);
    state.counters["cpu_ms_per_file"] = (cpuMilliseconds(RUSAGE_SELF) - before) /
                                        double(state.iterations() * int64_t(paths.size()));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(paths.size()));
}

void vipsThumbnails(benchmark::State& state, const std::vector<std::string>& paths,
                    bool oneThread) {
    std::vector<std::string> args = {"vipsthumbnail"};
    if (oneThread) {
        args.push_back("--vips-concurrency=1");
    }
    args.insert(args.end(), {"-s", "241x160", "-o", files().outPattern()});
    args.insert(args.end(), paths.begin(), paths.end());
    const double before = cpuMilliseconds(RUSAGE_CHILDREN);
    for (auto _ : state) {
        run(args);
    }
    state.counters["cpu_ms_per_file"] = (cpuMilliseconds(RUSAGE_CHILDREN) - before) /
                                        double(state.iterations() * int64_t(paths.size()));
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(paths.size()));
}

void BM_FileSourceJpegThumbnails(benchmark::State& state) {
    thumbnails(state, files().jpegs());
}
void BM_VipsThumbnailJpegOneThread(benchmark::State& state) {
    vipsThumbnails(state, files().jpegs(), true);
}
void BM_VipsThumbnailJpegDefault(benchmark::State& state) {
    vipsThumbnails(state, files().jpegs(), false);
}
void BM_FileSourceTiff16Thumbnails(benchmark::State& state) {
    thumbnails(state, files().tiffs());
}
void BM_VipsThumbnailTiff16OneThread(benchmark::State& state) {
    vipsThumbnails(state, files().tiffs(), true);
}
void BM_VipsThumbnailTiff16Default(benchmark::State& state) {
    vipsThumbnails(state, files().tiffs(), false);
}
BENCHMARK(BM_FileSourceJpegThumbnails)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_VipsThumbnailJpegOneThread)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_VipsThumbnailJpegDefault)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_FileSourceTiff16Thumbnails)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_VipsThumbnailTiff16OneThread)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_VipsThumbnailTiff16Default)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// A 512-row band at full size against the whole image.
void band(benchmark::State& state, const std::string& path, bool trimmed) {
    const ILTrimRect trim =
        trimmed ? ILTrimRect{kBandTop, 0, kBandTop + kBandRows, kWidth} : ILTrimRect{};
    for (auto _ : state) {
        load(path, {kWidth, kHeight}, trim);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
void BM_FileSourceJpegBand(benchmark::State& state) {
    band(state, files().jpegs().front(), true);
}
void BM_FileSourceJpegWhole(benchmark::State& state) {
    band(state, files().jpegs().front(), false);
}
void BM_FileSourceTiff16Band(benchmark::State& state) {
    band(state, files().tiffs().front(), true);
}
void BM_FileSourceTiff16Whole(benchmark::State& state) {
    band(state, files().tiffs().front(), false);
}
BENCHMARK(BM_FileSourceJpegBand)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_FileSourceJpegWhole)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_FileSourceTiff16Band)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_FileSourceTiff16Whole)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qmk::platform::installLinuxPlatformServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
