// A printer interface's MAC address.
#include "dp/discovery/MacAddressInfo.h"

namespace dp::discovery {

MacAddressInfo::MacAddressInfo(const std::string& interfaceSetID, const std::string& macAddress)
    : interfaceSetID_(interfaceSetID)
    , macAddress_(macAddress) {}

} // namespace dp::discovery
