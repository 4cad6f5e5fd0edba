// A real SNMP agent for the searches: snmpd on an IPv4 loopback address
// (127.0.0.1 unless told) and ::1 at a port
// of its own, answering the printer objects of one identity to a community.
#pragma once

#include "discovery/ChildProcess.h"

#include <map>
#include <memory>
#include <string>

namespace discovery {

struct SnmpObjects {
    std::string deviceId;
    std::string model;
    std::string serial;

    // From an identity's deviceid, model and serial; empty with a message
    // when one is missing.
    static std::optional<SnmpObjects>
    fromIdentity(const std::map<std::string, std::string>& identity, std::string* error);
    // The same printer with another command set (the device id's CMD value).
    SnmpObjects withCommandSet(const std::string& commandSet) const;
};

class SnmpAgent {
public:
    // Whether snmpd is installed.
    static bool available();

    // Starts snmpd and returns once it has answered; null with a message
    // when it does not start or answer within a few seconds. It listens at
    // the IPv4 loopback address given (a printer of its own at 127.0.0.2,
    // say) and at ::1.
    static std::unique_ptr<SnmpAgent> start(const SnmpObjects& objects, std::string* error,
                                            const std::string& community = "public",
                                            const std::string& address = "127.0.0.1");

    ~SnmpAgent();
    SnmpAgent(const SnmpAgent&) = delete;
    SnmpAgent& operator=(const SnmpAgent&) = delete;

    unsigned short port() const { return port_; }
    // Stops snmpd (by its pid) and removes its files.
    void stop();

private:
    SnmpAgent() = default;

    ChildProcess process_;
    std::string folder_;
    unsigned short port_ = 0;
};

} // namespace discovery
