#include "dp/plugin/shared/NameResolver.h"

#include "dp/plugin/shared/Logging.h"

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/error.h>
#include <avahi-common/simple-watch.h>
#include <avahi-common/strlst.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <new>
#include <string_view>

namespace {

constexpr char kNameResolverUnit[] = "NameResolver";
#define LOG(level, code, ...) logging(kNameResolverUnit, __LINE__, level, code, __VA_ARGS__)

// How long a DNS-SD resolve is waited for.
constexpr auto kServiceResolveWait = std::chrono::microseconds(2750000);

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

// Four groups of one to three digits joined by dots, nothing else.
bool isDottedQuad(std::string_view line) {
    int groups = 0;
    size_t at = 0;
    while (true) {
        size_t digits = 0;
        while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
            ++at;
            ++digits;
        }
        if (digits < 1 || digits > 3)
            return false;
        ++groups;
        if (at == line.size())
            return groups == 4;
        if (line[at] != '.' || groups == 4)
            return false;
        ++at;
    }
}

// The lines of text (split at each line feed and carriage return) that are
// dotted-quad literals.
long dottedQuadLines(const std::string& text) {
    long count = 0;
    size_t start = 0;
    while (true) {
        size_t end = start;
        while (end < text.size() && !isLineBreak(text[end]))
            ++end;
        if (isDottedQuad(std::string_view(text).substr(start, end - start)))
            ++count;
        if (end == text.size())
            return count;
        start = end + 1;
    }
}

// A service type's part: an underscore and at least one more character, no dot.
bool isServiceTypePart(std::string_view part) {
    return part.size() >= 2 && part[0] == '_';
}

uint32_t mapLookUpError(int error) {
    switch (error) {
#ifdef EAI_ADDRFAMILY
    case EAI_ADDRFAMILY:
#endif
#ifdef EAI_NODATA
    case EAI_NODATA:
#endif
    case EAI_NONAME:
        return kResolveNotFound;
    case EAI_AGAIN:
        return kResolveTryAgain;
    case EAI_MEMORY:
        return kResolveNoMemory;
    default:
        return kResolveFailed;
    }
}

// avahi names types and domains without their final dot.
std::string withoutFinalDot(const char* text) {
    std::string value = text != nullptr ? text : "";
    if (!value.empty() && value.back() == '.')
        value.pop_back();
    return value;
}

struct ServiceResolve {
    bool done = false;
    SERVICE_RESOLVE_RESULT* result = nullptr;
};

void onServiceResolved(AvahiServiceResolver*, AvahiIfIndex interface, AvahiProtocol,
                       AvahiResolverEvent event, const char*, const char*, const char*,
                       const char* hostName, const AvahiAddress*, uint16_t port,
                       AvahiStringList* txt, AvahiLookupResultFlags, void* context) {
    auto* state = static_cast<ServiceResolve*>(context);
    if (state->done)
        return;
    state->done = true;
    SERVICE_RESOLVE_RESULT& out = *state->result;
    if (event != AVAHI_RESOLVER_FOUND) {
        out.errorCode = -65540; // no such service
        return;
    }
    out.errorCode = 0;
    out.interfaceIndex = interface >= 0 ? static_cast<uint32_t>(interface) : 0;
    out.hostTarget = hostName != nullptr ? hostName : "";
    out.port = port;
    out.txtRecord.clear();
    const size_t size = avahi_string_list_serialize(txt, nullptr, 0);
    out.txtRecord.resize(size);
    if (size > 0)
        avahi_string_list_serialize(txt, out.txtRecord.data(), size);
}

} // namespace

// ---------------------------------------------------------------- free functions

int classifyAddress(const char* name) {
    int result = 2;
    const std::string text = name != nullptr ? name : "";
    // A literal stands on a line of its own; two of them are none.
    if (dottedQuadLines(text) == 1)
        result = 0;
    else if (text.find('.') == std::string::npos)
        result = 1;
    LOG(kLogDebug, static_cast<uint32_t>(result), "classifyAddress() returned.");
    return result;
}

CNameResolver* generateResolver(const char* name) {
    if (name == nullptr)
        return nullptr;
    switch (classifyAddress(name)) {
    case 0:
        return new (std::nothrow) CV4Resolver;
    case 1:
        return new (std::nothrow) CV6Resolver;
    default:
        return new (std::nothrow) CBonjourResolver;
    }
}

