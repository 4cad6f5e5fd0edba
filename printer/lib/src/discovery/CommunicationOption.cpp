// The retries and the cancel callback of a printer connection.
#include "dp/discovery/CommunicationOption.h"

namespace dp::discovery {

RetrySetting::RetrySetting(unsigned int count, unsigned int interval)
    : count_(count)
    , interval_(interval) {}

RetrySetting::~RetrySetting() = default;

OptionalRetrySetting::OptionalRetrySetting(unsigned int count, unsigned int interval,
                                           unsigned int timeout)
    : RetrySetting(count, interval)
    , timeout_(timeout) {}

CommunicationOption::CommunicationOption() = default;

void CommunicationOption::setConnectRetry(const RetrySetting& setting) {
    connectRetry_ = RetrySetting(setting.count(), setting.interval());
}

void CommunicationOption::setUsbRetry(const RetrySetting& setting) {
    usbRetry_ = RetrySetting(setting.count(), setting.interval());
}

void CommunicationOption::addOptionalRetryList(const OptionalRetrySetting& setting) {
    optionalRetryList_.push_back(setting);
}

void CommunicationOption::clearOptionalRetryList() {
    optionalRetryList_.clear();
}

} // namespace dp::discovery
