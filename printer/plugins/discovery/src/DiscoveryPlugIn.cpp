// The discovery plug-in's exports: the printer search with its search and
// cancel threads, name resolution, administration addresses and device id
// classification.
#include "DeviceID1284.h"
#include "Search.h"

#include "dp/FactoryPlugIn.h"
#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/Logging.h"
#include "dp/plugin/shared/NameResolver.h"
#include "dp/plugin/shared/NamedLock.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <strings.h>
#include <thread>

namespace discovery_plugin {

namespace {

constexpr char kDiscoveryPlugInUnit[] = "PDiscovery";
// A macro and not a function, so that __LINE__ is the line of the call.
#define LOG(level, code, ...) logging(kDiscoveryPlugInUnit, __LINE__, level, code, __VA_ARGS__)

// The SNMP search plug-in beside this one, loaded for one search.
class SnmpPlugIn {
public:
    // The interface is released before the module is closed, because the release function's code
    // lives in that module.
    ~SnmpPlugIn() {
        if (interface_ != nullptr)
            (*reinterpret_cast<DpPlugInHeader**>(interface_))->release(interface_);
        if (module_ != nullptr)
            dlclose(module_);
    }
    // Returns true only when the interface was obtained. After a failure the module may stay open
    // until the destructor closes it.
    bool load() {
        char path[1024] = {};
        if (!admbase::getLibPath(DP_SNMP_SEARCH_PLUGIN_FILE, path, sizeof path))
            return false;
        // The lock covers loading the module and creating the instance, and is given back on both
        // outcomes below.
        void* lock = nullptr;
        if (!admbase::takeStandardLock(admbase::kLockQzwidsd, &lock))
            return false;
        module_ = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        void* instance = nullptr;
        if (module_ != nullptr)
            if (auto factory = reinterpret_cast<DpPlugInFactoryFunction>(
                    dlsym(module_, DP_PLUGIN_FACTORY_SYMBOL));
                factory != nullptr)
                instance = factory(DP_SNMP_SEARCH_FACTORY_ID, DP_SNMP_SEARCH_TYPE_ID);
        if (instance != nullptr) {
            // An instance points to a pointer to its function table, which begins with the common
            // header.
            auto* header = *static_cast<DpPlugInHeader**>(instance);
            DpUuidBytes id{};
            dp::uuidFromString(DP_SNMP_SEARCH_INTERFACE_ID, &id);
            if (header->queryInterface(instance, id, &interface_) != 0)
                interface_ = nullptr;
            // The factory's own reference is given up here. The interface obtained by the query
            // carries its own, which the destructor releases.
            header->release(instance);
        }
        admbase::multi_thread_unlock(lock);
        return interface_ != nullptr;
    }
    DpSnmpSearchInterface** table() const {
        return static_cast<DpSnmpSearchInterface**>(interface_);
    }

private:
    void* module_ = nullptr;
    void* interface_ = nullptr;
};

// Body of one search thread: picks the search by type, publishes it for the cancel thread and runs
// it to its end. The result travels back through finish.
void searchThreadMain(_tagThreadParam* param) {
    if (param == nullptr) {
        LOG(kLogError, 3, "searchThreadMain -- (invalid parameter) ");
        return;
    }
    std::unique_ptr<IBaseDiscovery> search;
    switch (param->info->searchType) {
    case 0:
    case 1:
    case 2:
        search.reset(new (std::nothrow) CSnmpDiscovery);
        break;
    case 6:
        search.reset(new (std::nothrow) CBonjourDiscovery);
        break;
    // Types other than those listed search USB, so an unknown number is not an error.
    default:
        search.reset(new (std::nothrow) CUsbDiscovery);
        break;
    }
    if (!search) {
        // Without a search object nobody else would call finish, and the cancel thread would go on
        // waiting for this parameter.
        param->finish(3);
        return;
    }
    param->search = search.get();
    search->DoSearchAndNotify(param);
    // The pointer is withdrawn under the mutex the cancel thread holds while it calls
    // CancelSearch. The search object is destroyed only after that, so the cancel thread can't
    // reach a deleted one.
    std::lock_guard guard(param->shared->stateMutex);
    param->search = nullptr;
}

// Polls the caller's cancel callback every interval while the search runs;
// a finished search wakes it at once.
void cancelThreadMain(_tagThreadParam* params, size_t count) {
    _tagThreadParam& first = params[0];
    if (first.cancel == nullptr)
        return;
    SearchShared& shared = *first.shared;
    // The searches are awaited one after the other. A cancel seen while waiting for the first
    // still reaches the second, because the loop at the end goes over all of them.
    for (size_t i = 0; i < count && shared.cancelFlag != 1; ++i) {
        _tagThreadParam& p = params[i];
        std::unique_lock lock(shared.stateMutex);
        while (shared.cancelFlag != 1 && p.finished == 0) {
            // Returns true as soon as this search has finished, and false when the interval ran
            // out, which is the time to ask the caller.
            if (shared.finishedChanged.wait_for(lock, std::chrono::seconds(first.cancelInterval),
                                                [&] { return p.finished != 0; }))
                break;
            // The callback runs without the mutex, so a slow callback doesn't hold up a search
            // that wants to report its end.
            lock.unlock();
            int flag = 0;
            first.cancel(1, &flag, first.userData);
            // Only the value 1 cancels; any other value lets the search go on.
            if (flag == 1)
                shared.cancelFlag = 1;
            lock.lock();
        }
    }
    if (shared.cancelFlag != 1)
        return;
    // The mutex is held across CancelSearch, so a search can neither finish nor withdraw its
    // pointer in the middle of the call. Searches that are done are passed over.
    std::lock_guard guard(shared.stateMutex);
    for (size_t i = 0; i < count; ++i)
        if (IBaseDiscovery* search = params[i].search.load();
            search != nullptr && params[i].finished == 0) {
            LOG(kLogInfo, 1, "search canceled.");
            search->CancelSearch();
        }
}

// Starts the threads and returns only after each started one has been joined, since they use
// records owned by PDSearchPrinter. False means that a thread could not be created, not that a
// search failed.
bool start_and_wait(const _tagPDSearchInfo& info, _tagThreadParam* params,
                    PDCancelCallback cancel) {
    const bool twoFamilies = info.searchType == 0;
    std::thread first, second, canceller;
    try {
        first = std::thread(searchThreadMain, &params[0]);
    } catch (...) {
        LOG(kLogError, 3, "fail create searchThread for unicast or v4 multicast ");
        return false;
    }
    if (twoFamilies) {
        // Type 0 searches IPv4 and IPv6 side by side. The flag is set before the thread starts, so
        // the thread sees it without a lock.
        params[1].ipv6 = true;
        try {
            second = std::thread(searchThreadMain, &params[1]);
        } catch (...) {
            // Destroying a thread object that is still joinable ends the process, so the first
            // search is waited for even on this path.
            first.join();
            LOG(kLogError, 3, "fail create searchThread for v6 multicast ");
            return false;
        }
    }
    // An interval of 0 starts no cancel thread. Otherwise its timed wait would return at once and
    // call the callback without pause.
    if (cancel != nullptr && info.cancelInterval != 0) {
        try {
            canceller = std::thread(cancelThreadMain, params, twoFamilies ? 2 : 1);
        } catch (...) {
            LOG(kLogError, 3, "fail create cancelThread ");
            first.join();
            if (second.joinable())
                second.join();
            return false;
        }
    }
    first.join();
    if (second.joinable())
        second.join();
    if (canceller.joinable())
        canceller.join();
    return true;
}

} // namespace

#pragma GCC visibility push(default)

} // namespace discovery_plugin

