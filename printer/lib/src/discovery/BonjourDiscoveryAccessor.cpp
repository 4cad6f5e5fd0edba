// The Bonjour search on avahi's client library: a browse of "_ipps._tcp" in
// an AvahiSimplePoll loop on the caller's thread. Each service found (avahi
// reports one per interface and family) is resolved on every interface and
// family it was seen on; once all its resolves have ended its addresses are
// turned into records, the device id read once over the first address's
// command channel. The browser's "all for now" plays the more-coming flag.
#include "dp/discovery/BonjourDiscoveryAccessor.h"

#include "dp/DataNetworkCommunicator.h"
#include "dp/utility/String.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/error.h>
#include <avahi-common/simple-watch.h>

#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace dp::discovery {

namespace {

constexpr char kServiceType[] = "_ipps._tcp";
constexpr auto kSearchTime = std::chrono::seconds(15);
// More than a device id's two-byte length can announce.
constexpr std::size_t kDeviceIdLimit = 65536;

constexpr char DEVICEID_CMD[] = "CMD";
constexpr char DEVICEID_SOJ[] = "SOJ";
constexpr char DEVICEID_MDL[] = "MDL";
constexpr char DEVICEID_PSE[] = "PSE";
constexpr char DEVICEID_CMD_RAVO[] = "RAVO";
constexpr char DEVICEID_SOJ_XHMP[] = "XHMP";

using Clock = std::chrono::steady_clock;

struct Address {
    std::string text;
    bool isIPv4 = true;
    std::uint32_t scopeId = 0;
};

// One service by name, with the resolves still running for it.
struct Service {
    std::string name;
    std::string type;
    std::string domain;
    std::vector<AvahiServiceResolver*> resolvers;
    std::vector<Address> addresses;
    bool anyResolved = false;
};

bool containsPiece(const std::string& list, const char* wanted) {
    for (const std::string& piece : utility::String::getComponentsSeparatedByString(list, ',')) {
        if (piece == wanted) {
            return true;
        }
    }
    return false;
}

class BonjourDiscovery {
public:
    BonjourDiscovery(SearchNotifyFunction notify, SearchCancelFunction cancel)
        : notifyCallback_(std::move(notify))
        , cancelCallback_(std::move(cancel)) {}

    ~BonjourDiscovery() { stopAll(); }

