// The accessor every search runs through, with its supported-printer filter
// and cancel latch.
#include "dp/discovery/DiscoveryAccessorBase.h"

#include "dp/discovery/DeviceServiceAccessor.h"
#include "dp/discovery/PrintServiceAccessor.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dp::discovery {

namespace {

constexpr std::array<std::string_view, 8> SUPPORT_DEVICE_IDS = {
    "LX-Q4 series", "LX-530 series", "LX-W4 series",  "LX-520 series",
    "LX-Q5 series", "LX-535 series", "LX-W4M series", "LX-520T series",
};

} // namespace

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

} // namespace dp::discovery
