// Test support of the HDR-print engine, shared by its own tests and
// Pixelforge's (header only; each user adds imaging/testsupport to its
// include path).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace mqt_test {

// A 16-bit RGB HDR-like scene: a dark left half brightening downwards and a
// bright window on the right, the red and green samples textured with a
// checkerboard of textureCell-pixel squares, every other square darkened to
// textureShade.
inline std::vector<uint16_t> hdrScene(uint32_t width, uint32_t height, uint32_t textureCell,
                                      double textureShade) {
    std::vector<uint16_t> px(size_t(width) * height * 3);
    for (uint32_t r = 0; r < height; ++r) {
        for (uint32_t c = 0; c < width; ++c) {
            const double x = double(c) / std::max(1u, width - 1);
            const double y = double(r) / std::max(1u, height - 1);
            const double level = x < 0.5 ? 0.02 + 0.2 * y : 0.5 + 0.5 * x * y;
            const double tex = ((r / textureCell + c / textureCell) % 2 == 0) ? 1.0 : textureShade;
            uint16_t* p = &px[(size_t(r) * width + c) * 3];
            p[0] = static_cast<uint16_t>(65535 * std::min(1.0, level * tex));
            p[1] = static_cast<uint16_t>(60000 * std::min(1.0, level * tex));
            p[2] = static_cast<uint16_t>(50000 * std::min(1.0, level));
        }
    }
    return px;
}

} // namespace mqt_test
