// The printer records and communication options.
#include "dp/discovery/CalibrationInfo.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/MacAddressInfo.h"
#include "dp/discovery/PrinterAddProgress.h"
#include "dp/discovery/PrinterInfo.h"
#include "dp/discovery/SearchPrinterInfo.h"

#include <utility>

namespace dp::discovery {

PrinterInfo::PrinterInfo() = default;

PrinterInfo::PrinterInfo(const std::string& deviceName, const std::string& printerName,
                         const std::string& serialNo, const std::string& portName,
                         const std::string& friendlyName, unsigned int driverVersion, int isWlan,
                         int isV4addr, PrinterPortType portType, unsigned int locationId,
                         int nicIndex, const DeviceIds& deviceIds)
    : deviceName_(deviceName)
    , printerName_(printerName)
    , serialNo_(serialNo)
    , portName_(portName)
    , friendlyName_(friendlyName)
    , driverVersion_(driverVersion)
    , isWlan_(isWlan)
    , isV4addr_(isV4addr)
    , portType_(portType)
    , locationId_(locationId)
    , nicIndex_(nicIndex)
    , deviceIds_(deviceIds) {}

SearchPrinterInfo::SearchPrinterInfo(SearchType searchType, const std::string& portName,
                                     unsigned short cancelInterval, unsigned int searchTimeout,
                                     unsigned int connectRetry, unsigned int connectRetryInterval,
                                     unsigned int connectTimeout)
    : searchType_(searchType)
    , portName_(portName)
    , cancelInterval_(cancelInterval)
    , searchTimeout_(searchTimeout)
    , connectRetry_(connectRetry)
    , connectRetryInterval_(connectRetryInterval)
    , connectTimeout_(connectTimeout) {}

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

MacAddressInfo::MacAddressInfo(const std::string& interfaceSetID, const std::string& macAddress)
    : interfaceSetID_(interfaceSetID)
    , macAddress_(macAddress) {}

PrinterAddProgress::PrinterAddProgress(Callback callback)
    : callback_(std::move(callback)) {}

CalibrationInfo::CalibrationInfo(CalibrationType calibrationType, unsigned int recommendation,
                                 const std::string& paperType, const std::string& executedMedia,
                                 const std::string& appliedMedia,
                                 const std::string& calibrationTime)
    : calibrationType_(calibrationType)
    , recommendation_(recommendation)
    , paperType_(paperType)
    , executedMedia_(executedMedia)
    , appliedMedia_(appliedMedia)
    , calibrationTime_(calibrationTime) {}

} // namespace dp::discovery
