// A search through the discovery plug-in.
#include "dp/discovery/PDiscoveryAccessor.h"

#include "dp/discovery/ComLibPDiscoveryWrapper.h"

namespace dp::discovery {

Result PDiscoveryAccessor::searchPrinter(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                                         SearchCancelFunction cancel) {
    return DiscoveryAccessorBase::searchPrinter(info, std::move(notify), std::move(cancel));
}

Result PDiscoveryAccessor::searchPrinterCore(const SearchPrinterInfo& info,
                                             SearchNotifyFunction notify,
                                             SearchCancelFunction cancel) {
    return ComLibPDiscoveryWrapper::instance().searchPrinter(info, std::move(notify),
                                                             std::move(cancel));
}

} // namespace dp::discovery
