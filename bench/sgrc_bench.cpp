// Raster line compression: the plane lines of an A4 page at 600 dpi (4961
// pixels by 7016 lines, three planes, 8- and 16-bit samples) compressed line
// by line against the previous line of their plane, the way the band dump
// drives the compressor, beside memcpy of the same lines. Reports MB/s of
// line bytes taken in.
#include "qzwssgrc/Sgrc.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

constexpr uint32_t kWidth = 4961;
constexpr uint32_t kLines = 7016;
constexpr uint32_t kPlanes = 3;
constexpr uint32_t kBandLines = 64; // distinct lines the page cycles through

enum Content { kPhoto = 0, kWhite = 1 };

// kBandLines lines per plane: a photograph (smooth shading with sensor
// noise in the low bits) or white paper.
std::vector<std::vector<uint8_t>> makeBand(uint32_t bytesPerSample, Content content) {
    const uint32_t lineBytes = kWidth * bytesPerSample;
    std::vector<std::vector<uint8_t>> lines(kBandLines * kPlanes, std::vector<uint8_t>(lineBytes));
    std::mt19937 random(7);
    for (uint32_t y = 0; y < kBandLines; ++y)
        for (uint32_t p = 0; p < kPlanes; ++p) {
            auto& line = lines[y * kPlanes + p];
            for (uint32_t x = 0; x < kWidth; ++x) {
                uint32_t v = 0xFFFF;
                if (content == kPhoto)
                    v = ((x * 13 + y * 7 + p * 4000) % 60000) + (random() & 0x3FF);
                if (bytesPerSample == 1) {
                    line[x] = uint8_t(v >> 8);
                } else {
                    line[2 * x] = uint8_t(v >> 8);
                    line[2 * x + 1] = uint8_t(v);
                }
            }
        }
    return lines;
}

void BM_SgrcCompressA4(benchmark::State& state) {
    const auto bytesPerSample = uint32_t(state.range(0));
    const auto band = makeBand(bytesPerSample, Content(state.range(1)));
    const uint32_t lineBytes = kWidth * bytesPerSample;
    std::vector<uint8_t> out(SGRC_MAX_COMPRESSED_SIZE(lineBytes));
    uint64_t compressed = 0;
    for (auto _ : state) {
        compressed = 0;
        for (uint32_t y = 0; y < kLines; ++y)
            for (uint32_t p = 0; p < kPlanes; ++p) {
                const uint8_t* previous =
                    y == 0 ? nullptr : band[((y - 1) % kBandLines) * kPlanes + p].data();
                const int32_t n =
                    SGRC_Compress(out.data(), previous, band[(y % kBandLines) * kPlanes + p].data(),
                                  kWidth, kPlanes, lineBytes);
                if (n < 0) {
                    state.SkipWithError("compression failed");
                    return;
                }
                compressed += uint64_t(n);
            }
        benchmark::DoNotOptimize(out.data());
    }
    const double pageBytes = double(kLines) * kPlanes * lineBytes;
    state.SetBytesProcessed(int64_t(state.iterations() * pageBytes));
    state.counters["ratio"] = double(compressed) / pageBytes;
}

void BM_MemcpyA4(benchmark::State& state) {
    const auto bytesPerSample = uint32_t(state.range(0));
    const auto band = makeBand(bytesPerSample, kPhoto);
    const uint32_t lineBytes = kWidth * bytesPerSample;
    std::vector<uint8_t> out(SGRC_MAX_COMPRESSED_SIZE(lineBytes));
    for (auto _ : state) {
        for (uint32_t y = 0; y < kLines; ++y)
            for (uint32_t p = 0; p < kPlanes; ++p)
                std::memcpy(out.data(), band[(y % kBandLines) * kPlanes + p].data(), lineBytes);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations() * double(kLines) * kPlanes * lineBytes));
}

} // namespace

BENCHMARK(BM_SgrcCompressA4)
    ->ArgNames({"bytesPerSample", "white"})
    ->Args({1, kPhoto})
    ->Args({2, kPhoto})
    ->Args({1, kWhite})
    ->Args({2, kWhite})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyA4)->ArgName("bytesPerSample")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
