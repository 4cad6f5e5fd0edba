// A search of any type but Bonjour, run in the discovery plug-in
// qzwbclPDiscovery (ComLibPDiscoveryWrapper).
#pragma once

#include "dp/discovery/DiscoveryAccessorBase.h"

namespace dp::discovery {

class DP_EXPORT PDiscoveryAccessor : public DiscoveryAccessorBase {
public:
    Result searchPrinter(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                         SearchCancelFunction cancel) override;
    Result searchPrinterCore(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                             SearchCancelFunction cancel) override;
};

} // namespace dp::discovery
