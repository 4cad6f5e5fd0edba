// The geometry and sample format of an interleaved pixel map, read from an
// hcsPixmap and checked before any pixel is touched.
#pragma once

#include "Status.h"
#include "hcs/HCSRecords.h"

#include <cstddef>
#include <cstdint>

namespace cmm {

class PixmapLayout {
public:
    // Reads a map: kBadParameter for a malformed record, kNotSupported for
    // planar or packed-bit layouts and mixed channel depths.
    static Status read(const hcsPixmap* map, PixmapLayout& layout);

    uint8_t* data = nullptr;
    uint32_t channels = 0;
    uint32_t bytesPerSample = 0; // 1 or 2
    size_t pixelCount = 0;
    size_t width = 0;  // pixels per row
    size_t stride = 0; // bytes from one row to the next
};

} // namespace cmm
