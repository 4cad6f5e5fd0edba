// The exported functions of the HDR-print engine.
#include "hrp/HRP.h"

#include "HrpController.h"
#include "ModuleLocation.h"

#include "vrl/cms/HCS.h"
#include "vrl/core/Memory.h"

#include <cstring>
#include <string>

namespace {

// Turns the C entry points into calls on an HrpController, which the caller holds as an opaque
// handle from HRP_Initialize to HRP_Terminate. The image calls check the handle and the size of
// the description here, copy or convert the description into a tagHRP_PROCESS_INFO, and leave the
// checks of images, parameters and bands to the controller. Whole-image calls end in Run. Banded
// work needs HRP_Analysis first, because HRP_CorrectionForPrint reads the analysis the controller
// keeps on the same handle.
hrp::HrpController* Controller(void* handle) {
    return static_cast<hrp::HrpController*>(handle);
}

// Process information from the short HDR description and the print
// threshold.
tagHRP_PROCESS_INFO FromHdrInfo(const void* hdrInfo, const HRP_PRINT_PARAM* param) {
    // Copying by bytes lets the caller's buffer have any alignment; callers have already checked
    // that it is 12 bytes long.
    HRP_HDR_INFO hdr;
    std::memcpy(&hdr, hdrInfo, sizeof hdr);
    tagHRP_PROCESS_INFO info{};
    info.version = 1;
    info.gammaType = hdr.gammaType;
    info.minCode = 0;
    info.minLuminance = hdr.minLuminance;
    // A null param is tolerated only here: the threshold becomes 0 and the controller's
    // IsValidParams then refuses the call.
    const float t = param != nullptr ? param->threshold : 0.0f;
    // Places the threshold linearly between the two luminances on the 16-bit scale: 1.3 between
    // 0.05 and 1000 gives about 81.9, stored as 81. Equal luminances divide by zero, and the
    // infinity or NaN ends as the refused code. The range test must precede the cast, which is
    // undefined for a float that does not fit.
    const float code = (t - hdr.minLuminance) / (hdr.maxLuminance - hdr.minLuminance) * 65535.0f;
    // A code outside the u32 range (or NaN) becomes the largest code, which
    // the validation refuses.
    info.thresholdCode = code == code && code >= 0.0f && code < 4294967040.0f
                             ? static_cast<uint32_t>(code)
                             : 0xFFFFFFFFu;
    info.thresholdLuminance = t;
    info.maxCode = 65535;
    info.maxLuminance = hdr.maxLuminance;
    return info;
}

int Apply(void* handle, const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src, const void* processInfo,
          uint32_t size, const HRP_PRINT_PARAM* param, bool print) {
    if (handle == nullptr || size != sizeof(tagHRP_PROCESS_INFO) || processInfo == nullptr) {
        return HRP_INVALID;
    }
    tagHRP_PROCESS_INFO info;
    std::memcpy(&info, processInfo, sizeof info);
    // Exceptions must not cross the C interface, so whatever escapes the controller becomes a
    // result code.
    try {
        return Controller(handle)->Run(dst, src, &info, param, print);
    } catch (...) {
        return HRP_FAILED;
    }
}

int ApplyWrapper(void* handle, const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src,
                 const void* hdrInfo, uint32_t size, const HRP_PRINT_PARAM* param, bool print) {
    // Must come before FromHdrInfo, which reads the description without checking it.
    if (handle == nullptr || size != sizeof(HRP_HDR_INFO) || hdrInfo == nullptr) {
        return HRP_INVALID;
    }
    const tagHRP_PROCESS_INFO info = FromHdrInfo(hdrInfo, param);
    // Passes the converted record with its own size, so it meets the 160-byte check in Apply.
    return Apply(handle, dst, src, &info, sizeof info, param, print);
}

} // namespace

