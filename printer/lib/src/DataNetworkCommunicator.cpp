// The command channel through qzmpu2's interface table.
#include "dp/DataNetworkCommunicator.h"

#include "dp/Bundle.h"
#include "dp/NetworkChannelPlugIn.h"
#include "dp/utility/Path.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace dp {

namespace {

constexpr std::size_t kChunkSize = 65536;

const char* const kServerPaths[] = {
    "/tenzo/ij/command1/port1", "/tenzo/ij/command2/port1", "/tenzo/ij/command2/port2",
    "/tenzo/ij/command2/port3", "/tenzo/ij/command2/port4", "/tenzo/ij/command2/port5",
    "/tenzo/ij/command1/port2",
};

} // namespace

Result ConvertQZMPU2ErrorToDPLResult(std::int32_t result) {
    switch (result) {
    case 0:
        return ResultSuccess;
    case -1:
        return ResultNoChannel;
    case -2:
    case -3:
    case -5:
    case -14:
        return ResultMissingArgument;
    case -4:
    case -10:
        return ResultNoChannelOpen;
    case -7:
    case -8:
    case -13:
        return 5;
    case -11:
    case -12:
        return 4;
    default:
        // -6, -9, positive values and everything below -14.
        return ResultFailure;
    }
}

// ---------------------------------------------------------------- DataComLibWrapperBase

DataComLibWrapperBase::~DataComLibWrapperBase() {
    freeLibrary();
}

Result DataComLibWrapperBase::loadLibrary(const char* fileName, const char* factoryId,
                                          const char* typeId, const char* interfaceId,
                                          void** interface) {
    if (plugIn_ != nullptr) {
        return ResultSuccess;
    }
    if (fileName == nullptr || interface == nullptr) {
        return ResultPlugInNotFound;
    }
    const std::string folder = dplBuiltInPlugInsPath();
    if (folder.empty()) {
        return ResultPlugInNotFound;
    }
    const std::string path = utility::Path::AppendPathComponent(folder, fileName);
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return ResultPlugInNotFound;
    }
    auto factory =
        reinterpret_cast<DpPlugInFactoryFunction>(::dlsym(module, DP_PLUGIN_FACTORY_SYMBOL));
    DpUuidBytes id{};
    DpUuidBytes factoryBytes{};
    DpUuidBytes typeBytes{};
    void* instance = nullptr;
    if (factory != nullptr && uuidFromString(interfaceId, &id) &&
        uuidFromString(factoryId, &factoryBytes) && uuidFromString(typeId, &typeBytes)) {
        instance = factory(factoryId, typeId);
    }
    bool found = false;
    if (instance != nullptr) {
        const auto* table = *static_cast<const DpPlugInHeader* const*>(instance);
        if (table != nullptr && table->queryInterface != nullptr) {
            void* out = nullptr;
            if (table->queryInterface(instance, id, &out) >= 0 && out != nullptr) {
                *interface = out;
                found = true;
            }
        }
        if (table != nullptr && table->release != nullptr) {
            table->release(instance);
        }
    }
    if (!found) {
        ::dlclose(module);
        return ResultPlugInNotFound;
    }
    plugIn_ = module;
    return ResultSuccess;
}

void DataComLibWrapperBase::freeLibrary() {
    if (plugIn_ != nullptr) {
        ::dlclose(plugIn_);
        plugIn_ = nullptr;
    }
}

// ---------------------------------------------------------------- DataComLibNetworkWrapper

DataComLibNetworkWrapper& DataComLibNetworkWrapper::instance() {
    static DataComLibNetworkWrapper wrapper;
    return wrapper;
}

Result DataComLibNetworkWrapper::loadLibrary() {
    std::lock_guard<std::mutex> guard(loadMutex_);
    if (interface_ != nullptr) {
        return ResultSuccess;
    }
    void* found = nullptr;
    const Result result = DataComLibWrapperBase::loadLibrary(
        DP_NETWORK_CHANNEL_PLUGIN_FILE, DP_NETWORK_CHANNEL_FACTORY_ID, DP_NETWORK_CHANNEL_TYPE_ID,
        DP_NETWORK_CHANNEL_INTERFACE_ID, &found);
    if (result == ResultSuccess) {
        interface_ = static_cast<DpNetworkChannelInterface**>(found);
    }
    return result;
}

