// One printer search request; set only by its constructor.
#pragma once

#include "dp/Export.h"

#include <cstdint>
#include <string>

namespace dp::discovery {

enum class SearchType : std::int32_t {
    // Network printers by multicast through the discovery plug-in.
    Auto = 0,
    // Network printers by Bonjour, searched by the library itself.
    Bonjour = 1,
    // One printer at the address given as port name.
    IPv4Address = 2,
    IPv6Address = 3,
    Usb = 4,
};

class DP_EXPORT SearchPrinterInfo {
public:
    SearchPrinterInfo(SearchType searchType, const std::string& portName,
                      unsigned short cancelInterval, unsigned int searchTimeout,
                      unsigned int connectRetry, unsigned int connectRetryInterval,
                      unsigned int connectTimeout);

    SearchType searchType() const { return searchType_; }
    // The address of an address search; empty otherwise.
    std::string portName() const { return portName_; }
    // Seconds between two polls of the cancel callback; 0 switches polling off.
    unsigned short cancelInterval() const { return cancelInterval_; }
    // Milliseconds; the discovery plug-in takes 10000 for 0.
    unsigned int searchTimeout() const { return searchTimeout_; }
    unsigned int connectRetry() const { return connectRetry_; }
    unsigned int connectRetryInterval() const { return connectRetryInterval_; }
    unsigned int connectTimeout() const { return connectTimeout_; }

private:
    SearchType searchType_;
    std::string portName_;
    unsigned short cancelInterval_;
    unsigned int searchTimeout_;
    unsigned int connectRetry_;
    unsigned int connectRetryInterval_;
    unsigned int connectTimeout_;
};

} // namespace dp::discovery
