// One registered engine handle of the framework's handle registry.
#pragma once

#include <cstdint>

struct tagDRP_PROCESS_INFO;

namespace ipl {

class IplHRPParam;
class IplImage;

// Holds one depth, contrast or analysed HDR-print engine handle under an id
// (-1 until the registry names it) and releases it when destroyed.
class HandleInformation {
public:
    HandleInformation() = default;
    ~HandleInformation();
    HandleInformation(const HandleInformation&) = delete;
    HandleInformation& operator=(const HandleInformation&) = delete;

    // Make the engine handle (depth and contrast from the cached filter
    // table; HDR print by analysing the image); true on success.
    bool createHandleDrp(const uint32_t conditions[4], int filterId,
                         const tagDRP_PROCESS_INFO* depthInfo);
    bool createHandleCrp(int filterId);
    bool createHandleHrp(const IplHRPParam& param, const IplImage& image);

    void setHandleId(int32_t id) noexcept { handleId_ = id; }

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