void DataComLibNetworkWrapper::freeLibrary() {
    std::lock_guard<std::mutex> guard(loadMutex_);
    if (interface_ != nullptr && (*interface_)->header.release != nullptr) {
        (*interface_)->header.release(interface_);
    }
    interface_ = nullptr;
    DataComLibWrapperBase::freeLibrary();
}

void* DataComLibNetworkWrapper::open() {
    if (loadLibrary() != ResultSuccess) {
        return nullptr;
    }
    return (*interface_)->open();
}

Result DataComLibNetworkWrapper::close(void* handle) {
    if (loadLibrary() != ResultSuccess) {
        return ResultPlugInNotFound;
    }
    return ConvertQZMPU2ErrorToDPLResult((*interface_)->close(handle));
}

Result DataComLibNetworkWrapper::setInterfaceType(void* handle, tagDataComInterfaceType type) {
    if (loadLibrary() != ResultSuccess) {
        return ResultPlugInNotFound;
    }
    return ConvertQZMPU2ErrorToDPLResult(
        (*interface_)->setInterfaceType(handle, type == DataComInterfaceCommand ? 1 : 2));
}

Result DataComLibNetworkWrapper::setIPAddress(void* handle, const char* address) {
    if (loadLibrary() != ResultSuccess) {
        return ResultPlugInNotFound;
    }
    return ConvertQZMPU2ErrorToDPLResult((*interface_)->setIPAddress(handle, address));
}

Result DataComLibNetworkWrapper::setURI(void* handle, tagDataComXHMPServerURL url) {
    if (loadLibrary() != ResultSuccess) {
        return ResultPlugInNotFound;
    }
    if (url < Command1Port1 || url > Command1Port2) {
        return ResultMissingArgument;
    }
    return ConvertQZMPU2ErrorToDPLResult((*interface_)->setChannelPath(handle, kServerPaths[url]));
}

Result DataComLibNetworkWrapper::setTimeout(void* handle, tagDataComToSetting kind,
                                            unsigned int value) {
    if (loadLibrary() != ResultSuccess) {
        return ResultPlugInNotFound;
    }
    if (kind != DataComTimeoutConnect && kind != DataComTimeoutAnswer) {
        return ResultMissingArgument;
    }
    return ConvertQZMPU2ErrorToDPLResult(
        (*interface_)->setTimeout(handle, kind == DataComTimeoutConnect ? 1 : 2, value));
}

Result DataComLibNetworkWrapper::setMasterPortOption(void* handle, tagDataComOptionType option) {
    if (loadLibrary() != ResultSuccess) {
        return ResultPlugInNotFound;
    }
    if (option < DataComOption1 || option > DataComOption3) {
        return ResultMissingArgument;
    }
    return ConvertQZMPU2ErrorToDPLResult((*interface_)->setMasterPortOption(handle, option + 1));
}

Result DataComLibNetworkWrapper::write(void* handle, const void* data, std::uint64_t length,
                                       bool more) {
    if (loadLibrary() != ResultSuccess) {
        return ResultPlugInNotFound;
    }
    return ConvertQZMPU2ErrorToDPLResult((*interface_)->write(handle, data, length, more ? 1 : 0));
}

std::int32_t DataComLibNetworkWrapper::readRaw(void* handle, void* buffer, std::uint64_t* length,
                                               std::int32_t* more, bool* loadFailed) {
    *loadFailed = loadLibrary() != ResultSuccess;
    if (*loadFailed) {
        return dp::network_channel::kFailure;
    }
    return (*interface_)->read(handle, buffer, length, more);
}

Result DataComLibNetworkWrapper::read(void* handle, void* buffer, std::uint64_t* length,
                                      bool* more) {
    if (more == nullptr) {
        return ResultMissingArgument;
    }
    std::int32_t flag = 0;
    bool loadFailed = false;
    const std::int32_t result = readRaw(handle, buffer, length, &flag, &loadFailed);
    if (loadFailed) {
        return ResultPlugInNotFound;
    }
    *more = flag == 1;
    return ConvertQZMPU2ErrorToDPLResult(result);
}

Result DataComLibNetworkWrapper::send(void* handle, const void* data, std::uint64_t length,
                                      std::uint64_t* sent) {
    if (loadLibrary() != ResultSuccess) {
        return ResultPlugInNotFound;
    }
    return ConvertQZMPU2ErrorToDPLResult((*interface_)->send(handle, data, length, sent));
}

// ---------------------------------------------------------------- DataNetworkCommunicator

struct DataNetworkCommunicator::Impl {
    void* handle = nullptr;
};

DataNetworkCommunicator::DataNetworkCommunicator()
    : impl_(std::make_unique<Impl>()) {}

