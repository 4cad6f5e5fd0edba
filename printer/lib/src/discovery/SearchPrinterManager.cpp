// The search entry point: the Bonjour search or the discovery plug-in's.
#include "dp/discovery/SearchPrinterManager.h"

#include "dp/discovery/BonjourDiscoveryAccessor.h"
#include "dp/discovery/PDiscoveryAccessor.h"

#include <memory>

namespace dp::discovery {

// Hands each search to an accessor chosen by its search type. The one manager is created on first
// use, and that creation is thread-safe in C++.
SearchPrinterManager& SearchPrinterManager::instance() {
    static SearchPrinterManager manager;
    return manager;
}

Result SearchPrinterManager::searchPrinter(const SearchPrinterInfo& info,
                                           SearchNotifyFunction notify,
                                           SearchCancelFunction cancel) {
    std::unique_ptr<DiscoveryAccessorBase> accessor;
    // Every type other than Bonjour goes to PDiscoveryAccessor, including one added later. The
    // accessor is new for each call and destroyed on return.
    if (info.searchType() == SearchType::Bonjour) {
        accessor = std::make_unique<BonjourDiscoveryAccessor>();
    } else {
        accessor = std::make_unique<PDiscoveryAccessor>();
    }
    return accessor->searchPrinter(info, std::move(notify), std::move(cancel));
}

} // namespace dp::discovery
