// Reading and checking pixel-map records.
#include "PixmapLayout.h"

namespace cmm {

// The layout is filled only once the sample format has passed, but the row checks come after that,
// so its contents count only when kOk is returned.
Status PixmapLayout::read(const hcsPixmap* map, PixmapLayout& layout) {
    if (map == nullptr || map->version != 1 || map->channelCount < 1 || map->channelCount > 4)
        return kBadParameter;
    if (map->packed != 0)
        return kNotSupported;
    const uint32_t channels = map->channelCount;
    const uint32_t bits = map->channelBits[0];
    if (bits != 8 && bits != 16)
        return kNotSupported;
    const uint32_t sample = bits / 8;
    uint8_t* const base = map->channel[0];
    // A map without pixels may have no data.
    if (base == nullptr && map->pixelCount != 0)
        return kBadParameter;
    for (uint32_t c = 1; c < channels; ++c) {
        if (map->channelBits[c] != bits)
            return kNotSupported;
        // Only interleaved samples: each channel starts one sample after the
        // one before.
        if (map->channel[c] != base + c * sample)
            return kNotSupported;
    }
    if (map->bytesPerPixel != channels * sample)
        return kBadParameter;

    layout.data = base;
    layout.channels = channels;
    layout.bytesPerSample = sample;
    layout.pixelCount = map->pixelCount;
    // At least 1, because it was found equal to channels times sample size, so the division below
    // cannot be by zero.
    const size_t pixelBytes = map->bytesPerPixel;
    // Without a width, the row bytes give it: 50 bytes of 3-byte pixels make 16 pixels, with 2
    // bytes of padding. Without either, all pixels form one row.
    if (map->width != 0)
        layout.width = map->width;
    else if (map->rowBytes != 0)
        layout.width = map->rowBytes / pixelBytes;
    else
        layout.width = layout.pixelCount;
    if (layout.pixelCount == 0)
        return kOk;
    if (layout.width == 0)
        return kBadParameter;
    layout.stride = map->rowBytes != 0 ? map->rowBytes : layout.width * pixelBytes;
    if (layout.stride < layout.width * pixelBytes)
        return kBadParameter;
    return kOk;
}

} // namespace cmm
