// The exported functions of the contrast-reproduction engine.
#include "hlf/HLF.h"

#include "HLFController.h"
#include "vrl/core/Memory.h"

extern "C" {

int HLF_Init(void** handle, int filterId, const void* table, size_t tableBytes, int mode) {
    if (handle == nullptr) {
        return HLF_INVALID;
    }
    *handle = nullptr;
    // No exception may leave through the C interface, so anything the constructor throws, an
    // allocation failure included, ends as HLF_INVALID with a null handle.
    try {
        *handle = new hlf::HLFController(filterId, static_cast<const unsigned char*>(table),
                                         tableBytes, mode);
    } catch (...) {
        *handle = nullptr;
        return HLF_INVALID;
    }
    return HLF_OK;
}

int HLF_GetBandParam(XIP_BANDINFO* param) {
    if (param == nullptr) {
        return HLF_INVALID;
    }
    *param = XIP_BANDINFO{0, 256, 256, 7, 7, 7, 7};
    return HLF_OK;
}

int HLF_ExecBand(void* handle, const XIP_IMAGEINFO* src, const XIP_IMAGEINFO* dst,
                 const XIP_TANSBANDINFO* band) {
    if (handle == nullptr) {
        return HLF_INVALID;
    }
    // ApplyHLFForEachBand already answers with 0, 1 or 5, the values of HLF_RESULT, so its result
    // is passed on unchanged.
    try {
        return static_cast<const hlf::HLFController*>(handle)->ApplyHLFForEachBand(src, dst, band);
    } catch (...) {
        return HLF_BAND_FAILED;
    }
}

int HLF_Done(void** handle) {
    // A slot holding null is accepted, since deleting null does nothing. Setting the slot to null
    // is what makes a second call with it harmless.
    if (handle != nullptr) {
        delete static_cast<hlf::HLFController*>(*handle);
        *handle = nullptr;
        // The band buffers kept between bands go back to the system.
        vrl::ReleaseKeptBlocks();
    }
    return HLF_OK;
}

} // extern "C"
