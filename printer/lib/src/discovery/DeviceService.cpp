// The device service through the device plug-in's exports.
#include "dp/DevicePlugIn.h"
#include "dp/discovery/DeviceServiceAccessor.h"

#include <algorithm>

namespace dp::discovery {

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
    auto get =
        reinterpret_cast<PDGetMacAddressFunction>(lookUpFunction(bundle_, "PDGetMacAddress"));
    auto release = reinterpret_cast<PDReleaseMacAddressFunction>(
        lookUpFunction(bundle_, "PDReleaseMacAddress"));
    if (get == nullptr || release == nullptr) {
        return ResultPlugInNotFound;
    }
    _tagPipsConfig config{};
    if (const Result made = makePipsCommunicationConfig(printerInfo, option, config);
        made != ResultSuccess) {
        releasePipsCommunicationConfig(config);
        return made;
    }
    _tagPDMacAddress* entries = nullptr;
    std::uint32_t count = 0;
    const std::uint32_t result = get(&config, &entries, &count);
    releasePipsCommunicationConfig(config);
    list->clear();
    if (result != 0 || entries == nullptr) {
        return convertResultPipsToDpl(result);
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
    auto get = reinterpret_cast<PDGetAdjustCalibrationFunction>(
        lookUpFunction(bundle_, "PDGetAdjustCalibration"));
    if (get == nullptr) {
        return ResultPlugInNotFound;
    }
    _tagPipsConfig config{};
    if (const Result made = makePipsCommunicationConfig(printerInfo, option, config);
        made != ResultSuccess) {
        releasePipsCommunicationConfig(config);
        return made;
    }
    std::uint32_t value = 0;
    const std::uint32_t result = get(&config, &value);
    releasePipsCommunicationConfig(config);
    if (result == 0) {
        *adjust = value != 0;
    }
    return convertResultPipsToDpl(result);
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
    auto query = reinterpret_cast<PDQuerySupportServiceFunction>(
        lookUpFunction(bundle_, "PDQuerySupportService"));
    if (query == nullptr) {
        return ResultPlugInNotFound;
    }
    _tagPipsConfig config{};
    if (const Result made = makePipsCommunicationConfig(printerInfo, option, config);
        made != ResultSuccess) {
        releasePipsCommunicationConfig(config);
        return made;
    }
    _tagPDSupportService record{};
    const std::uint32_t result = query(&config, &record);
    if (result != 0) {
        releasePipsCommunicationConfig(config);
        return convertResultPipsToDpl(result);
    }
    for (std::uint32_t i = 0; record.names != nullptr && i < record.count; ++i) {
        services->emplace_back(record.names[i] != nullptr ? record.names[i] : "");
    }
    auto release = reinterpret_cast<PDReleaseSupportServiceFunction>(
        lookUpFunction(bundle_, "PDReleaseSupportService"));
    if (release == nullptr) {
        releasePipsCommunicationConfig(config);
        return ResultPlugInNotFound;
    }
    const std::uint32_t released = release(&record);
    releasePipsCommunicationConfig(config);
    return convertResultPipsToDpl(released);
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
