// The search threads' shared parameter and the three searches: SNMP through
// the outside search plug-in qzwidsd, a DNS-SD browse through avahi's
// client library, and the USB printers of the USB layer.
#pragma once

#include "DeviceID1284.h"
#include "dp/SnmpSearchPlugIn.h"
#include "dp/plugin/discovery/DiscoveryPlugIn.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace discovery_plugin {

class IBaseDiscovery;

// What the threads of one search share, and the stop signal of a search
// that ended (the cancel thread waits on it between polls).
struct SearchShared {
    std::mutex callbackMutex; // held while a record is built and notified
    std::mutex stateMutex;
    std::condition_variable finishedChanged;
    std::atomic<int> cancelFlag{0};
};

struct _tagThreadParam {
    const _tagPDSearchInfo* info = nullptr; // the plug-in's copy
    uint16_t cancelInterval = 0;
    SearchShared* shared = nullptr;
    PDNotifyCallback notify = nullptr;
    PDCancelCallback cancel = nullptr;
    std::atomic<uint32_t> result{0};
    std::atomic<uint32_t> finished{0};
    void* userData = nullptr;
    std::atomic<IBaseDiscovery*> search{nullptr};
    bool ipv6 = false;
    uint32_t timeoutMs = 10000;
    uint32_t ttl = 0;
    DpSnmpSearchInterface** snmp = nullptr;
    uint32_t firstWord = 0; // the caller's type and option bits

    // Stores the result and tells the cancel thread.
    void finish(uint32_t code);
};

class IBaseDiscovery {
public:
    virtual ~IBaseDiscovery() = default;
    virtual void DoSearchAndNotify(_tagThreadParam* param) = 0;
    virtual void CancelSearch() = 0;
};

// The binding to the SNMP search plug-in's interface.
class CQzmnSchMng {
public:
    void SetSearchProcs(DpSnmpSearchInterface** procs) { procs_ = procs; }
    void* GetHandle() const { return nullptr; }
    void* CreateInstance();
    void DeleteInstance(void* instance);
    int32_t OptSetting(void* instance, int32_t flag, uint32_t value);
    // 262 without the entry, 3 without the interface, else the mapped code.
    uint32_t SetCommunityName(void* instance, const char* community, uint32_t mode);
    int32_t Search(void* instance, const char* address, DpSnmpFoundPrinterCallback callback,
                   void* context);
    int32_t SearchByIpv6(void* instance, const char* address, DpSnmpFoundPrinterCallback callback,
                         void* context);
    void CancelSearch(void* instance);

private:
    const DpSnmpSearchInterface* table() const { return procs_ != nullptr ? *procs_ : nullptr; }
    DpSnmpSearchInterface** procs_ = nullptr;
};

// The search plug-in's codes as search results.
uint32_t error_code_map(int32_t code);

class CSnmpDiscovery : public IBaseDiscovery {
public:
    void DoSearchAndNotify(_tagThreadParam* param) override;
    void CancelSearch() override;
    static void cbNotify(void* context, const tagSearchPrinterInfo* printer);

private:
    struct Context {
        _tagThreadParam* param;
        int32_t portType;
    };
    CQzmnSchMng manager_;
    std::atomic<void*> instance_{nullptr};
};

class CBonjourDiscovery : public IBaseDiscovery {
public:
    void DoSearchAndNotify(_tagThreadParam* param) override;
    void CancelSearch() override;

private:
    std::atomic<bool> cancel_{false};
};

// One USB printer interface with its device id.
struct _tagUsbPrinterInfo {
    std::string deviceId;
    std::string portName;
    uint32_t locationId = 0;
};

class CUsbPrinter {
public:
    // Every printer interface attached now whose device id could be read.
    static std::vector<_tagUsbPrinterInfo> GetUsbPrinterInfoList();
    // The text of a GET_DEVICE_ID reply; empty when it holds none.
    static std::string deviceIdOf(const std::vector<uint8_t>& reply);
};

class CUsbDiscovery : public IBaseDiscovery {
public:
    void DoSearchAndNotify(_tagThreadParam* param) override;
    void CancelSearch() override {}
    // The USB printers whose command set lists the token.
    static std::vector<_tagUsbPrinterInfo> DoSearch(const char* token);
};

// Copies text into a field; false (with the text cut) when it does not fit.
bool copyField(char* field, size_t size, const std::string& text);
// Logs a record between the markers.
void logPrinterInfo(const _tagPDPrinterInfo& info, const char* deviceId);

} // namespace discovery_plugin
