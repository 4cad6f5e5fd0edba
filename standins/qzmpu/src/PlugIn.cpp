// The factory, the instance and the interface of the USB communication
// plug-in: each handle is one open device of the USB layer.
#include "dp/FactoryPlugInObject.h"
#include "dp/UsbChannelPlugIn.h"
#include "dp/usb/UsbBus.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

namespace uc = dp::usb_channel;
using dp::usb::Status;

// The error of the calling thread's last failed call.
thread_local uint32_t tLastError = uc::kNoError;

// Returns the interface's failure value, so a caller can record the error and leave in one
// statement. Successful calls do not clear the error, so it has meaning only right after a failure
// on the same thread.
int32_t failWith(uint32_t error) {
    tLastError = error;
    return 0;
}

// Members are destroyed in reverse order, so the device goes before the bus that opened it.
// Swapping the two declarations would turn that round.
struct Session {
    std::unique_ptr<dp::usb::Bus> bus;
    std::unique_ptr<dp::usb::Device> device;
    uint32_t access = 0;
};

// Every handle handed out, so that a stale or foreign one is refused and a
// close while another thread reads waits for nothing.
std::mutex& registryLock() {
    // Created on first use, which the language makes safe between threads and independent of the
    // order in which other files' globals start.
    static std::mutex lock;
    return lock;
}
std::unordered_map<void*, std::shared_ptr<Session>>& registry() {
    static std::unordered_map<void*, std::shared_ptr<Session>> sessions;
    return sessions;
}

// Returns a share in the session, not a bare pointer: if another thread closes the handle
// meanwhile, the session lives until this caller lets go. The lock covers only the search, so a
// long transfer does not hold up calls on other handles.
std::shared_ptr<Session> lookUp(void* handle) {
    std::lock_guard guard(registryLock());
    const auto found = registry().find(handle);
    return found != registry().end() ? found->second : nullptr;
}

uint32_t openError(Status status) {
    switch (status) {
    case Status::NotFound:
    case Status::Gone:
        return uc::kNoDevice;
    case Status::Busy:
        return uc::kDeviceBusy;
    case Status::InterfaceBusy:
        return uc::kInterfaceBusy;
    case Status::NotReady:
        return uc::kNotReady;
    case Status::NoAccess:
        return uc::kNoAccess;
    case Status::Unsupported:
        return uc::kNotSupported;
    case Status::Invalid:
        return uc::kNoBus;
    case Status::Timeout:
        return uc::kTimedOut;
    // A status without its own case ends as the general failure, so a status added to the USB
    // layer needs a line here to be told apart.
    default:
        return uc::kFailure;
    }
}

void* usbOpen(const uint32_t* locationId, uint32_t options, uint32_t access) {
    // At least one of read and write must be asked for, and a bit outside those two is refused.
    // Both together are accepted, as is either alone.
    if (locationId == nullptr || options != 0 || access == 0 ||
        (access & ~(uc::kAccessRead | uc::kAccessWrite)) != 0) {
        tLastError = uc::kBadArgument;
        return nullptr;
    }
    auto session = std::make_shared<Session>();
    session->access = access;
    // Each session has a bus of its own, so closing one handle does not affect the bus of another.
    session->bus = dp::usb::Bus::open(nullptr);
    if (!session->bus) {
        tLastError = uc::kNoBus;
        return nullptr;
    }
    if (const Status opened = session->bus->openDevice(*locationId, &session->device);
        opened != Status::Ok) {
        tLastError = openError(opened);
        return nullptr;
    }
    // The handle is the address of a byte of our own, never dereferenced.
    auto* handle = new (std::nothrow) char;
    // The non-throwing form turns lack of memory into an error code. The session is still local
    // here, so returning also closes the device just opened.
    if (handle == nullptr) {
        tLastError = uc::kFailure;
        return nullptr;
    }
    // Taken only now, after the device is open, so that a slow opening does not block the other
    // handles.
    std::lock_guard guard(registryLock());
    registry().emplace(handle, std::move(session));
    return handle;
}

int32_t usbClose(void* handle) {
    std::shared_ptr<Session> session;
    {
        std::lock_guard guard(registryLock());
        const auto found = registry().find(handle);
        // Search and removal happen under one lock, so when two threads close the same handle, one
        // gets the session and the other kBadHandle.
        if (found == registry().end())
            return failWith(uc::kBadHandle);
        // The session is moved out so that the device's closing, which may take time, happens
        // after the lock is released.
        session = std::move(found->second);
        registry().erase(found);
    }
    // The byte is freed only after its entry is gone. Freed earlier, its address could be given to
    // a new usbOpen while the old entry still stood, and emplace would then not insert the new
    // session.
    delete static_cast<char*>(handle);
    // The device closes once no other call on it is under way.
    session.reset();
    return 1;
}

int32_t usbSoftReset(void* handle) {
    const auto session = lookUp(handle);
    if (!session)
        return failWith(uc::kBadHandle);
    switch (session->device->softReset()) {
    case Status::Ok:
        return 1;
    case Status::NotFound:
    case Status::Gone:
        return failWith(uc::kNoDevice);
    case Status::Timeout:
        return failWith(uc::kTimedOut);
    default:
        return failWith(uc::kFailure);
    }
}

