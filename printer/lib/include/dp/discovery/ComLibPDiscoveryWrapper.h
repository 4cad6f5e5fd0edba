// The binding of the discovery plug-in qzwbclPDiscovery: its search, with
// the plug-in's notify and cancel callbacks handed on to the search's.
// Results: 100001 the plug-in cannot be loaded or lacks PDSearchPrinter;
// else the plug-in's result as a search result (ResultSearchFound, ...).
#pragma once

#include "dp/discovery/ComLibWrapperBase.h"
#include "dp/discovery/DiscoveryAccessorBase.h"

#include <mutex>
#include <vector>

namespace dp::discovery {

class DP_EXPORT ComLibPDiscoveryWrapper : public ComLibWrapperBase {
public:
    static ComLibPDiscoveryWrapper& instance();

    Result loadLibrary();
    void freeLibrary();
    // One plug-in search at a time.
    Result searchPrinter(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                         SearchCancelFunction cancel);

    void RaiseNotifyCallback(unsigned long count, const std::vector<PrinterInfo>& list);
    void RaiseCancellCallback(bool* cancel);

private:
    ComLibPDiscoveryWrapper() = default;
    PlugInBundle bundle_;
    SearchNotifyFunction notifyCallback_;
    SearchCancelFunction cancelCallback_;
    std::mutex searchMutex_;
};

} // namespace dp::discovery
