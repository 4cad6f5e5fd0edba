// How one exchange with a printer retries and how it can be cancelled.
#pragma once

#include "dp/Export.h"

#include <vector>

namespace dp::discovery {

class DP_EXPORT RetrySetting {
public:
    RetrySetting() = default;
    RetrySetting(unsigned int count, unsigned int interval);
    RetrySetting(const RetrySetting&) = default;
    RetrySetting& operator=(const RetrySetting&) = default;
    virtual ~RetrySetting();

    // The number of retries.
    unsigned int count() const { return count_; }
    // The pause between two retries.
    unsigned int interval() const { return interval_; }

private:
    unsigned int count_ = 0;
    unsigned int interval_ = 0;
};

// Only the low 16 bits of count and timeout reach the plug-ins.
class DP_EXPORT OptionalRetrySetting : public RetrySetting {
public:
    OptionalRetrySetting() = default;
    OptionalRetrySetting(unsigned int count, unsigned int interval, unsigned int timeout);

    unsigned int timeout() const { return timeout_; }

private:
    unsigned int timeout_ = 0;
};

class DP_EXPORT CommunicationOption {
public:
    // Called by the plug-ins while an exchange runs; non-zero abandons it.
    using CancelCallbackFunc = int (*)(void*);

    // No callback, connect retry (5, 5), USB retry (0, 0), no optional retries.
    CommunicationOption();

    CancelCallbackFunc cancelCallbackFunc() const { return cancelCallbackFunc_; }
    void setCancelCallbackFunc(CancelCallbackFunc func) { cancelCallbackFunc_ = func; }
    // Not owned; handed to the callback.
    void* cancelCallbackParam() const { return cancelCallbackParam_; }
    void setCancelCallbackParam(void* param) { cancelCallbackParam_ = param; }

    RetrySetting connectRetry() const { return connectRetry_; }
    void setConnectRetry(const RetrySetting& setting);
    RetrySetting usbRetry() const { return usbRetry_; }
    void setUsbRetry(const RetrySetting& setting);

    std::vector<OptionalRetrySetting> optionalRetryList() const { return optionalRetryList_; }
    // Appends a copy; entries are never merged.
    void addOptionalRetryList(const OptionalRetrySetting& setting);
    void clearOptionalRetryList();

private:
    CancelCallbackFunc cancelCallbackFunc_ = nullptr;
    void* cancelCallbackParam_ = nullptr;
    RetrySetting connectRetry_{5, 5};
    RetrySetting usbRetry_{0, 0};
    std::vector<OptionalRetrySetting> optionalRetryList_;
};

} // namespace dp::discovery
