// The separable Gaussian blur under ImageData::blurImage: sigma = radius,
// edges clamped (the edge pixels extend without end), computed in floats
// and read back at 8 bits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qmk::model {

// Blurs width × height pixels of `channels` interleaved samples of
// bytesPerSample (1 or 2) bytes, rows rowBytes apart in both buffers. Each
// result is rounded to 8 bits; at 2 bytes per sample it is written back as
// that value × 257 (the 16-bit samples are read as 0..65535).
void gaussianBlurTo8Bits(const uint8_t* source, uint8_t* target, uint32_t width, uint32_t height,
                         uint32_t channels, uint32_t bytesPerSample, std::size_t rowBytes,
                         int radius);

// The pixels of a window of the blurred image (in pixels of the source).
struct BlurWindow {
    uint32_t left = 0;
    uint32_t top = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

// The window of the blur of width × height source pixels (rows
// sourceRowBytes apart, edges clamped at the source's edges) written to
// target, the window's top left pixel first, rows targetRowBytes apart: the
// same bytes as blurring the whole source and cutting the window out. A
// window outside the source writes nothing.
void gaussianBlurWindowTo8Bits(const uint8_t* source, std::size_t sourceRowBytes, uint32_t width,
                               uint32_t height, uint32_t channels, uint32_t bytesPerSample,
                               int radius, const BlurWindow& window, uint8_t* target,
                               std::size_t targetRowBytes);

} // namespace qmk::model
