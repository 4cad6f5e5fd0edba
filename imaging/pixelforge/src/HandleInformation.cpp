#include "HandleInformation.h"

#include "FilterTableCreator.h"

#include "drp/DRP.h"
#include "hlf/HLF.h"

namespace ipl {

HandleInformation::~HandleInformation() {
    if (drp_ != nullptr) {
        DRP_Terminate(&drp_);
    }
    if (crp_ != nullptr) {
        HLF_Done(&crp_);
    }
}

bool HandleInformation::createHandleDrp(int32_t id, const uint32_t conditions[4], int filterId,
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
    handleId_ = id;
    return true;
}

bool HandleInformation::createHandleCrp(int32_t id, int filterId) {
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
    handleId_ = id;
    return true;
}

} // namespace ipl