int32_t usbRead(void* handle, void* buffer, uint32_t capacity, uint32_t* count,
                uint32_t timeoutMs) {
    const auto session = lookUp(handle);
    if (!session)
        return failWith(uc::kBadHandle);
    // Cleared before the other checks, so a call refused for its arguments still leaves 0 in
    // count.
    if (count != nullptr)
        *count = 0;
    if (buffer == nullptr || count == nullptr || capacity == 0 ||
        (session->access & uc::kAccessRead) == 0)
        return failWith(uc::kBadArgument);
    size_t received = 0;
    // Whatever number of bytes the device reports goes to the caller even when the status is an
    // error, so a time-out can come with part of the data in the buffer.
    const Status status = session->device->bulkRead(
        static_cast<uint8_t*>(buffer), capacity, &received, std::chrono::milliseconds(timeoutMs));
    *count = static_cast<uint32_t>(received);
    switch (status) {
    case Status::Ok:
        return 1;
    case Status::Timeout:
        return failWith(uc::kTimedOut);
    case Status::NotFound:
    case Status::Gone:
        return failWith(uc::kNoDevice);
    default:
        return failWith(uc::kReadFailed);
    }
}

int32_t usbWrite(void* handle, const void* data, uint32_t length, uint32_t* count,
                 uint32_t timeoutMs) {
    const auto session = lookUp(handle);
    if (!session)
        return failWith(uc::kBadHandle);
    if (count != nullptr)
        *count = 0;
    // Null data is accepted with length 0. The access is checked before the empty case below, so
    // an empty write on a handle opened for reading alone still fails.
    if (count == nullptr || (data == nullptr && length > 0) ||
        (session->access & uc::kAccessWrite) == 0)
        return failWith(uc::kBadArgument);
    // An empty write succeeds with count 0 and never reaches the device.
    if (length == 0)
        return 1;
    size_t written = 0;
    const Status status = session->device->bulkWrite(
        static_cast<const uint8_t*>(data), length, &written, std::chrono::milliseconds(timeoutMs));
    *count = static_cast<uint32_t>(written);
    switch (status) {
    case Status::Ok:
        return 1;
    // A stall has its own error for writing; usbRead lets it fall to its general read failure.
    case Status::Stall:
        return failWith(uc::kWriteStalled);
    case Status::Timeout:
        return failWith(uc::kTimedOut);
    case Status::NotFound:
    case Status::Gone:
        return failWith(uc::kNoDevice);
    default:
        return failWith(uc::kWriteFailed);
    }
}

uint32_t usbLastError() {
    return tLastError;
}

// Instances and the interface are counted objects whose first member is
// their function table, as the factory contract wants.
int32_t queryInterface(void* self, DpUuidBytes interfaceId, void** out);

const DpPlugInHeader kInstanceTable = {nullptr, queryInterface, dp::plugin::addRef,
                                       dp::plugin::release};

// The null entries hold the places of calls this plug-in does not offer. They must stay, because
// the caller finds the functions by position.
const DpUsbChannelInterface kInterfaceTable = {
    {nullptr, queryInterface, dp::plugin::addRef, dp::plugin::release},
    nullptr,
    usbOpen,
    nullptr,
    usbClose,
    nullptr,
    nullptr,
    usbSoftReset,
    usbRead,
    usbWrite,
    nullptr,
    usbLastError,
};

// Both tables use this function, so the interface can be asked for from an instance or from the
// interface itself. The object asked does not matter: the answer is the one constant table.
int32_t queryInterface(void*, DpUuidBytes interfaceId, void** out) {
    return dp::plugin::answerQuery(interfaceId, DP_USB_CHANNEL_INTERFACE_ID, &kInterfaceTable, out);
}

} // namespace

extern "C" __attribute__((visibility("default"))) void*
DpPlugInCreateInstance(const char* factoryId, const char* typeId) {
    return dp::plugin::createInstance(factoryId, typeId, DP_USB_CHANNEL_FACTORY_ID,
                                      DP_USB_CHANNEL_TYPE_ID, &kInstanceTable);
}

// The exported name and the type the contract gives it must agree.
static_assert(sizeof(&DpPlugInCreateInstance) == sizeof(DpPlugInFactoryFunction));
// The entries sit where the job manager looks for them.
static_assert(offsetof(DpUsbChannelInterface, open) == 5 * sizeof(void*));
// The header fills slots 0 to 3, slot 4 is null and open is slot 5, so close comes at slot 7, byte
// 56 with 8-byte pointers. A member added or moved in the structure stops the build here.
static_assert(offsetof(DpUsbChannelInterface, close) == 7 * sizeof(void*));
static_assert(offsetof(DpUsbChannelInterface, softReset) == 10 * sizeof(void*));
static_assert(offsetof(DpUsbChannelInterface, read) == 11 * sizeof(void*));
static_assert(offsetof(DpUsbChannelInterface, write) == 12 * sizeof(void*));
static_assert(offsetof(DpUsbChannelInterface, lastError) == 14 * sizeof(void*));
