// One registered engine handle of the framework's handle registry.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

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

    // The padded band source, mask and engine result of the handle's bands,
    // kept between bands so that they are not faulted in again every band.
    // A band takes them under the lock (try_lock: a band running meanwhile
    // on another thread uses buffers of its own).
    struct BandBuffers {
        std::mutex lock;
        std::vector<uint8_t> source;
        std::vector<uint8_t> mask;
        std::vector<uint8_t> result;
    };
    BandBuffers& bandBuffers() const noexcept { return bandBuffers_; }

private:
    int32_t handleId_ = -1;
    void* drp_ = nullptr;
    void* crp_ = nullptr;
    void* hrp_ = nullptr;
    mutable BandBuffers bandBuffers_;
};

} // namespace ipl
