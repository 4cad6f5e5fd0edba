// In-memory pixel buffers with a known pattern for the image-buffer tests.
#pragma once

#include "qmk/image/ImageData.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace qmk::model::test {

// The pattern's sample c of pixel (x, y): distinct for nearby pixels.
inline uint32_t patternSample(uint32_t x, uint32_t y, uint32_t c) {
    return (x * 7 + y * 13 + c * 101) & 0xFF;
}

// A packed buffer of width × height pixels with the pattern (16-bit samples
// are the pattern × 257).
inline std::shared_ptr<ImageData> patternImage(uint32_t width, uint32_t height,
                                               ColorFormat format = ColorFormat::RGB,
                                               BitDepth depth = BitDepth::Bits8) {
    const uint32_t samples = samplesPerPixel(format);
    const uint32_t sampleBytes = bytesPerSample(depth);
    const uint64_t rowBytes = uint64_t{samples} * sampleBytes * width;
    const uint64_t bytes = rowBytes * height;
    auto pixels = std::make_unique<uint8_t[]>(bytes);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            for (uint32_t c = 0; c < samples; ++c) {
                const uint64_t i = (uint64_t{y} * width + x) * samples + c;
                const uint32_t v = patternSample(x, y, c);
                if (sampleBytes == 2) {
                    const auto s = static_cast<uint16_t>(v * 257);
                    std::memcpy(pixels.get() + i * 2, &s, 2);
                } else {
                    pixels[i] = static_cast<uint8_t>(v);
                }
            }
        }
    }
    ImageDataSpec spec;
    spec.colorFormat = format;
    spec.width = width;
    spec.height = height;
    spec.bitDepth = depth;
    return std::make_shared<ImageData>(spec, static_cast<uint32_t>(rowBytes), std::move(pixels),
                                       bytes, ImageSize{width, height}, ImageRect{});
}

// Sample c of pixel (x, y) of a packed buffer.
inline uint32_t sampleAt(const ImageData& image, uint32_t x, uint32_t y, uint32_t c,
                         uint32_t samples = 3) {
    const bool wide = image.imageDataSpec().bitDepth == BitDepth::Bits16;
    const uint64_t i =
        uint64_t{y} * image.rowBytes() + (uint64_t{x} * samples + c) * (wide ? 2 : 1);
    if (wide) {
        uint16_t s;
        std::memcpy(&s, image.data() + i, 2);
        return s;
    }
    return image.data()[i];
}

inline std::vector<uint8_t> bytesOf(const ImageData& image) {
    return {image.data(), image.data() + image.dataSize()};
}

} // namespace qmk::model::test
