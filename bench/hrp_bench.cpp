// HDR print: the engine's analysis of a 1200 x 800 reduced image, and the
// band correction of a 24-megapixel (6000 x 4000) 16-bit image in bands of
// 500 rows with the kept analysis, through the exported HRP_ functions.
#include "hrp/HRP.h"

#include "mqt_test/PrinterProfile.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The colour module of the build tree, next to this program's folder.
void PointAtBuildModule() {
    // A folder already set in the environment wins, which also makes repeated calls harmless.
    if (std::getenv("MQT_CMM_DIR") != nullptr) {
        return;
    }
    // readlink does not terminate the string; the length it returns marks the end of the path.
    char self[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return;
    }
    std::string dir(self, static_cast<std::size_t>(n));
    // The first cut drops the program's name and the second its folder: /b/bench/prog leads to
    // /b/lib/marquetta.
    dir = dir.substr(0, dir.rfind('/'));
    dir = dir.substr(0, dir.rfind('/')) + "/lib/marquetta";
    setenv("MQT_CMM_DIR", dir.c_str(), 1);
}

// Photo-like HDR content: tiles of gradients, a bright window, noise.
std::vector<uint16_t> Scene(uint32_t width, uint32_t height) {
    std::vector<uint16_t> pixels(std::size_t(width) * height * 3);
    // The fixed seed gives the same pixels for the same size on every run.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-0.02, 0.02);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const double u = double(x) / width;
            const double v = double(y) / height;
            const bool window = u > 0.55 && u < 0.9 && v > 0.1 && v < 0.6;
            // The window runs from about 0.64 at its top to 0.84 at its bottom; the squared sine
            // keeps the rest between 0.05 and 0.25.
            const double level =
                window ? 0.6 + 0.4 * v
                       : 0.05 + 0.2 * std::sin(u * 9 + v * 4) * std::sin(u * 9 + v * 4);
            for (int k = 0; k < 3; ++k) {
                const double s = std::clamp(level * (1.0 - 0.1 * k) + noise(rng), 0.0, 1.0);
                pixels[(std::size_t(y) * width + x) * 3 + k] = static_cast<uint16_t>(s * 65535);
            }
        }
    }
    return pixels;
}

// Describes tightly packed rows of 6 bytes a pixel, 36000 bytes for 6000 columns. The result only
// points at the pixels, so their buffer must outlive it.
XIP_IMAGEINFO Describe(uint32_t width, uint32_t height, uint16_t* pixels) {
    return XIP_IMAGEINFO{width, height, uint64_t(width) * 6, 3, 16, 1, 2, nullptr, pixels};
}

// Holds the inputs shared by both benchmarks. param points into the printer vector, so a Setup is
// used in place: a copy's param would still point at the first object's profile.
struct Setup {
    std::vector<uint8_t> printer = mqt_test::printerProfile();
    HRP_PRINT_PARAM param{};
    HRP_HDR_INFO hdr{HRP_GAMMA_22, 0.05f, 1000.0f};
    Setup() {
        PointAtBuildModule();
        param.luminance = 100;
        param.threshold = 1.3f;
        param.printWidth = 508.0;
        param.printHeight = 338.7;
        param.printerProfile = printer.data();
        param.colorMode = 0;
        param.bkCompensationMode = 0;
    }
};

void Report(benchmark::State& state, int64_t pixels) {
    state.SetItemsProcessed(state.iterations() * pixels);
    state.counters["MPix/s"] =
        benchmark::Counter(double(state.iterations()) * pixels / 1e6, benchmark::Counter::kIsRate);
    // Linux gives ru_maxrss in kilobytes. It is the high-water mark of the whole process and does
    // not fall, so a benchmark run later reports at least the peak of those before it.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRSS_MB"] = double(usage.ru_maxrss) / 1024.0;
}

void BM_HrpAnalysis1200(benchmark::State& state) {
    Setup s;
    std::vector<uint16_t> pixels = Scene(1200, 800);
    const XIP_IMAGEINFO image = Describe(1200, 800, pixels.data());
    for (auto _ : state) {
        void* handle = nullptr;
        // Making and releasing the handle is timed with the analysis, so each iteration starts
        // from a new handle.
        HRP_Initialize(&handle);
        if (HRP_Analysis(handle, &image, &s.hdr, sizeof s.hdr, &s.param) != HRP_OK) {
            state.SkipWithError("analysis failed");
        }
        HRP_Terminate(&handle);
    }
    Report(state, 1200 * 800);
}
BENCHMARK(BM_HrpAnalysis1200)->Unit(benchmark::kMillisecond);

void BM_HrpBandCorrection24MP(benchmark::State& state) {
    Setup s;
    const uint32_t width = mqt_bench::sized<uint32_t>(6000, 3000);
    const uint32_t height = mqt_bench::sized<uint32_t>(4000, 2000); // whole bands of 500
    // The height must be a multiple of this, since each band below is described with the full 500
    // rows.
    const uint32_t bandRows = 500;
    std::vector<uint16_t> reduced = Scene(1200, 800);
    const XIP_IMAGEINFO small = Describe(1200, 800, reduced.data());
    std::vector<uint16_t> full = Scene(width, height);
    // Holds one band only; each correction overwrites the one before.
    std::vector<uint16_t> out(std::size_t(width) * bandRows * 3);
    void* handle = nullptr;
    HRP_Initialize(&handle);
    // The analysis runs once, outside the timing; the bands reach its result through the handle.
    if (HRP_Analysis(handle, &small, &s.hdr, sizeof s.hdr, &s.param) != HRP_OK) {
        // An error set before the loop makes it run no iterations, so control falls through to
        // HRP_Terminate.
        state.SkipWithError("analysis failed");
    }
    for (auto _ : state) {
        for (uint32_t top = 0; top < height; top += bandRows) {
            const XIP_IMAGEINFO src =
                Describe(width, bandRows, &full[std::size_t(top) * width * 3]);
            const XIP_IMAGEINFO dst = Describe(width, bandRows, out.data());
            // src and dst start at the band's own first row, so this rectangle is the same for
            // every band, with inclusive ends.
            const XIP_TANSBANDINFO rect{0, 0, int32_t(width) - 1, int32_t(bandRows) - 1, 1, 1,
                                        0, 0};
            // Places the band in the whole image, again with inclusive ends: the third band has
            // top 1000 and covers rows 1000 to 1499.
            const HRP_BANDPOSINFO pos{0, top, width - 1, top + bandRows - 1, width, height};
            // The destination is passed before the source.
            if (HRP_CorrectionForPrint(handle, &dst, &src, &s.hdr, sizeof s.hdr, &s.param, &rect,
                                       &pos) != HRP_OK) {
                state.SkipWithError("correction failed");
                // Leaves the band loop only, so the handle is still released below.
                break;
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    HRP_Terminate(&handle);
    Report(state, int64_t(width) * height);
}
BENCHMARK(BM_HrpBandCorrection24MP)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

// The engine silences the standard output stream the first time a handle is
// made; the benchmark's own report is written to it, so it is given back.
int main(int argc, char** argv) {
    // The buffer has to be saved before the first handle is made. The handle below is made only to
    // trigger that silencing here, ahead of the benchmarks that make their own.
    std::streambuf* console = std::cout.rdbuf();
    PointAtBuildModule();
    void* handle = nullptr;
    HRP_Initialize(&handle);
    HRP_Terminate(&handle);
    std::cout.rdbuf(console);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
