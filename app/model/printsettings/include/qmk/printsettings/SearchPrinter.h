// One printer search of the printer library as the search settings ask for
// it, on the caller's thread: the automatic search (the network, then USB),
// the Bonjour search or the search of one address. Every list of printers
// the library reports goes to the caller as it comes (possibly from threads
// of the library's own); the caller's cancel query is asked meanwhile.
//
// Results: 0 printers found, 1 cancelled, 2 none found, 3 an error (also a
// search type or address kind that is not known, and an IPv4 octet outside 0
// to 255, neither of which asks the library).
#pragma once

#include "qmk/printsettings/SearchSetting.h"

#include "dp/Result.h"
#include "dp/discovery/DiscoveryAccessorBase.h"
#include "dp/discovery/PrinterInfo.h"
#include "dp/discovery/SearchPrinterInfo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qmk::model {

class SearchPrinter {
public:
    enum Result : uint32_t {
        Found = 0,
        Canceled = 1,
        NotFound = 2,
        Failed = 3,
    };

    using NotifyFunction = std::function<void(const std::vector<dp::discovery::PrinterInfo>&)>;
    // Sets the flag to true to cancel.
    using CancelFunction = std::function<void(bool* cancel)>;
    // The library's search entry; the process-wide search manager's by default.
    using LibrarySearch = std::function<dp::Result(const dp::discovery::SearchPrinterInfo&,
                                                   dp::discovery::SearchNotifyFunction,
                                                   dp::discovery::SearchCancelFunction)>;

    SearchPrinter();
    explicit SearchPrinter(LibrarySearch search);

    uint32_t searchPrinter(const SearchSetting& setting, NotifyFunction notify,
                           CancelFunction cancel);

    // The library's 36 to 39 as 0 to 3; anything else 3.
    static uint32_t convertSearchPrinterResult(dp::Result result);
    // The four octets joined by dots; empty when one lies outside 0 to 255.
    static std::string ipV4AddressText(const SearchSetting& setting);

private:
    uint32_t searchPrinterAUTO();
    uint32_t searchPrinterBONJOUR();
    uint32_t searchPrinterIPADDRESS(const SearchSetting& setting);
    uint32_t executeDplSearchPrinter(dp::discovery::SearchType type, const std::string& address);
    void OnDPLSearchNotify(unsigned long count,
                           const std::vector<dp::discovery::PrinterInfo>& printers);
    void OnDPLSearchCancel(bool* cancel);

    LibrarySearch search_;
    NotifyFunction notifyFunction_;
    CancelFunction cancelFunction_;
};

} // namespace qmk::model