bool splitBonjourName(const std::string& name, std::string* instance, std::string* type,
                      std::string* domain) {
    // "<instance>._<a>._<b>.<domain>.": the last three parts hold no dot, the
    // instance no line break.
    if (name.size() < 2 || name.back() != '.')
        return false;
    const size_t domainDot = name.rfind('.', name.size() - 2);
    if (domainDot == std::string::npos || domainDot + 2 > name.size() - 1 || domainDot == 0)
        return false;
    const size_t secondDot = name.rfind('.', domainDot - 1);
    if (secondDot == std::string::npos || secondDot == 0)
        return false;
    const size_t firstDot = name.rfind('.', secondDot - 1);
    if (firstDot == std::string::npos || firstDot == 0)
        return false;
    const std::string_view whole(name);
    if (!isServiceTypePart(whole.substr(firstDot + 1, secondDot - firstDot - 1)) ||
        !isServiceTypePart(whole.substr(secondDot + 1, domainDot - secondDot - 1)) ||
        std::any_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(firstDot),
                    isLineBreak))
        return false;
    if (instance != nullptr)
        *instance = name.substr(0, firstDot);
    if (type != nullptr)
        *type = name.substr(firstDot + 1, domainDot - firstDot);
    if (domain != nullptr)
        *domain = name.substr(domainDot + 1);
    return true;
}

