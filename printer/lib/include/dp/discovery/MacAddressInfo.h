// One network interface set of a printer and its MAC address, as the device
// service reports them.
#pragma once

#include "dp/Export.h"

#include <string>

namespace dp::discovery {

class DP_EXPORT MacAddressInfo {
public:
    MacAddressInfo(const std::string& interfaceSetID, const std::string& macAddress);

    std::string interfaceSetID() const { return interfaceSetID_; }
    std::string macAddress() const { return macAddress_; }

private:
    std::string interfaceSetID_;
    std::string macAddress_;
};

} // namespace dp::discovery
