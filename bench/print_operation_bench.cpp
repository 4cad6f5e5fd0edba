// The print of an A4 page at 600 dpi and 16 bits (4961 by 7016 pixels, one
// band): the extraction and packing of the band's printable pixels from its
// raster, and the whole print through the print operation to the spool
// files (band raster, drawing by a copy of a prepared photograph, extraction,
// band dump into SLICV 12-bit compressed RAVO/SGRaster, 256 KiB chunk files,
// the job description); beside them, in the same run, a memcpy of the band.
// Rates in MB/s of the band's raster (4961 × 7016 × 8 bytes).
//
// The print runs on the set-up of PrintBenchSupport.h: the emulator's roll
// printer profile with an in-memory media table; the bench itself holds the
// print job manager's instance lock and writes its readiness marker, so no
// manager is started.
#include "PrintBenchSupport.h"

#include "dp/print/Context.h"
#include "dp/print/PrintOperation.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace dp;
using namespace dp::print;

constexpr int kWidth = 4961;
constexpr int kHeight = 7016;
constexpr double kRasterBytes = double(kWidth) * kHeight * 8;

// A photograph: smooth shading with noise in the low bits, in the raster's
// 4-component 16-bit layout.
const std::vector<std::uint8_t>& photograph() {
    static const std::vector<std::uint8_t> pixels = [] {
        std::vector<std::uint8_t> out(std::size_t(kWidth) * kHeight * 8);
        std::mt19937 random(7);
        for (int y = 0; y < kHeight; ++y) {
            auto* line = reinterpret_cast<std::uint16_t*>(out.data() + std::size_t(y) * kWidth * 8);
            for (int x = 0; x < kWidth; ++x) {
                for (int c = 0; c < 4; ++c) {
                    line[4 * x + c] = static_cast<std::uint16_t>(
                        ((x * 11 + y * 5 + c * 9000) % 60000) + (random() & 0x3FF));
                }
            }
        }
        return out;
    }();
    return pixels;
}

void setRate(benchmark::State& state) {
    state.counters["MB/s"] =
        benchmark::Counter(kRasterBytes / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MemcpyBand(benchmark::State& state) {
    const std::vector<std::uint8_t>& band = photograph();
    std::vector<std::uint8_t> copy(band.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), band.data(), band.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    setRate(state);
}

void BM_BandExtractionA4(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    const auto context = ContextCreator::createBitmapContext(
        {0, 0, kWidth, kHeight}, {0, 0, 595.3, 841.9}, geometry::Size<int>(kWidth, kHeight),
        geometry::Size<double>(595.3, 841.9), 16);
    std::memcpy(context->data(), photograph().data(), photograph().size());
    for (auto _ : state) {
        PrintBuffer block{};
        std::uint32_t size = 0;
        if (ContextRasterizer::createBitmap(*context, {118, 118, 4724, 6780}, 16, &block, &size,
                                            threads) != 0) {
            state.SkipWithError("extraction failed");
            break;
        }
        benchmark::DoNotOptimize(block.data);
        DumpUtilReleasePrintBuffer(&block);
    }
    setRate(state);
}

void BM_PrintA4ToSpoolFiles(benchmark::State& state) {
    static mqt_bench::PrintBench bench(fs::path(MQT_BENCH_BINARY_DIR) / "print_operation_home");
    const std::vector<std::uint8_t>& band = photograph();
    PrintOperationParams params;
    params.totalPageCount = 1;
    params.requestCanvasRenderingCallback = [&](unsigned int, Context& context,
                                                const geometry::Rect<double>&) {
        if (context.width() != kWidth || context.height() != kHeight) {
            return Result{100005};
        }
        std::memcpy(context.data(), band.data(), band.size());
        return Result{0};
    };
    for (auto _ : state) {
        PrintOperation operation(*bench.printers);
        if (operation.initialize(params) != 0 || operation.startPrint() != 0) {
            state.SkipWithError("the print failed");
            break;
        }
        state.PauseTiming();
        bench.removeJobs();
        state.ResumeTiming();
    }
    setRate(state);
}

} // namespace

BENCHMARK(BM_MemcpyBand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BandExtractionA4)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PrintA4ToSpoolFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
