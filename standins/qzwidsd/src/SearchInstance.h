// One search instance of the SNMP search plug-in: its settings, the search
// it runs and the printers that search found.
#pragma once

#include "dp/SnmpSearchPlugIn.h"

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace qzwidsd {

class SearchInstance {
public:
    SearchInstance();
    ~SearchInstance();
    SearchInstance(const SearchInstance&) = delete;
    SearchInstance& operator=(const SearchInstance&) = delete;

    // False when the instance could not get its cancel signal.
    bool valid() const { return cancelSignal_ >= 0; }

    int32_t setOption(int32_t flag, uint32_t value);
    int32_t setCommunity(const char* community);

    // Asks the address (or the multicast targets of the family when it is
    // null) and calls back per printer; the number found or a negative result.
    int32_t search(int family, const char* address, DpSnmpFoundPrinterCallback callback,
                   void* context);

    // Safe from any thread while search runs.
    void cancel();

    int32_t enumerate(tagSearchPrinterInfo* printers, uint32_t* count);

private:
    std::mutex lock_; // settings and the found list
    uint32_t timeoutMs_ = 3000;
    std::string community_ = "public";
    std::vector<tagSearchPrinterInfo> found_;
    std::atomic<bool> searching_{false};
    std::atomic<bool> cancelled_{false};
    int cancelSignal_ = -1; // an eventfd, readable once cancelled
};

} // namespace qzwidsd
