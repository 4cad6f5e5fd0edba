// The export module's pixel work on an 8000 × 6000 16-bit RGBA document
// (planes of 0..32768 samples, as the host reads them): interleaving at full
// size, and the area-average reduction to half size both in one call and
// band by band as the module runs it (two source rows to one output row).
// Beside each, memcpy of the same output bytes in the same run. MP/s counts
// source megapixels.
#include "qmk/hostplugin/PixelMerge.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace {

const int kWidth = mqt_bench::sized(8000, 800);
const int kHeight = mqt_bench::sized(6000, 600);
const std::size_t kPixels = std::size_t(kWidth) * kHeight;

struct Document {
    std::vector<std::vector<std::uint16_t>> planes;
    std::vector<const void*> list;
    Document() {
        std::mt19937 random(3);
        planes.assign(4, std::vector<std::uint16_t>(kPixels));
        for (auto& plane : planes) {
            for (auto& v : plane) {
                v = static_cast<std::uint16_t>(random() % 32769);
            }
            list.push_back(plane.data());
        }
    }
};

const Document& document() {
    static const Document d;
    return d;
}

void rate(benchmark::State& state) {
    state.counters["MP/s"] =
        benchmark::Counter(double(kPixels) / 1e6 * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_InterleaveRGBA16(benchmark::State& state) {
    const Document& d = document();
    std::vector<std::uint8_t> out(kPixels * 6);
    for (auto _ : state) {
        qmk::hostplugin::mergeRGB16(kWidth, kHeight, d.list.data(), true, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    rate(state);
}
BENCHMARK(BM_InterleaveRGBA16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyInterleaveOutput(benchmark::State& state) {
    std::vector<std::uint8_t> from(kPixels * 6, 1), to(kPixels * 6);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
    }
    rate(state);
}
BENCHMARK(BM_MemcpyInterleaveOutput)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AreaAverageHalfRGBA16(benchmark::State& state) {
    const Document& d = document();
    std::vector<std::uint8_t> out(kPixels / 4 * 6);
    for (auto _ : state) {
        qmk::hostplugin::mergeRGB16ByAreaAvarage(kWidth, kHeight, kWidth / 2, kHeight / 2,
                                                 d.list.data(), true, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    rate(state);
}
BENCHMARK(BM_AreaAverageHalfRGBA16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AreaAverageHalfByBandsRGBA16(benchmark::State& state) {
    const Document& d = document();
    const std::size_t rowBytes = std::size_t(kWidth / 2) * 6;
    std::vector<std::uint8_t> out(rowBytes * (kHeight / 2));
    for (auto _ : state) {
        for (int y = 0; y < kHeight / 2; ++y) {
            const std::size_t offset = std::size_t(y) * 2 * kWidth;
            const void* band[4];
            for (int c = 0; c < 4; ++c) {
                band[c] = static_cast<const std::uint16_t*>(d.list[c]) + offset;
            }
            qmk::hostplugin::mergeRGB16ByAreaAvarage(kWidth, 2, kWidth / 2, 1, band, true,
                                                     out.data() + y * rowBytes);
        }
        benchmark::DoNotOptimize(out.data());
    }
    rate(state);
}
BENCHMARK(BM_AreaAverageHalfByBandsRGBA16)->Unit(benchmark::kMillisecond)->UseRealTime();

// The module's way: each band first read by the host into the module's own
// band buffers (here a copy of the band's rows), then reduced from them, the
// samples still in the cache. The read is timed apart; the counter
// reduce_ms gives the reductions alone.
void BM_AreaAverageHalfFromHostBandsRGBA16(benchmark::State& state) {
    const Document& d = document();
    const std::size_t rowBytes = std::size_t(kWidth / 2) * 6;
    std::vector<std::uint8_t> out(rowBytes * (kHeight / 2));
    std::vector<std::vector<std::uint16_t>> buffers(4, std::vector<std::uint16_t>(2 * kWidth));
    const void* band[4];
    for (int c = 0; c < 4; ++c) {
        band[c] = buffers[c].data();
    }
    double reducing = 0;
    for (auto _ : state) {
        for (int y = 0; y < kHeight / 2; ++y) {
            const std::size_t offset = std::size_t(y) * 2 * kWidth;
            for (int c = 0; c < 4; ++c) {
                std::memcpy(buffers[c].data(),
                            static_cast<const std::uint16_t*>(d.list[c]) + offset,
                            2 * kWidth * sizeof(std::uint16_t));
            }
            const auto start = std::chrono::steady_clock::now();
            qmk::hostplugin::mergeRGB16ByAreaAvarage(kWidth, 2, kWidth / 2, 1, band, true,
                                                     out.data() + y * rowBytes);
            reducing +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        benchmark::DoNotOptimize(out.data());
    }
    rate(state);
    state.counters["reduce_ms"] = reducing * 1e3 / double(state.iterations());
}
BENCHMARK(BM_AreaAverageHalfFromHostBandsRGBA16)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyAreaAverageOutput(benchmark::State& state) {
    std::vector<std::uint8_t> from(kPixels / 4 * 6, 1), to(kPixels / 4 * 6);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), to.size());
        benchmark::DoNotOptimize(to.data());
    }
    rate(state);
}
BENCHMARK(BM_MemcpyAreaAverageOutput)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
