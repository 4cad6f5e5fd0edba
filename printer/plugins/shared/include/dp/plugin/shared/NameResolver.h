// Printer names to numeric addresses: IPv4 and IPv6 literals through the
// system resolver, DNS-SD service names ("My Printer._tenzo-xhmp._tcp.local.")
// through avahi's client library and then the system resolver. Stateless;
// safe on any thread; never throws.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Address families as the records carry them, whatever the platform's are.
inline constexpr uint32_t kFamilyV4 = 2;
inline constexpr uint32_t kFamilyV6 = 23;

struct ipaddr_t {
    uint32_t family = 0; // kFamilyV4 or kFamilyV6
    std::string address; // numeric, at most 45 characters
    uint32_t scopeId = 0;
    uint16_t port = 0; // of the socket address; 0 for plain name lookups
};
using ipaddr_list = std::vector<ipaddr_t>;

struct SERVICE_RESOLVE_RESULT {
    int32_t errorCode = 0;
    std::string hostTarget;
    uint32_t interfaceIndex = 0;
    uint16_t port = 0; // host order
    std::vector<uint8_t> txtRecord;
};

// Option bits of resolve.
inline constexpr uint32_t kResolveV4 = 0x01;
inline constexpr uint32_t kResolveV6 = 0x02;
inline constexpr uint32_t kResolveSingle = 0x04;
inline constexpr uint32_t kResolveNoAddrConfig = 0x10;
inline constexpr uint32_t kResolveAnyFamily = 0x20;

// Result codes.
inline constexpr uint32_t kResolveOk = 0;
inline constexpr uint32_t kResolveInvalid = 1;
inline constexpr uint32_t kResolveNoMemory = 2;
inline constexpr uint32_t kResolveFailed = 30;
inline constexpr uint32_t kResolveTryAgain = 31; // IPTRACK_E_RESOLVE_TRYAGAIN
inline constexpr uint32_t kResolveNotFound = 32;

using TxtMap = std::map<std::string, std::string>;

class CNameResolver {
public:
    virtual ~CNameResolver() = default;
    virtual uint32_t resolve(const char* name, uint32_t options, ipaddr_list* list);
    // The host name of the address without the local domain; "" on failure.
    virtual std::string reverse(const char* address, uint32_t scopeId, uint32_t unused);
    virtual uint32_t resolveService(const char* instance, const char* type, const char* domain,
                                    SERVICE_RESOLVE_RESULT* result);
    // The TXT record of the instance's "_printer._tcp" service, merged into map.
    virtual uint32_t resolveServiceTxtRecord(const char* instance, const char* domain, TxtMap* map);
    virtual bool setupSockaddr(sockaddr_storage* address, socklen_t* length, const char* text,
                               uint32_t scopeId) = 0;
    // 0x1 IPv4, 0x2 IPv6 on an interface that is up and no loopback; all
    // bits when the interfaces cannot be listed.
    virtual uint32_t getEnabledFamily();

protected:
    // The system resolver's answers for name (and service, when given).
    uint32_t lookUp(const char* name, const char* service, uint32_t options, ipaddr_list* list);
};

class CV4Resolver : public CNameResolver {
public:
    bool setupSockaddr(sockaddr_storage* address, socklen_t* length, const char* text,
                       uint32_t scopeId) override;
};

class CV6Resolver : public CNameResolver {
public:
    bool setupSockaddr(sockaddr_storage* address, socklen_t* length, const char* text,
                       uint32_t scopeId) override;
};

class CBonjourResolver : public CNameResolver {
public:
    // The service's host target resolved, each address carrying the
    // service's port.
    uint32_t resolve(const char* name, uint32_t options, ipaddr_list* list) override;
    std::string reverse(const char* address, uint32_t scopeId, uint32_t unused) override;
    // One avahi resolve, waited for at most 2.75 s (32 after that).
    uint32_t resolveService(const char* instance, const char* type, const char* domain,
                            SERVICE_RESOLVE_RESULT* result) override;
    bool setupSockaddr(sockaddr_storage* address, socklen_t* length, const char* text,
                       uint32_t scopeId) override;
};

// 0 an IPv4 literal, 1 another name without a dot, 2 a name with a dot.
int classifyAddress(const char* name);
// A new resolver of the name's kind (delete it); null for a null name.
CNameResolver* generateResolver(const char* name);
// instance, "_type._proto." and "domain." of a full service name.
bool splitBonjourName(const std::string& name, std::string* instance, std::string* type,
                      std::string* domain);
// Length-prefixed "key=value" strings; false only for a null map.
bool parseTxtRecord(const std::vector<uint8_t>& bytes, TxtMap* map);
bool ConvertKeyAndValue(const std::string& key, const std::string& value, std::string* outKey,
                        std::string* outValue);
