// The contrast-reproduction engine: raises the local contrast of 16-bit RGB
// images band by band with a filter taken from the contrast filter table.
//
// Every function returns HLF_OK (0) for success, HLF_INVALID (5) for a bad
// argument or a failed initialisation and HLF_BAND_FAILED (1) when a band
// could not be processed. Nothing is shown or logged. A handle is made once
// per filter id by HLF_Init, used for any number of bands by one thread at a
// time, and freed by HLF_Done.
#pragma once

#include "xip/XipRecords.h"

#include <cstddef>
#include <cstdint>

#define HLF_API __attribute__((visibility("default")))

extern "C" {

enum HLF_RESULT : int {
    HLF_OK = 0,
    HLF_BAND_FAILED = 1,
    HLF_INVALID = 5,
};

// Creates the handle of filterId + mode x 65536 from the contrast filter
// table (the whole file "QZMQTCRP.crp": table points at its tableBytes
// bytes) and stores it in *handle. The table is only read during the call.
// On any failure *handle becomes null and the result is HLF_INVALID: a
// negative filter id, a null table or handle slot, a mode other than 0 or 1,
// a table that is damaged or shorter than its records claim, no record for
// the id, or a record whose kernel is smaller than 15 x 15.
HLF_API int HLF_Init(void** handle, int filterId, const void* table, size_t tableBytes, int mode);

// The band layout the engine needs: 0, 256, 256 and the four margins 7, 7,
// 7, 7 that its 15 x 15 kernel reads around a band. HLF_INVALID for null.
HLF_API int HLF_GetBandParam(XIP_BANDINFO* param);

// Processes the rectangle of band (inclusive coordinates inside the band
// image) of src into the same pixels of dst; dst pixels outside the
// rectangle are not touched. src must be 16-bit RGB (3 channels, channel
// order 1) with rows of at least width x 6 bytes, and dst must describe an
// image of the same width, height, row bytes and format; the rectangle must
// lie inside the image. Those checks give HLF_INVALID; a failure while
// processing gives HLF_BAND_FAILED, with dst partly or not written.
HLF_API int HLF_ExecBand(void* handle, const XIP_IMAGEINFO* src, const XIP_IMAGEINFO* dst,
                         const XIP_TANSBANDINFO* band);

// Frees the handle in *handle, if any, and sets it to null.
HLF_API int HLF_Done(void** handle);

} // extern "C"
