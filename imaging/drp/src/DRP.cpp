// The exported functions of the depth-reproduction engine.
#include "drp/DRP.h"

#include "DRPController.h"
#include "vrl/core/Memory.h"

#include <cstring>

extern "C" {

// Writes the version only when there is somewhere to put it, so a null pointer is an argument
// error.
int DRP_GetEngineVersion(uint32_t* version) {
    if (version == nullptr) {
        return DRP_INVALID;
    }
    *version = 0x10000;
    return DRP_OK;
}

// A null info needs no test here, because IsValid checks for null first and answers false.
int DRP_IsValidDRPParams(const tagDRP_PROCESS_INFO* info) {
    return drp::DRPController::IsValid(info) ? DRP_OK : DRP_INVALID;
}

int DRP_Initialize(void** handle, uint32_t, uint32_t, uint32_t, uint32_t, int filterId,
                   const void* table, size_t tableBytes, int mode,
                   const tagDRP_PROCESS_INFO* info) {
    if (handle == nullptr) {
        return DRP_INVALID;
    }
    *handle = nullptr;
    // No exception may leave a C function, so whatever the constructor throws for a bad mode,
    // table or filter ends as DRP_INVALID. The slot was cleared above without a look at its old
    // value, so a live handle in it has to be terminated beforehand.
    try {
        *handle = new drp::DRPController(filterId, static_cast<const unsigned char*>(table),
                                         tableBytes, mode, info);
    } catch (...) {
        *handle = nullptr;
        return DRP_INVALID;
    }
    return DRP_OK;
}

int DRP_GetParametersForBandProcessing(void* handle, XIP_BANDINFO* band) {
    if (handle == nullptr) {
        return DRP_INVALID;
    }
    return static_cast<const drp::DRPController*>(handle)->GetParametersForBandProcessing(band);
}

int DRP_ApplyDRPForEachBand(void* handle, const XIP_IMAGEINFO* src, const XIP_IMAGEINFO* mask,
                            const XIP_TANSBANDINFO* rect, const XIP_IMAGEINFO* dst) {
    if (handle == nullptr) {
        return DRP_INVALID;
    }
    try {
        return static_cast<const drp::DRPController*>(handle)->ApplyDRPForEachBand(src, mask, rect,
                                                                                   dst);
    } catch (...) {
        return DRP_FAILED;
    }
}

int DRP_Terminate(void** handle) {
    if (handle == nullptr || *handle == nullptr) {
        return DRP_EMPTY_SLOT;
    }
    // The cast must name the type that DRP_Initialize created, or the wrong destructor would run.
    // Clearing the slot next makes a second call return DRP_EMPTY_SLOT instead of deleting twice.
    delete static_cast<drp::DRPController*>(*handle);
    *handle = nullptr;
    // The band buffers kept between bands go back to the system.
    vrl::ReleaseKeptBlocks();
    return DRP_OK;
}

int DRP_PreprocessMask(const XIP_IMAGEINFO* disparity, const XIP_IMAGEINFO* mask,
                       const tagDRP_PROCESS_INFO* info) {
    try {
        return drp::PreprocessMask(disparity, mask, info);
    } catch (...) {
        return DRP_FAILED;
    }
}

int DRP_GenerateDRPMask(const XIP_IMAGEINFO* photo, const XIP_IMAGEINFO* mask,
                        const tagHRP_PROCESS_INFO* hdr, const DRP_FOCUS_INFO*) {
    // Starts as the failure code, because the empty catch below falls through to the release of
    // the buffers and then returns whatever stands here.
    int result = DRP_FAILED;
    try {
        result = drp::GenerateDRPMask(photo, mask, hdr);
    } catch (...) {
    }
    // The analysis' working buffers (of the reduced image) fit no band: they
    // go back to the system instead of being kept beside the bands.
    vrl::ReleaseKeptBlocks();
    return result;
}

int DRP_GenerateDRPMask_Wrapper(const XIP_IMAGEINFO* photo, const XIP_IMAGEINFO* mask,
                                const DRP_HDR_VALUES* hdr, const DRP_FOCUS_INFO* focus) {
    // photo is dereferenced below for its bit depth, so its null test cannot wait for
    // drp::GenerateDRPMask.
    if (photo == nullptr || mask == nullptr) {
        return DRP_INVALID;
    }
    if (hdr == nullptr) {
        return DRP_GenerateDRPMask(photo, mask, nullptr, focus);
    }
    // The HDR-print engine's record: version, gamma type, minimum code and
    // luminance, threshold code and luminance, maximum code and luminance.
    alignas(8) unsigned char record[160] = {};
    const uint32_t version = 1;
    const uint32_t minCode = 0;
    // The codes span the whole sample range, so the gain in Normalize is 1, for example 255 / (255
    // - 0).
    const uint32_t maxCode = photo->bitsPerChannel == 16 ? 65535 : 255;
    // The offsets must match those ReadHdr uses: 4, 8, 12, 24 and 28. Bytes 16 to 23, the
    // threshold pair, stay zero.
    std::memcpy(record, &version, 4);
    std::memcpy(record + 4, &hdr->gammaType, 4);
    std::memcpy(record + 8, &minCode, 4);
    std::memcpy(record + 12, &hdr->minLuminance, 4);
    std::memcpy(record + 24, &maxCode, 4);
    std::memcpy(record + 28, &hdr->maxLuminance, 4);
    return DRP_GenerateDRPMask(photo, mask, reinterpret_cast<const tagHRP_PROCESS_INFO*>(record),
                               focus);
}

int DRP_CalculateDRPMask(const XIP_IMAGEINFO* sparse, const XIP_IMAGEINFO* dense,
                         const XIP_IMAGEINFO* contrast, const XIP_IMAGEINFO* photo,
                         const tagDRP_PROCESS_INFO* info, const tagHRP_PROCESS_INFO* hdr) {
    int result = DRP_FAILED;
    try {
        result = drp::CalculateDRPMask(sparse, dense, contrast, photo, info, hdr);
    } catch (...) {
    }
    // Reached after success, refusal and exception alike.
    vrl::ReleaseKeptBlocks();
    return result;
}

} // extern "C"
