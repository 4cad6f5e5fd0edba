// The library's own Bonjour search: a DNS-SD browse of "_ipps._tcp" on the
// caller's thread for 15 seconds at most, each service resolved to its
// addresses and its device id read over the printer's command channel.
#pragma once

#include "dp/discovery/DiscoveryAccessorBase.h"

namespace dp::discovery {

class DP_EXPORT BonjourDiscoveryAccessor : public DiscoveryAccessorBase {
public:
    Result searchPrinter(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                         SearchCancelFunction cancel) override;
    Result searchPrinterCore(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                             SearchCancelFunction cancel) override;
};

} // namespace dp::discovery