// The exports keep their plain C names and run on the plug-in's own code.
using namespace discovery_plugin;

extern "C" {

// Runs one search and blocks until it has ended; notify is called from the search threads in the
// meantime. Returns 0 when something was found, 1 after a cancel, 2 when nothing was found, and 3
// or a mapped SNMP code on failure.
uint32_t PDSearchPrinter(const _tagPDSearchInfo* info, PDNotifyCallback notify,
                         PDCancelCallback cancel, void* userData) {
    ExportTrace trace(kDiscoveryPlugInUnit, "PDSearchPrinter");
    LOG(kLogDebug, 0, "PDSearchPrinter -- >");
    if (info == nullptr || notify == nullptr) {
        LOG(kLogError, 3, "PDSearchPrinter < -- (invalid parameter) ");
        return 3;
    }
    _tagPDSearchInfo copy;
    // The threads work on a copy of the record, but optionText still points at the caller's text,
    // which must stay valid until this returns.
    std::memcpy(&copy, info, sizeof copy);
    uint32_t firstWord = 0;
    // The first word holds the type in its low half and the options in its high half: type 6 with
    // option 0x4 reads as 0x00040006. The copy's options are cleared next, so the searches must
    // test firstWord.
    std::memcpy(&firstWord, info, sizeof firstWord);
    copy.searchOptions = 0;
    SnmpPlugIn snmp;
    // The SNMP plug-in is loaded for each type of search, so a DNS-SD or USB search also returns 3
    // when it can't be loaded. The object outlives the threads that use its table.
    if (!snmp.load()) {
        LOG(kLogError, 3, "PDSearchPrinter < -- (fail Load SNMPSearchLibrary) ");
        return 3;
    }
    // The array may be filled to its last byte with no terminating zero, so the length is bounded.
    const std::string address(copy.ipaddr, strnlen(copy.ipaddr, sizeof copy.ipaddr));
    LOG(kLogInfo, 0,
        "ipaddr = (%s), searchType = (%d), isEachNotify = (%d), searchTimeout = (%d), ttl = (%d), "
        "cancelInterval = (%d)",
        address.c_str(), copy.searchType, static_cast<int>(copy.isEachNotify),
        static_cast<int>(copy.searchTimeout), static_cast<int>(copy.ttl), copy.cancelInterval);
    // This must agree with start_and_wait, which uses a second parameter block for type 0 only.
    const size_t count = copy.searchType == 0 ? 2 : 1;
    SearchShared shared;
    std::unique_ptr<_tagThreadParam[]> params(new (std::nothrow) _tagThreadParam[count]);
    if (!params) {
        LOG(kLogError, 3, "PDSearchPrinter < -- (fail alloc memory) ");
        return 3;
    }
    for (size_t i = 0; i < count; ++i) {
        _tagThreadParam& p = params[i];
        p.info = &copy;
        p.cancelInterval = copy.cancelInterval;
        p.shared = &shared;
        p.notify = notify;
        p.cancel = cancel;
        p.userData = userData;
        p.timeoutMs = copy.searchTimeout != 0 ? copy.searchTimeout : 10000;
        p.ttl = copy.ttl;
        p.snmp = snmp.table();
        p.firstWord = firstWord;
    }
    if (!start_and_wait(copy, params.get(), cancel))
        return 3;
    uint32_t result = params[0].result;
    // One family with printers is enough: 0 and 2 give 0 in either order. A cancel or failure of
    // the IPv4 search stands whatever IPv6 returned; otherwise an IPv6 cancel or failure replaces
    // 0 or 2.
    if (count == 2) {
        const uint32_t v6 = params[1].result;
        if (result == 0)
            result = v6 == 2 ? 0 : v6;
        else if (result == 2)
            result = v6;
    }
    LOG(kLogDebug, result, "PDSearchPrinter < --");
    return result;
}

// Resolves a name into an array that the caller gives back through PDReleaseAddr. The two outputs
// are written only when 0 is returned.
uint32_t PDResolveName(const char* name, uint32_t options, PDResolvedAddr** addresses, int* count) {
    ExportTrace trace(kDiscoveryPlugInUnit, "PDResolveName");
    if (name == nullptr || addresses == nullptr || count == nullptr) {
        LOG(kLogError, 3, "PDResolveName : invalid parameter.");
        return 3;
    }
    std::unique_ptr<CNameResolver> resolver(generateResolver(name));
    if (!resolver) {
        LOG(kLogError, 3, "PDResolveName : generateResolver(%s) failed.", name);
        return 3;
    }
    ipaddr_list list;
    uint32_t code = kResolveTryAgain;
    // Tries up to three times with half a second between tries, so the pauses add at most one
    // second. Any other code ends the loop at once.
    for (int attempt = 0; attempt < 3 && code == kResolveTryAgain; ++attempt) {
        if (attempt > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // The mask lets bits 0, 1, 2, 4 and 5 of the options through and drops the rest.
        code = resolver->resolve(name, options & 0x37, &list);
        if (code == kResolveTryAgain)
            LOG(kLogError, code,
                "PDResolveName : CNameResolver::resolve(%s) returned IPTRACK_E_RESOLVE_TRYAGAIN.",
                name);
    }
    if (code == kResolveTryAgain)
        return 3;
    if (code == kResolveNotFound)
        return 2;
    if (code != kResolveOk) {
        LOG(kLogError, code, "PDResolveName : CNameResolver::resolve(%s) failed.", name);
        return 3;
    }
    // The extra zeroed record at the end has family 0, which ends the array for callers that
    // ignore the count.
    auto* out = static_cast<PDResolvedAddr*>(std::calloc(list.size() + 1, sizeof(PDResolvedAddr)));
    if (out == nullptr) {
        LOG(kLogError, 3, "PDResolveName : memory shortage.");
        return 3;
    }
    int n = 0;
    for (const ipaddr_t& address : list) {
        // An address that doesn't fit with its terminating zero is left out. The index n stays
        // where it is, so the array has no gaps and the count may be lower than the list's size.
        if (address.address.size() >= sizeof out[n].address) {
            LOG(kLogError, 3, "PDResolveName : wcscpy_s failed.");
            continue;
        }
        out[n].family = address.family == kFamilyV4 ? 1 : 2;
        std::memcpy(out[n].address, address.address.c_str(), address.address.size() + 1);
        out[n].port = address.port;
        out[n].scopeId = address.scopeId;
        ++n;
    }
    *addresses = out;
    *count = n;
    return 0;
}

void PDReleaseAddr(PDResolvedAddr* addresses) {
    ExportTrace trace(kDiscoveryPlugInUnit, "PDReleaseAddr");
    // Matches the calloc in PDResolveName; a null pointer is accepted.
    std::free(addresses);
}

// Builds the address from a numeric name, or looks it up in the service's TXT record for other
// names. Returns 2 when the record is not found, 4 when the buffer is too small and 3 for other
// failures.
uint32_t PDGetAdminUrl(const char* name, uint32_t scopeId, char* buffer, uint32_t size) {
    ExportTrace trace(kDiscoveryPlugInUnit, "PDGetAdminUrl");
    if (name == nullptr || *name == '\0' || buffer == nullptr || size == 0)
        return 3;
    std::string url;
    const int kind = classifyAddress(name);
    if (kind == 0) {
        url = std::string("http://") + name + "/";
    } else if (kind == 1) {
        char scope[16] = {};
        // In a URL the percent sign before the scope is itself written as %25, so scope 4 gives
        // "%254". The scope is appended even when it is 0.
        if (snprintfMac(scope, sizeof scope, "%%25%d", static_cast<int>(scopeId)) < 0) {
            LOG(kLogError, 3, "swprintf_s() failed.");
            return 3;
        }
        url = std::string("http://[") + name + scope + "]/";
    } else {
        std::string instance, type, domain;
        if (!splitBonjourName(name, &instance, &type, &domain)) {
            LOG(kLogError, 3, "splitBonjourName() failed.");
            return 3;
        }
        std::unique_ptr<CNameResolver> resolver(generateResolver(name));
        if (!resolver) {
            LOG(kLogError, 3, "generateResolver() failed.");
            return 3;
        }
        TxtMap txt;
        const uint32_t code =
            resolver->resolveServiceTxtRecord(instance.c_str(), domain.c_str(), &txt);
        if (code == kResolveTryAgain || code == kResolveNotFound) {
            LOG(kLogError, 2, "resolveServiceTxtRecord() failed. not found.");
            return 2;
        }
        if (code != kResolveOk) {
            LOG(kLogError, 3, "resolveServiceTxtRecord() failed.");
            return 3;
        }
        bool found = false;
        // TXT keys are compared without regard to case, and the first match is taken as it stands,
        // even if its value is empty.
        for (const auto& [key, value] : txt)
            if (::strcasecmp(key.c_str(), "adminurl") == 0) {
                url = value;
                found = true;
                break;
            }
        if (!found) {
            LOG(kLogError, 3, "not found target data.");
            return 3;
        }
    }
    // The terminating zero needs a place too: 20 characters need a size of 21. Nothing is written
    // when the text doesn't fit.
    if (url.size() >= size)
        return 4;
    std::memcpy(buffer, url.c_str(), url.size() + 1);
    return 0;
}

uint32_t PDParseDeviceId(const _tagPDDeviceId* deviceId) {
    ExportTrace trace(kDiscoveryPlugInUnit, "PDParseDeviceId");
    return classifyDeviceId(deviceId);
}

} // extern "C"
#pragma GCC visibility pop

// The next source of a unity compile defines its own.
#undef LOG
