// The device service through the device plug-in's exports.
#include "dp/discovery/DeviceServiceAccessor.h"
#include "discovery/PlugInCalls.h"
#include "dp/DevicePlugIn.h"

#include <algorithm>

namespace dp::discovery {

using internal::exchange;
using internal::lookUp;

namespace {

constexpr char kSupportMediaService[] = "media";

} // namespace

ComLibDeviceWrapper& ComLibDeviceWrapper::instance() {
    static ComLibDeviceWrapper wrapper;
    return wrapper;
}

Result ComLibDeviceWrapper::loadLibrary() {
    return ComLibWrapperBase::loadLibrary(DP_DEVICE_PLUGIN_FILE, bundle_);
}

void ComLibDeviceWrapper::freeLibrary() {
    ComLibWrapperBase::freeLibrary(bundle_);
}

Result ComLibDeviceWrapper::pdGetMacAddress(const PrinterInfo& printerInfo,
                                            const CommunicationOption& option,
                                            std::vector<MacAddressInfo>* list) {
    if (list == nullptr) {
        return ResultMissingArgument;
    }
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    const auto get = lookUp<PDGetMacAddressFunction>(bundle_, "PDGetMacAddress");
    const auto release = lookUp<PDReleaseMacAddressFunction>(bundle_, "PDReleaseMacAddress");
    if (get == nullptr || release == nullptr) {
        return ResultPlugInNotFound;
    }
    _tagPDMacAddress* entries = nullptr;
    std::uint32_t count = 0;
    const Result result = exchange(*this, printerInfo, option, [&](const _tagPipsConfig* config) {
        list->clear();
        return get(config, &entries, &count);
    });
    if (result != ResultSuccess || entries == nullptr) {
        return result;
    }
    list->reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        list->emplace_back(entries[i].interfaceSetId != nullptr ? entries[i].interfaceSetId : "",
                           entries[i].macAddress != nullptr ? entries[i].macAddress : "");
    }
    return convertResultPipsToDpl(release(entries, count));
}

Result ComLibDeviceWrapper::pdGetAdjustCalibration(const PrinterInfo& printerInfo,
                                                   const CommunicationOption& option,
                                                   bool* adjust) {
    if (adjust == nullptr) {
        return ResultMissingArgument;
    }
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    const auto get = lookUp<PDGetAdjustCalibrationFunction>(bundle_, "PDGetAdjustCalibration");
    if (get == nullptr) {
        return ResultPlugInNotFound;
    }
    std::uint32_t value = 0;
    const Result result = exchange(*this, printerInfo, option, [&](const _tagPipsConfig* config) {
        return get(config, &value);
    });
    if (result == ResultSuccess) {
        *adjust = value != 0;
    }
    return result;
}

Result ComLibDeviceWrapper::pdQuerySupportService(const PrinterInfo& printerInfo,
                                                  const CommunicationOption& option,
                                                  std::vector<std::string>* services) {
    if (services == nullptr) {
        return ResultMissingArgument;
    }
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    const auto query = lookUp<PDQuerySupportServiceFunction>(bundle_, "PDQuerySupportService");
    if (query == nullptr) {
        return ResultPlugInNotFound;
    }
    _tagPDSupportService record{};
    if (const Result result =
            exchange(*this, printerInfo, option,
                     [&](const _tagPipsConfig* config) { return query(config, &record); });
        result != ResultSuccess) {
        return result;
    }
    for (std::uint32_t i = 0; record.names != nullptr && i < record.count; ++i) {
        services->emplace_back(record.names[i] != nullptr ? record.names[i] : "");
    }
    const auto release =
        lookUp<PDReleaseSupportServiceFunction>(bundle_, "PDReleaseSupportService");
    if (release == nullptr) {
        return ResultPlugInNotFound;
    }
    return convertResultPipsToDpl(release(&record));
}

DeviceServiceAccessor::~DeviceServiceAccessor() = default;

Result DeviceServiceAccessor::receiveMacAddress(const CommunicationOption& option,
                                                std::vector<MacAddressInfo>* list) {
    return ComLibDeviceWrapper::instance().pdGetMacAddress(printerInfo(), option, list);
}

Result DeviceServiceAccessor::receiveAdjustCalibration(const CommunicationOption& option,
                                                       bool* adjust) {
    return ComLibDeviceWrapper::instance().pdGetAdjustCalibration(printerInfo(), option, adjust);
}

Result DeviceServiceAccessor::receiveSupportMediaService(const CommunicationOption& option,
                                                         bool* supported) {
    if (supported == nullptr) {
        return ResultMissingArgument;
    }
    *supported = false;
    std::vector<std::string> services;
    if (const Result result =
            ComLibDeviceWrapper::instance().pdQuerySupportService(printerInfo(), option, &services);
        result != ResultSuccess) {
        return result;
    }
    *supported =
        std::find(services.begin(), services.end(), kSupportMediaService) != services.end();
    return ResultSuccess;
}

} // namespace dp::discovery
