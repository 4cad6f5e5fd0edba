// Plug-in modules loaded once by file name, the connection record and the
// mapping of plug-in results.
#include "dp/discovery/ComLibWrapperBase.h"

#include "dp/Bundle.h"
#include "dp/print/LocationIdValidator.h"
#include "dp/utility/Path.h"
#include "dp/utility/String.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace dp::discovery {

ComLibWrapperBase::~ComLibWrapperBase() = default;

Result ComLibWrapperBase::loadLibrary(const char* fileName, PlugInBundle& bundle) {
    if (fileName == nullptr) {
        return ResultMissingArgument;
    }
    if (bundle.isLoaded()) {
        return ResultSuccess;
    }
    std::lock_guard<std::mutex> guard(bundle.mutex_);
    if (bundle.handle_.load(std::memory_order_relaxed) != nullptr) {
        return ResultSuccess;
    }
    const std::string folder = dplBuiltInPlugInsPath();
    if (folder.empty()) {
        return ResultPlugInNotFound;
    }
    const std::string path = utility::Path::AppendPathComponent(folder, fileName);
    // A failed load leaves the bundle empty, so the next call tries again.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return ResultPlugInNotFound;
    }
    bundle.handle_.store(handle, std::memory_order_release);
    return ResultSuccess;
}

void ComLibWrapperBase::freeLibrary(PlugInBundle& bundle) {
    std::lock_guard<std::mutex> guard(bundle.mutex_);
    void* handle = bundle.handle_.exchange(nullptr, std::memory_order_acq_rel);
    if (handle != nullptr) {
        ::dlclose(handle);
    }
}

void* ComLibWrapperBase::lookUpFunction(const PlugInBundle& bundle, const char* name) {
    void* handle = bundle.handle_.load(std::memory_order_acquire);
    if (handle == nullptr || name == nullptr) {
        return nullptr;
    }
    return ::dlsym(handle, name);
}

Result ComLibWrapperBase::makePipsCommunicationConfig(const PrinterInfo& printerInfo,
                                                      const CommunicationOption& option,
                                                      _tagPipsConfig& config) {
    // The whole 32-bit value: Unknown (-1) sets every bit.
    config.portType = static_cast<std::int32_t>(printerInfo.portType());
    config.cancelCallback = option.cancelCallbackFunc();
    config.cancelParam = option.cancelCallbackParam();

    const std::string portName = printerInfo.portName();
    if (!utility::String::copyString(config.portName, sizeof(config.portName), portName.c_str())) {
        return ResultPortNameTooLong;
    }

    std::uint32_t locationId = printerInfo.locationId();
    if (printerInfo.portType() == PrinterPortType::Usb) {
        // The printer may sit on another port since it was registered.
        const std::string current = print::LocationIdValidator::validateLocationId(
            std::to_string(locationId), printerInfo.printerName(), printerInfo.serialNo());
        try {
            locationId = utility::String::stringToUint(current, 10);
        } catch (const std::exception&) {
            // Not a location id: the registered one stands.
        }
    }
    config.locationId = locationId;
    config.nicIndex = printerInfo.nicIndex();

    const RetrySetting connectRetry = option.connectRetry();
    const RetrySetting usbRetry = option.usbRetry();
    config.connectRetryCount = connectRetry.count();
    config.connectRetryInterval = connectRetry.interval();
    config.usbRetryCount = usbRetry.count();
    config.usbRetryInterval = usbRetry.interval();

    const std::vector<OptionalRetrySetting> optional = option.optionalRetryList();
    config.optionalRetryCount = optional.size();
    config.optionalRetries = nullptr;
    if (optional.empty()) {
        return ResultSuccess;
    }
    auto* entries = static_cast<_tagPipsOptionalRetry*>(
        std::calloc(optional.size(), sizeof(_tagPipsOptionalRetry)));
    if (entries == nullptr) {
        return ResultNoMemory;
    }
    for (std::size_t i = 0; i < optional.size(); ++i) {
        entries[i].countAndTimeout =
            ((optional[i].count() & 0xFFFFu) << 16) | (optional[i].timeout() & 0xFFFFu);
        entries[i].interval = optional[i].interval();
    }
    config.optionalRetries = entries;
    return ResultSuccess;
}

void ComLibWrapperBase::releasePipsCommunicationConfig(_tagPipsConfig& config) {
    std::free(config.optionalRetries);
    config.optionalRetries = nullptr;
    config.optionalRetryCount = 0;
}

Result ComLibWrapperBase::convertResultPipsToDpl(unsigned int pipsResult) {
    if (pipsResult == 0 || (pipsResult >= 2 && pipsResult <= 23) ||
        (pipsResult >= 28 && pipsResult <= 35) || (pipsResult >= 3001 && pipsResult <= 3010)) {
        return pipsResult;
    }
    switch (pipsResult) {
    case 25:
        return 24;
    case 26:
        return 25;
    case 27:
        return 26;
    default:
        // 1, 24 and everything outside the table.
        return ResultFailure;
    }
}

} // namespace dp::discovery
