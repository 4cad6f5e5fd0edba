// The discovery plug-in's search.
#include "dp/discovery/ComLibPDiscoveryWrapper.h"

#include "discovery/PDiscoveryRecords.h"
#include "dp/discovery/ComLibParamConverter.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace dp::discovery {

bool InitPDSearchInfo(const SearchPrinterInfo& info, _tagPDSearchInfo* out) {
    if (out == nullptr) {
        return false;
    }
    std::memset(out, 0, sizeof(*out));
    int type = 0;
    if (!DPParamToComLibParam(info.searchType(), &type)) {
        type = 0;
    }
    out->searchType = static_cast<std::uint32_t>(type);
    const std::string address = info.portName();
    if (!address.empty()) {
        const std::size_t n = std::min(address.size(), sizeof(out->address) - 1);
        std::memcpy(out->address, address.data(), n);
    }
    out->notifyEach = 1;
    out->cancelInterval = info.cancelInterval();
    out->searchTimeout = info.searchTimeout();
    out->ttl = 1;
    return true;
}

namespace {

std::string boundedText(const char* text, std::size_t size) {
    return std::string(text, ::strnlen(text, size));
}

PrinterInfo printerFromRecord(const _tagPDPrinterInfo& record) {
    PrinterPortType portType = PrinterPortType::IPv4;
    if (!ComLibParamToDPParam(static_cast<PDPortType>(record.portType), &portType)) {
        portType = PrinterPortType::IPv4;
    }
    PrinterInfo::DeviceIds deviceIds;
    if (record.deviceIds != nullptr && record.deviceIds->pairs != nullptr) {
        for (std::uint64_t i = 0; i < record.deviceIds->count; ++i) {
            const _tagPDDeviceIdPair& pair = record.deviceIds->pairs[i];
            deviceIds.emplace_back(pair.key != nullptr ? pair.key : "",
                                   pair.value != nullptr ? pair.value : "");
        }
    }
    const std::string model = boundedText(record.modelName, sizeof(record.modelName));
    return PrinterInfo(model, model, boundedText(record.serialNo, sizeof(record.serialNo)),
                       boundedText(record.portName, sizeof(record.portName)),
                       boundedText(record.friendlyName, sizeof(record.friendlyName)),
                       record.driverVersion, record.isWlan, record.isV4addr, portType,
                       record.locationId, static_cast<int>(record.nicIndex), deviceIds);
}

extern "C" void SearchNotifyCallBack(const _tagPDPrinterInfo* records, unsigned long count,
                                     void* context) {
    if (context == nullptr) {
        return;
    }
    std::vector<PrinterInfo> list;
    for (unsigned long i = 0; records != nullptr && i < count; ++i) {
        list.push_back(printerFromRecord(records[i]));
    }
    static_cast<ComLibPDiscoveryWrapper*>(context)->RaiseNotifyCallback(count, list);
}

extern "C" void SearchCancelCallBack(int, int* flag, void* context) {
    if (context == nullptr || flag == nullptr) {
        return;
    }
    bool cancel = *flag != 0;
    static_cast<ComLibPDiscoveryWrapper*>(context)->RaiseCancellCallback(&cancel);
    *flag = cancel ? 1 : 0;
}

} // namespace

ComLibPDiscoveryWrapper& ComLibPDiscoveryWrapper::instance() {
    static ComLibPDiscoveryWrapper wrapper;
    return wrapper;
}

Result ComLibPDiscoveryWrapper::loadLibrary() {
    return ComLibWrapperBase::loadLibrary("qzwbclPDiscovery.plugin", bundle_);
}

void ComLibPDiscoveryWrapper::freeLibrary() {
    ComLibWrapperBase::freeLibrary(bundle_);
}

void ComLibPDiscoveryWrapper::RaiseNotifyCallback(unsigned long count,
                                                  const std::vector<PrinterInfo>& list) {
    if (notifyCallback_) {
        notifyCallback_(count, list);
    }
}

void ComLibPDiscoveryWrapper::RaiseCancellCallback(bool* cancel) {
    if (cancelCallback_) {
        cancelCallback_(cancel);
    }
}

Result ComLibPDiscoveryWrapper::searchPrinter(const SearchPrinterInfo& info,
                                              SearchNotifyFunction notify,
                                              SearchCancelFunction cancel) {
    if (const Result loaded = loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    _tagPDSearchInfo request;
    if (!InitPDSearchInfo(info, &request)) {
        return ResultMissingArgument;
    }
    auto search =
        reinterpret_cast<PDSearchPrinterFunction>(lookUpFunction(bundle_, "PDSearchPrinter"));
    if (search == nullptr) {
        return ResultPlugInNotFound;
    }
    std::lock_guard<std::mutex> guard(searchMutex_);
    notifyCallback_ = std::move(notify);
    cancelCallback_ = std::move(cancel);
    const std::uint32_t result =
        search(&request, &SearchNotifyCallBack, &SearchCancelCallBack, this);
    notifyCallback_ = nullptr;
    cancelCallback_ = nullptr;
    Result converted = ResultFailure;
    if (!ComLibParamToDPParam(static_cast<PDSearchResult>(result), &converted)) {
        converted = ResultFailure;
    }
    return converted;
}

} // namespace dp::discovery
