// The side images of one gallery-wrap print band: a 24-megapixel photo (6000
// x 4000, 8-bit RGB) as the frame's face, its four sides blurred and mirrored
// by the print routine for a band holding the whole frame, beside a plain
// copy of the same pixels in the same run, at one thread and on all cores.
// The counters give megapixels of the finished side image per second and
// the routine's time as a multiple of the copy's.
#include "ImageBenchSupport.h"
#include "qmk/gallerywrap/GWEffectImageCreator.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/PixelThreads.h"

#include "BenchSize.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>

namespace {

using namespace qmk::model;

const uint32_t kWidth = mqt_bench::sized<uint32_t>(6000, 600);
const uint32_t kHeight = mqt_bench::sized<uint32_t>(4000, 400);
// The sides of a 38 mm frame with a 5 mm fold at 300 dpi.
const int32_t kSide = mqt_bench::sized<int32_t>(500, 50);

const std::shared_ptr<ImageData>& face() {
    static const auto image = [] {
        const auto samples = mqt_bench::picture(kWidth, kHeight);
        ImageDataSpec spec;
        spec.width = kWidth;
        spec.height = kHeight;
        return std::make_shared<ImageData>(spec, kWidth * 3, samples.data(), samples.size(),
                                           ImageSize{kWidth, kHeight}, ImageRect{});
    }();
    return image;
}

const GWImageDataParam& sides() {
    static const GWImageDataParam param(GWFrameSideEffectType::BlurMirrorImage, GWImageType::Back,
                                        {0, 0, int32_t(kWidth), int32_t(kHeight)},
                                        {0, 0, int32_t(kWidth), int32_t(kHeight)}, kSide);
    return param;
}

const GWEffectImageCreator::PrintBand& band() {
    const int32_t whole_w = int32_t(kWidth) + 2 * kSide;
    const int32_t whole_h = int32_t(kHeight) + 2 * kSide;
    static const GWEffectImageCreator::PrintBand value{
        {0, 0, whole_w, whole_h},
        0,
        true,
        true,
        {0, 0, whole_w, whole_h},
        {kSide, kSide, int32_t(kWidth), int32_t(kHeight)}};
    return value;
}

template <class F> double seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// range(0): the thread count, 0 for every core.
void BM_BlurredMirrorSidesOfOneBand(benchmark::State& state) {
    face();
    setPixelThreadCount(static_cast<unsigned>(state.range(0)));
    const uint64_t bytes = face()->dataSize();
    double made = 0;
    double copied = 0;
    double pixels = 0;
    for (auto _ : state) {
        made += seconds([&] {
            auto image =
                GWEffectImageCreator::makePrintImage(face(), {kWidth, kHeight}, sides(), band());
            pixels += image ? double(image->imageSize().width) * image->imageSize().height : 0;
            benchmark::DoNotOptimize(image);
        });
        copied += seconds([&] {
            std::unique_ptr<uint8_t[]> target(new uint8_t[bytes]);
            std::memcpy(target.get(), face()->data(), bytes);
            benchmark::DoNotOptimize(target);
        });
    }
    setPixelThreadCount(0);
    state.counters["sides_MP_per_s"] = pixels / 1e6 / made;
    state.counters["copy_MP_per_s"] = double(kWidth) * kHeight * state.iterations() / 1e6 / copied;
    state.counters["sides_x_copy"] = made / copied;
}
BENCHMARK(BM_BlurredMirrorSidesOfOneBand)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(mqt_bench::minTime(2.0));

} // namespace

BENCHMARK_MAIN();
