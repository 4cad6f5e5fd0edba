// One registered engine handle of the framework's handle registry.
#pragma once

#include <cstdint>

struct tagDRP_PROCESS_INFO;

namespace ipl {

// Holds one depth or contrast engine handle under an id (-1 until the handle
// is made) and releases it when destroyed.
class HandleInformation {
public:
    HandleInformation() = default;
    ~HandleInformation();
    HandleInformation(const HandleInformation&) = delete;
    HandleInformation& operator=(const HandleInformation&) = delete;

    // Makes the engine handle from the cached filter table; true on success,
    // when the record takes id.
    bool createHandleDrp(int32_t id, const uint32_t conditions[4], int filterId,
                         const tagDRP_PROCESS_INFO* depthInfo);
    bool createHandleCrp(int32_t id, int filterId);

    int32_t handleId() const noexcept { return handleId_; }
    void* DRPHandle() const noexcept { return drp_; }
    void* CRPHandle() const noexcept { return crp_; }
    void* HRPHandle() const noexcept { return hrp_; }

private:
    int32_t handleId_ = -1;
    void* drp_ = nullptr;
    void* crp_ = nullptr;
    void* hrp_ = nullptr;
};

} // namespace ipl
