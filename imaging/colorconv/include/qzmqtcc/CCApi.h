// The colour-adjustment library: brightness, contrast, colour balance, darker
// tone, tone curves and monochrome toning of three-channel RGB or BGR images
// of 8 or 16 bits per sample, folded into tables once per parameter set.
//
// Every function returns 0 for success, -1 for a bad argument or a failed
// operation and -2 when memory runs out. The work area is a block the caller
// owns through a pointer slot: CCAlloc, CCSetParam, any number of
// translations, CCFree.
#pragma once

#include "xip/XipRecords.h"

#include <cstddef>
#include <cstdint>

#define QZMQTCC_API __attribute__((visibility("default")))

extern "C" {

// Sample formats of the images a parameter set is built for.
struct CCIMAGETRANSINFO {
    int32_t inputBits;   // 8 or 16
    int32_t inputOrder;  // 1 R, G, B in memory; 2 B, G, R
    int32_t outputBits;  // 8 or 16
    int32_t outputOrder; // 1 or 2
};

// The parameter record, 64 bytes. Tone curves hold 4,096 entries; entry n is
// the output (0..65535) at the input n / 4095. They are read only while
// CCSetParam runs.
struct CCPARAM {
    int16_t header;             // exactly 48
    int16_t mode;               // 16, 64, 65, 66, 144, 192, 193 or 194
    int16_t colorBalanceC;      // -50..50
    int16_t colorBalanceM;      // -50..50
    int16_t colorBalanceY;      // -50..50
    int16_t reservedBalance;    // -50..50, otherwise unused
    int16_t contrast;           // -50..50
    int16_t darkerTone;         // 0..50
    int16_t monochromeX;        // -100..100
    int16_t monochromeY;        // -50..50
    int16_t brightness;         // -50..50
    int16_t monochromeContrast; // -3..1
    int16_t highlight;          // -50..50
    int16_t shadow;             // -50..50
    int16_t reserved[2];
    const uint16_t* toneCurveRgb; // master curve (the gray curve in monochrome)
    const uint16_t* toneCurveRed;
    const uint16_t* toneCurveGreen;
    const uint16_t* toneCurveBlue;
};

// Size of the work area CCAlloc hands out.
inline constexpr size_t kCCWorkSize = 422784;
// Entries of a tone curve.
inline constexpr size_t kCCToneCurveSize = 4096;

QZMQTCC_API int CCAlloc(void** work);
QZMQTCC_API int CCFree(void** work);
QZMQTCC_API int CCSetParam(void** work, const CCIMAGETRANSINFO* formats, const CCPARAM* param);
// Colour and monochrome print tables. Rows are read and written with each
// record's rowBytes (0 means packed rows); an area that holds no print
// tables gives -1. The destination may be the source itself when both
// records have the same sample width and row length (the image is then
// translated in place).
QZMQTCC_API int CCTranslateImageProcess(void** work, const XIP_IMAGEINFO* src,
                                        const XIP_IMAGEINFO* dst);
// Colour preview (one-dimensional, or the 17 x 17 x 17 table of mode 194) and
// monochrome preview tables; an area that holds no preview tables gives -1.
// In place on the same terms.
QZMQTCC_API int CCTranslateImagePreview(void** work, const XIP_IMAGEINFO* src,
                                        const XIP_IMAGEINFO* dst);

} // extern "C"

static_assert(sizeof(CCPARAM) == 64);
static_assert(offsetof(CCPARAM, brightness) == 20);
static_assert(offsetof(CCPARAM, toneCurveRgb) == 32);
static_assert(offsetof(CCPARAM, toneCurveBlue) == 56);
static_assert(sizeof(CCIMAGETRANSINFO) == 16);
