// The image library's core per-pixel hot paths on a 24-megapixel, 16-bit,
// three-channel image: element conversion, a YCbCr round trip, a 33-point
// 3-D table beside lcms2 applying the same table as a device link, and a
// 1-D curve table.
#include "vrl/algebra/LinearInterpolation.h"
#include "vrl/core/Matrix.h"
#include "vrl/image_processing/ConvertYCbCr.h"
#include "vrl/image_processing/Gamma.h"
#include "vrl/image_processing/ImageConverter.h"
#include "vrl/image_processing/Lut1D.h"
#include "vrl/image_processing/Lut3D.h"
#include "vrl/image_processing/LutResults.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// Times per-pixel operations of vrl, and one of lcms2, on a single shared synthetic image and
// reports megapixels per second. Every benchmark prepares its input and tables first, runs the
// operation once untimed so that the target already has its memory, then repeats it into the same
// target inside the state loop. SetPixels comes after that loop, when the iteration count is
// final. ColourMap fills the tables of both 3-D benchmarks, which keeps their figures comparable.
const int kRows = mqt_bench::sized(4000, 400);
const int kCols = mqt_bench::sized(6000, 600); // 24 megapixels
const int64_t kPixels = int64_t(kRows) * kCols;
constexpr int kGrid = 33;

// A photo-like 16-bit RGB image: gradients with noise.
const vrl::Matrix& Image16() {
    // Built on the first call and shared from then on; the fixed seed repeats the same noise
    // sequence in every run. Callers fetch it before their timed loop, so the cost of generating
    // it stays out of the figures.
    static const vrl::Matrix image = [] {
        vrl::Matrix m(kRows, kCols, vrl::D16UC3);
        std::mt19937 rng(11);
        std::uniform_int_distribution<int> noise(-2000, 2000);
        for (int y = 0; y < kRows; ++y) {
            unsigned short* row = m.ptr<unsigned short>(y);
            for (int x = 0; x < kCols; ++x) {
                // The products stay within int: at full size x + y reaches 9998, and 9998 * 65535
                // is about 655 million. Sides adding up to far more than 32768 would overflow here
                // and need a wider type.
                const int base[3] = {x * 65535 / kCols, y * 65535 / kRows,
                                     (x + y) * 65535 / (kCols + kRows)};
                for (int k = 0; k < 3; ++k) {
                    // Noise can push a value past either end, and the cast alone would wrap it:
                    // 65524 + 2000 = 67524 would turn into 1988, a dark speck in a bright area.
                    row[3 * x + k] =
                        static_cast<unsigned short>(std::clamp(base[k] + noise(rng), 0, 65535));
                }
            }
        }
        return m;
    }();
    return image;
}

// The colour map both 3-D tables hold: a channel mix with a soft tone curve.
void ColourMap(double r, double g, double b, double* out) {
    const double in[3] = {r / 65535.0, g / 65535.0, b / 65535.0};
    // Each row of weights sums to 1, so a neutral input stays neutral and full white stays at full
    // scale.
    const double mixed[3] = {0.8 * in[0] + 0.15 * in[1] + 0.05 * in[2],
                             0.1 * in[0] + 0.8 * in[1] + 0.1 * in[2],
                             0.05 * in[0] + 0.2 * in[1] + 0.75 * in[2]};
    for (int k = 0; k < 3; ++k) {
        // The inner clamp keeps pow away from negative bases, which would give NaN, and caps
        // inputs slightly above 65535. A mixed value of 0.5 becomes about 0.574, or 37640 on the
        // 16-bit scale.
        out[k] = std::clamp(std::pow(std::clamp(mixed[k], 0.0, 1.0), 0.8), 0.0, 1.0) * 65535.0;
    }
}

// Counts pixels, not samples, and kIsRate divides the total by the elapsed time: 24 million pixels
// at 100 ms per iteration show as 240 MPix/s.
void SetPixels(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kPixels);
    state.counters["MPix/s"] =
        benchmark::Counter(double(state.iterations()) * kPixels / 1e6, benchmark::Counter::kIsRate);
}

