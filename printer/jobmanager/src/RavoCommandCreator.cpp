// The command documents through the RAVO command library: a sizing call,
// then the call into a zero-filled buffer of that size.
#include "dp/jobmanager/RavoCommandCreator.h"

#include "dp/commands/RAVOLib.h"

namespace dp {

namespace {

template <typename Call> std::vector<std::uint8_t> encode(tagRavoHandle* handle, Call call) {
    if (handle == nullptr) {
        return {};
    }
    std::uint32_t size = 0;
    call(nullptr, &size);
    if (size == 0) {
        return {};
    }
    std::vector<char> buffer(size, 0);
    if (!call(buffer.data(), &size) || size > buffer.size()) {
        return {};
    }
    return {buffer.begin(), buffer.begin() + size};
}

} // namespace

RavoCommandCreator::~RavoCommandCreator() {
    if (handle_ != nullptr) {
        RAVOLibTerminate(handle_);
    }
}

SJ_RESULT RavoCommandCreator::initialize() {
    if (handle_ != nullptr) {
        return SJ_SUCCESS;
    }
    const tagRavoInitParam defaults{};
    handle_ = RAVOLibInitialize(&defaults);
    return handle_ != nullptr ? SJ_SUCCESS : SJ_NOT_INITIALIZED;
}

std::vector<std::uint8_t> RavoCommandCreator::getStatus() const {
    return getStatus(std::function<void(tagRavoGetStatusParam&)>());
}

std::vector<std::uint8_t>
RavoCommandCreator::getStatus(const std::vector<std::uint32_t>& jobIds) const {
    return getStatus([&jobIds](tagRavoGetStatusParam& param) {
        if (jobIds.empty()) {
            param.mask |= kNoRequestElement;
        } else {
            param.mask |= kJobInfoRequest;
            param.jobInfoCount = static_cast<std::uint32_t>(jobIds.size());
            param.jobInfoIds = jobIds.data();
        }
    });
}

std::vector<std::uint8_t>
RavoCommandCreator::getStatus(const std::function<void(tagRavoGetStatusParam&)>& filler) const {
    tagRavoGetStatusParam param{};
    param.mask = kDefaultStatusRequest;
    if (filler) {
        filler(param);
    }
    return encode(handle_, [this, &param](char* buffer, std::uint32_t* size) {
        return RAVOLibGetStatus(handle_, &param, buffer, size);
    });
}

std::vector<std::uint8_t> RavoCommandCreator::getJobIDList() const {
    return encode(handle_, [this](char* buffer, std::uint32_t* size) {
        return RAVOLibGetJobIDList(handle_, buffer, size);
    });
}

std::vector<std::uint8_t> RavoCommandCreator::getCapability() const {
    return encode(handle_, [this](char* buffer, std::uint32_t* size) {
        return RAVOLibGetCapability(handle_, buffer, size);
    });
}

std::vector<std::uint8_t> RavoCommandCreator::cancelJob(std::uint32_t jobId) const {
    const tagRavoCancelJobParam param{1, jobId};
    return encode(handle_, [this, &param](char* buffer, std::uint32_t* size) {
        return RAVOLibCancelJob(handle_, &param, buffer, size);
    });
}

} // namespace dp
