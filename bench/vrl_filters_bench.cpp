// The image library's per-pixel hot paths on a 24-megapixel image: Gaussian
// blur, scaling between 24 and 6 megapixels, and WLS smoothing. The blur and
// the bicubic enlargement run on one thread, on eight and on all of the
// machine's, the one-thread run the anchor of the others.
#include "vrl/core/Matrix.h"
#include "vrl/image_processing/FastWlsFilter.h"
#include "vrl/image_processing/GaussianFilter.h"
#include "vrl/image_processing/ImageScalingBicubic.h"
#include "vrl/image_processing/ImageScalingBilinear.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

const int kRows = mqt_bench::sized(4000, 400);
const int kCols = mqt_bench::sized(6000, 600); // 24 megapixels

// A photo-like test image: smooth gradients with noise, so the filters see
// both flat areas and edges.
template <typename T> vrl::Matrix MakeImage(int rows, int cols, vrl::MAT_TYPE type, double scale) {
    vrl::Matrix m(rows, cols, type);
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> noise(-0.05, 0.05);
    const int n = cols * m.channels();
    for (int y = 0; y < rows; ++y) {
        T* row = m.ptr<T>(y);
        for (int i = 0; i < n; ++i) {
            const double v = 0.5 +
                             0.4 * ((y / 400 + i / (600 * m.channels())) % 2 ? 1 : -1) *
                                 (double(i % 997) / 997.0) +
                             noise(rng);
            row[i] = static_cast<T>(std::clamp(v, 0.0, 1.0) * scale);
        }
    }
    return m;
}

// The thread count of the library's pool for one benchmark (its second
// argument: 0 for the machine's); the one-thread run is the anchor of the
// others.
class PoolThreads {
public:
    explicit PoolThreads(int64_t threads) {
        if (threads > 0)
            setenv("MQT_THREADS", std::to_string(threads).c_str(), 1);
        else
            unsetenv("MQT_THREADS");
    }
    ~PoolThreads() { unsetenv("MQT_THREADS"); }
    PoolThreads(const PoolThreads&) = delete;
    PoolThreads& operator=(const PoolThreads&) = delete;
};

void SetPixels(benchmark::State& state, int64_t pixels) {
    state.SetItemsProcessed(state.iterations() * pixels);
    state.counters["MPix/s"] =
        benchmark::Counter(double(state.iterations()) * pixels / 1e6, benchmark::Counter::kIsRate);
}

void BM_GaussianBlur8(benchmark::State& state) {
    const vrl::Matrix src = MakeImage<unsigned char>(kRows, kCols, vrl::D8UC1, 255.0);
    const vrl::GaussianFilter blur(state.range(0) / 10.0);
    const PoolThreads threads(state.range(1));
    vrl::Matrix out;
    for (auto _ : state) {
        blur(src, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["taps"] = blur.verticalSize();
    SetPixels(state, int64_t(kRows) * kCols);
}
// Arguments: ten times sigma, threads.
BENCHMARK(BM_GaussianBlur8)
    ->ArgsProduct({{10, 20}, {1, 8, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_GaussianBlurFloat(benchmark::State& state) {
    const vrl::Matrix src = MakeImage<float>(kRows, kCols, vrl::D32FC1, 1.0);
    const vrl::GaussianFilter blur(state.range(0) / 10.0);
    const PoolThreads threads(state.range(1));
    vrl::Matrix out;
    for (auto _ : state) {
        blur(src, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["taps"] = blur.verticalSize();
    SetPixels(state, int64_t(kRows) * kCols);
}
BENCHMARK(BM_GaussianBlurFloat)
    ->ArgsProduct({{20}, {1, 8, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Bicubic scaling only enlarges: a quarter-size RGB image up to 24 MP.
void BM_BicubicUpscaleQuarterTo24MP(benchmark::State& state) {
    const vrl::Matrix src = MakeImage<unsigned char>(kRows / 2, kCols / 2, vrl::D8UC3, 255.0);
    const vrl::ImageScalingBicubic scaler(src.size(), vrl::Size(kRows, kCols));
    const PoolThreads threads(state.range(0));
    vrl::Matrix out;
    for (auto _ : state) {
        scaler(src, out);
        benchmark::DoNotOptimize(out.data());
    }
    SetPixels(state, int64_t(kRows) * kCols);
}
// Argument: threads.
BENCHMARK(BM_BicubicUpscaleQuarterTo24MP)
    ->Arg(1)
    ->Arg(8)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Reduction to a quarter (half of each side) of a 24 MP RGB image.
void BM_BilinearDownscale24MPToQuarter(benchmark::State& state) {
    const vrl::Matrix src = MakeImage<unsigned char>(kRows, kCols, vrl::D8UC3, 255.0);
    const vrl::ImageScalingBilinear scaler(src.size(), vrl::Size(kRows / 2, kCols / 2));
    vrl::Matrix out;
    for (auto _ : state) {
        scaler(src, out);
        benchmark::DoNotOptimize(out.data());
    }
    SetPixels(state, int64_t(kRows) * kCols);
}
BENCHMARK(BM_BilinearDownscale24MPToQuarter)->Unit(benchmark::kMillisecond);

// Self-guided WLS smoothing of a 24 MP luminance plane; the argument is the
// number of iterations (each one vertical and one horizontal solve).
void BM_WlsSmoothing(benchmark::State& state) {
    const vrl::Matrix src = MakeImage<float>(kRows, kCols, vrl::D32FC1, 255.0);
    const vrl::FastWlsFilter wls(0.1f, 1.0f, static_cast<int>(state.range(0)), true);
    vrl::Matrix out;
    for (auto _ : state) {
        wls(src, vrl::Matrix(), out);
        benchmark::DoNotOptimize(out.data());
    }
    SetPixels(state, int64_t(kRows) * kCols);
}
BENCHMARK(BM_WlsSmoothing)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// Reference: creating and writing once a fresh buffer of the given number of
// megabytes, the cost every operation pays for its newly created target (and
// the WLS filter for its float work image). On machines where first-touch
// page faults are slow this dominates the figures above.
void BM_FreshTargetBuffer(benchmark::State& state) {
    const int megabytes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        vrl::Matrix m(megabytes, 1 << 20, vrl::D8UC1);
        std::memset(m.data(), 1, std::size_t(megabytes) << 20);
        benchmark::DoNotOptimize(m.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FreshTargetBuffer)->Arg(24)->Arg(72)->Arg(96)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
