// The depth analysis on an analysis-size photo (1200 x 800, 16-bit RGB): the
// whole defocus map (conversion, Laplacian edges, superpixels, segment
// variances, WLS smoothing) and its steps alone: the superpixels, the
// Laplacian, the segment variances and the smoothing. Each runs
// at one thread (MQT_THREADS=1) beside eight and all of the machine's
// threads (Arg 0), in the same run; the ratios are the speed-ups of the pool.
#include "ImageBenchSupport.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/depth_reproduction/DefocusAnalysis.h"
#include "vrl/image_analyzation/FastSlic.h"
#include "vrl/image_processing/FastWlsFilter.h"
#include "vrl/image_processing/LaplacianFilter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int kRows = 800;
constexpr int kCols = 1200;

// Blocks of colour with noise of varying strength: sharp on the left,
// smooth on the right.
vrl::Matrix Photo() {
    vrl::Matrix photo(kRows, kCols, vrl::D16UC3);
    uint32_t state = 88172645u;
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kCols; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = x < 400 ? int(state >> 25) : (x < 800 ? int(state >> 28) : 0);
            for (int k = 0; k < 3; ++k) {
                const int base = 40 + ((y / 45 + x / 150 + k) % 3) * 60;
                photo.at<unsigned short>(y, x, k) =
                    static_cast<unsigned short>((base + noise) * 257);
            }
        }
    }
    return photo;
}

// Arg 0: every thread of the machine; otherwise that many.
class ThreadCount {
public:
    explicit ThreadCount(int64_t n) {
        if (n > 0) {
            setenv("MQT_THREADS", std::to_string(n).c_str(), 1);
        } else {
            unsetenv("MQT_THREADS");
        }
    }
    ~ThreadCount() { unsetenv("MQT_THREADS"); }
};

// The rate, and the processor time of all threads a call (cpu_ms): the
// pool's speed-up is the one-thread time over the wall time only while
// this stays near the one-thread run's.
void Rate(benchmark::State& state, double cpuStart) {
    state.counters["cpu_ms"] =
        (mqt_bench::cpuMilliseconds(RUSAGE_SELF) - cpuStart) / double(state.iterations());
    state.counters["MPix/s"] = benchmark::Counter(double(state.iterations()) * kRows * kCols / 1e6,
                                                  benchmark::Counter::kIsRate);
}

void BM_FastSlic(benchmark::State& state) {
    const vrl::Matrix photo = Photo();
    const ThreadCount threads(state.range(0));
    const vrl::FastSlic slic(655.35, 4);
    vrl::Matrix_t<int> labels;
    const double cpuStart = mqt_bench::cpuMilliseconds(RUSAGE_SELF);
    for (auto _ : state) {
        benchmark::DoNotOptimize(slic(photo, 2000, labels));
    }
    Rate(state, cpuStart);
}
BENCHMARK(BM_FastSlic)->Arg(1)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DefocusAnalysis(benchmark::State& state) {
    const vrl::Matrix photo = Photo();
    const ThreadCount threads(state.range(0));
    const vrl::DefocusAnalysis analysis(vrl::DefocusAnalysis::PARAMS{},
                                        vrl::DefocusAnalysis::FOCUS_INFO{});
    vrl::Matrix mask;
    const double cpuStart = mqt_bench::cpuMilliseconds(RUSAGE_SELF);
    for (auto _ : state) {
        analysis(photo, mask);
        benchmark::DoNotOptimize(mask.data());
    }
    Rate(state, cpuStart);
}
BENCHMARK(BM_DefocusAnalysis)->Arg(1)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The map's edges alone: the Laplacian of a luminance of doubles.
void BM_LaplacianEdges(benchmark::State& state) {
    const vrl::Matrix photo = Photo();
    vrl::Matrix luma(kRows, kCols, vrl::D64FC1);
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kCols; ++x) {
            luma.at<double>(y, x) = photo.at<unsigned short>(y, x, 1) / 257.0;
        }
    }
    const ThreadCount threads(state.range(0));
    const vrl::LaplacianFilter laplacian;
    vrl::Matrix edges;
    const double cpuStart = mqt_bench::cpuMilliseconds(RUSAGE_SELF);
    for (auto _ : state) {
        laplacian(luma, edges);
        benchmark::DoNotOptimize(edges.data());
    }
    Rate(state, cpuStart);
}
BENCHMARK(BM_LaplacianEdges)->Arg(1)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The variances of the map's superpixels alone: the Laplacian of the
// photo's green over the superpixels of its 8-bit copy.
void BM_SegmentVariances(benchmark::State& state) {
    const vrl::Matrix photo = Photo();
    vrl::Matrix p8(kRows, kCols, vrl::D8UC3);
    vrl::Matrix luma(kRows, kCols, vrl::D64FC1);
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kCols; ++x) {
            for (int k = 0; k < 3; ++k) {
                p8.at<unsigned char>(y, x, k) =
                    static_cast<unsigned char>(photo.at<unsigned short>(y, x, k) / 257);
            }
            luma.at<double>(y, x) = p8.at<unsigned char>(y, x, 1);
        }
    }
    vrl::Matrix edges;
    vrl::LaplacianFilter()(luma, edges);
    const vrl::DefocusAnalysis::PARAMS params{};
    vrl::Matrix_t<int> labels;
    const int segments = vrl::FastSlic(params.slicRatio * 255.0,
                                       params.slicNumItr)(p8, params.slicNumLabels, labels);
    const ThreadCount threads(state.range(0));
    const vrl::DefocusAnalysis analysis(params, vrl::DefocusAnalysis::FOCUS_INFO{});
    const double cpuStart = mqt_bench::cpuMilliseconds(RUSAGE_SELF);
    for (auto _ : state) {
        benchmark::DoNotOptimize(analysis.SegmentVariances(edges, labels, segments));
    }
    Rate(state, cpuStart);
}
BENCHMARK(BM_SegmentVariances)
    ->Arg(1)
    ->Arg(8)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The defocus map's smoothing alone: the map of levels (blocks of a few
// values) smoothed along the photo's 8-bit edges with the analysis's own
// weights and its thirty iterations, each a vertical and a horizontal pass.
void BM_WlsSmoothing(benchmark::State& state) {
    const vrl::Matrix photo = Photo();
    vrl::Matrix guide(kRows, kCols, vrl::D8UC3);
    vrl::Matrix levels(kRows, kCols, vrl::D8UC1);
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kCols; ++x) {
            for (int k = 0; k < 3; ++k) {
                guide.at<unsigned char>(y, x, k) =
                    static_cast<unsigned char>(photo.at<unsigned short>(y, x, k) / 257);
            }
            levels.at<unsigned char>(y, x) =
                static_cast<unsigned char>(((y / 40 + x / 60) % 4) * 80);
        }
    }
    const ThreadCount threads(state.range(0));
    const vrl::DefocusAnalysis::PARAMS params{};
    const vrl::FastWlsFilter wls(params.wlsSigma, params.wlsLambda, params.wlsItrNum, false);
    vrl::Matrix smoothed;
    const double cpuStart = mqt_bench::cpuMilliseconds(RUSAGE_SELF);
    for (auto _ : state) {
        wls(levels, guide, smoothed);
        benchmark::DoNotOptimize(smoothed.data());
    }
    Rate(state, cpuStart);
}
BENCHMARK(BM_WlsSmoothing)->Arg(1)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
