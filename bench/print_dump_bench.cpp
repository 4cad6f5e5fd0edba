// The band dump of an A4 page at 600 dpi: one band of 4961 by 7016 pixels
// of 16-bit RGB (a photograph: smooth shading with noise in the low bits, a
// white margin and some white lines), sent as SLICV 12 bits, compressed,
// through the command builder into a write function that discards; beside
// it, in the same run, a memcpy of the band (the anchor), the white-line
// detection of the band alone and the plane split with the bit conversion
// alone. Reports megapixels per second.
#include "dp/rasterprint/ClassFactor.h"
#include "dp/rasterprint/DataConvert.h"
#include "dp/rasterprint/PrintDataDump.h"
#include "dp/rasterprint/RasterWorkers.h"
#include "dp/rasterprint/test/PrintJobSupport.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

using namespace dp::print;

constexpr std::int32_t kWidth = 4961;
constexpr std::int32_t kLines = 7016;
constexpr double kMegapixels = double(kWidth) * kLines / 1e6;

struct Band {
    std::int32_t bytesPerLine = kWidth * 6;
    std::vector<std::uint8_t> bytes;
};

const Band& band() {
    static const Band b = [] {
        Band out;
        out.bytes.assign(std::size_t(out.bytesPerLine) * kLines, 0xFF);
        std::mt19937 random(5);
        for (std::int32_t y = 0; y < kLines; ++y) {
            if (y < 120 || y >= kLines - 120 || y % 700 < 3)
                continue; // white margin and white lines
            auto* line = reinterpret_cast<std::uint16_t*>(out.bytes.data() +
                                                          std::size_t(y) * out.bytesPerLine);
            for (std::int32_t x = 118; x < kWidth - 118; ++x)
                for (int c = 0; c < 3; ++c)
                    line[3 * x + c] = static_cast<std::uint16_t>(
                        ((x * 11 + y * 5 + c * 9000) % 60000) + (random() & 0x3FF));
        }
        return out;
    }();
    return b;
}

void setRate(benchmark::State& state) {
    state.counters["MP/s"] =
        benchmark::Counter(kMegapixels, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_MemcpyBand(benchmark::State& state) {
    const Band& b = band();
    std::vector<std::uint8_t> copy(b.bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), b.bytes.data(), b.bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    setRate(state);
}

bool discard(void*, const void*, std::uint32_t size, std::uint32_t* written) {
    *written = size;
    return true;
}

void BM_BandDumpA4(benchmark::State& state) {
    const Band& b = band();
    const auto threads = static_cast<unsigned>(state.range(0));
    int context = 0;
    ComdmpInfoJob job = dp::print::test::makeJob();
    job.writeContext = &context;
    job.writeFunction = discard;
    const ComdmpInfoDoc doc =
        dp::print::test::makeDoc(COMDUMP_COLORFORMAT_16BIT, COMDUMP_COLORFORMAT_12BIT,
                                 COMDUMP_COMPRESS_SLICV, DumpSize{kWidth, kLines});
    for (auto _ : state) {
        PrintDataDumpRavoSGRaster dump;
        dump.setThreadCount(threads);
        PrintParam param{};
        bool ok =
            dump.Initialize(job.writeContext, job.writeFunction) == 0 &&
            dump.SetDmpInfoJobWork(job) == 0 && dump.StartJob(job) == 0 &&
            dump.SetDmpInfoDocWork(doc) == 0 && dump.StartDoc(doc) == 0 &&
            dump.InitPrintParam(&param) == 0 && dump.StartPage() == 0 &&
            dump.SetPrintParam(&param, b.bytes.data(),
                               ComdmpBandData{0, 0, kWidth, kLines, b.bytesPerLine, true}) == 0 &&
            dump.SetPrintTable(&param) == 0 && dump.EntryDump() == 0 && dump.EndPage() == 0 &&
            dump.EndDoc() == 0 && dump.EndJob() == 0;
        if (!ok) {
            state.SkipWithError("the dump failed");
            break;
        }
    }
    setRate(state);
}

void BM_WhiteLineDetection(benchmark::State& state) {
    const Band& b = band();
    for (auto _ : state) {
        WhiteLineRGB16bit white;
        white.Initialize(8, false);
        white.SetImage(b.bytes.data(), kWidth, kLines, b.bytesPerLine);
        DumpRect rect{};
        std::int32_t found = 0;
        while (white.GetValidRect(&rect) == 0)
            ++found;
        benchmark::DoNotOptimize(found);
    }
    setRate(state);
}

// The SLICV 12-bit path of every line on one thread: split into six byte
// planes, then each plane converted in place.
void BM_PlaneSplitAndBitConversion(benchmark::State& state) {
    const Band& b = band();
    DistributePlane6_8bitx2 split;
    ConvertBit16to12Slicv convert;
    convert.AllocPrevPlaneBuffer(kWidth);
    std::vector<std::uint8_t> planes(6 * std::size_t(kWidth));
    DistributePlaneOutBufs out{};
    for (int i = 0; i < 6; ++i)
        out.planes[i] = planes.data() + std::size_t(i) * kWidth;
    out.capacity = kWidth;
    for (auto _ : state) {
        for (std::int32_t y = 0; y < kLines; ++y) {
            split.ConvertPlane(out, b.bytes.data() + std::size_t(y) * b.bytesPerLine, kWidth);
            for (std::uint32_t i = 0; i < 6; ++i)
                convert.Convert(out.planes[i], kWidth, out.planes[i], kWidth, i);
        }
        benchmark::DoNotOptimize(planes.data());
    }
    setRate(state);
}

BENCHMARK(BM_MemcpyBand)->Unit(benchmark::kMillisecond)->UseRealTime();
// The CPU time is the process's, every thread's: beside the real time it
// shows how many cores the dump had.
BENCHMARK(BM_BandDumpA4)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(BM_WhiteLineDetection)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlaneSplitAndBitConversion)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
