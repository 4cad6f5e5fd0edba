/*
 * Makes engine handles of three kinds and ends them with the object. Each create method builds its
 * handle in a local pointer and stores it only after the engine has reported success and the
 * pointer is non-null, so a failed call leaves the members as they were. The depth and contrast
 * methods need their cached filter table first, while the HDR-print method takes its handle from
 * an image analysis.
 */
#include "HandleInformation.h"

#include "CRPProcessor.h"
#include "DRPProcessor.h"
#include "FilterTableCreator.h"
#include "HRPProcessor.h"

#include "drp/DRP.h"
#include "hlf/HLF.h"

namespace ipl {

HandleInformation::~HandleInformation() {
    DRPProcessor::releaseHandle(drp_);
    CRPProcessor::releaseHandle(crp_);
    HRPProcessor::releaseHandle(hrp_);
}

bool HandleInformation::createHandleDrp(const uint32_t conditions[4], int filterId,
                                        const tagDRP_PROCESS_INFO* depthInfo) {
    const auto table = FilterTableCreator::cachedTable(DRPTableFileName);
    if (!table) {
        return false;
    }
    void* handle = nullptr;
    if (DRP_Initialize(&handle, conditions[0], conditions[1], conditions[2], conditions[3],
                       filterId, table->data(), table->size(), 0, depthInfo) != DRP_OK ||
        handle == nullptr) {
        return false;
    }
    drp_ = handle;
    return true;
}

bool HandleInformation::createHandleCrp(int filterId) {
    const auto table = FilterTableCreator::cachedTable(CRPTableFileName);
    if (!table) {
        return false;
    }
    void* handle = nullptr;
    if (HLF_Init(&handle, filterId, table->data(), table->size(), 0) != HLF_OK ||
        handle == nullptr) {
        return false;
    }
    crp_ = handle;
    return true;
}

// The processor lives only for this call; the handle it hands out outlives it and is ended by the
// destructor.
bool HandleInformation::createHandleHrp(const IplHRPParam& param, const IplImage& image) {
    HRPProcessor processor(param);
    void* handle = nullptr;
    if (processor.analizeImage(image, &handle) != kIplSuccess || handle == nullptr) {
        return false;
    }
    hrp_ = handle;
    return true;
}

} // namespace ipl
