// The factory, the instance and the interface of the SNMP search plug-in, and
// the entries that forward to a SearchInstance.
#include "SearchInstance.h"

#include "dp/FactoryPlugInObject.h"
#include "dp/SnmpSearchPlugIn.h"

#include <sys/socket.h>

#include <atomic>
#include <mutex>
#include <new>
#include <unordered_set>

namespace {

namespace ss = dp::snmp_search;
using qzwidsd::SearchInstance;

// Every instance handed out, so that a stale or foreign one is refused.
std::mutex& registryLock() {
    static std::mutex lock;
    return lock;
}
std::unordered_set<SearchInstance*>& registry() {
    static std::unordered_set<SearchInstance*> instances;
    return instances;
}

SearchInstance* lookUp(void* instance) {
    std::lock_guard guard(registryLock());
    auto* search = static_cast<SearchInstance*>(instance);
    return registry().count(search) != 0 ? search : nullptr;
}

void* createInstance() {
    auto* search = new (std::nothrow) SearchInstance;
    if (search == nullptr)
        return nullptr;
    if (!search->valid()) {
        delete search;
        return nullptr;
    }
    std::lock_guard guard(registryLock());
    registry().insert(search);
    return search;
}

void deleteInstance(void* instance) {
    {
        std::lock_guard guard(registryLock());
        if (registry().erase(static_cast<SearchInstance*>(instance)) == 0)
            return;
    }
    delete static_cast<SearchInstance*>(instance);
}

int32_t optSetting(void* instance, int32_t flag, uint32_t value) {
    SearchInstance* s = lookUp(instance);
    return s ? s->setOption(flag, value) : ss::kBadInstance;
}

int32_t setCommunityName(void* instance, const char* community, uint32_t) {
    SearchInstance* s = lookUp(instance);
    return s ? s->setCommunity(community) : ss::kBadInstance;
}

int32_t search(void* instance, const char* address, DpSnmpFoundPrinterCallback callback,
               void* context) {
    SearchInstance* s = lookUp(instance);
    return s ? s->search(AF_INET, address, callback, context) : ss::kBadInstance;
}

int32_t searchByIpv6(void* instance, const char* address, DpSnmpFoundPrinterCallback callback,
                     void* context) {
    SearchInstance* s = lookUp(instance);
    return s ? s->search(AF_INET6, address, callback, context) : ss::kBadInstance;
}

void cancelSearch(void* instance) {
    if (SearchInstance* s = lookUp(instance))
        s->cancel();
}

int32_t enumSearchInfo(void* instance, tagSearchPrinterInfo* printers, uint32_t* count) {
    SearchInstance* s = lookUp(instance);
    return s ? s->enumerate(printers, count) : ss::kBadInstance;
}

// Instances and the interface are counted objects whose first member is
// their function table, as the factory contract wants.
int32_t queryInterface(void* self, DpUuidBytes interfaceId, void** out);

const DpPlugInHeader kInstanceTable = {nullptr, queryInterface, dp::plugin::addRef,
                                       dp::plugin::release};

const DpSnmpSearchInterface kInterfaceTable = {
    {nullptr, queryInterface, dp::plugin::addRef, dp::plugin::release},
    createInstance,
    deleteInstance,
    optSetting,
    setCommunityName,
    search,
    searchByIpv6,
    cancelSearch,
    enumSearchInfo,
};

int32_t queryInterface(void*, DpUuidBytes interfaceId, void** out) {
    return dp::plugin::answerQuery(interfaceId, DP_SNMP_SEARCH_INTERFACE_ID, &kInterfaceTable, out);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void*
DpPlugInCreateInstance(const char* factoryId, const char* typeId) {
    return dp::plugin::createInstance(factoryId, typeId, DP_SNMP_SEARCH_FACTORY_ID,
                                      DP_SNMP_SEARCH_TYPE_ID, &kInstanceTable);
}

// The exported name and the type the contract gives it must agree.
static_assert(sizeof(&DpPlugInCreateInstance) == sizeof(DpPlugInFactoryFunction));
