// The image pipeline's pixel buffers, each beside its anchor in the same run:
//  - a 512-row band read from the cache file of a 24-megapixel 16-bit RGB
//    image (6000 x 4000) against a plain read of the same bytes;
//  - the area-average reducer from 24 megapixels (8-bit RGB) to 1200 pixels
//    on the long side against one pass over the source bytes;
//  - the tiled blur (tile 5000, radius 28) of a 24-megapixel 8-bit RGB image
//    against one untiled blur call.
// The cache file lives in the user's private temporary folder and goes when
// the program ends.
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataHolder.h"
#include "qmk/image/ImageReducer.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

namespace {

using namespace qmk::model;

const uint32_t kWidth = mqt_bench::sized<uint32_t>(6000, 600);
const uint32_t kHeight = mqt_bench::sized<uint32_t>(4000, 400);
const int32_t kBandTop = mqt_bench::sized<int32_t>(1700, 170);
const int32_t kBandRows = mqt_bench::sized<int32_t>(512, 52);

std::shared_ptr<ImageData> photo(BitDepth depth) {
    const uint32_t sampleBytes = depth == BitDepth::Bits16 ? 2 : 1;
    const uint64_t rowBytes = uint64_t{kWidth} * 3 * sampleBytes;
    const uint64_t bytes = rowBytes * kHeight;
    auto pixels = std::make_unique<uint8_t[]>(bytes);
    uint32_t state = 12345;
    for (uint64_t i = 0; i < bytes; ++i) {
        state = state * 1664525u + 1013904223u;
        pixels[i] = static_cast<uint8_t>(state >> 24);
    }
    ImageDataSpec spec;
    spec.colorFormat = ColorFormat::RGB;
    spec.width = kWidth;
    spec.height = kHeight;
    spec.bitDepth = depth;
    return std::make_shared<ImageData>(spec, static_cast<uint32_t>(rowBytes), std::move(pixels),
                                       bytes, ImageSize{kWidth, kHeight}, ImageRect{});
}

const ImageDataHolder& parked() {
    static const ImageDataHolder holder(photo(BitDepth::Bits16), true);
    return holder;
}

const std::shared_ptr<ImageData>& photo8() {
    static const auto image = photo(BitDepth::Bits8);
    return image;
}

void BM_CacheFileBandRead(benchmark::State& state) {
    const ImageDataHolder& holder = parked();
    for (auto _ : state) {
        auto band = holder.partImageData({0, kBandTop, int32_t(kWidth), kBandRows});
        benchmark::DoNotOptimize(band);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kBandRows * kWidth * 6);
}
BENCHMARK(BM_CacheFileBandRead)->Unit(benchmark::kMillisecond)->MinTime(mqt_bench::minTime(2.0));

// Anchor: the band's bytes read in one call from the same file.
void BM_CacheFilePlainRead(benchmark::State& state) {
    const std::string path = parked().imageData()->filePath();
    const uint64_t rowBytes = uint64_t{kWidth} * 6;
    std::vector<char> buffer(rowBytes * kBandRows);
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(rowBytes * kBandTop));
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(buffer.size()));
}
BENCHMARK(BM_CacheFilePlainRead)->Unit(benchmark::kMillisecond)->MinTime(mqt_bench::minTime(2.0));

void BM_ReduceTo1200(benchmark::State& state) {
    const auto& image = photo8();
    for (auto _ : state) {
        auto small =
            ImageReducer::reduce(image->imageDataSpec(), image->rowBytes(), *image, {1200, 800});
        benchmark::DoNotOptimize(small);
    }
}
BENCHMARK(BM_ReduceTo1200)->Unit(benchmark::kMillisecond)->MinTime(mqt_bench::minTime(2.0));

// Anchor: one pass over the source, summing its bytes.
void BM_OnePassOverSource(benchmark::State& state) {
    const auto& image = photo8();
    for (auto _ : state) {
        uint64_t sum = 0;
        const uint8_t* p = image->data();
        for (uint64_t i = 0; i < image->dataSize(); ++i) {
            sum += p[i];
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_OnePassOverSource)->Unit(benchmark::kMillisecond)->MinTime(mqt_bench::minTime(2.0));

void BM_TiledBlur5000Radius28(benchmark::State& state) {
    const auto& image = photo8();
    for (auto _ : state) {
        auto blurred = ImageData::blurImage(*image, 28, 5000);
        benchmark::DoNotOptimize(blurred);
    }
}
BENCHMARK(BM_TiledBlur5000Radius28)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(mqt_bench::minTime(3.0));

// Anchor: the same blur in one call over the whole image.
void BM_UntiledBlurRadius28(benchmark::State& state) {
    const auto& image = photo8();
    for (auto _ : state) {
        auto blurred = ImageData::blurImage(*image, 28);
        benchmark::DoNotOptimize(blurred);
    }
}
BENCHMARK(BM_UntiledBlurRadius28)->Unit(benchmark::kMillisecond)->MinTime(mqt_bench::minTime(3.0));

} // namespace

int main(int argc, char** argv) {
    qmk::platform::installLinuxPlatformServices();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
