// Image, band and band-layout descriptions taken by the exported functions of
// the image engines and the colour-adjustment library. The records never own
// the memory they point to; integers and floats are in host byte order.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// One image: interleaved samples, 16-bit samples as native-order words.
struct XIP_IMAGEINFO {
    uint32_t width;          // pixels per row
    uint32_t height;         // rows
    uint64_t rowBytes;       // bytes from the start of one row to the next
    uint32_t channels;       // 3 for colour images, 1 for masks
    uint32_t bitsPerChannel; // 8 or 16
    uint32_t channelOrder;   // 1 R, G, B in memory; 2 B, G, R; 0 for masks
    uint32_t colorSpaceCode; // 2 for the HDR-print engine, 3 for the others
    const void* profile;     // ICC profile bytes, or null
    void* pixels;            // first byte of the first row
};

// The band an engine is to produce inside the band image it is handed;
// inclusive pixel coordinates.
struct XIP_TANSBANDINFO {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
    uint8_t overlapTop;
    uint8_t overlapBottom;
    uint8_t overlapLeft;
    uint8_t overlapRight;
};

// The band layout an engine asks for.
struct XIP_BANDINFO {
    uint32_t first; // 0 from every engine
    uint32_t unitWidth;
    uint32_t unitHeight;
    uint32_t marginTop;
    uint32_t marginBottom;
    uint32_t marginLeft;
    uint32_t marginRight;
};

} // extern "C"

static_assert(sizeof(XIP_IMAGEINFO) == 48);
static_assert(offsetof(XIP_IMAGEINFO, rowBytes) == 8);
static_assert(offsetof(XIP_IMAGEINFO, profile) == 32);
static_assert(offsetof(XIP_IMAGEINFO, pixels) == 40);
static_assert(sizeof(XIP_TANSBANDINFO) == 20);
static_assert(sizeof(XIP_BANDINFO) == 28);