extern "C" {

int HRP_Initialize(void** handle) {
    // A filled slot is refused, since overwriting it would lose the controller it holds.
    if (handle == nullptr || *handle != nullptr) {
        return HRP_INVALID;
    }
    try {
        *handle = new hrp::HrpController();
    } catch (...) {
        *handle = nullptr;
        return HRP_FAILED;
    }
    // Only the module of the engine's own installation is ever loaded; a
    // module already loaded in this process stays, and the result is not
    // needed.
    const std::string module = hrp::ColourModulePath();
    // An empty path skips the module selection, and initialisation still succeeds.
    if (!module.empty()) {
        (void)HCSGSetHCCMSModule(module.c_str());
    }
    return HRP_OK;
}

int HRP_Terminate(void** handle) {
    // The slot is cleared below, so a second call on it returns HRP_INVALID instead of deleting
    // twice.
    if (handle == nullptr || *handle == nullptr) {
        return HRP_INVALID;
    }
    delete Controller(*handle);
    *handle = nullptr;
    // The band buffers kept between bands go back to the system.
    vrl::ReleaseKeptBlocks();
    return HRP_OK;
}

int HRP_ApplyHRPForPrint(void* handle, const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src,
                         const void* processInfo, uint32_t processInfoSize,
                         const HRP_PRINT_PARAM* param) {
    // With true, Run adds the detail compensation, but only if a black point above 0 was read
    // through the printer profile.
    return Apply(handle, dst, src, processInfo, processInfoSize, param, true);
}

int HRP_ApplyHRPForPreview(void* handle, const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src,
                           const void* processInfo, uint32_t processInfoSize,
                           const HRP_PRINT_PARAM* param) {
    // The printer profile is still required: the black point for the tone reproduction is read
    // through it.
    return Apply(handle, dst, src, processInfo, processInfoSize, param, false);
}

int HRP_ApplyHRPForPrint_Wrapper(void* handle, const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src,
                                 const void* hdrInfo, uint32_t hdrInfoSize,
                                 const HRP_PRINT_PARAM* param) {
    return ApplyWrapper(handle, dst, src, hdrInfo, hdrInfoSize, param, true);
}

int HRP_ApplyHRPForPreview_Wrapper(void* handle, const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src,
                                   const void* hdrInfo, uint32_t hdrInfoSize,
                                   const HRP_PRINT_PARAM* param) {
    return ApplyWrapper(handle, dst, src, hdrInfo, hdrInfoSize, param, false);
}

int HRP_Analysis(void* handle, const XIP_IMAGEINFO* src, const void* hdrInfo, uint32_t hdrInfoSize,
                 const HRP_PRINT_PARAM* param) {
    if (handle == nullptr || hdrInfoSize != sizeof(HRP_HDR_INFO) || hdrInfo == nullptr) {
        return HRP_INVALID;
    }
    const tagHRP_PROCESS_INFO info = FromHdrInfo(hdrInfo, param);
    // Starting from failure lets the empty catch fall through, so the buffers are released after
    // an exception too.
    int result = HRP_FAILED;
    try {
        result = Controller(handle)->RunAnalyze(src, &info, param);
    } catch (...) {
    }
    // The analysis' working buffers (of the reduced image) fit no band: they
    // go back to the system instead of being kept for the bands.
    vrl::ReleaseKeptBlocks();
    return result;
}

int HRP_CorrectionForPrint(void* handle, const XIP_IMAGEINFO* dst, const XIP_IMAGEINFO* src,
                           const void* hdrInfo, uint32_t hdrInfoSize, const HRP_PRINT_PARAM* param,
                           const XIP_TANSBANDINFO* bandRect, const HRP_BANDPOSINFO* bandPos) {
    if (handle == nullptr || hdrInfoSize != sizeof(HRP_HDR_INFO) || hdrInfo == nullptr) {
        return HRP_INVALID;
    }
    const tagHRP_PROCESS_INFO info = FromHdrInfo(hdrInfo, param);
    try {
        // The controller builds its band set-up on the first band and reuses it while the
        // settings, full size and profile bytes stay the same.
        return Controller(handle)->RunCorrection(src, &info, param, bandRect, bandPos, dst);
    } catch (...) {
        return HRP_FAILED;
    }
}

// The layout is fixed and the handle is not used, so it may be null.
int HRP_GetParametersForBandProcessing(void* /*handle*/, XIP_BANDINFO* bandInfo) {
    if (bandInfo == nullptr) {
        return HRP_INVALID;
    }
    *bandInfo = XIP_BANDINFO{0, 1, 1, 80, 80, 80, 80};
    return HRP_OK;
}

} // extern "C"
