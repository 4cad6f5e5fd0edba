// The printers' answers to the RAVO commands: the received bytes, parsed on
// first use into a record of the fields the print job manager reads.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dp {

class SettingDataItem;

// Element names and values read from responses.
inline constexpr const char* OPERATION = "ravo:operation";
inline constexpr const char* RESPONSE = "ravo:response";
inline constexpr const char* RESPONSE_DETAIL = "ravo:response_detail";
inline constexpr const char* STATUS = "ravo:status";
inline constexpr const char* JOB_INFO = "ravo:jobinfo";
inline constexpr const char* LAST_JOB_INFO = "ravo:lastjobinfo";
inline constexpr const char* JOB_DESCRIPTION = "ravo:job_description";
inline constexpr const char* JOB_ID = "ravo:jobID";
inline constexpr const char* JOB_QUEUE = "ravo:job_queue";
inline constexpr const char* JOB_ID_ATTRIBUTE = "jobID";
inline constexpr const char* NG_RESPONSE_DEVICE_USE_OTHER_JOB = "DeviceUseOtherJob";
inline constexpr const char* NG_RESPONSE_INITIALIZING = "Initializing";
inline constexpr const char* NG_RESPONSE_SUSPENDED = "Suspended";
inline constexpr const char* NG_RESPONSE_SHUTTING_DOWN = "ShuttingDown";

namespace response_param {
inline constexpr const char* OK = "OK";
inline constexpr const char* NG = "NG";
} // namespace response_param

// Printer states as "ravo:status" names them, and their values; 0 for any
// other text and for a missing or repeated element.
namespace status_param {
inline constexpr const char* IDLE = "idle";
inline constexpr const char* PROCESSING = "processing";
inline constexpr const char* STOPPED = "stopped";
inline constexpr const char* SLEEP = "sleep";
inline constexpr const char* INTERACTION = "interaction";
inline constexpr const char* SHUTTING_DOWN = "shutting_down";
inline constexpr const char* CANCELING = "canceling";
enum : std::uint8_t {
    STATE_NONE = 0,
    STATE_IDLE = 1,
    STATE_PROCESSING = 2,
    STATE_STOPPED = 3,
    STATE_SLEEP = 4,
    STATE_INTERACTION = 5,
    STATE_SHUTTING_DOWN = 6,
    STATE_CANCELING = 7,
};
} // namespace status_param

struct RavoCommandResponseParam {
    virtual ~RavoCommandResponseParam() = default;
    std::string operation;
    // Anything but "ravo:response" exactly "OK", a missing element included.
    bool isNG = false;
    std::string responseDetail;
};

struct GetStatusResponseParam : RavoCommandResponseParam {
    std::uint8_t printerStatus = status_param::STATE_NONE;
    // Job id text to job description text; an id keeps its first description.
    std::map<std::string, std::string> jobDescriptions;
};

struct GetJobIDListResponseParam : RavoCommandResponseParam {
    std::vector<std::uint32_t> jobIds;
};

struct CancelJobResponseParam : RavoCommandResponseParam {
    std::uint32_t jobId = 0; // 0 when missing or not a number
};

struct GetCapabilityResponseParam : RavoCommandResponseParam {
    bool jobQueue = false;
};

class RavoCommandResponse {
public:
    virtual ~RavoCommandResponse() = default;

    // The parsed record; parsed once after construction or clearAll. An
    // empty or malformed response gives the defaults (an empty operation).
    virtual const RavoCommandResponseParam& responseParamRef() = 0;
    // Empties the raw data and drops the parsed record.
    virtual void clearAll();

    // Replaces the received bytes; the record is parsed anew.
    void setRawData(std::vector<std::uint8_t> data);
    const std::vector<std::uint8_t>& rawData() const { return rawData_; }

    // The common fields from a parsed response.
    static void getResponseParam(const SettingDataItem& item, RavoCommandResponseParam& param);
    // A job id: decimal digits only, within 32 bits.
    static bool parseJobId(const std::string& text, std::uint32_t* id);

protected:
    virtual void dropParam() = 0;

    std::vector<std::uint8_t> rawData_;
};

// One response class per command; Param is its record.
template <typename Param> class RavoTypedCommandResponse : public RavoCommandResponse {
public:
    const RavoCommandResponseParam& responseParamRef() override { return param(); }
    Param responseParam() { return param(); }
    void clearAll() override { RavoCommandResponse::clearAll(); }

protected:
    void dropParam() override { param_.reset(); }

private:
    const Param& param();
    std::unique_ptr<Param> param_;
};

using RavoCommonCommandResponse = RavoTypedCommandResponse<RavoCommandResponseParam>;
using RavoGetStatusCommandResponse = RavoTypedCommandResponse<GetStatusResponseParam>;
using RavoGetJobIDListCommandResponse = RavoTypedCommandResponse<GetJobIDListResponseParam>;
using RavoCancelJobCommandResponse = RavoTypedCommandResponse<CancelJobResponseParam>;
using RavoGetCapabilityCommandResponse = RavoTypedCommandResponse<GetCapabilityResponseParam>;

extern template class RavoTypedCommandResponse<RavoCommandResponseParam>;
extern template class RavoTypedCommandResponse<GetStatusResponseParam>;
extern template class RavoTypedCommandResponse<GetJobIDListResponseParam>;
extern template class RavoTypedCommandResponse<CancelJobResponseParam>;
extern template class RavoTypedCommandResponse<GetCapabilityResponseParam>;

} // namespace dp