    Result searchPrinter(const SearchPrinterInfo& info) {
        deadline_ = Clock::now() + kSearchTime;
        poll_ = avahi_simple_poll_new();
        if (poll_ == nullptr) {
            return ResultSearchNotFound;
        }
        int error = 0;
        client_ = avahi_client_new(avahi_simple_poll_get(poll_), AvahiClientFlags(0), nullptr,
                                   nullptr, &error);
        if (client_ != nullptr) {
            browser_ = avahi_service_browser_new(client_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC,
                                                 kServiceType, nullptr, AvahiLookupFlags(0),
                                                 &BonjourDiscovery::onBrowse, this);
        }
        // Without a browser the search cannot search: it ends at once.
        finished_ = browser_ == nullptr;
        const auto interval = std::chrono::seconds(info.cancelInterval());
        auto nextCancel = Clock::now() + interval;
        while (!finished_) {
            auto wake = deadline_;
            if (info.cancelInterval() > 0) {
                wake = std::min(wake, nextCancel);
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(wake - Clock::now());
            const int wait = static_cast<int>(std::clamp<long long>(left.count(), 0, 1000));
            if (avahi_simple_poll_iterate(poll_, wait) != 0) {
                finished_ = true;
                break;
            }
            const auto now = Clock::now();
            if (now >= deadline_) {
                finished_ = true;
            } else if (info.cancelInterval() > 0 && now >= nextCancel) {
                nextCancel = now + interval;
                onCancelInterval();
            }
        }
        stopAll();
        notifyCallback_ = nullptr;
        cancelCallback_ = nullptr;
        if (isCancel_) {
            return ResultSearchCancelled;
        }
        return numberOfFound_ > 0 ? ResultSearchFound : ResultSearchNotFound;
    }

private:
    static void onBrowse(AvahiServiceBrowser*, AvahiIfIndex interface, AvahiProtocol protocol,
                         AvahiBrowserEvent event, const char* name, const char* type,
                         const char* domain, AvahiLookupResultFlags, void* context) {
        auto* self = static_cast<BonjourDiscovery*>(context);
        switch (event) {
        case AVAHI_BROWSER_NEW:
            self->didFindService(interface, protocol, name, type, domain);
            break;
        case AVAHI_BROWSER_ALL_FOR_NOW:
            self->isMoreComing_ = false;
            self->completeResolvedServices();
            // Before any service was found the search waits for one until its end.
            if (self->anyFound_) {
                self->finishWhenDone();
            }
            break;
        case AVAHI_BROWSER_FAILURE:
            self->stopBrowser();
            self->finished_ = true;
            break;
        default:
            break;
        }
    }

    static void onResolve(AvahiServiceResolver* resolver, AvahiIfIndex interface, AvahiProtocol,
                          AvahiResolverEvent event, const char* name, const char*, const char*,
                          const char*, const AvahiAddress* address, std::uint16_t, AvahiStringList*,
                          AvahiLookupResultFlags, void* context) {
        auto* self = static_cast<BonjourDiscovery*>(context);
        self->didResolve(resolver, event == AVAHI_RESOLVER_FOUND ? address : nullptr, interface,
                         name);
    }

    void didFindService(AvahiIfIndex interface, AvahiProtocol protocol, const char* name,
                        const char* type, const char* domain) {
        if (browser_ == nullptr || name == nullptr) {
            return;
        }
        isMoreComing_ = true;
        anyFound_ = true;
        const auto key =
            std::make_tuple(std::string(name), std::string(type != nullptr ? type : ""),
                            std::string(domain != nullptr ? domain : ""));
        auto found = services_.find(key);
        if (found == services_.end()) {
            auto service = std::make_unique<Service>();
            service->name = name;
            service->type = std::get<1>(key);
            service->domain = std::get<2>(key);
            found = services_.emplace(key, std::move(service)).first;
        }
        AvahiServiceResolver* resolver =
            avahi_service_resolver_new(client_, interface, protocol, name, type, domain, protocol,
                                       AvahiLookupFlags(0), &BonjourDiscovery::onResolve, this);
        if (resolver != nullptr) {
            found->second->resolvers.push_back(resolver);
        }
    }

    void didResolve(AvahiServiceResolver* resolver, const AvahiAddress* address,
                    AvahiIfIndex interface, const char*) {
        for (auto it = services_.begin(); it != services_.end(); ++it) {
            Service& service = *it->second;
            auto r = std::find(service.resolvers.begin(), service.resolvers.end(), resolver);
            if (r == service.resolvers.end()) {
                continue;
            }
            service.resolvers.erase(r);
            avahi_service_resolver_free(resolver);
            if (address != nullptr) {
                service.anyResolved = true;
                addAddress(service, *address, interface);
            }
            // Until the browser has reported all it knows for now, another
            // interface or family of the same service may still come.
            if (service.resolvers.empty() && !isMoreComing_) {
                completeService(it);
                finishWhenDone();
            }
            return;
        }
    }

    using ServiceMap =
        std::map<std::tuple<std::string, std::string, std::string>, std::unique_ptr<Service>>;

    void completeService(ServiceMap::iterator it) {
        std::unique_ptr<Service> done = std::move(it->second);
        services_.erase(it);
        if (done->anyResolved) {
            didResolveAddress(*done);
        }
    }

    void completeResolvedServices() {
        for (auto it = services_.begin(); it != services_.end();) {
            auto next = std::next(it);
            if (it->second->resolvers.empty()) {
                completeService(it);
            }
            it = next;
        }
    }

    static void addAddress(Service& service, const AvahiAddress& address, AvahiIfIndex interface) {
        char text[46] = "";
        Address entry;
        if (address.proto == AVAHI_PROTO_INET) {
            if (::inet_ntop(AF_INET, &address.data.ipv4.address, text, sizeof text) == nullptr) {
                return;
            }
        } else if (address.proto == AVAHI_PROTO_INET6) {
            if (::inet_ntop(AF_INET6, address.data.ipv6.address, text, sizeof text) == nullptr) {
                return;
            }
            entry.isIPv4 = false;
            // The interface names the link of a link-local address.
            const std::uint8_t* bytes = address.data.ipv6.address;
            if (bytes[0] == 0xfe && (bytes[1] & 0xc0) == 0x80 && interface > 0) {
                entry.scopeId = static_cast<std::uint32_t>(interface);
            }
        } else {
            return;
        }
        entry.text = text;
        service.addresses.push_back(std::move(entry));
    }

    // The records of one resolved service, passed to the notify callback.
    void didResolveAddress(const Service& service) {
        if (!isMoreComing_) {
            stopBrowser();
        }
        PrinterInfo::DeviceIds deviceIds;
        std::string model;
        std::string serial;
        std::vector<PrinterInfo> records;
        for (const Address& address : service.addresses) {
            if (address.text.empty()) {
                continue;
            }
            if (deviceIds.empty()) {
                const std::string query =
                    address.isIPv4 || address.scopeId == 0
                        ? address.text
                        : address.text + "%" + std::to_string(address.scopeId);
                bool isTarget = false;
                if (getDeviceInfo(query, &isTarget, &deviceIds, &model, &serial) != ResultSuccess ||
                    !isTarget) {
                    break;
                }
            }
            records.emplace_back(model, service.name, serial, address.text, "", 0u, 0,
                                 address.isIPv4 ? 1 : 0,
                                 address.isIPv4 ? PrinterPortType::IPv4 : PrinterPortType::IPv6, 0u,
                                 static_cast<int>(address.scopeId), deviceIds);
        }
        numberOfFound_ += records.size();
        if (notifyCallback_) {
            notifyCallback_(records.size(), records);
        }
    }

    Result getDeviceId(const std::string& address, PrinterInfo::DeviceIds* out) {
        DataNetworkCommunicator channel;
        Result result = channel.connect(address.c_str(), DataComInterfaceCommand);
        if (result == ResultSuccess) {
            result = channel.setURI(Command1Port1);
        }
        if (result == ResultSuccess) {
            result = channel.setMasterPortOption(DataComOption1);
        }
        std::uint8_t* data = nullptr;
        std::size_t length = 0;
        if (result == ResultSuccess) {
            result = channel.recieveData(&data, &length, kDeviceIdLimit, deadline_);
        }
        const Result closed = channel.disconnect();
        if (result == ResultSuccess) {
            result = closed;
        }
        std::unique_ptr<std::uint8_t, decltype(&std::free)> owned(data, &std::free);
        if (result != ResultSuccess) {
            return result;
        }
        const std::string text(reinterpret_cast<const char*>(data), length);
        for (const std::string& field :
             utility::String::getComponentsSeparatedByString(text, ';')) {
            const std::vector<std::string> parts =
                utility::String::getComponentsSeparatedByString(field, ':');
            if (parts.size() == 2) {
                out->emplace_back(parts[0], parts[1]);
            }
        }
        return ResultSuccess;
    }

    Result getDeviceInfo(const std::string& address, bool* isTarget,
                         PrinterInfo::DeviceIds* deviceIds, std::string* model,
                         std::string* serial) {
        PrinterInfo::DeviceIds pairs;
        if (const Result result = getDeviceId(address, &pairs); result != ResultSuccess) {
            *isTarget = false;
            return result;
        }
        std::string cmd, soj, mdl, pse;
        for (const auto& [key, value] : pairs) {
            if (key == DEVICEID_CMD) {
                cmd = value;
            } else if (key == DEVICEID_SOJ) {
                soj = value;
            } else if (key == DEVICEID_MDL) {
                mdl = value;
            } else if (key == DEVICEID_PSE) {
                pse = value;
            }
            if (!cmd.empty() && !soj.empty() && !mdl.empty() && !pse.empty()) {
                break;
            }
        }
        *isTarget = containsPiece(cmd, DEVICEID_CMD_RAVO) && containsPiece(soj, DEVICEID_SOJ_XHMP);
        *deviceIds = std::move(pairs);
        *model = mdl;
        *serial = pse;
        return ResultSuccess;
    }

    void finishWhenDone() {
        if (!isMoreComing_ && services_.empty()) {
            finished_ = true;
        }
    }

    void onCancelInterval() {
        if (finished_ || !cancelCallback_) {
            return;
        }
        bool flag = false;
        cancelCallback_(&flag);
        isCancel_ = flag;
        if (isCancel_) {
            finished_ = true;
        }
    }

    void stopBrowser() {
        if (browser_ != nullptr) {
            avahi_service_browser_free(browser_);
            browser_ = nullptr;
        }
    }

    void stopAll() {
        for (auto& [key, service] : services_) {
            for (AvahiServiceResolver* resolver : service->resolvers) {
                avahi_service_resolver_free(resolver);
            }
        }
        services_.clear();
        stopBrowser();
        if (client_ != nullptr) {
            avahi_client_free(client_);
            client_ = nullptr;
        }
        if (poll_ != nullptr) {
            avahi_simple_poll_free(poll_);
            poll_ = nullptr;
        }
    }

    SearchNotifyFunction notifyCallback_;
    SearchCancelFunction cancelCallback_;
    bool finished_ = false;
    bool isMoreComing_ = false;
    bool anyFound_ = false;
    bool isCancel_ = false;
    std::uint64_t numberOfFound_ = 0;
    Clock::time_point deadline_;
    AvahiSimplePoll* poll_ = nullptr;
    AvahiClient* client_ = nullptr;
    AvahiServiceBrowser* browser_ = nullptr;
    ServiceMap services_;
};

} // namespace

Result BonjourDiscoveryAccessor::searchPrinter(const SearchPrinterInfo& info,
                                               SearchNotifyFunction notify,
                                               SearchCancelFunction cancel) {
    return DiscoveryAccessorBase::searchPrinter(info, std::move(notify), std::move(cancel));
}

Result BonjourDiscoveryAccessor::searchPrinterCore(const SearchPrinterInfo& info,
                                                   SearchNotifyFunction notify,
                                                   SearchCancelFunction cancel) {
    BonjourDiscovery discovery(std::move(notify), std::move(cancel));
    return discovery.searchPrinter(info);
}

} // namespace dp::discovery
