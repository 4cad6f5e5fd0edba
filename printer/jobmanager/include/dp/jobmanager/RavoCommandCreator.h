// Builds the RAVO command documents the print job manager sends: GetStatus,
// GetJobIDList, CancelJob and GetCapability.
#pragma once

#include "dp/jobmanager/SendJobResult.h"

#include <cstdint>
#include <functional>
#include <vector>

struct tagRavoHandle;
struct tagRavoGetStatusParam;

namespace dp {

class RavoCommandCreator {
public:
    // GetStatus request flags: response, response detail, status, status detail.
    static constexpr std::uint32_t kDefaultStatusRequest = 15;
    // The flag of the job information of the listed ids.
    static constexpr std::uint32_t kJobInfoRequest = 16;
    // Makes the command carry no request element.
    static constexpr std::uint32_t kNoRequestElement = 0x80000000u;

    RavoCommandCreator() = default;
    RavoCommandCreator(const RavoCommandCreator&) = delete;
    RavoCommandCreator& operator=(const RavoCommandCreator&) = delete;
    ~RavoCommandCreator();

    // Starts the command library unless it runs; SJ_NOT_INITIALIZED when it cannot.
    SJ_RESULT initialize();

    // Each builder answers the document, or no bytes without a started
    // library or when encoding fails.
    std::vector<std::uint8_t> getStatus() const;
    // With ids: the default request and the job information of each id;
    // without: no request element (the printer answers its whole status).
    std::vector<std::uint8_t> getStatus(const std::vector<std::uint32_t>& jobIds) const;
    // The default request, changed by the filler before encoding.
    std::vector<std::uint8_t>
    getStatus(const std::function<void(tagRavoGetStatusParam&)>& filler) const;
    std::vector<std::uint8_t> getJobIDList() const;
    std::vector<std::uint8_t> getCapability() const;
    std::vector<std::uint8_t> cancelJob(std::uint32_t jobId) const;

private:
    tagRavoHandle* handle_ = nullptr;
};

} // namespace dp
