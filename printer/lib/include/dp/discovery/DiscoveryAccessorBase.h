// One printer search's accessor: the callbacks of the search, the
// supported-printer filter every batch passes (media service, SGRaster, CAD
// printer or a supported model) and the cancel latch. PDiscoveryAccessor
// searches through the discovery plug-in, BonjourDiscoveryAccessor in the
// library itself.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/PrinterInfo.h"
#include "dp/discovery/SearchPrinterInfo.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace dp::discovery {

using SearchNotifyFunction = std::function<void(unsigned long, const std::vector<PrinterInfo>&)>;
using SearchCancelFunction = std::function<void(bool*)>;

// The callbacks of one search, the filter and the cancel latch.
class DP_EXPORT DiscoveryAccessorBase {
public:
    DiscoveryAccessorBase() = default;
    DiscoveryAccessorBase(const DiscoveryAccessorBase&) = delete;
    DiscoveryAccessorBase& operator=(const DiscoveryAccessorBase&) = delete;
    virtual ~DiscoveryAccessorBase();

    virtual Result searchPrinter(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                                 SearchCancelFunction cancel);
    virtual Result searchPrinterCore(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                                     SearchCancelFunction cancel) = 0;
    // A batch of the engine: filtered and passed on with the engine's count.
    virtual void SearchNotifyCallBack(unsigned long count, const std::vector<PrinterInfo>& list);
    virtual void SearchCancelCallBack(bool* cancel);
    virtual bool isTargetPrinter(const PrinterInfo& printer) const;

    // The plug-ins' connection-cancel question while the filter queries a
    // printer: 1 to cancel.
    int raiseConnectionCancelCallback();

    // The option the filter queries with (built by searchPrinter).
    const CommunicationOption& option() const { return option_; }

private:
    CommunicationOption option_;
    SearchNotifyFunction notifyCallback_;
    SearchCancelFunction cancelCallback_;
    std::atomic<bool> cancelled_{false};
    std::mutex callbackMutex_;
};

// Calls raiseConnectionCancelCallback of the accessor it is given.
DP_EXPORT int ConnectionCancelCallback(void* accessor);

} // namespace dp::discovery
