// Depth-reproduction band processing: a 24-megapixel 16-bit RGB image
// (6000 x 4000) sharpened in 256 x 256 bands with the engine's margins, the
// way the framework drives it. Reports megapixels per second and the peak
// resident memory of the process.
//
// The engine silences the standard output stream once a handle exists (as
// the image library's debug output does), so run it with
// --benchmark_out=FILE --benchmark_out_format=console to see the table.
#include "drp/DRP.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void PutDouble(std::vector<unsigned char>& out, double v) {
    uint64_t b;
    std::memcpy(&b, &v, 8);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<unsigned char>(b >> (8 * i)));
}

// The medium record of the shipped table.
std::vector<unsigned char> Table() {
    const double x[] = {0, 1, 2, 3, 6}, s[] = {0.8, 1.0, 1.2, 1.5, 1.5},
                 a[] = {1.0, 0.7, 0.4, 0, 0};
    std::vector<unsigned char> t;
    PutU32(t, 1);
    PutU32(t, 0);
    PutU32(t, 12);
    PutU32(t, 5);
    for (double v : x)
        PutDouble(t, v);
    for (double v : s)
        PutDouble(t, v);
    for (double v : a)
        PutDouble(t, v);
    return t;
}

void BM_DrpBands24MP(benchmark::State& state) {
    const uint32_t width = 6000, height = 4000, unit = 256;
    const auto table = Table();
    void* handle = nullptr;
    if (DRP_Initialize(&handle, 0, 0, 0, 0, 0, table.data(), table.size(), 0, nullptr) != 0) {
        state.SkipWithError("initialisation failed");
        return;
    }
    XIP_BANDINFO band{};
    DRP_GetParametersForBandProcessing(handle, &band);
    const uint32_t m = band.marginTop;
    std::vector<uint16_t> image(size_t(width) * height * 3);
    std::vector<uint8_t> mask(size_t(width) * height);
    for (size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<uint16_t>((i * 2654435761u) >> 16);
    for (size_t i = 0; i < mask.size(); ++i)
        mask[i] = static_cast<uint8_t>((i / width) * 255 / height);
    const uint32_t bw = unit + 2 * m, bh = unit + 2 * m;
    std::vector<uint16_t> src(size_t(bw) * bh * 3), dst(src.size());
    std::vector<uint8_t> bmask(size_t(bw) * bh);
    XIP_IMAGEINFO s{bw, bh, uint64_t(bw) * 6, 3, 16, 1, 3, nullptr, src.data()};
    XIP_IMAGEINFO d = s;
    d.pixels = dst.data();
    XIP_IMAGEINFO k{bw, bh, bw, 1, 8, 0, 3, nullptr, bmask.data()};
    const XIP_TANSBANDINFO rect{
        int32_t(m), int32_t(m), int32_t(m + unit - 1), int32_t(m + unit - 1), 1, 1, 1, 1};
    for (auto _ : state) {
        for (uint32_t by = 0; by < height; by += unit) {
            for (uint32_t bx = 0; bx < width; bx += unit) {
                // Cut the band with its margins, clamping at the image's edges:
                // each row's columns inside the image in one copy, the edge
                // pixels repeated beside them.
                const int64_t x0 = int64_t(bx) - m;
                const uint32_t inFirst = uint32_t(std::max<int64_t>(-x0, 0));
                const uint32_t inLast =
                    uint32_t(std::min<int64_t>(bw, int64_t(width) - x0)); // exclusive
                for (uint32_t y = 0; y < bh; ++y) {
                    const int64_t sy =
                        std::min<int64_t>(std::max<int64_t>(int64_t(by) + y - m, 0), height - 1);
                    const uint16_t* from = &image[size_t(sy) * width * 3];
                    const uint8_t* maskFrom = &mask[size_t(sy) * width];
                    uint16_t* to = &src[size_t(y) * bw * 3];
                    uint8_t* maskTo = &bmask[size_t(y) * bw];
                    std::memcpy(to + size_t(inFirst) * 3, from + (x0 + inFirst) * 3,
                                size_t(inLast - inFirst) * 6);
                    std::memcpy(maskTo + inFirst, maskFrom + x0 + inFirst, inLast - inFirst);
                    for (uint32_t x = 0; x < inFirst; ++x) {
                        std::memcpy(to + size_t(x) * 3, from, 6);
                        maskTo[x] = maskFrom[0];
                    }
                    for (uint32_t x = inLast; x < bw; ++x) {
                        std::memcpy(to + size_t(x) * 3, from + size_t(width - 1) * 3, 6);
                        maskTo[x] = maskFrom[width - 1];
                    }
                }
                benchmark::DoNotOptimize(DRP_ApplyDRPForEachBand(handle, &s, &k, &rect, &d));
            }
        }
    }
    state.counters["MP/s"] = benchmark::Counter(double(width) * height / 1e6 * state.iterations(),
                                                benchmark::Counter::kIsRate);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMB"] = usage.ru_maxrss / 1024.0;
    DRP_Terminate(&handle);
}
BENCHMARK(BM_DrpBands24MP)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