void BM_ConvertTo_16UC3_To_64FC3(benchmark::State& state) {
    const vrl::Matrix& image = Image16();
    vrl::Matrix out;
    image.ConvertTo(out, vrl::D64FC3); // the target exists and is paged in before timing
    for (auto _ : state) {
        image.ConvertTo(out, vrl::D64FC3);
        benchmark::DoNotOptimize(out.data());
    }
    SetPixels(state);
}
BENCHMARK(BM_ConvertTo_16UC3_To_64FC3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(mqt_bench::minTime(3.0));

void BM_ConvertTo_64FC3_To_16UC3(benchmark::State& state) {
    vrl::Matrix wide;
    Image16().ConvertTo(wide, vrl::D64FC3);
    vrl::Matrix out;
    wide.ConvertTo(out, vrl::D16UC3);
    for (auto _ : state) {
        wide.ConvertTo(out, vrl::D16UC3);
        benchmark::DoNotOptimize(out.data());
    }
    SetPixels(state);
}
BENCHMARK(BM_ConvertTo_64FC3_To_16UC3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(mqt_bench::minTime(3.0));

// RGB to YCbCr and back, both through the per-pixel operator frame.
void BM_YCbCr_RoundTrip_16UC3(benchmark::State& state) {
    const vrl::Matrix& image = Image16();
    const vrl::ConvertxRGB2YCbCr forward(vrl::CS_SRGB, 32767.5);
    const vrl::ConvertYCbCr2xRGB inverse(vrl::CS_SRGB, -32767.5);
    vrl::Matrix ycc;
    vrl::Matrix back;
    // The order matters, as the inverse reads the ycc that the forward pass has just written. One
    // iteration covers both directions but counts the image once, so the rate is that of the whole
    // round trip.
    vrl::ImageConverter()(image, ycc, forward);
    vrl::ImageConverter()(ycc, back, inverse);
    for (auto _ : state) {
        vrl::ImageConverter()(image, ycc, forward);
        vrl::ImageConverter()(ycc, back, inverse);
        benchmark::DoNotOptimize(back.data());
    }
    SetPixels(state);
}
BENCHMARK(BM_YCbCr_RoundTrip_16UC3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(mqt_bench::minTime(3.0));

void BM_Lut3D_33Grid_16UC3(benchmark::State& state) {
    // 32 intervals of 2048 put the last node at 65536, one above the largest code; ColourMap
    // clamps it to full scale.
    const double step = 65536.0 / (kGrid - 1);
    vrl::Vector<double> grid;
    grid.Create(uint64_t(kGrid) * kGrid * kGrid * 3);
    for (int r = 0; r < kGrid; ++r) {
        for (int g = 0; g < kGrid; ++g) {
            for (int b = 0; b < kGrid; ++b) {
                // Red varies slowest and blue fastest, three doubles per node: r=1, g=2, b=3 is
                // node (1 * 33 + 2) * 33 + 3 = 1158, starting at element 3474.
                ColourMap(r * step, g * step, b * step, &grid[3 * ((r * kGrid + g) * kGrid + b)]);
            }
        }
    }
    const vrl::Lut3D lut(grid, kGrid, 65535.0);
    const vrl::Matrix& image = Image16();
    vrl::Matrix out;
    lut(image, out);
    for (auto _ : state) {
        lut(image, out);
        benchmark::DoNotOptimize(out.data());
    }
    SetPixels(state);
}
BENCHMARK(BM_Lut3D_33Grid_16UC3)->Unit(benchmark::kMillisecond)->MinTime(mqt_bench::minTime(3.0));

// The same colour map as a 33-point lcms2 device link (16-bit CLUT, default
// flags), applied to the same image.
void BM_Lcms2_DeviceLink_33Grid_16UC3(benchmark::State& state) {
    std::vector<cmsUInt16Number> table(size_t(kGrid) * kGrid * kGrid * 3);
    // Here the last node falls exactly on 65535, since the lcms2 table spans the full 16-bit code
    // range.
    const double step = 65535.0 / (kGrid - 1);
    for (int r = 0; r < kGrid; ++r) {
        for (int g = 0; g < kGrid; ++g) {
            for (int b = 0; b < kGrid; ++b) {
                double out[3];
                ColourMap(r * step, g * step, b * step, out);
                for (int k = 0; k < 3; ++k) {
                    // Same node order as the vrl table, which is also what lcms2 expects: the
                    // first input channel varies slowest. Values are rounded to whole codes
                    // because this table holds 16-bit integers.
                    table[3 * ((r * kGrid + g) * kGrid + b) + k] =
                        static_cast<cmsUInt16Number>(std::lround(out[k]));
                }
            }
        }
    }
    cmsHPROFILE link = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(link, 4.3);
    cmsSetDeviceClass(link, cmsSigLinkClass);
    cmsSetColorSpace(link, cmsSigRgbData);
    // In a device link the PCS field names the output colour space, hence RGB on both sides.
    cmsSetPCS(link, cmsSigRgbData);
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 3, 3);
    cmsPipelineInsertStage(pipeline, cmsAT_END,
                           cmsStageAllocCLut16bit(nullptr, kGrid, 3, 3, table.data()));
    cmsWriteTag(link, cmsSigAToB0Tag, pipeline);
    // cmsWriteTag stores its own duplicate of the pipeline, so this one is still ours to free.
    cmsPipelineFree(pipeline);
    // The link already holds the complete mapping, so no output profile is given.
    cmsHTRANSFORM transform =
        cmsCreateTransform(link, TYPE_RGB_16, nullptr, TYPE_RGB_16, INTENT_PERCEPTUAL, 0);
    if (transform == nullptr) {
        state.SkipWithError("lcms2 refused the device link");
        cmsCloseProfile(link);
        return;
    }
    const vrl::Matrix& image = Image16();
    vrl::Matrix out(kRows, kCols, vrl::D16UC3);
    // Passes the whole image as one run of pixels, which requires both matrices to store their
    // rows without padding. lcms2 writes into a plain buffer, so out is allocated at full size
    // beforehand.
    cmsDoTransform(transform, image.data(), out.data(), cmsUInt32Number(kPixels));
    for (auto _ : state) {
        cmsDoTransform(transform, image.data(), out.data(), cmsUInt32Number(kPixels));
        benchmark::DoNotOptimize(out.data());
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(link);
    SetPixels(state);
}
BENCHMARK(BM_Lcms2_DeviceLink_33Grid_16UC3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(mqt_bench::minTime(3.0));

// A gamma curve evaluated once per code into an array, then looked up per sample.
void BM_Lut1D_CurveTable_16UC3(benchmark::State& state) {
    const vrl::Lut1D<vrl::GammaCorrection, vrl::LinearInterpolationFast> curve(
        65536, vrl::GammaCorrection(65535, 0, 65535, 0, 1 / 2.2), vrl::LinearInterpolationFast());
    // One entry for each possible 16-bit sample, so any pixel value is a valid index.
    std::vector<unsigned short> table(65536);
    vrl::CalcLutResults(curve, table.data(), 65535, 0);
    const vrl::Matrix& image = Image16();
    vrl::Matrix out;
    vrl::SetLutResults(image, out, table.data());
    for (auto _ : state) {
        vrl::SetLutResults(image, out, table.data());
        benchmark::DoNotOptimize(out.data());
    }
    SetPixels(state);
}
BENCHMARK(BM_Lut1D_CurveTable_16UC3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(mqt_bench::minTime(3.0));

// The same curve through the per-pixel frame and linear interpolation, for comparison.
void BM_Lut1D_Interpolated_16UC3(benchmark::State& state) {
    // Curve size, gamma parameters and interpolation must match BM_Lut1D_CurveTable_16UC3, or the
    // two figures no longer compare the same curve.
    const vrl::Lut1D<vrl::GammaCorrection, vrl::LinearInterpolationFast> curve(
        65536, vrl::GammaCorrection(65535, 0, 65535, 0, 1 / 2.2), vrl::LinearInterpolationFast());
    const vrl::Matrix& image = Image16();
    vrl::Matrix out;
    curve(image, out);
    for (auto _ : state) {
        curve(image, out);
        benchmark::DoNotOptimize(out.data());
    }
    SetPixels(state);
}
BENCHMARK(BM_Lut1D_Interpolated_16UC3)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(mqt_bench::minTime(3.0));

} // namespace

BENCHMARK_MAIN();
