// The depth-reproduction engine: sharpens photo bands with a strength that
// follows each pixel's defocus level, read from an 8-bit depth mask, and
// builds that mask from a disparity map or from the photo itself.
//
// Every function returns DRP_OK (0) for success, DRP_INVALID (5) for a bad
// argument or a failed set-up, DRP_EMPTY_SLOT (3) from DRP_Terminate on an
// empty slot and DRP_FAILED (1) when a computation failed. Nothing is shown
// or logged. A handle is used by one thread at a time; different handles and
// the mask functions share nothing.
#pragma once

#include "xip/XipRecords.h"

#include <cstddef>
#include <cstdint>

#define DRP_API __attribute__((visibility("default")))

extern "C" {

enum DRP_RESULT : int {
    DRP_OK = 0,
    DRP_FAILED = 1,
    DRP_EMPTY_SLOT = 3,
    DRP_INVALID = 5,
};

// Lens and disparity coding of a two-view RAW photo (68 bytes).
struct tagDRP_PROCESS_INFO {
    uint32_t reserved[4];          // not read
    uint32_t windowSizeX;          // sampling window of a sparse disparity map
    uint32_t windowSizeY;          // must equal windowSizeX
    uint32_t reliabilityThreshold; // contrast a sparse sample must exceed, below 256
    uint32_t zeroDisparityCode;    // map code of zero disparity
    int32_t disparityMin;
    int32_t disparityMax;
    uint32_t disparityMinBit;       // map code of disparityMin
    uint32_t disparityMaxBit;       // map code of disparityMax, at most 255
    uint32_t defocusCoefficient;    // millionths
    uint32_t circleOfConfusionUnit; // millionths; the permissible circle is 2.2 times it
    uint32_t fNumberNumerator;
    uint32_t fNumberDenominator;
    uint32_t last; // must not be 0
};
typedef tagDRP_PROCESS_INFO DRP_PROCESS_INFO;

// The HDR-print engine's process record; this engine reads its gamma type
// (u32 at 4: 0 linear, 1 gamma 2.2, 2 PQ), minimum code and luminance (u32
// at 8, f32 at 12) and maximum code and luminance (u32 at 24, f32 at 28).
struct tagHRP_PROCESS_INFO;

// Focus information; not read.
struct DRP_FOCUS_INFO {
    int32_t count;
    int32_t values[4];
};

// The short HDR description of a band: gamma type, luminance range in cd/m2.
struct DRP_HDR_VALUES {
    uint32_t gammaType;
    float minLuminance;
    float maxLuminance;
};

// Writes 0x10000.
DRP_API int DRP_GetEngineVersion(uint32_t* version);

// DRP_OK when the record is usable for depth processing.
DRP_API int DRP_IsValidDRPParams(const tagDRP_PROCESS_INFO* info);

// Creates a handle for record filterId + mode x 65536 of the depth filter
// table "QZMQTDRP.drp" (table points at its tableBytes bytes; it is read only
// during the call; a table shorter than its counts and offsets claim is
// rejected). The four printing-condition values are accepted and not used.
// info may be null (the largest defocus is then 6.0). On failure *handle is
// null and the result DRP_INVALID.
DRP_API int DRP_Initialize(void** handle, uint32_t condition0, uint32_t condition1,
                           uint32_t condition2, uint32_t condition3, int filterId,
                           const void* table, size_t tableBytes, int mode,
                           const tagDRP_PROCESS_INFO* info);

// The band layout: 0, 256, 256 and four times half the largest kernel side.
DRP_API int DRP_GetParametersForBandProcessing(void* handle, XIP_BANDINFO* band);

// Sharpens the whole source band under the mask (same size, 8-bit, one
// channel) and writes only the rectangle rect (inclusive) into dst, which
// has the source's geometry and format; other dst pixels are left alone.
DRP_API int DRP_ApplyDRPForEachBand(void* handle, const XIP_IMAGEINFO* src,
                                    const XIP_IMAGEINFO* mask, const XIP_TANSBANDINFO* rect,
                                    const XIP_IMAGEINFO* dst);

// Frees *handle and sets it to null; DRP_EMPTY_SLOT when it already was.
DRP_API int DRP_Terminate(void** handle);

// The depth mask of a two-view photo from its 8-bit disparity map.
DRP_API int DRP_PreprocessMask(const XIP_IMAGEINFO* disparity, const XIP_IMAGEINFO* mask,
                               const tagDRP_PROCESS_INFO* info);

// The depth mask of a photo whose long side is exactly 1200 pixels; hdr may
// be null (an ordinary photo); focus is not read.
DRP_API int DRP_GenerateDRPMask(const XIP_IMAGEINFO* photo, const XIP_IMAGEINFO* mask,
                                const tagHRP_PROCESS_INFO* hdr, const DRP_FOCUS_INFO* focus);

// DRP_GenerateDRPMask with an HDR record built from the short description
// (null: an ordinary photo).
DRP_API int DRP_GenerateDRPMask_Wrapper(const XIP_IMAGEINFO* photo, const XIP_IMAGEINFO* mask,
                                        const DRP_HDR_VALUES* hdr, const DRP_FOCUS_INFO* focus);

// The dense depth mask of a photo from its sparse 8-bit disparity map (0 =
// no sample) and the contrast map of the samples; photo and maps have one
// size, dense has the sparse map's layout. hdr may be null.
DRP_API int DRP_CalculateDRPMask(const XIP_IMAGEINFO* sparse, const XIP_IMAGEINFO* dense,
                                 const XIP_IMAGEINFO* contrast, const XIP_IMAGEINFO* photo,
                                 const tagDRP_PROCESS_INFO* info, const tagHRP_PROCESS_INFO* hdr);

} // extern "C"

static_assert(sizeof(tagDRP_PROCESS_INFO) == 68);
static_assert(offsetof(tagDRP_PROCESS_INFO, windowSizeX) == 16);
static_assert(offsetof(tagDRP_PROCESS_INFO, disparityMin) == 32);
static_assert(offsetof(tagDRP_PROCESS_INFO, last) == 64);
static_assert(sizeof(DRP_HDR_VALUES) == 12);
