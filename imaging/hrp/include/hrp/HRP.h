// The HDR-print engine: reproduces a high-dynamic-range 16-bit RGB image on
// the luminance range of a print, as a whole image or, after one analysis of
// a reduced copy, band by band.
//
// Every function returns HRP_OK (0) for success, HRP_INVALID (5) for an
// invalid handle, size, image, parameter, band description or analysis
// (refused before any work), and HRP_FAILED (1) when the work failed inside
// (the destination may then be partly written). Nothing is shown or logged.
// A handle is used by one thread at a time.
#pragma once

#include "xip/XipRecords.h"

#include <cstddef>
#include <cstdint>

#define HRP_API __attribute__((visibility("default")))

extern "C" {

enum HRP_RESULT : int {
    HRP_OK = 0,
    HRP_FAILED = 1,
    HRP_INVALID = 5,
};

// Gamma types of the source.
enum HRP_GAMMA_TYPE : uint32_t {
    HRP_GAMMA_LINEAR = 0,
    HRP_GAMMA_22 = 1,
    HRP_GAMMA_PQ = 2,
};

enum HRP_ColorMode : uint32_t {
    HRP_COLOR_MODE_PERCEPTUAL = 0,
    HRP_COLOR_MODE_RELATIVE_COLORIMETRIC = 2,
};

enum HRP_BkCompensationMode : uint32_t {
    HRP_BK_COMPENSATION_ON = 0,
    HRP_BK_COMPENSATION_OFF = 1,
};

// Process information, 160 bytes, passed with its size.
struct tagHRP_PROCESS_INFO {
    uint32_t version;         // 1 (not read)
    uint32_t gammaType;       // HRP_GAMMA_TYPE
    uint32_t minCode;         // code of the minimum level
    float minLuminance;       // cd/m2
    uint32_t thresholdCode;   // code of the threshold level
    float thresholdLuminance; // cd/m2
    uint32_t maxCode;         // code of the maximum level
    float maxLuminance;       // cd/m2
    uint8_t reserved[128];    // not read
};
typedef tagHRP_PROCESS_INFO HRP_PROCESS_INFO;

// The short HDR description, 12 bytes, passed with its size.
struct HRP_HDR_INFO {
    uint32_t gammaType;
    float minLuminance;
    float maxLuminance;
};

struct HRP_PRINT_PARAM {
    uint32_t luminance;          // print luminance scale: 100, 200 or 400
    float threshold;             // luminance threshold of the tone reproduction, 0..100 cd/m2
    double printWidth;           // printed width, millimetres (> 0)
    double printHeight;          // printed height, millimetres (> 0)
    const void* printerProfile;  // ICC profile bytes of printer and paper
    uint32_t colorMode;          // HRP_ColorMode: 0 or 2
    uint32_t bkCompensationMode; // HRP_BkCompensationMode: 0 or 1
};

// The band image inside the full image: inclusive coordinates, and the full
// image's size.
struct HRP_BANDPOSINFO {
    uint32_t left;
    uint32_t top;
    uint32_t right;
    uint32_t bottom;
    uint32_t fullWidth;
    uint32_t fullHeight;
};

// Creates a controller in *handle (which must be empty) and points the
// colour management at the colour-matching module in the engine's installed
// library folder.
HRP_API int HRP_Initialize(void** handle);
// Destroys the controller in *handle and clears the slot.
HRP_API int HRP_Terminate(void** handle);

// Whole image, with (Print) or without (Preview) the print detail
// compensation. processInfo: a tagHRP_PROCESS_INFO of processInfoSize 160.
HRP_API int HRP_ApplyHRPForPrint(void* handle, const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src,
                                 const void* processInfo, uint32_t processInfoSize,
                                 const HRP_PRINT_PARAM* param);
HRP_API int HRP_ApplyHRPForPreview(void* handle, const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src,
                                   const void* processInfo, uint32_t processInfoSize,
                                   const HRP_PRINT_PARAM* param);
// The same from the short HDR description (hdrInfoSize 12).
HRP_API int HRP_ApplyHRPForPrint_Wrapper(void* handle, const XIP_IMAGEINFO* dst,
                                         const XIP_IMAGEINFO* src, const void* hdrInfo,
                                         uint32_t hdrInfoSize, const HRP_PRINT_PARAM* param);
HRP_API int HRP_ApplyHRPForPreview_Wrapper(void* handle, const XIP_IMAGEINFO* dst,
                                           const XIP_IMAGEINFO* src, const void* hdrInfo,
                                           uint32_t hdrInfoSize, const HRP_PRINT_PARAM* param);
// Analysis of the whole image reduced to a long side of at most 1200 pixels;
// kept in the controller for the band corrections.
HRP_API int HRP_Analysis(void* handle, const XIP_IMAGEINFO* src, const void* hdrInfo,
                         uint32_t hdrInfoSize, const HRP_PRINT_PARAM* param);
// One band of the full image, corrected with the kept analysis.
HRP_API int HRP_CorrectionForPrint(void* handle, const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src,
                                   const void* hdrInfo, uint32_t hdrInfoSize,
                                   const HRP_PRINT_PARAM* param, const XIP_TANSBANDINFO* bandRect,
                                   const HRP_BANDPOSINFO* bandPos);
// The band layout: 0, 1, 1, 80, 80, 80, 80.
HRP_API int HRP_GetParametersForBandProcessing(void* handle, XIP_BANDINFO* bandInfo);

} // extern "C"

static_assert(sizeof(tagHRP_PROCESS_INFO) == 160);
static_assert(sizeof(HRP_HDR_INFO) == 12);
static_assert(sizeof(HRP_BANDPOSINFO) == 24);
