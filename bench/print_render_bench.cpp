// Band drawing of the print render: a 24-megapixel 16-bit picture drawn
// into bands of an A4 page at 600 dpi, upright and quarter-turned, in
// megapixels of band a second, beside memcpy of the same rows into the band.
#include "dp/print/Context.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDataWrapper.h"
#include "qmk/platform/qt/PrintRender.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kPageWidth = 4960; // A4 at 600 dpi
constexpr int kPageHeight = 7016;
constexpr int kBandRows = 1024;
// Pixels per point: the page is laid out in points, so 4960 pixels become 595.2 points, and
// multiplying by this factor leads back to pixels.
constexpr double kScale = 600.0 / 72.0;

std::shared_ptr<qmk::model::ImageData> benchPicture() {
    constexpr uint32_t width = 6000;
    constexpr uint32_t height = 4000;
    // Three 16-bit samples per pixel with no row padding: 36,000 bytes a row, 144,000,000 for the
    // picture.
    const uint32_t rowBytes = width * 6;
    auto pixels = std::make_unique<uint8_t[]>(uint64_t{rowBytes} * height);
    auto* samples = reinterpret_cast<uint16_t*>(pixels.get());
    for (uint64_t i = 0; i < uint64_t{width} * height * 3; ++i) {
        // The product is taken in 64 bits and the cast keeps its bits 16 to 31, so neighbouring
        // samples differ widely yet every run gets the same picture: i = 1 gives 40503, i = 2
        // gives 81006 - 65536 = 15470.
        samples[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
    }
    qmk::model::ImageDataSpec spec;
    spec.colorFormat = qmk::model::ColorFormat::RGB;
    spec.width = width;
    spec.height = height;
    spec.bitDepth = qmk::model::BitDepth::Bits16;
    return std::make_shared<qmk::model::ImageData>(
        spec, rowBytes, std::move(pixels), uint64_t{rowBytes} * height,
        qmk::model::ImageSize{width, height}, qmk::model::ImageRect{});
}

void BM_DrawPictureIntoBand(benchmark::State& state) {
    // Static, so the costly fill happens once, outside the timed loop, and both rotations draw the
    // same pixels.
    static const auto picture = benchPicture();
    const qmk::model::ImageDataWrapper image(*picture);
    const double rotation = static_cast<double>(state.range(0));
    // The third band of the page.
    const double top = 2.0 * kBandRows / kScale;
    // The offset moves the page up by two bands: top is 2048 / 8.333 = 245.76 points, which lands
    // on row 0 of the band after scaling and subtracting 2048.
    dp::print::Context band(kPageWidth, kBandRows, 16,
                            dp::print::Context::Transform{kScale, 0, 0, kScale, 0, -top * kScale});
    const qmk::common::RectValue<double> page{0, 0, kPageWidth / kScale, kPageHeight / kScale};
    for (auto _ : state) {
        // Constructed inside the loop, so its set-up and teardown count towards the time; the loop
        // does not clear the band between draws.
        qmk::model::PrintRender render(band);
        render.drawImage(page, {}, rotation, image);
        benchmark::DoNotOptimize(band.data());
    }
    // One iteration counts as the whole band, 4960 * 1024 / 1e6 = 5.08 megapixels; the library
    // multiplies by the iterations and divides by the elapsed time.
    state.counters["MP/s"] = benchmark::Counter(double(kPageWidth) * kBandRows / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}
// Wall-clock time is the base of the rate, so work done on other threads is not missed.
BENCHMARK(BM_DrawPictureIntoBand)->Arg(0)->Arg(90)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MemcpyRowsIntoBand(benchmark::State& state) {
    dp::print::Context band(kPageWidth, kBandRows, 16,
                            dp::print::Context::Transform{1, 0, 0, 1, 0, 0});
    // Sized by the band's own stride, so one row offset serves source and destination; the fill
    // also touches the source's memory before timing starts.
    const std::vector<uint8_t> rows(band.bytesPerRow() * kBandRows, 0x5A);
    for (auto _ : state) {
        for (int y = 0; y < kBandRows; ++y) {
            std::memcpy(band.data() + y * band.bytesPerRow(), rows.data() + y * band.bytesPerRow(),
                        band.bytesPerRow());
        }
        benchmark::DoNotOptimize(band.data());
    }
    // Must stay the same amount per iteration as in the drawing benchmark, or the two rates cannot
    // be compared.
    state.counters["MP/s"] = benchmark::Counter(double(kPageWidth) * kBandRows / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MemcpyRowsIntoBand)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
