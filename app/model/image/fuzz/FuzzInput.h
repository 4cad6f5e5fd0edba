// Shared by the EXIF fuzz targets: the first byte of an input chooses
// whether the rest is taken as it stands or as a TIFF body wrapped in an
// APP1 EXIF segment, so the fuzzer reaches the directories quickly.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace qmk::fuzz {

inline std::vector<std::uint8_t> app1Around(const std::uint8_t* tiff, std::size_t size) {
    size = std::min<std::size_t>(size, 65535 - 8);
    std::vector<std::uint8_t> out = {
        0xFF, 0xE1, std::uint8_t((size + 8) >> 8), std::uint8_t(size + 8), 'E', 'x', 'i', 'f',
        0,    0};
    out.insert(out.end(), tiff, tiff + size);
    return out;
}

} // namespace qmk::fuzz
