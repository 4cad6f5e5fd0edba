// The copies the boundary to the image-processing framework costs: a
// 24-megapixel 16-bit RGB image (6000 x 4000) converted into a framework
// image and back, each beside one memcpy of the same bytes in the same run;
// BM_BoundaryCostRatio reports both as multiples of that memcpy.
#include "ipl/IplImage.h"
#include "qmk/image/IPLParamConverter.h"
#include "qmk/image/ImageData.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

using namespace qmk::model;

const uint32_t kWidth = mqt_bench::sized<uint32_t>(6000, 600);
const uint32_t kHeight = mqt_bench::sized<uint32_t>(4000, 400);
const uint64_t kRowBytes = uint64_t{kWidth} * 6;
const uint64_t kBytes = kRowBytes * kHeight;

const std::shared_ptr<ImageData>& photo() {
    static const auto image = [] {
        auto pixels = std::make_unique<uint8_t[]>(kBytes);
        uint32_t state = 12345;
        for (uint64_t i = 0; i < kBytes; ++i) {
            state = state * 1664525u + 1013904223u;
            pixels[i] = static_cast<uint8_t>(state >> 24);
        }
        ImageDataSpec spec;
        spec.colorFormat = ColorFormat::RGB;
        spec.width = kWidth;
        spec.height = kHeight;
        spec.bitDepth = BitDepth::Bits16;
        return std::make_shared<ImageData>(spec, static_cast<uint32_t>(kRowBytes),
                                           std::move(pixels), kBytes, ImageSize{kWidth, kHeight},
                                           ImageRect{});
    }();
    return image;
}

const ipl::IplImage& framework() {
    static const auto image = IPLParamConverter::convertImageData(photo().get());
    return *image;
}

template <class F> double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ConvertImageData(benchmark::State& state) {
    photo(); // made outside the timing
    for (auto _ : state) {
        auto converted = IPLParamConverter::convertImageData(photo().get());
        benchmark::DoNotOptimize(converted);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_ConvertImageData)->Unit(benchmark::kMillisecond)->MinTime(mqt_bench::minTime(2.0));

void BM_ConvertIplImage(benchmark::State& state) {
    framework();
    for (auto _ : state) {
        auto converted = IPLParamConverter::convertIplImage(framework(), {kWidth, kHeight});
        benchmark::DoNotOptimize(converted);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_ConvertIplImage)->Unit(benchmark::kMillisecond)->MinTime(mqt_bench::minTime(2.0));

void BM_MemcpyAnchor(benchmark::State& state) {
    std::vector<uint8_t> target(kBytes);
    for (auto _ : state) {
        std::memcpy(target.data(), photo()->data(), kBytes);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBytes));
}
BENCHMARK(BM_MemcpyAnchor)->Unit(benchmark::kMillisecond)->MinTime(mqt_bench::minTime(2.0));

// Each round times the two conversions and one memcpy into fresh storage (the
// conversions write into fresh buffers too); the counters are the ratios of
// the summed times.
void BM_BoundaryCostRatio(benchmark::State& state) {
    framework();
    double toFramework = 0;
    double back = 0;
    double copy = 0;
    for (auto _ : state) {
        toFramework += seconds([] {
            auto converted = IPLParamConverter::convertImageData(photo().get());
            benchmark::DoNotOptimize(converted);
        });
        back += seconds([] {
            auto converted = IPLParamConverter::convertIplImage(framework(), {kWidth, kHeight});
            benchmark::DoNotOptimize(converted);
        });
        copy += seconds([] {
            // Fresh storage left uninitialised, as a plain copy would get it.
            std::unique_ptr<uint8_t[]> target(new uint8_t[kBytes]);
            std::memcpy(target.get(), photo()->data(), kBytes);
            benchmark::DoNotOptimize(target);
        });
    }
    state.counters["convertImageData_x_memcpy"] = toFramework / copy;
    state.counters["convertIplImage_x_memcpy"] = back / copy;
}
BENCHMARK(BM_BoundaryCostRatio)->Unit(benchmark::kMillisecond)->MinTime(mqt_bench::minTime(3.0));

} // namespace

BENCHMARK_MAIN();
