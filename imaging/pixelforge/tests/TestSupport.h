// Shared helpers of the framework's tests: the process's library handle,
// scratch folders, images, one-operation scenarios and tiled processing.
#pragma once

#include "ipl/PixelforgeApi.h"
#include "xip/XipRecords.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace pf_test {

// Profiles shipped by Debian (icc-profiles-free, colord-data).
inline constexpr const char* kSRGB = "/usr/share/color/icc/colord/sRGB.icc";
inline constexpr const char* kAdobeRGB = "/usr/share/color/icc/colord/AdobeRGB1998.icc";
inline constexpr const char* kProPhoto = "/usr/share/color/icc/colord/ProPhotoRGB.icc";
inline constexpr const char* kWideGamut = "/usr/share/color/icc/colord/WideGamutRGB.icc";

// The library handle of this test process, made on first use and kept.
void* library();

std::vector<uint8_t> readFile(const std::string& path);
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
// A new, empty folder of this test's own under the test home's cache.
std::string scratchDir(const std::string& name);

// An image of the given format with its pixels.
ipl::IplImage makeImage(const std::vector<uint8_t>& pixels, uint32_t width, uint32_t height,
                        ipl::IplColorSpace cs, uint16_t padding = 0,
                        const std::vector<uint8_t>& profile = {});
// 16-bit RGB samples as bytes.
std::vector<uint8_t> bytesOf(const std::vector<uint16_t>& samples);
std::vector<uint16_t> samplesOf(const ipl::IplImage& image);

// A 16-bit RGB test photo: a checkerboard of cells at two levels over a
// gradient from left to right, each channel a step above the one before,
// with noise from a linear congruential generator; clipped to 65535.
struct PhotoRecipe {
    uint32_t seed;
    uint32_t cellWidth, cellHeight;
    uint32_t darkLevel, brightLevel;
    uint32_t gradientPerColumn;
    uint32_t channelStep;
    uint32_t noiseMask; // the noise is the generator's bits under this mask
};
std::vector<uint16_t> photo(uint32_t width, uint32_t height, const PhotoRecipe& recipe);

// Runs one operation in a scenario of its own; the result of the append,
// else of the execution.
int32_t runOperation(void* lib, const ipl::IplOperation& operation, const ipl::IplImage& input,
                     ipl::IplImage* output);

// Every pixel of an interleaved image repeated factor x factor times.
template <class T>
std::vector<T> enlarge(const std::vector<T>& px, uint32_t w, uint32_t h, uint32_t channels,
                       uint32_t factor) {
    std::vector<T> out(px.size() * factor * factor);
    const uint32_t ow = w * factor;
    for (uint32_t y = 0; y < h * factor; ++y)
        for (uint32_t x = 0; x < ow; ++x)
            for (uint32_t k = 0; k < channels; ++k)
                out[(size_t(y) * ow + x) * channels + k] =
                    px[(size_t(y / factor) * w + x / factor) * channels + k];
    return out;
}

// The pixels of a rectangle of an interleaved image `width` pixels wide.
template <class T>
std::vector<T> cutOut(const std::vector<T>& px, uint32_t width, uint32_t channels, ipl::IplRect r) {
    std::vector<T> out(size_t(r.width) * r.height * channels);
    for (uint32_t y = 0; y < r.height; ++y)
        std::copy_n(&px[((size_t(r.y) + y) * width + r.x) * channels], size_t(r.width) * channels,
                    &out[size_t(y) * r.width * channels]);
    return out;
}

// One tile of an image processed in tiles: its own rectangle, and the
// rectangle cut around it with up to a margin of real context.
struct Tile {
    ipl::IplRect own;
    ipl::IplRect cut;
};

// The tiles of unit x unit pixels (smaller at the right and bottom edges)
// covering a width x height image, row by row.
std::vector<Tile> tiles(uint32_t width, uint32_t height, uint32_t unit, uint32_t margin);

// Copies the tile's own pixels out of `result`, the processed cut (16-bit
// RGB), into `image`, `width` pixels wide.
void pasteTile(const std::vector<uint16_t>& result, const Tile& tile, std::vector<uint16_t>& image,
               uint32_t width);

// The padded road of the band engines, as a reference: the band source in
// an image of whole units and the cut's margins, every pixel beyond the
// source repeating its nearest edge pixel, and the band rectangle inside it.
struct PaddedBand {
    uint32_t width, height; // the padded image
    uint32_t left, top;     // the source's first pixel in it
    XIP_TANSBANDINFO rect;

    // The padded image's description as a 16-bit RGB band (or an 8-bit
    // mask) whose pixels are at `pixels`.
    XIP_IMAGEINFO image(void* pixels) const {
        return XIP_IMAGEINFO{width, height, width * 6u, 3, 16, 1, 3, nullptr, pixels};
    }
    XIP_IMAGEINFO mask(void* pixels) const {
        return XIP_IMAGEINFO{width, height, width, 1, 8, 0, 3, nullptr, pixels};
    }
};
PaddedBand paddedBand(const ipl::IplFilterBandParam& band, const ipl::FilterImageCreateParam& cut);

// The source's pixels (w x h, interleaved) in the padded image.
template <class T>
std::vector<T> padBand(const PaddedBand& p, const std::vector<T>& px, uint32_t w, uint32_t h,
                       uint32_t channels) {
    std::vector<T> out(size_t(p.width) * p.height * channels);
    for (uint32_t y = 0; y < p.height; ++y)
        for (uint32_t x = 0; x < p.width; ++x) {
            const size_t from = size_t(std::clamp<int64_t>(int64_t(y) - p.top, 0, h - 1)) * w +
                                size_t(std::clamp<int64_t>(int64_t(x) - p.left, 0, w - 1));
            std::copy_n(&px[from * channels], channels, &out[(size_t(y) * p.width + x) * channels]);
        }
    return out;
}

// The engine's padded 16-bit RGB result back at the source's size: the band
// rectangle's pixels inside the source, zero elsewhere.
std::vector<uint16_t> unpadBand(const PaddedBand& p, const std::vector<uint16_t>& result,
                                uint32_t w, uint32_t h);

} // namespace pf_test
