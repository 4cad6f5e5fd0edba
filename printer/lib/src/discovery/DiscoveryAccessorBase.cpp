// The search entry point, the shared accessor with its filter and cancel
// latch, and the discovery plug-in's search.
#include "discovery/PDiscoveryRecords.h"
#include "dp/discovery/ComLibParamConverter.h"
#include "dp/discovery/DeviceServiceAccessor.h"
#include "dp/discovery/PrintServiceAccessor.h"
#include "dp/discovery/SearchPrinterManager.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string_view>

namespace dp::discovery {

namespace {

constexpr std::array<std::string_view, 8> SUPPORT_DEVICE_IDS = {
    "LX-Q4 series", "LX-530 series", "LX-W4 series",  "LX-520 series",
    "LX-Q5 series", "LX-535 series", "LX-W4M series", "LX-520T series",
};

std::string boundedText(const char* text, std::size_t size) {
    return std::string(text, ::strnlen(text, size));
}

} // namespace

// ---------------------------------------------------------------- SearchPrinterManager

SearchPrinterManager& SearchPrinterManager::instance() {
    static SearchPrinterManager manager;
    return manager;
}

Result SearchPrinterManager::searchPrinter(const SearchPrinterInfo& info,
                                           SearchNotifyFunction notify,
                                           SearchCancelFunction cancel) {
    std::unique_ptr<DiscoveryAccessorBase> accessor;
    if (info.searchType() == SearchType::Bonjour) {
        accessor = std::make_unique<BonjourDiscoveryAccessor>();
    } else {
        accessor = std::make_unique<PDiscoveryAccessor>();
    }
    return accessor->searchPrinter(info, std::move(notify), std::move(cancel));
}

// ---------------------------------------------------------------- DiscoveryAccessorBase

DiscoveryAccessorBase::~DiscoveryAccessorBase() = default;

int ConnectionCancelCallback(void* accessor) {
    return accessor != nullptr
               ? static_cast<DiscoveryAccessorBase*>(accessor)->raiseConnectionCancelCallback()
               : 0;
}

Result DiscoveryAccessorBase::searchPrinter(const SearchPrinterInfo& info,
                                            SearchNotifyFunction notify,
                                            SearchCancelFunction cancel) {
    notifyCallback_ = std::move(notify);
    cancelCallback_ = std::move(cancel);
    CommunicationOption option;
    const RetrySetting retry(info.connectRetry(), info.connectRetryInterval());
    if (info.searchType() == SearchType::Usb) {
        option.setUsbRetry(retry);
    } else {
        option.setConnectRetry(retry);
    }
    option.addOptionalRetryList(OptionalRetrySetting(
        info.connectRetry(), info.connectRetryInterval(), info.connectTimeout()));
    option_ = option;
    option_.setCancelCallbackFunc(&ConnectionCancelCallback);
    option_.setCancelCallbackParam(this);

    SearchNotifyFunction boundNotify = [this](unsigned long count,
                                              const std::vector<PrinterInfo>& list) {
        SearchNotifyCallBack(count, list);
    };
    SearchCancelFunction boundCancel = [this](bool* flag) { SearchCancelCallBack(flag); };
    const Result result = searchPrinterCore(info, boundNotify, boundCancel);
    notifyCallback_ = nullptr;
    cancelCallback_ = nullptr;
    return result;
}

void DiscoveryAccessorBase::SearchNotifyCallBack(unsigned long count,
                                                 const std::vector<PrinterInfo>& list) {
    if (count == 0 || cancelled_.load()) {
        return;
    }
    std::vector<PrinterInfo> kept;
    for (const PrinterInfo& printer : list) {
        if (isTargetPrinter(printer)) {
            kept.push_back(printer);
        }
    }
    if (!cancelled_.load() && notifyCallback_) {
        notifyCallback_(count, kept);
    }
}

void DiscoveryAccessorBase::SearchCancelCallBack(bool* cancel) {
    if (cancel == nullptr) {
        return;
    }
    if (cancelled_.load()) {
        *cancel = true;
        return;
    }
    // The cancel poll and the filter's connection-cancel question may ask at
    // the same time; the user is asked by one of them at a time.
    std::lock_guard<std::mutex> guard(callbackMutex_);
    if (cancelled_.load()) {
        *cancel = true;
        return;
    }
    if (cancelCallback_) {
        cancelCallback_(cancel);
        if (*cancel) {
            cancelled_.store(true);
        }
    }
}

int DiscoveryAccessorBase::raiseConnectionCancelCallback() {
    if (cancelled_.load()) {
        return 1;
    }
    std::lock_guard<std::mutex> guard(callbackMutex_);
    if (cancelled_.load()) {
        return 1;
    }
    if (!cancelCallback_) {
        return 0;
    }
    bool flag = false;
    cancelCallback_(&flag);
    if (flag) {
        cancelled_.store(true);
        return 1;
    }
    return 0;
}

bool DiscoveryAccessorBase::isTargetPrinter(const PrinterInfo& printer) const {
    bool media = false;
    if (DeviceServiceAccessor(printer).receiveSupportMediaService(option_, &media) !=
            ResultSuccess ||
        !media) {
        return false;
    }
    PrintServiceAccessor print(printer);
    bool sgRaster = false;
    if (print.receiveSupportSGRasterFormat(option_, &sgRaster) != ResultSuccess || !sgRaster) {
        return false;
    }
    bool cad = false;
    if (print.receiveIsCADPrinter(option_, &cad) == ResultSuccess && !cad) {
        return true;
    }
    const std::string model = printer.deviceName();
    return std::find(SUPPORT_DEVICE_IDS.begin(), SUPPORT_DEVICE_IDS.end(), model) !=
           SUPPORT_DEVICE_IDS.end();
}

// ---------------------------------------------------------------- PDiscoveryAccessor

Result PDiscoveryAccessor::searchPrinter(const SearchPrinterInfo& info, SearchNotifyFunction notify,
                                         SearchCancelFunction cancel) {
    return DiscoveryAccessorBase::searchPrinter(info, std::move(notify), std::move(cancel));
}

Result PDiscoveryAccessor::searchPrinterCore(const SearchPrinterInfo& info,
                                             SearchNotifyFunction notify,
                                             SearchCancelFunction cancel) {
    return ComLibPDiscoveryWrapper::instance().searchPrinter(info, std::move(notify),
                                                             std::move(cancel));
}

// ---------------------------------------------------------------- ComLibPDiscoveryWrapper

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
