// Printer search: one entry point that blocks until the search has ended and
// hands the printers found to a notify callback in batches, asking a cancel
// callback whether the user has given up. Bonjour searches run in the
// library (a DNS-SD browse of "_ipps._tcp"); every other search type runs in
// the discovery plug-in qzwbclPDiscovery. Every batch passes the supported-
// printer filter (media service, SGRaster, CAD printer or a supported model).
//
// Results: 36 printers were found, 37 cancelled, 38 none found, 39 the
// search failed; 100001 the discovery plug-in cannot be loaded or lacks
// PDSearchPrinter; 1 any other plug-in result.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/ComLibWrapperBase.h"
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

inline constexpr Result ResultSearchFound = 36;
inline constexpr Result ResultSearchCancelled = 37;
inline constexpr Result ResultSearchNotFound = 38;
inline constexpr Result ResultSearchFailed = 39;

class DP_EXPORT SearchPrinterManager {
public:
    static SearchPrinterManager& instance();
    Result searchPrinter(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                         SearchCancelFunction cancel);

private:
    SearchPrinterManager() = default;
};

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

class DP_EXPORT PDiscoveryAccessor : public DiscoveryAccessorBase {
public:
    Result searchPrinter(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                         SearchCancelFunction cancel) override;
    Result searchPrinterCore(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                             SearchCancelFunction cancel) override;
};

// The library's own Bonjour search: a DNS-SD browse of "_ipps._tcp" on the
// caller's thread for 15 seconds at most, each service resolved to its
// addresses and its device id read over the printer's command channel.
class DP_EXPORT BonjourDiscoveryAccessor : public DiscoveryAccessorBase {
public:
    Result searchPrinter(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                         SearchCancelFunction cancel) override;
    Result searchPrinterCore(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                             SearchCancelFunction cancel) override;
};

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