DataNetworkCommunicator::~DataNetworkCommunicator() {
    disconnect();
}

Result DataNetworkCommunicator::connect(const char* address, tagDataComInterfaceType type) {
    DataComLibNetworkWrapper& wrapper = DataComLibNetworkWrapper::instance();
    if (impl_->handle == nullptr) {
        impl_->handle = wrapper.open();
        if (impl_->handle == nullptr) {
            return ResultNoChannel;
        }
    }
    if (const Result result = wrapper.setInterfaceType(impl_->handle, type);
        result != ResultSuccess) {
        return result;
    }
    return wrapper.setIPAddress(impl_->handle, address);
}

Result DataNetworkCommunicator::disconnect() {
    void* handle = impl_->handle;
    impl_->handle = nullptr;
    if (handle == nullptr) {
        return ResultSuccess;
    }
    return DataComLibNetworkWrapper::instance().close(handle);
}

Result DataNetworkCommunicator::setURI(tagDataComXHMPServerURL url) {
    if (impl_->handle == nullptr) {
        return ResultNoChannelOpen;
    }
    return DataComLibNetworkWrapper::instance().setURI(impl_->handle, url);
}

Result DataNetworkCommunicator::setMasterPortOption(tagDataComOptionType option) {
    if (impl_->handle == nullptr) {
        return ResultNoChannelOpen;
    }
    return DataComLibNetworkWrapper::instance().setMasterPortOption(impl_->handle, option);
}

Result DataNetworkCommunicator::setTimeout(tagDataComToSetting kind, unsigned int value) {
    if (impl_->handle == nullptr) {
        return ResultNoChannelOpen;
    }
    return DataComLibNetworkWrapper::instance().setTimeout(impl_->handle, kind, value);
}

Result DataNetworkCommunicator::sendData(const void* data, std::uint64_t length, bool more) {
    if (impl_->handle == nullptr) {
        return ResultNoChannelOpen;
    }
    return DataComLibNetworkWrapper::instance().write(impl_->handle, data, length, more);
}

Result DataNetworkCommunicator::recieveData(std::uint8_t** data, std::size_t* length,
                                            std::size_t limit,
                                            std::optional<Clock::time_point> deadline) {
    if (impl_->handle == nullptr) {
        return ResultNoChannelOpen;
    }
    if (data == nullptr || length == nullptr) {
        return ResultMissingArgument;
    }
    *data = nullptr;
    *length = 0;
    DataComLibNetworkWrapper& wrapper = DataComLibNetworkWrapper::instance();
    std::uint8_t* gathered = nullptr;
    std::size_t size = 0;
    auto fail = [&](Result result) {
        std::free(gathered);
        return result;
    };
    for (;;) {
        if (deadline && Clock::now() >= *deadline) {
            return fail(ResultTimedOut);
        }
        auto* chunk = static_cast<std::uint8_t*>(std::calloc(1, kChunkSize));
        if (chunk == nullptr) {
            return fail(ResultNoMemory);
        }
        std::uint64_t count = kChunkSize;
        std::int32_t more = 0;
        bool loadFailed = false;
        const std::int32_t raw = wrapper.readRaw(impl_->handle, chunk, &count, &more, &loadFailed);
        if (loadFailed) {
            std::free(chunk);
            return fail(ResultPlugInNotFound);
        }
        if (raw == dp::network_channel::kNoDataYet) {
            // Nothing has arrived yet; the plug-in's own answer time-out ends the wait.
            std::free(chunk);
            continue;
        }
        if (raw != dp::network_channel::kOk) {
            std::free(chunk);
            return fail(ConvertQZMPU2ErrorToDPLResult(raw));
        }
        count = std::min<std::uint64_t>(count, kChunkSize);
        if (count > 0) {
            const std::size_t taken =
                static_cast<std::size_t>(std::min<std::uint64_t>(count, limit - size));
            auto* grown = static_cast<std::uint8_t*>(std::malloc(size + taken + 1));
            if (grown == nullptr) {
                std::free(chunk);
                return fail(ResultNoMemory);
            }
            if (size > 0) {
                std::memcpy(grown, gathered, size);
            }
            std::memcpy(grown + size, chunk, taken);
            std::free(gathered);
            gathered = grown;
            size += taken;
        }
        std::free(chunk);
        if (more != 1 || size >= limit) {
            *data = gathered;
            *length = size;
            return ResultSuccess;
        }
    }
}

} // namespace dp
