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
#include "ImageBenchSupport.h"

#include "qmk/image/PixelThreads.h"
#include "qmk/imagesource/SingleConnectionProvider.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <tiffio.h>
#include <vector>

namespace {

using namespace qmk::model;
using mqt_bench::cpuMilliseconds;
using mqt_bench::run;

constexpr uint32_t kWidth = 6000;
constexpr uint32_t kHeight = 4000;
constexpr int kFiles = 50;
constexpr ILImageSize kThumbnail{241, 160};
constexpr uint32_t kBandTop = 1700;
constexpr uint32_t kBandRows = 512;

class Files {
public:
    Files()
        : folder_(mqt_bench::cacheFolder("marquetta-bench")) {
        mqt_bench::makePrivateFolder(folder_);
        std::filesystem::create_directories(folder_ / "out");

        // One JPEG by cjpeg, linked under 50 names: the same bytes, which stay
        // in the page cache, so neither side measures the disk.
        jpegs_ =
            mqt_bench::hardLinked(mqt_bench::writeJpeg(folder_, "photo0", kWidth, kHeight), kFiles);

        // One 16-bit TIFF through libtiff, linked likewise.
        const auto deep = mqt_bench::picture<uint16_t>(kWidth, kHeight, 65535);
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
        tiffs_ = mqt_bench::hardLinked(tiff, kFiles);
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
