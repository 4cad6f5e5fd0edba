// Parsing the printers' answers into their records.
#include "dp/jobmanager/RavoCommandResponse.h"

#include "dp/jobfile/SettingDataItem.h"

#include <utility>

namespace dp {

namespace {

std::uint8_t stateOf(const std::string& text) {
    using namespace status_param;
    const std::pair<const char*, std::uint8_t> states[] = {
        {IDLE, STATE_IDLE},
        {PROCESSING, STATE_PROCESSING},
        {STOPPED, STATE_STOPPED},
        {SLEEP, STATE_SLEEP},
        {INTERACTION, STATE_INTERACTION},
        {SHUTTING_DOWN, STATE_SHUTTING_DOWN},
        {CANCELING, STATE_CANCELING},
    };
    for (const auto& [name, value] : states) {
        if (text == name) {
            return value;
        }
    }
    return STATE_NONE;
}

bool jobIdOf(const SettingDataItem& item, std::string* id) {
    const auto params = item.params();
    const auto found = params.find(JOB_ID_ATTRIBUTE);
    if (found == params.end()) {
        return false;
    }
    *id = found->second;
    return true;
}

void parseInto(const SettingDataItem&, RavoCommandResponseParam&) {}

void parseInto(const SettingDataItem& root, GetStatusResponseParam& param) {
    param.printerStatus = stateOf(root.valueForKey(STATUS));
    for (const char* key : {JOB_INFO, LAST_JOB_INFO}) {
        for (const SettingDataItem& job : root.itemsForKey(key)) {
            std::string id;
            if (jobIdOf(job, &id)) {
                param.jobDescriptions.emplace(id, job.valueForKey(JOB_DESCRIPTION));
            }
        }
    }
}

void parseInto(const SettingDataItem& root, GetJobIDListResponseParam& param) {
    for (const SettingDataItem& job : root.itemsForKey(JOB_INFO)) {
        std::string text;
        std::uint32_t id = 0;
        if (jobIdOf(job, &text) && RavoCommandResponse::parseJobId(text, &id)) {
            param.jobIds.push_back(id);
        }
    }
}

void parseInto(const SettingDataItem& root, CancelJobResponseParam& param) {
    std::uint32_t id = 0;
    param.jobId = RavoCommandResponse::parseJobId(root.valueForKey(JOB_ID), &id) ? id : 0;
}

void parseInto(const SettingDataItem& root, GetCapabilityResponseParam& param) {
    param.jobQueue = !root.itemsForKey(JOB_QUEUE).empty();
}

} // namespace

void RavoCommandResponse::clearAll() {
    rawData_.clear();
    dropParam();
}

void RavoCommandResponse::setRawData(std::vector<std::uint8_t> data) {
    rawData_ = std::move(data);
    dropParam();
}

void RavoCommandResponse::getResponseParam(const SettingDataItem& item,
                                           RavoCommandResponseParam& param) {
    param.operation = item.valueForKey(OPERATION);
    param.isNG = item.valueForKey(RESPONSE) != response_param::OK;
    param.responseDetail = item.valueForKey(RESPONSE_DETAIL);
}

bool RavoCommandResponse::parseJobId(const std::string& text, std::uint32_t* id) {
    if (text.empty() || text.size() > 10) {
        return false;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFu) {
        return false;
    }
    *id = static_cast<std::uint32_t>(value);
    return true;
}

template <typename Param> const Param& RavoTypedCommandResponse<Param>::param() {
    if (!param_) {
        param_ = std::make_unique<Param>();
        SettingDataItem root;
        if (root.loadFromXml(rawData_)) {
            getResponseParam(root, *param_);
            parseInto(root, *param_);
        }
    }
    return *param_;
}

template class RavoTypedCommandResponse<RavoCommandResponseParam>;
template class RavoTypedCommandResponse<GetStatusResponseParam>;
template class RavoTypedCommandResponse<GetJobIDListResponseParam>;
template class RavoTypedCommandResponse<CancelJobResponseParam>;
template class RavoTypedCommandResponse<GetCapabilityResponseParam>;

} // namespace dp
