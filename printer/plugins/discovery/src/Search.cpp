/*
 * Searches for printers over SNMP, DNS-SD or USB and hands them to the caller's notify callback.
 * Given a parameter block, each DoSearchAndNotify ends its search with finish, which stores the
 * result and wakes the cancel thread. CancelSearch comes from that other thread: for SNMP it goes
 * to the running library instance, for DNS-SD it sets a flag that the poll loop reads.
 * Notifications are made under callbackMutex, while stateMutex guards the finished state. Records
 * passed to notify belong to the search and are valid only during the call.
 */
#include "Search.h"

#include "dp/plugin/shared/Logging.h"
#include "dp/usb/UsbBus.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/error.h>
#include <avahi-common/simple-watch.h>

#include <chrono>
#include <cstring>
#include <set>
#include <strings.h>

namespace discovery_plugin {

namespace {

// Named differently from the constant in the exports' source, because both would share one
// namespace when the sources are compiled as one.
constexpr char kSearchUnit[] = "PDiscovery";
#define LOG(level, code, ...) logging(kSearchUnit, __LINE__, level, code, __VA_ARGS__)

constexpr char kDefaultServiceType[] = "_tenzo-xhmp._tcp.";

// Removes one dot at most, so that names can be joined without doubling it.
std::string withoutFinalDot(std::string text) {
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

void _tagThreadParam::finish(uint32_t code) {
    // The result is stored before the finished flag, so whoever sees the flag also finds the
    // result.
    result = code;
    {
        // Setting the flag under the mutex keeps the cancel thread from missing the wake-up
        // between its test and its wait.
        std::lock_guard guard(shared->stateMutex);
        finished = 1;
    }
    shared->finishedChanged.notify_all();
}

// Cuts the text to size - 1 bytes, ends it with a zero, and returns false if something was cut. A
// 65-byte field holds 64 characters. The size must not be 0, since size - 1 would wrap round.
bool copyField(char* field, size_t size, const std::string& text) {
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
    return n == text.size();
}

void logPrinterInfo(const _tagPDPrinterInfo& info, const char* deviceId) {
    LOG(kLogInfo, 0, "Searched Printer Info -- >");
    LOG(kLogInfo, 0, "serialNo = %s", info.serialNo);
    LOG(kLogInfo, 0, "deviceName = %s", info.deviceName);
    LOG(kLogInfo, 0, "port = %s", info.portName);
    LOG(kLogInfo, 0, "deviceId = %s", deviceId);
    LOG(kLogInfo, 0, "portType = %d", static_cast<int>(info.portType));
    LOG(kLogInfo, 0, "Searched Printer Info < --");
}

// ---------------------------------------------------------------- SNMP

uint32_t error_code_map(int32_t code) {
    // Turns the library's negative codes into positive result codes; an unknown code becomes the
    // general failure 3.
    switch (code) {
    case 0:
        return 0;
    case -1:
        return 257;
    case -2:
        return 258;
    case -3:
        return 259;
    case -101:
        return 260;
    case -102:
        return 261;
    default:
        return 3;
    }
}

// The table and each entry in it may be null. The wrappers then return a fallback, here a null
// instance, which the search reports as a failure.
void* CQzmnSchMng::CreateInstance() {
    const DpSnmpSearchInterface* t = table();
    return t != nullptr && t->CreateInstance != nullptr ? t->CreateInstance() : nullptr;
}

void CQzmnSchMng::DeleteInstance(void* instance) {
    if (const DpSnmpSearchInterface* t = table(); t != nullptr && t->DeleteInstance != nullptr)
        t->DeleteInstance(instance);
}

int32_t CQzmnSchMng::OptSetting(void* instance, int32_t flag, uint32_t value) {
    const DpSnmpSearchInterface* t = table();
    // A missing entry gives -3, the same value the library could return itself.
    return t != nullptr && t->OptSetting != nullptr ? t->OptSetting(instance, flag, value) : -3;
}

uint32_t CQzmnSchMng::SetCommunityName(void* instance, const char* community, uint32_t mode) {
    const DpSnmpSearchInterface* t = table();
    if (t == nullptr) {
        LOG(kLogError, 3, "pMacProcs is null.");
        return 3;
    }
    // 262 lies just past the codes of error_code_map, so a missing entry can be told from an error
    // of the call.
    if (t->QZWNSCH_SetCommunityName == nullptr) {
        LOG(kLogError, 262, "QZWNSCH_SetCommunityName is NULL.");
        return 262;
    }
    return error_code_map(t->QZWNSCH_SetCommunityName(instance, community, mode));
}

// With a missing entry the search counts as having found nothing, and so ends with 2, not with a
// failure.
int32_t CQzmnSchMng::Search(void* instance, const char* address,
                            DpSnmpFoundPrinterCallback callback, void* context) {
    const DpSnmpSearchInterface* t = table();
    return t != nullptr && t->Search != nullptr ? t->Search(instance, address, callback, context)
                                                : 0;
}

int32_t CQzmnSchMng::SearchByIpv6(void* instance, const char* address,
                                  DpSnmpFoundPrinterCallback callback, void* context) {
    const DpSnmpSearchInterface* t = table();
    return t != nullptr && t->SearchByIpv6 != nullptr
               ? t->SearchByIpv6(instance, address, callback, context)
               : 0;
}

void CQzmnSchMng::CancelSearch(void* instance) {
    if (const DpSnmpSearchInterface* t = table(); t != nullptr && t->CancelSearch != nullptr)
        t->CancelSearch(instance);
}

// Runs one SNMP search from creating the library instance to deleting it. Printers arrive through
// cbNotify while the library's search call runs.
void CSnmpDiscovery::DoSearchAndNotify(_tagThreadParam* param) {
    if (param == nullptr) {
        LOG(kLogError, 3, "invalid parameter.");
        return;
    }
    manager_.SetSearchProcs(param->snmp);
    void* instance = manager_.CreateInstance();
    if (instance == nullptr) {
        LOG(kLogError, 3, "m_pQzmnSchInstance is NULL.");
        param->finish(3);
        return;
    }
    // Published only now, so a cancel that comes earlier finds null and does nothing.
    instance_ = instance;
    manager_.OptSetting(instance, DP_SNMP_SETTING_TIMEOUT, param->timeoutMs);
    const uint32_t type = param->info->searchType;
    uint32_t community = 0;
    // The community name is used only if it is asked for, not ruled out by the second option, and
    // not empty. With both option bits set it is left alone.
    if (type <= 2 && (param->firstWord & PD_SEARCH_OPTION_COMMUNITY) != 0 &&
        (param->firstWord & PD_SEARCH_OPTION_NO_COMMUNITY) == 0 &&
        param->info->optionText != nullptr && *param->info->optionText != '\0')
        community = manager_.SetCommunityName(instance, param->info->optionText, 0x10000);
    uint32_t result = 0;
    // When the community name can't be set, no search is made and its code becomes the result.
    if (community != 0) {
        result = community;
    } else {
        // The context lives on this stack frame, so the library may use it only until the search
        // call returns.
        Context context{param, PD_PORT_TYPE_IPV4};
        int32_t found = 0;
        bool valid = true;
        if (type == 1 || type == 2) {
            char address[256] = {};
            const std::string text(param->info->ipaddr,
                                   strnlen(param->info->ipaddr, sizeof param->info->ipaddr));
            if (!copyField(address, sizeof address, text))
                LOG(kLogError, 0, "fail copy char ipaddr (%s)", text.c_str());
            context.portType = type == 1 ? PD_PORT_TYPE_IPV4 : PD_PORT_TYPE_IPV6;
            // An empty address starts no search for types 1 and 2; found stays 0 and the result is
            // 2.
            if (address[0] != '\0')
                found = type == 1 ? manager_.Search(instance, address, cbNotify, &context)
                                  : manager_.SearchByIpv6(instance, address, cbNotify, &context);
        } else if (type == 0) {
            // Type 0 runs on two threads, and the ipv6 flag decides which family this one
            // searches. No address is passed.
            context.portType = param->ipv6 ? PD_PORT_TYPE_IPV6 : PD_PORT_TYPE_IPV4;
            found = param->ipv6 ? manager_.SearchByIpv6(instance, nullptr, cbNotify, &context)
                                : manager_.Search(instance, nullptr, cbNotify, &context);
        } else {
            valid = false;
        }
        // A cancel outranks printers already found. The count is the library's own, so the result
        // can be 0 even when cbNotify has dropped each printer.
        result = !valid ? 3 : param->shared->cancelFlag == 1 ? 1 : found > 0 ? 0 : 2;
    }
    LOG(kLogInfo, result, "search completed.");
    // The order matters: new cancels find null, and finish waits for the mutex a running cancel
    // holds, so the instance is deleted only when no cancel can still be using it.
    instance_ = nullptr;
    param->finish(result);
    manager_.DeleteInstance(instance);
}

void CSnmpDiscovery::CancelSearch() {
    if (void* instance = instance_.load(); instance != nullptr)
        manager_.CancelSearch(instance);
}

// Called by the library for one printer. It fills a record, drops printers whose device id is
// empty or whose command set lacks the wanted token, and passes the rest on.
void CSnmpDiscovery::cbNotify(void* context, const tagSearchPrinterInfo* printer) {
    auto* c = static_cast<Context*>(context);
    if (c == nullptr || printer == nullptr || c->param == nullptr || c->param->notify == nullptr) {
        LOG(kLogError, 0, "parameter error");
        return;
    }
    _tagThreadParam* param = c->param;
    // The IPv4 and IPv6 threads can both arrive here; the mutex keeps the caller's callback from
    // running twice at the same time.
    std::lock_guard guard(param->shared->callbackMutex);
    LOG(kLogDebug, 0, "notify from seach library");
    _tagPDPrinterInfo info{};
    // The library's arrays may lack a terminating zero, so reading is bounded by their size.
    auto field = [](const char* text, size_t size) {
        return std::string(text, strnlen(text, size));
    };
    const std::string serial = field(printer->serialNumberStr_, sizeof printer->serialNumberStr_);
    const std::string model = field(printer->modelName_, sizeof printer->modelName_);
    const std::string address = field(printer->ipAddressStr_, sizeof printer->ipAddressStr_);
    const std::string id = field(printer->deviceId_, sizeof printer->deviceId_);
    // Text that is too long is logged and cut here, but the printer is still reported. The DNS-SD
    // search drops such an entry, and the USB search fails.
    if (!copyField(info.serialNo, sizeof info.serialNo, serial))
        LOG(kLogError, 0, "fail copy char serialNumberStr_ (%s)", serial.c_str());
    if (!copyField(info.deviceName, sizeof info.deviceName, model))
        LOG(kLogError, 0, "fail copy char modelName_ (%s)", model.c_str());
    if (!copyField(info.portName, sizeof info.portName, address))
        LOG(kLogError, 0, "fail copy char ipAddressStr_ (%s)", address.c_str());
    char deviceId[1024] = {};
    if (!copyField(deviceId, sizeof deviceId, id))
        LOG(kLogError, 0, "fail copy char deviceId_ (%s)", id.c_str());
    info.portType = c->portType;
    logPrinterInfo(info, deviceId);
    CDeviceID1284 parsed;
    _tagPDDeviceId* record = CreatePDDeviceId(parsed.ParseDeviceID(deviceId));
    // The record is null when the id has no usable item or when memory ran out; both drop the
    // printer.
    if (record == nullptr) {
        LOG(kLogError, 0, "invalid device id");
        return;
    }
    if (!parsed.FindCommandValue("RAVO")) {
        LOG(kLogInfo, 0, "not ravo printer");
        DeletePDDeviceId(&record);
        return;
    }
    info.deviceIds = record;
    info.isV4addr = c->portType == PD_PORT_TYPE_IPV4 ? 1 : 0;
    info.isWlan = -1;
    info.nicIndex = printer->nicIndex_;
    param->notify(&info, 1, param->userData);
    // The record dies right after the callback, so a caller that wants to keep the device id has
    // to copy it.
    DeletePDDeviceId(&record);
}

// ---------------------------------------------------------------- DNS-SD

namespace {

// One browse on the search thread: avahi's events in a simple poll loop, the
// whole seconds of the time-out as its timer, the browser's "all for now"
// ending the first batch.
struct Browse {
    _tagThreadParam* param = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    AvahiSimplePoll* poll = nullptr;
    // Set by onBrowse and read by the loop on the same thread, so it needs no lock.
    bool stopped = false;
    uint32_t found = 0;
    std::set<std::string> seen; // a service on several interfaces is one service
};

// Receives avahi's browse events on the search thread. Only new services are reported; a removal
// is ignored.
void onBrowse(AvahiServiceBrowser*, AvahiIfIndex, AvahiProtocol, AvahiBrowserEvent event,
              const char* name, const char* type, const char* domain, AvahiLookupResultFlags,
              void* context) {
    auto* browse = static_cast<Browse*>(context);
    if (browse->param == nullptr) {
        LOG(kLogError, 0, "m_pThreadParam is NULL.");
        return;
    }
    // The first complete batch ends the browse, so the time-out is only an upper limit and
    // services that appear later are not waited for.
    if (*browse->cancel || event == AVAHI_BROWSER_ALL_FOR_NOW || event == AVAHI_BROWSER_FAILURE) {
        browse->stopped = true;
        return;
    }
    if (event != AVAHI_BROWSER_NEW || name == nullptr)
        return;
    // Joins the parts with single dots and a final one: "Office", "_ipp._tcp" and "local" give
    // "Office._ipp._tcp.local.".
    const std::string fullName = std::string(name) + "." +
                                 withoutFinalDot(type != nullptr ? type : "") + "." +
                                 withoutFinalDot(domain != nullptr ? domain : "") + ".";
    // The insertion fails for a name seen before, so a service heard over both IPv4 and IPv6 is
    // notified once.
    if (!browse->seen.insert(fullName).second)
        return;
    _tagThreadParam* param = browse->param;
    std::lock_guard guard(param->shared->callbackMutex);
    LOG(kLogDebug, 0, "notify from NetServiceBrowser");
    _tagPDPrinterInfo info{};
    // A name that doesn't fit drops the service. It is not counted, so a search with no other
    // service ends with 2.
    if (!copyField(info.deviceName, sizeof info.deviceName, name)) {
        LOG(kLogError, 0, "fail copy char instanceName");
        return;
    }
    if (!copyField(info.friendlyName, sizeof info.friendlyName, fullName)) {
        LOG(kLogError, 0, "fail copy char ServiceInstanceName");
        return;
    }
    info.isWlan = -1;
    info.isV4addr = -1;
    info.portType = PD_PORT_TYPE_DNSSD;
    // There is no device id at this stage, so the record points to an empty one on the stack. It
    // must not be passed to DeletePDDeviceId.
    _tagPDDeviceId empty{};
    info.deviceIds = &empty;
    logPrinterInfo(info, "");
    // The cancel flag is read again, as the wait for the callback mutex may have taken a while.
    if (!*browse->cancel && param->notify != nullptr) {
        param->notify(&info, 1, param->userData);
        ++browse->found;
    }
}

} // namespace

void CBonjourDiscovery::DoSearchAndNotify(_tagThreadParam* param) {
    if (param == nullptr) {
        LOG(kLogError, 3, "invalid parameter.");
        return;
    }
    std::string type = kDefaultServiceType;
    // The caller's service type replaces the default only when the option bit is set and the text
    // is not empty.
    if ((param->firstWord & PD_SEARCH_OPTION_SERVICE_TYPE) != 0 &&
        param->info->optionText != nullptr && *param->info->optionText != '\0')
        type = param->info->optionText;
    Browse browse;
    browse.param = param;
    browse.cancel = &cancel_;
    browse.poll = avahi_simple_poll_new();
    int error = 0;
    // Each step runs only if the one before succeeded, so a null browser stands for a failure of
    // any of the three.
    AvahiClient* client = browse.poll != nullptr
                              ? avahi_client_new(avahi_simple_poll_get(browse.poll),
                                                 AvahiClientFlags(0), nullptr, nullptr, &error)
                              : nullptr;
    AvahiServiceBrowser* browser =
        client != nullptr ? avahi_service_browser_new(client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                                      withoutFinalDot(type).c_str(), nullptr,
                                                      AvahiLookupFlags(0), onBrowse, &browse)
                          : nullptr;
    if (browser == nullptr) {
        LOG(kLogError, 3, "doSearch failed.");
        if (client != nullptr)
            avahi_client_free(client);
        if (browse.poll != nullptr)
            avahi_simple_poll_free(browse.poll);
        param->finish(3);
        return;
    }
    using Clock = std::chrono::steady_clock;
    // Whole seconds only: 10000 ms gives 10 seconds and 1500 ms gives 1.
    const auto deadline = Clock::now() + std::chrono::seconds(param->timeoutMs / 1000);
    while (!browse.stopped && !cancel_) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        // Each wait lasts 100 ms at most, so a cancel is noticed soon even when no event arrives.
        // With 40 ms left it waits 40.
        if (avahi_simple_poll_iterate(browse.poll,
                                      static_cast<int>(std::min<int64_t>(left.count(), 100))) < 0)
            break;
    }
    // Freed in reverse order of creation, because the browser belongs to the client and the client
    // uses the poll object.
    avahi_service_browser_free(browser);
    avahi_client_free(client);
    avahi_simple_poll_free(browse.poll);
    const uint32_t result = param->shared->cancelFlag == 1 ? 1 : browse.found == 0 ? 2 : 0;
    LOG(kLogInfo, result, "search completed.");
    param->finish(result);
}

void CBonjourDiscovery::CancelSearch() {
    // Only sets the flag; the avahi objects are used by the search thread alone.
    cancel_ = true;
}

// ---------------------------------------------------------------- USB

std::string CUsbPrinter::deviceIdOf(const std::vector<uint8_t>& reply) {
    if (reply.size() < 2)
        return {};
    // The length comes high byte first and includes its own two bytes: 0x00 0x0C means 12, which
    // leaves 10 characters of text.
    const size_t total = (static_cast<size_t>(reply[0]) << 8) | reply[1];
    // An announced text above 1023 characters is refused: a length of 1026 leaves 1024, one too
    // many.
    if (total < 2 || total - 2 > 1023)
        return {};
    // A reply shorter than announced is not refused; the text is what arrived. With 26 announced
    // and 12 bytes received, 10 characters remain.
    const size_t length = std::min(total - 2, reply.size() - 2);
    const std::string text(reinterpret_cast<const char*>(reply.data()) + 2, length);
    // The id is handled as a C string later, where a zero inside it would silently cut off the
    // rest.
    if (text.find('\0') != std::string::npos)
        return {};
    return text;
}

// Reads the device id of each printer interface on the bus. A bus that can't be opened or listed
// gives an empty list, which the search reports as nothing found.
std::vector<_tagUsbPrinterInfo> CUsbPrinter::GetUsbPrinterInfoList() {
    std::vector<_tagUsbPrinterInfo> list;
    std::string error;
    auto bus = dp::usb::Bus::open(&error);
    if (!bus) {
        LOG(kLogError, 0, "fail IOMasterPort. %s", error.c_str());
        return list;
    }
    std::vector<dp::usb::PrinterInterface> interfaces;
    if (bus->printerInterfaces(&interfaces) != dp::usb::Status::Ok) {
        LOG(kLogError, 0, "fail IOServiceGetMatchingServices.");
        return list;
    }
    for (const dp::usb::PrinterInterface& which : interfaces) {
        std::unique_ptr<dp::usb::Device> device;
        // A device that is busy, has gone or gives no usable id is passed over, so it doesn't
        // spoil the search for the others. Each device is closed before the next is opened.
        if (bus->openDevice(which, &device) != dp::usb::Status::Ok)
            continue;
        std::vector<uint8_t> reply;
        if (dp::usb::readDeviceId(*device, &reply) != dp::usb::Status::Ok)
            continue;
        const std::string id = deviceIdOf(reply);
        if (id.empty())
            continue;
        LOG(kLogInfo, 0, "USB Printer Info -- >");
        LOG(kLogInfo, 0, "deviceId = %s", id.c_str());
        LOG(kLogInfo, 0, "portName = %s", "USB");
        // Logged as a signed number, so ids from 0x80000000 up appear negative; the list keeps the
        // unsigned value.
        LOG(kLogInfo, 0, "DeviceLocationID = %d", static_cast<int>(which.locationId));
        LOG(kLogInfo, 0, "USB Printer Info < --");
        list.push_back({id, "USB", which.locationId});
    }
    return list;
}

// Keeps the printers whose command set contains the token, in the order of the bus list.
std::vector<_tagUsbPrinterInfo> CUsbDiscovery::DoSearch(const char* token) {
    std::vector<_tagUsbPrinterInfo> kept;
    for (_tagUsbPrinterInfo& entry : CUsbPrinter::GetUsbPrinterInfoList()) {
        CDeviceID1284 parsed;
        parsed.ParseDeviceID(entry.deviceId.c_str());
        if (parsed.FindCommandValue(token))
            kept.push_back(std::move(entry));
    }
    return kept;
}

// Fills the records for all printers first and then reports them in a single call, unlike the
// other searches, which notify one printer at a time.
void CUsbDiscovery::DoSearchAndNotify(_tagThreadParam* param) {
    if (param == nullptr) {
        LOG(kLogError, 3, "invalid parameter.");
        return;
    }
    const std::vector<_tagUsbPrinterInfo> found = DoSearch("RAVO");
    // The records start zeroed, so those not reached after a failure hold a null device id, which
    // the clean-up accepts.
    std::vector<_tagPDPrinterInfo> records(found.size());
    uint32_t result = found.empty() ? 2 : 0;
    for (size_t i = 0; i < found.size() && result == 0; ++i) {
        _tagPDPrinterInfo& info = records[i];
        info = {};
        CDeviceID1284 parsed;
        info.deviceIds = CreatePDDeviceId(parsed.ParseDeviceID(found[i].deviceId.c_str()));
        const char* failure = nullptr;
        if (info.deviceIds == nullptr)
            failure = "fail get device id.";
        else if (!copyField(info.deviceName, sizeof info.deviceName, parsed.GetModelName()))
            failure = "fail get deviceName.";
        else if (!copyField(info.serialNo, sizeof info.serialNo, parsed.GetSerialNo()))
            failure = "fail get serialNo.";
        else if (!copyField(info.portName, sizeof info.portName, found[i].portName))
            failure = "fail get port.";
        // One printer that can't be described ends the whole search with 3, and none of the
        // records is notified. A missing serial number is no failure, as an empty text fits.
        if (failure != nullptr) {
            LOG(kLogError, 3, "%s", failure);
            LOG(kLogError, 3, "fail create info.");
            result = 3;
            break;
        }
        info.isWlan = -1;
        info.isV4addr = -1;
        info.portType = PD_PORT_TYPE_USB;
        info.locationId = found[i].locationId;
        logPrinterInfo(info, found[i].deviceId.c_str());
    }
    LOG(kLogInfo, result, "usb search result = %d", static_cast<int>(result));
    if (result == 0 && param->notify != nullptr) {
        // The mutex is held for the callback only and is released before finish takes the other
        // one.
        std::lock_guard guard(param->shared->callbackMutex);
        param->notify(records.data(), records.size(), param->userData);
    }
    param->finish(result);
    for (_tagPDPrinterInfo& info : records) {
        // The record is packed and deviceIds lies at the odd offset 647, so an aligned local copy
        // is passed by address instead of the field itself.
        _tagPDDeviceId* ids = info.deviceIds;
        DeletePDDeviceId(&ids);
        info.deviceIds = nullptr;
    }
}

} // namespace discovery_plugin

// The next source of a unity compile defines its own.
#undef LOG
