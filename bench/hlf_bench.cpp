// Image analysis and contrast reproduction: superpixel segmentation of a
// 1200-pixel analysis image, and the contrast-reproduction engine over a
// 24-megapixel 16-bit image in padded bands as the framework hands them over.
#include "hlf/HLF.h"
#include "vrl/core/Matrix.h"
#include "vrl/core/Matrix_t.h"
#include "vrl/image_analyzation/FastSlic.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <random>
#include <vector>

namespace {

// Photo-like content: tiles of smooth gradients with noise.
template <typename T>
void Fill(T* row, int y, int cols, int tile, double scale, std::mt19937& rng) {
    std::uniform_real_distribution<double> noise(-0.03, 0.03);
    for (int x = 0; x < cols; ++x) {
        // Tiles step through three brightness levels along both axes: with tile 90, x = 100 and y
        // = 0 give cell 1, so channel 0 starts from 0.45.
        const int cell = (y / tile + x / tile) % 3;
        for (int k = 0; k < 3; ++k) {
            const double base = 0.2 + 0.25 * cell + 0.1 * k;
            const double v = base + 0.2 * std::sin((x + 2 * y) * 0.01 * (k + 1)) + noise(rng);
            // The sum can run from about -0.03 to 1.13, so it is clamped before scaling; a double
            // outside the range of T has no defined conversion.
            row[3 * x + k] = static_cast<T>(std::clamp(v, 0.0, 1.0) * scale);
        }
    }
}

void SetPixels(benchmark::State& state, int64_t pixels) {
    state.SetItemsProcessed(state.iterations() * pixels);
    state.counters["MPix/s"] =
        benchmark::Counter(double(state.iterations()) * pixels / 1e6, benchmark::Counter::kIsRate);
}

// The depth engine's analysis size: long side 1200.
void BM_Segmentation1200(benchmark::State& state) {
    constexpr int kRows = 800;
    constexpr int kCols = 1200;
    vrl::Matrix image(kRows, kCols, vrl::D8UC3);
    std::mt19937 rng(3);
    for (int y = 0; y < kRows; ++y) {
        // Rows are filled through their own pointers, so nothing here depends on how the matrix
        // pads them.
        Fill(image.ptr<unsigned char>(y), y, kCols, 90, 255.0, rng);
    }
    const vrl::FastSlic slic(10.2, 4);
    vrl::Matrix_t<int> labels;
    int count = 0;
    for (auto _ : state) {
        count = slic(image, static_cast<int>(state.range(0)), labels);
        benchmark::DoNotOptimize(labels.data());
    }
    state.counters["segments"] = count;
    SetPixels(state, int64_t(kRows) * kCols);
}
BENCHMARK(BM_Segmentation1200)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

// Appends the value low byte first whatever the machine's byte order: 0x00500002 becomes 02 00 50
// 00.
void PutU32(std::vector<unsigned char>& t, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        t.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }
}

// A one-record table with the shipped medium kernel (unsharp amount 0.5,
// sigma 2.5) under a full-gain filter id.
std::vector<unsigned char> MediumTable(int id) {
    // The value 1 in the layout PutU32 writes; with the id, the side 15 and 225 doubles the table
    // comes to 4 + 4 + 4 + 1800 = 1812 bytes.
    std::vector<unsigned char> t = {1, 0, 0, 0};
    PutU32(t, static_cast<uint32_t>(id));
    PutU32(t, 15);
    std::vector<double> k(225);
    double sum = 0.0;
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 15; ++c) {
            // The Gaussian is centred on (7, 7), and 12.5 is 2 * 2.5 * 2.5.
            k[r * 15 + c] = std::exp(-((r - 7) * (r - 7) + (c - 7) * (c - 7)) / 12.5);
            sum += k[r * 15 + c];
        }
    }
    for (double& w : k) {
        // Dividing by the sum makes the weights add up to -0.5; the 1.5 added to the centre below
        // brings the total to 1, so flat areas keep their level.
        w = -0.5 * w / sum;
    }
    k[7 * 15 + 7] += 1.5;
    for (double w : k) {
        uint64_t bits;
        // Copying the bytes gives the double's bit pattern without breaking the aliasing rules.
        std::memcpy(&bits, &w, sizeof w);
        for (int i = 0; i < 8; ++i) {
            t.push_back(static_cast<unsigned char>(bits >> (8 * i)));
        }
    }
    return t;
}

