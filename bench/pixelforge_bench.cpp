// The cost of a Pixelforge scenario: profile conversion (through the colour
// module) plus colour adjustment (through the colour-adjustment library) of
// a 24-megapixel 16-bit image, beside the floor of the same work done
// directly: one lcms2 transform plus one plain 1-D table pass over the same
// pixels. The ratio of the two is the framework's overhead. The colour
// adjustment alone is measured beside one plain 1-D table pass.
//
// The module is taken from MQT_CMM_DIR, else from the build tree beside this
// program (<build>/lib/marquetta/).
#include "ipl/PixelforgeApi.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* kSource = "/usr/share/color/icc/colord/sRGB.icc";
constexpr const char* kTarget = "/usr/share/color/icc/colord/AdobeRGB1998.icc";
const uint32_t kWidth = mqt_bench::sized<uint32_t>(6000, 600);
const uint32_t kHeight = mqt_bench::sized<uint32_t>(4000, 400); // 24 megapixels

std::vector<uint8_t> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Smooth gradients with noise, as a photo's pixels.
const std::vector<uint16_t>& pixels() {
    static const std::vector<uint16_t> px = [] {
        std::vector<uint16_t> v(size_t(kWidth) * kHeight * 3);
        std::mt19937 rng(42);
        std::uniform_int_distribution<int> noise(-400, 400);
        for (uint32_t y = 0; y < kHeight; ++y)
            for (uint32_t x = 0; x < kWidth; ++x)
                for (int c = 0; c < 3; ++c) {
                    const double base = 0.5 + 0.45 * std::sin(0.001 * (x * (c + 1)) + 0.0013 * y);
                    v[(size_t(y) * kWidth + x) * 3 + c] =
                        uint16_t(std::clamp(base * 65535 + noise(rng), 0.0, 65535.0));
                }
        return v;
    }();
    return px;
}

void* library() {
    static void* handle = [] {
        if (std::getenv("MQT_CMM_DIR") == nullptr) {
            const auto program = std::filesystem::read_symlink("/proc/self/exe");
            const auto dir = program.parent_path().parent_path() / "lib" / "marquetta";
            setenv("MQT_CMM_DIR", dir.c_str(), 0);
        }
        void* h = nullptr;
        return ipl::iplInitialize(&h) == 0 ? h : nullptr;
    }();
    return handle;
}

// Brightness, contrast and a master curve: what the user's correction adds.
const ipl::IplToneCurvePoint kCurve[3] = {{0, 0}, {128, 150}, {255, 255}};

ipl::IplColorAdjustmentParam adjustment() {
    ipl::IplColorAdjustmentParam p;
    p.adjustmentMode = ipl::kIplColorPrint;
    p.brightness = 10;
    p.contrast = 15;
    p.imageColorSpace = ipl::kIplRGB16;
    p.color.toneCurveRgb = {3, kCurve};
    return p;
}

