// SearchPrinter: the search modes, the library's request and its results.
#include "qmk/printsettings/SearchPrinter.h"

#include "dp/Result.h"
#include "dp/discovery/SearchPrinterManager.h"

#include <utility>

namespace qmk::model {

namespace {
// Turns a search setting into one or two requests to the printer library and folds their results
// into one code. searchPrinter keeps the caller's callbacks in members while it runs and picks a
// mode by type; the modes meet in executeDplSearchPrinter, whose lambdas forward the library's
// reports and cancel questions to those members. The callbacks are cleared before the return, so
// an object serves one search at a time.
constexpr unsigned short kSearchCancelInterval = 1;
// Passed with every request, so an automatic search hands it out twice, once for the network and
// once for USB.
constexpr unsigned int kSearchTimeoutMs = 10000;
} // namespace

SearchPrinter::SearchPrinter()
    : SearchPrinter([](const dp::discovery::SearchPrinterInfo& info,
                       dp::discovery::SearchNotifyFunction notify,
                       dp::discovery::SearchCancelFunction cancel) {
        return dp::discovery::SearchPrinterManager::instance().searchPrinter(
            info, std::move(notify), std::move(cancel));
    }) {}

SearchPrinter::SearchPrinter(LibrarySearch search)
    : search_(std::move(search)) {}

uint32_t SearchPrinter::searchPrinter(const SearchSetting& setting, NotifyFunction notify,
                                      CancelFunction cancel) {
    notifyFunction_ = std::move(notify);
    cancelFunction_ = std::move(cancel);
    // Stays Failed when the setting has no type or one the switch does not know; the library is
    // not asked then.
    uint32_t result = Failed;
    const auto type = setting.getSearchType();
    if (type) {
        switch (type->getTypeID()) {
        case PrinterSearchType::Automatic:
            result = searchPrinterAUTO();
            break;
        case PrinterSearchType::Bonjour:
            result = searchPrinterBONJOUR();
            break;
        case PrinterSearchType::IPAddress:
            result = searchPrinterIPADDRESS(setting);
            break;
        default:
            break;
        }
    }
    // Releases whatever the callbacks captured; a report arriving after this finds no function and
    // does nothing.
    notifyFunction_ = nullptr;
    cancelFunction_ = nullptr;
    return result;
}

// Takes the distance from ResultSearchFound as the code, so the library's search results must
// stand in the same order as the codes below Failed. ResultSearchFound itself gives 0. A result
// one below it wraps around to 4294967295 in the unsigned subtraction, and this, like any distance
// of Failed or more, becomes Failed.
uint32_t SearchPrinter::convertSearchPrinterResult(dp::Result result) {
    const uint32_t code =
        static_cast<uint32_t>(result) - static_cast<uint32_t>(dp::ResultSearchFound);
    return code < Failed ? code : static_cast<uint32_t>(Failed);
}

std::string SearchPrinter::ipV4AddressText(const SearchSetting& setting) {
    const int32_t octets[] = {setting.getIpV4AddressFirst(), setting.getIpV4AddressSecond(),
                              setting.getIpV4AddressThird(), setting.getIpV4AddressFourth()};
    std::string text;
    for (const int32_t octet : octets) {
        if (octet < 0 || octet > 255) {
            return {};
        }
        if (!text.empty()) {
            text += '.';
        }
        text += std::to_string(octet);
    }
    return text;
}

uint32_t SearchPrinter::searchPrinterAUTO() {
    const uint32_t network = executeDplSearchPrinter(dp::discovery::SearchType::Auto, "");
    // A cancel during the network search ends the whole search, so the USB request is not made.
    if (network == Canceled) {
        return Canceled;
    }
    const uint32_t usb = executeDplSearchPrinter(dp::discovery::SearchType::Usb, "");
    if (usb == Canceled) {
        return Canceled;
    }
    // One failed half does not fail the search: Failed with NotFound gives NotFound, and Failed
    // with Found gives Found.
    if (network == Failed && usb == Failed) {
        return Failed;
    }
    if (network != Found && usb != Found) {
        return NotFound;
    }
    return Found;
}

uint32_t SearchPrinter::searchPrinterBONJOUR() {
    return executeDplSearchPrinter(dp::discovery::SearchType::Bonjour, "");
}

uint32_t SearchPrinter::searchPrinterIPADDRESS(const SearchSetting& setting) {
    switch (setting.getIpAddressType()) {
    case IPAddressType::IPv4: {
        const std::string text = ipV4AddressText(setting);
        if (text.empty()) {
            return Failed;
        }
        return executeDplSearchPrinter(dp::discovery::SearchType::IPv4Address, text);
    }
    case IPAddressType::IPv6:
        return executeDplSearchPrinter(dp::discovery::SearchType::IPv6Address,
                                       setting.getIpV6Address());
    default:
        return Failed;
    }
}

uint32_t SearchPrinter::executeDplSearchPrinter(dp::discovery::SearchType type,
                                                const std::string& address) {
    const dp::discovery::SearchPrinterInfo request(type, address, kSearchCancelInterval,
                                                   kSearchTimeoutMs, 0, 0, 0);
    // Calling an empty std::function would throw, so a missing search function is answered with
    // Failed.
    if (!search_) {
        return Failed;
    }
    const dp::Result result = search_(
        request,
        [this](unsigned long count, const std::vector<dp::discovery::PrinterInfo>& printers) {
            OnDPLSearchNotify(count, printers);
        },
        [this](bool* cancel) { OnDPLSearchCancel(cancel); });
    return convertSearchPrinterResult(result);
}

// The library's count is ignored; the receiver gets the vector, which carries its own size.
void SearchPrinter::OnDPLSearchNotify(unsigned long,
                                      const std::vector<dp::discovery::PrinterInfo>& printers) {
    if (notifyFunction_) {
        notifyFunction_(printers);
    }
}

// The answer is set to false first, so without a cancel function the search goes on and the
// library does not read an unset value.
void SearchPrinter::OnDPLSearchCancel(bool* cancel) {
    if (cancel == nullptr) {
        return;
    }
    *cancel = false;
    if (cancelFunction_) {
        cancelFunction_(cancel);
    }
}

} // namespace qmk::model