void BM_ContrastReproduction24MP(benchmark::State& state) {
    const int kRows = mqt_bench::sized(4000, 512);
    const int kCols = mqt_bench::sized(6000, 768);
    constexpr int kUnit = 256;
    // A 15 x 15 kernel reaches 7 pixels to each side of its centre, so a 256-pixel unit is cut as
    // a 270-pixel square.
    constexpr int kMargin = 7;
    constexpr int kPadded = kUnit + 2 * kMargin;
    std::vector<unsigned short> image(size_t(kRows) * kCols * 3);
    std::vector<unsigned short> output(image.size());
    std::mt19937 rng(5);
    for (int y = 0; y < kRows; ++y) {
        Fill(image.data() + size_t(y) * kCols * 3, y, kCols, 300, 65535.0, rng);
    }
    const int id = 0x00500002;
    const std::vector<unsigned char> table = MediumTable(id);
    void* handle = nullptr;
    // The engine silences the process's standard output on its first handle;
    // the benchmark reports through it.
    std::streambuf* out = std::cout.rdbuf();
    const int result = HLF_Init(&handle, id, table.data(), table.size(), 0);
    // Given back before the result is checked, so that a failure can be reported too.
    std::cout.rdbuf(out);
    if (result != HLF_OK) {
        state.SkipWithError("HLF_Init failed");
        return;
    }
    const uint64_t rowBytes = uint64_t(kPadded) * 6;
    std::vector<unsigned short> bandSrc(size_t(kPadded) * kPadded * 3);
    std::vector<unsigned short> bandDst(bandSrc.size());
    XIP_IMAGEINFO src{kPadded, kPadded, rowBytes, 3, 16, 1, 3, nullptr, bandSrc.data()};
    // Both descriptions share one geometry; only the pixel pointer differs.
    XIP_IMAGEINFO dst = src;
    dst.pixels = bandDst.data();
    for (auto _ : state) {
        for (int by = 0; by < kRows; by += kUnit) {
            for (int bx = 0; bx < kCols; bx += kUnit) {
                // Cut the band with its margins, edges repeated: the columns
                // inside the image in one copy a row, the rest pixel by pixel.
                const int c0 = std::max(0, kMargin - bx);
                // Columns c0 to c1 - 1 lie inside the image. At bx = 0, c0 is 7; at bx = 5888 of
                // 6000 columns, c1 is 119, and columns 119 to 269 repeat the last pixel.
                const int c1 = std::min(kPadded, kCols - bx + kMargin);
                for (int r = 0; r < kPadded; ++r) {
                    const int sy = std::clamp(by - kMargin + r, 0, kRows - 1);
                    const unsigned short* in = &image[size_t(sy) * kCols * 3];
                    unsigned short* out = &bandSrc[size_t(r) * kPadded * 3];
                    // The source column cannot go negative: at bx = 0 the margin and c0 cancel
                    // out, and from the second unit on bx exceeds the margin.
                    std::memcpy(out + size_t(c0) * 3, in + size_t(bx - kMargin + c0) * 3,
                                size_t(c1 - c0) * 6);
                    for (int c = 0; c < kPadded; ++c) {
                        if (c < c0 || c >= c1) {
                            const int sx = std::clamp(bx - kMargin + c, 0, kCols - 1);
                            std::memcpy(out + size_t(c) * 3, in + size_t(sx) * 3, 6);
                        }
                    }
                }
                const int w = std::min(kUnit, kCols - bx);
                const int h = std::min(kUnit, kRows - by);
                // The rectangle is in band coordinates with inclusive ends: a full unit spans 7 to
                // 262, while the last column of units, 112 pixels wide, spans 7 to 118.
                const XIP_TANSBANDINFO band{
                    kMargin, kMargin, kMargin + w - 1, kMargin + h - 1, 1, 1, 1, 1};
                if (HLF_ExecBand(handle, &src, &dst, &band) != HLF_OK) {
                    state.SkipWithError("HLF_ExecBand failed");
                    // This return bypasses the release after the loop, so the handle is released
                    // here.
                    HLF_Done(&handle);
                    return;
                }
                // Only the part inside the margins is copied back, so neighbouring units meet
                // without overlapping. This copy and the cutting above are part of the measured
                // time.
                for (int r = 0; r < h; ++r) {
                    std::memcpy(&output[(size_t(by + r) * kCols + bx) * 3],
                                &bandDst[(size_t(kMargin + r) * kPadded + kMargin) * 3],
                                size_t(w) * 6);
                }
            }
        }
        benchmark::DoNotOptimize(output.data());
    }
    HLF_Done(&handle);
    SetPixels(state, int64_t(kRows) * kCols);
}
BENCHMARK(BM_ContrastReproduction24MP)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