// The scenario of the given operations (1 profile conversion, 2 colour
// adjustment, 3 both) over the 24-megapixel image.
void runScenario(benchmark::State& state, int which) {
    void* lib = library();
    if (lib == nullptr) {
        state.SkipWithError("colour-matching module not found");
        return;
    }
    const std::vector<uint8_t> source = readFile(kSource), target = readFile(kTarget);
    const std::vector<uint16_t>& px = pixels();
    const ipl::IplImage input(px.data(), px.size() * 2, {kWidth, kHeight}, ipl::kIplRGB16, 0,
                              source.data(), source.size());
    void* scenario = nullptr;
    ipl::iplScenarioInitialize(lib, &scenario);
    if (which & 1)
        ipl::iplScenarioAppend(lib, scenario,
                               ipl::IplOperation(ipl::IplProfileConvertParam(
                                   ipl::kIplRGB16, target.data(), target.size(),
                                   ipl::kIplRelativeColorimetric, false, true)));
    if (which & 2)
        ipl::iplScenarioAppend(lib, scenario, ipl::IplOperation(adjustment()));
    // One run before the timing, as the anchors make their transform and
    // write their output once before theirs: the first touch of the fresh
    // output buffer is the system's cost (later runs get the framework's
    // kept blocks).
    {
        ipl::IplImage output;
        ipl::iplScenarioExecute(lib, scenario, input, &output, {});
    }
    for (auto _ : state) {
        ipl::IplImage output;
        if (ipl::iplScenarioExecute(lib, scenario, input, &output, {}) != 0) {
            state.SkipWithError("scenario failed");
            break;
        }
        benchmark::DoNotOptimize(output.data());
    }
    ipl::iplScenarioTerminate(lib, scenario);
    state.counters["Mpx/s"] = benchmark::Counter(double(kWidth) * kHeight * 1e-6,
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

// Arg: the thread count of the framework's pools (0: the machine's); the
// one-thread run is measured against BM_Lcms2PlusTable, its floor.
void BM_PixelforgeScenario(benchmark::State& state) {
    if (state.range(0) > 0)
        setenv("MQT_THREADS", std::to_string(state.range(0)).c_str(), 1);
    runScenario(state, 3);
    unsetenv("MQT_THREADS");
}
void BM_PixelforgeProfileConversionOnly(benchmark::State& state) {
    runScenario(state, 1);
}
// Arg: the thread count of the colour-adjustment library's pool (0: the
// machine's); the one-thread run is measured against BM_PlainTablePass.
void BM_PixelforgeColorAdjustmentOnly(benchmark::State& state) {
    if (state.range(0) > 0)
        setenv("MQT_THREADS", std::to_string(state.range(0)).c_str(), 1);
    runScenario(state, 2);
    unsetenv("MQT_THREADS");
}

// A 1-D table of the same brightness and contrast.
std::vector<uint16_t> adjustmentTable() {
    std::vector<uint16_t> lut(65536);
    for (int i = 0; i < 65536; ++i) {
        double x = i / 65535.0;
        x = x <= 0.5 ? 0.5 * std::pow(2 * x, 1.3) : 1 - 0.5 * std::pow(2 * (1 - x), 1.3);
        x += std::sin(M_PI * x) * 10 / (60 * M_PI);
        lut[i] = uint16_t(std::clamp(x, 0.0, 1.0) * 65535 + 0.5);
    }
    return lut;
}

// The anchor of the colour adjustment alone: one plain 1-D table pass on one
// thread from the image into an output written once before the timing
// starts (the framework's output comes from its kept blocks after the first
// run).
void BM_PlainTablePass(benchmark::State& state) {
    const std::vector<uint16_t> lut = adjustmentTable();
    const std::vector<uint16_t>& px = pixels();
    std::vector<uint16_t> out(px.size(), 1);
    for (auto _ : state) {
        for (size_t i = 0; i < px.size(); ++i)
            out[i] = lut[px[i]];
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["Mpx/s"] = benchmark::Counter(double(kWidth) * kHeight * 1e-6,
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Lcms2PlusTable(benchmark::State& state) {
    const std::vector<uint8_t> source = readFile(kSource), target = readFile(kTarget);
    cmsHPROFILE a = cmsOpenProfileFromMem(source.data(), cmsUInt32Number(source.size()));
    cmsHPROFILE b = cmsOpenProfileFromMem(target.data(), cmsUInt32Number(target.size()));
    cmsHTRANSFORM t =
        cmsCreateTransform(a, TYPE_RGB_16, b, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC, 0);
    const std::vector<uint16_t> lut = adjustmentTable();
    const std::vector<uint16_t>& px = pixels();
    std::vector<uint16_t> out(px.size());
    for (auto _ : state) {
        cmsDoTransform(t, px.data(), out.data(), kWidth * kHeight);
        for (uint16_t& s : out)
            s = lut[s];
        benchmark::DoNotOptimize(out.data());
    }
    cmsDeleteTransform(t);
    cmsCloseProfile(a);
    cmsCloseProfile(b);
    state.counters["Mpx/s"] = benchmark::Counter(double(kWidth) * kHeight * 1e-6,
                                                 benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_PixelforgeScenario)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Lcms2PlusTable)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixelforgeProfileConversionOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixelforgeColorAdjustmentOnly)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PlainTablePass)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
