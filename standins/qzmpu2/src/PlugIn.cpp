// The factory, the instance and the interface of the network communication
// plug-in, and the entries that forward to a Channel.
#include "Channel.h"

#include "dp/FactoryPlugInObject.h"
#include "dp/NetworkChannelPlugIn.h"

#include <atomic>
#include <mutex>
#include <new>
#include <unordered_set>

namespace {

namespace nc = dp::network_channel;
using qzmpu2::Channel;

// Every handle handed out, so that a stale or foreign one is refused.
std::mutex& registryLock() {
    static std::mutex lock;
    return lock;
}
std::unordered_set<Channel*>& registry() {
    static std::unordered_set<Channel*> handles;
    return handles;
}

Channel* lookUp(void* handle) {
    std::lock_guard guard(registryLock());
    auto* channel = static_cast<Channel*>(handle);
    return registry().count(channel) != 0 ? channel : nullptr;
}

void* channelOpen() {
    auto* channel = new (std::nothrow) Channel;
    if (channel == nullptr)
        return nullptr;
    std::lock_guard guard(registryLock());
    registry().insert(channel);
    return channel;
}

int32_t channelClose(void* handle) {
    Channel* channel = nullptr;
    {
        std::lock_guard guard(registryLock());
        channel = static_cast<Channel*>(handle);
        if (registry().erase(channel) == 0)
            return nc::kBadHandle;
    }
    delete channel;
    return nc::kOk;
}

int32_t setInterfaceType(void* handle, int32_t kind) {
    Channel* c = lookUp(handle);
    return c ? c->setInterfaceType(kind) : nc::kBadHandle;
}

int32_t setIPAddress(void* handle, const char* address) {
    Channel* c = lookUp(handle);
    return c ? c->setAddress(address) : nc::kBadHandle;
}

int32_t setChannelPath(void* handle, const char* path) {
    Channel* c = lookUp(handle);
    return c ? c->setPath(path) : nc::kBadHandle;
}

int32_t setTimeout(void* handle, int32_t kind, uint32_t milliseconds) {
    Channel* c = lookUp(handle);
    return c ? c->setTimeout(kind, milliseconds) : nc::kBadHandle;
}

int32_t setMasterPortOption(void* handle, int32_t option) {
    Channel* c = lookUp(handle);
    return c ? c->setMasterPortOption(option) : nc::kBadHandle;
}

int32_t channelWrite(void* handle, const void* data, uint64_t length, int32_t more) {
    Channel* c = lookUp(handle);
    if (c == nullptr)
        return nc::kBadHandle;
    if (more != 0 && more != 1)
        return nc::kBadValue;
    return c->write(static_cast<const uint8_t*>(data), length, more == 1);
}

int32_t channelRead(void* handle, void* buffer, uint64_t* length, int32_t* more) {
    Channel* c = lookUp(handle);
    return c ? c->read(static_cast<uint8_t*>(buffer), length, more) : nc::kBadHandle;
}

int32_t channelSend(void* handle, const void* data, uint64_t length, uint64_t* sent) {
    Channel* c = lookUp(handle);
    return c ? c->send(static_cast<const uint8_t*>(data), length, sent) : nc::kBadHandle;
}

// Instances and the interface are counted objects whose first member is
// their function table, as the factory contract wants.
int32_t queryInterface(void* self, DpUuidBytes interfaceId, void** out);

const DpPlugInHeader kInstanceTable = {nullptr, queryInterface, dp::plugin::addRef,
                                       dp::plugin::release};

const DpNetworkChannelInterface kInterfaceTable = {
    {nullptr, queryInterface, dp::plugin::addRef, dp::plugin::release},
    channelOpen,
    channelClose,
    setInterfaceType,
    setIPAddress,
    setChannelPath,
    setTimeout,
    setMasterPortOption,
    channelWrite,
    channelRead,
    nullptr,
    nullptr,
    nullptr,
    channelSend,
};

int32_t queryInterface(void*, DpUuidBytes interfaceId, void** out) {
    return dp::plugin::answerQuery(interfaceId, DP_NETWORK_CHANNEL_INTERFACE_ID, &kInterfaceTable,
                                   out);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void*
DpPlugInCreateInstance(const char* factoryId, const char* typeId) {
    return dp::plugin::createInstance(factoryId, typeId, DP_NETWORK_CHANNEL_FACTORY_ID,
                                      DP_NETWORK_CHANNEL_TYPE_ID, &kInstanceTable);
}

// The exported name and the type the contract gives it must agree.
static_assert(sizeof(&DpPlugInCreateInstance) == sizeof(DpPlugInFactoryFunction));