bool parseTxtRecord(const std::vector<uint8_t>& bytes, TxtMap* map) {
    if (map == nullptr) {
        LOG(kLogError, 0, "pKvMap is NULL");
        return false;
    }
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t length = bytes[at++];
        const size_t end = std::min(bytes.size(), at + length);
        const std::string entry(reinterpret_cast<const char*>(bytes.data()) + at, end - at);
        at = end;
        const size_t equals = entry.find('=');
        if (equals == std::string::npos) {
            LOG(kLogInfo, 0, "not found SEPARATE_KEY_VALUE. kv[%s]", entry.c_str());
            continue;
        }
        (*map)[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    return true;
}

bool ConvertKeyAndValue(const std::string& key, const std::string& value, std::string* outKey,
                        std::string* outValue) {
    if (outKey == nullptr || outValue == nullptr) {
        LOG(kLogError, 0, "invalid parameter.");
        return false;
    }
    *outKey = key;
    *outValue = value;
    return true;
}

// ---------------------------------------------------------------- CNameResolver

uint32_t CNameResolver::getEnabledFamily() {
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0) {
        LOG(kLogError, static_cast<uint32_t>(errno), "getifaddrs failed.");
        return 0xFFFFFFFF;
    }
    uint32_t families = 0;
    for (const ifaddrs* i = all; i != nullptr; i = i->ifa_next) {
        if (i->ifa_addr == nullptr || (i->ifa_flags & IFF_UP) == 0 ||
            (i->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        if (i->ifa_addr->sa_family == AF_INET)
            families |= kResolveV4;
        else if (i->ifa_addr->sa_family == AF_INET6)
            families |= kResolveV6;
    }
    ::freeifaddrs(all);
    return families;
}

uint32_t CNameResolver::lookUp(const char* name, const char* service, uint32_t options,
                               ipaddr_list* list) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    if ((options & kResolveNoAddrConfig) == 0)
        hints.ai_flags |= AI_ADDRCONFIG;
    if (service != nullptr)
        hints.ai_flags |= AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const int error = ::getaddrinfo(name, service, &hints, &found);
    if (error != 0) {
        LOG(kLogError, static_cast<uint32_t>(error), "ugetaddrinfo failed.");
        return mapLookUpError(error);
    }
    uint32_t allowed = options & (kResolveV4 | kResolveV6);
    if ((options & kResolveAnyFamily) == 0)
        allowed &= getEnabledFamily();
    for (const addrinfo* a = found; a != nullptr; a = a->ai_next) {
        char text[INET6_ADDRSTRLEN] = {};
        ipaddr_t entry;
        if (a->ai_family == AF_INET && (allowed & kResolveV4) != 0) {
            const auto* v4 = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
            ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
            entry.family = kFamilyV4;
            entry.port = ntohs(v4->sin_port);
            LOG(kLogDebug, 0, "IPTRACK_V4 DATA: ipaddress %s port %d", text, entry.port);
        } else if (a->ai_family == AF_INET6 && (allowed & kResolveV6) != 0) {
            const auto* v6 = reinterpret_cast<const sockaddr_in6*>(a->ai_addr);
            ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
            entry.family = kFamilyV6;
            entry.scopeId = v6->sin6_scope_id;
            entry.port = ntohs(v6->sin6_port);
            LOG(kLogDebug, 0, "IPTRACK_V6 DATA: ipaddress %s port %d", text, entry.port);
        } else {
            continue;
        }
        entry.address = text;
        list->push_back(std::move(entry));
    }
    ::freeaddrinfo(found);
    if ((options & kResolveSingle) != 0 && list->size() >= 2) {
        if (allowed != (kResolveV4 | kResolveV6)) {
            LOG(kLogDebug, 0, "Leaving the top data.");
            list->resize(1);
        } else {
            auto v4 = std::find_if(list->begin(), list->end(),
                                   [](const ipaddr_t& a) { return a.family == kFamilyV4; });
            if (v4 != list->end()) {
                LOG(kLogDebug, 0, "V4 address data was found: ipaddress %s port %d",
                    v4->address.c_str(), v4->port);
                ipaddr_t keep = *v4;
                list->assign(1, keep);
            } else {
                LOG(kLogDebug, 0, "Leaving the top data because V4 address data was not found.");
                list->resize(1);
            }
        }
    }
    return list->empty() ? kResolveNotFound : kResolveOk;
}

uint32_t CNameResolver::resolve(const char* name, uint32_t options, ipaddr_list* list) {
    if (name == nullptr || list == nullptr) {
        LOG(kLogError, 1, "CNameResolver::resolve:invalid parameter.");
        return kResolveInvalid;
    }
    LOG(kLogDebug, 0, "CNameResolver::resolve called for tracking name %s and option 0x%08x.", name,
        options);
    list->clear();
    return lookUp(name, nullptr, options, list);
}

std::string CNameResolver::reverse(const char* address, uint32_t scopeId, uint32_t) {
    if (address == nullptr) {
        LOG(kLogError, 1, "CNameResolver::reverse:invalid parameter.");
        return {};
    }
    sockaddr_storage storage{};
    socklen_t length = 0;
    if (!setupSockaddr(&storage, &length, address, scopeId))
        return {};
    char host[1024] = {};
    const int error = ::getnameinfo(reinterpret_cast<const sockaddr*>(&storage), length, host,
                                    sizeof host, nullptr, 0, NI_NOFQDN);
    if (error != 0) {
        LOG(kLogError, static_cast<uint32_t>(error), "getnameinfo failed.");
        return {};
    }
    return host;
}

uint32_t CNameResolver::resolveService(const char*, const char*, const char*,
                                       SERVICE_RESOLVE_RESULT*) {
    return kResolveFailed;
}

uint32_t CNameResolver::resolveServiceTxtRecord(const char* instance, const char* domain,
                                                TxtMap* map) {
    if (map == nullptr) {
        LOG(kLogError, 1, "invalid parameter.");
        return kResolveInvalid;
    }
    SERVICE_RESOLVE_RESULT result;
    if (const uint32_t code = resolveService(instance, "_printer._tcp", domain, &result);
        code != kResolveOk) {
        LOG(kLogError, code, "resolveService() failed.");
        return code;
    }
    TxtMap pairs;
    if (!parseTxtRecord(result.txtRecord, &pairs)) {
        LOG(kLogError, kResolveFailed, "parseTxtRecord() failed.");
        return kResolveFailed;
    }
    for (const auto& [key, value] : pairs) {
        std::string k, v;
        if (!ConvertKeyAndValue(key, value, &k, &v)) {
            LOG(kLogError, 0, "ConvertKeyAndValue() failed.");
            continue;
        }
        (*map)[k] = v;
    }
    return kResolveOk;
}

// ---------------------------------------------------------------- address kinds

bool CV4Resolver::setupSockaddr(sockaddr_storage* address, socklen_t* length, const char* text,
                                uint32_t) {
    if (address == nullptr || length == nullptr || text == nullptr)
        return false;
    std::memset(address, 0, sizeof *address);
    auto* v4 = reinterpret_cast<sockaddr_in*>(address);
    v4->sin_family = AF_INET;
    v4->sin_addr.s_addr = ::inet_addr(text); // unparsable: all ones, as the classic parser gives
    *length = sizeof(sockaddr_in);
    return true;
}

bool CV6Resolver::setupSockaddr(sockaddr_storage* address, socklen_t* length, const char* text,
                                uint32_t scopeId) {
    if (address == nullptr || length == nullptr || text == nullptr)
        return false;
    std::memset(address, 0, sizeof *address);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(address);
    v6->sin6_family = AF_INET6;
    if (::inet_pton(AF_INET6, text, &v6->sin6_addr) != 1) {
        LOG(kLogError, 0, "inet_pton failed.");
        return false;
    }
    v6->sin6_scope_id = scopeId;
    *length = sizeof(sockaddr_in6);
    return true;
}

// ---------------------------------------------------------------- DNS-SD names

bool CBonjourResolver::setupSockaddr(sockaddr_storage*, socklen_t*, const char*, uint32_t) {
    return false;
}

std::string CBonjourResolver::reverse(const char*, uint32_t, uint32_t) {
    return {};
}

uint32_t CBonjourResolver::resolve(const char* name, uint32_t options, ipaddr_list* list) {
    if (name == nullptr || list == nullptr) {
        LOG(kLogError, 1, "CBonjourResolver::resolve:invalid parameter.");
        return kResolveInvalid;
    }
    list->clear();
    std::string instance, type, domain;
    if (!splitBonjourName(name, &instance, &type, &domain)) {
        LOG(kLogError, kResolveFailed, "splitBonjourName(%s) failed.", name);
        return kResolveFailed;
    }
    SERVICE_RESOLVE_RESULT service;
    if (const uint32_t code =
            resolveService(instance.c_str(), type.c_str(), domain.c_str(), &service);
        code != kResolveOk) {
        LOG(kLogError, code, "resolveService failed.");
        return code;
    }
    if (service.errorCode != 0 || service.hostTarget.empty())
        return kResolveNotFound;
    LOG(kLogDebug, 0, "CNameResolver::resolve called for tracking name %s and option 0x%08x.",
        service.hostTarget.c_str(), options);
    const std::string port = std::to_string(service.port);
    return lookUp(service.hostTarget.c_str(), port.c_str(), options, list);
}

uint32_t CBonjourResolver::resolveService(const char* instance, const char* type,
                                          const char* domain, SERVICE_RESOLVE_RESULT* result) {
    if (instance == nullptr || type == nullptr || domain == nullptr || result == nullptr) {
        LOG(kLogError, 1, "CBonjourResolver::resolveService : invalid parameter.");
        return kResolveInvalid;
    }
    AvahiSimplePoll* poll = avahi_simple_poll_new();
    if (poll == nullptr) {
        LOG(kLogError, kResolveFailed, "DNSServiceResolve() failed.");
        return kResolveFailed;
    }
    int error = 0;
    AvahiClient* client = avahi_client_new(avahi_simple_poll_get(poll), AvahiClientFlags(0),
                                           nullptr, nullptr, &error);
    if (client == nullptr) {
        LOG(kLogError, static_cast<uint32_t>(-error), "DNSServiceResolve() failed.");
        avahi_simple_poll_free(poll);
        return kResolveFailed;
    }
    ServiceResolve state;
    state.result = result;
    const std::string serviceType = withoutFinalDot(type);
    const std::string serviceDomain = withoutFinalDot(domain);
    AvahiServiceResolver* resolver = avahi_service_resolver_new(
        client, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, instance, serviceType.c_str(),
        serviceDomain.empty() ? nullptr : serviceDomain.c_str(), AVAHI_PROTO_UNSPEC,
        AvahiLookupFlags(0), onServiceResolved, &state);
    uint32_t code = kResolveOk;
    if (resolver == nullptr) {
        LOG(kLogError, static_cast<uint32_t>(-avahi_client_errno(client)),
            "DNSServiceResolve() failed.");
        code = kResolveFailed;
    } else {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + kServiceResolveWait;
        while (!state.done) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                LOG(kLogError, kResolveNotFound, "select() timed out.");
                code = kResolveNotFound;
                break;
            }
            if (avahi_simple_poll_iterate(poll, static_cast<int>(left.count())) < 0) {
                LOG(kLogError, static_cast<uint32_t>(errno), "select() failed.");
                code = kResolveFailed;
                break;
            }
        }
        avahi_service_resolver_free(resolver);
    }
    avahi_client_free(client);
    avahi_simple_poll_free(poll);
    return code;
}

// The next source of a unity compile defines its own.
#undef LOG
