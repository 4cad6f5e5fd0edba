// Printer search: one entry point that blocks until the search has ended and
// hands the printers found to a notify callback in batches, asking a cancel
// callback whether the user has given up. Bonjour searches run in the
// library (a DNS-SD browse of "_ipps._tcp", BonjourDiscoveryAccessor); every
// other search type runs in the discovery plug-in qzwbclPDiscovery
// (PDiscoveryAccessor). Every batch passes the supported-printer filter
// (media service, SGRaster, CAD printer or a supported model;
// DiscoveryAccessorBase).
//
// Results: 36 printers were found, 37 cancelled, 38 none found, 39 the
// search failed; 100001 the discovery plug-in cannot be loaded or lacks
// PDSearchPrinter; 1 any other plug-in result.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/DiscoveryAccessorBase.h"
#include "dp/discovery/SearchPrinterInfo.h"

namespace dp::discovery {

class DP_EXPORT SearchPrinterManager {
public:
    static SearchPrinterManager& instance();
    Result searchPrinter(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                         SearchCancelFunction cancel);

private:
    SearchPrinterManager() = default;
};

} // namespace dp::discovery
