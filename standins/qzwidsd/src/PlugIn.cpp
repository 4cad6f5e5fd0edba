// The factory, the instance and the interface of the SNMP search plug-in, and
// the entries that forward to a SearchInstance.
#include "SearchInstance.h"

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
std::mutex& registryLock()
{
    static std::mutex lock;
    return lock;
}
std::unordered_set<SearchInstance*>& registry()
{
    static std::unordered_set<SearchInstance*> instances;
    return instances;
}

SearchInstance* lookUp(void* instance)
{
    std::lock_guard guard(registryLock());
    auto* search = static_cast<SearchInstance*>(instance);
    return registry().count(search) != 0 ? search : nullptr;
}

void* createInstance()
{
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

void deleteInstance(void* instance)
{
    {
        std::lock_guard guard(registryLock());
        if (registry().erase(static_cast<SearchInstance*>(instance)) == 0)
            return;
    }
    delete static_cast<SearchInstance*>(instance);
}

int32_t optSetting(void* instance, int32_t flag, uint32_t value)
{
    SearchInstance* s = lookUp(instance);
    return s ? s->setOption(flag, value) : ss::kBadInstance;
}

int32_t setCommunityName(void* instance, const char* community, uint32_t)
{
    SearchInstance* s = lookUp(instance);
    return s ? s->setCommunity(community) : ss::kBadInstance;
}

int32_t search(void* instance, const char* address, DpSnmpFoundPrinterCallback callback,
               void* context)
{
    SearchInstance* s = lookUp(instance);
    return s ? s->search(AF_INET, address, callback, context) : ss::kBadInstance;
}

int32_t searchByIpv6(void* instance, const char* address, DpSnmpFoundPrinterCallback callback,
                     void* context)
{
    SearchInstance* s = lookUp(instance);
    return s ? s->search(AF_INET6, address, callback, context) : ss::kBadInstance;
}

void cancelSearch(void* instance)
{
    if (SearchInstance* s = lookUp(instance))
        s->cancel();
}

int32_t enumSearchInfo(void* instance, tagSearchPrinterInfo* printers, uint32_t* count)
{
    SearchInstance* s = lookUp(instance);
    return s ? s->enumerate(printers, count) : ss::kBadInstance;
}

// A counted object whose first member is its function table, as the factory
// contract wants of instances and interfaces.
struct Counted {
    const void* table;
    std::atomic<uint32_t> references{1};
};

int32_t queryInterface(void* self, DpUuidBytes interfaceId, void** out);

uint32_t addRef(void* self)
{
    return ++static_cast<Counted*>(self)->references;
}

uint32_t release(void* self)
{
    auto* object = static_cast<Counted*>(self);
    const uint32_t left = --object->references;
    if (left == 0)
        delete object;
    return left;
}

const DpPlugInHeader kInstanceTable = {nullptr, queryInterface, addRef, release};

const DpSnmpSearchInterface kInterfaceTable = {
    {nullptr, queryInterface, addRef, release},
    createInstance,
    deleteInstance,
    optSetting,
    setCommunityName,
    search,
    searchByIpv6,
    cancelSearch,
    enumSearchInfo,
};

int32_t queryInterface(void*, DpUuidBytes interfaceId, void** out)
{
    if (out == nullptr)
        return -1;
    *out = nullptr;
    DpUuidBytes wanted{};
    if (!dp::uuidFromString(DP_SNMP_SEARCH_INTERFACE_ID, &wanted) ||
        !dp::uuidEqual(wanted, interfaceId))
        return -1;
    auto* object = new (std::nothrow) Counted{&kInterfaceTable};
    if (object == nullptr)
        return -1;
    *out = object;
    return 0;
}

bool sameId(const char* text, const char* expected)
{
    DpUuidBytes a{}, b{};
    return dp::uuidFromString(text, &a) && dp::uuidFromString(expected, &b) && dp::uuidEqual(a, b);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void* DpPlugInCreateInstance(const char* factoryId,
                                                                            const char* typeId)
{
    if (!sameId(factoryId, DP_SNMP_SEARCH_FACTORY_ID) || !sameId(typeId, DP_SNMP_SEARCH_TYPE_ID))
        return nullptr;
    return new (std::nothrow) Counted{&kInstanceTable};
}

// The exported name and the type the contract gives it must agree.
static_assert(sizeof(&DpPlugInCreateInstance) == sizeof(DpPlugInFactoryFunction));
