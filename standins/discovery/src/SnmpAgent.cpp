// snmpd for one test: a private configuration, persistent folder and log;
// ready once it answers a GET of the device id on both loopbacks.
#include "discovery/SnmpAgent.h"

#include "qzwidsd/Snmp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace discovery {

namespace {

namespace snmp = qzwidsd::snmp;

// A UDP port free on both loopbacks right now.
unsigned short freePort() {
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int v4 = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        // The port stays 0, so the kernel picks a free one at bind and getsockname reads it back.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        unsigned short port = 0;
        if (v4 >= 0 && ::bind(v4, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(v4, reinterpret_cast<sockaddr*>(&a), &length) == 0)
            port = ntohs(a.sin_port);
        bool free6 = false;
        // The IPv4 socket stays open meanwhile, so the port is held on one loopback while the
        // other is tried.
        const int v6 = ::socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (port != 0 && v6 >= 0) {
            sockaddr_in6 b{};
            b.sin6_family = AF_INET6;
            b.sin6_addr = in6addr_loopback;
            b.sin6_port = htons(port);
            free6 = ::bind(v6, reinterpret_cast<sockaddr*>(&b), sizeof b) == 0;
        }
        if (v4 >= 0)
            ::close(v4);
        if (v6 >= 0)
            ::close(v6);
        // Both sockets are closed by now, so the port is only known to have been free a moment
        // ago.
        if (free6)
            return port;
    }
    return 0;
}

// Whether the agent at the address answers a GET of the device id within
// the time.
bool answers(int family, const in_addr& v4, unsigned short port, const std::string& community,
             int waitMs) {
    const int fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_storage to{};
    socklen_t length = 0;
    if (family == AF_INET) {
        auto& a = reinterpret_cast<sockaddr_in&>(to);
        a.sin_family = AF_INET;
        a.sin_addr = v4;
        a.sin_port = htons(port);
        length = sizeof a;
    } else {
        auto& a = reinterpret_cast<sockaddr_in6&>(to);
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        a.sin6_port = htons(port);
        length = sizeof a;
    }
    const auto request = snmp::encodeGet(snmp::kVersion2c, community, 7, {snmp::kDeviceIdOid});
    bool ok = false;
    if (::sendto(fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&to), length) >=
        0) {
        pollfd p{fd, POLLIN, 0};
        // This unconnected UDP socket gets no sign that nobody listens, so the time limit is what
        // ends a question without a reply.
        if (::poll(&p, 1, waitMs) == 1) {
            uint8_t buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            const auto m = n > 0 ? snmp::decode(buffer, size_t(n)) : std::nullopt;
            // The type and the request id 7 sent above decide; the value in the reply is not
            // compared.
            ok = m && m->pduType == snmp::kGetResponse && m->requestId == 7;
        }
    }
    ::close(fd);
    return ok;
}

// The end of a log, for a message about a start that failed.
std::string tail(const std::string& path) {
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return text.size() > 1500 ? text.substr(text.size() - 1500) : text;
}

// The object texts go between double quotes on one line of snmpd.conf; these characters would end
// or alter the quoted text.
bool quotable(const std::string& text) {
    return text.find_first_of("\"\\\n\r") == std::string::npos;
}

} // namespace

std::optional<SnmpObjects>
SnmpObjects::fromIdentity(const std::map<std::string, std::string>& identity, std::string* error) {
    SnmpObjects objects;
    // The keys are checked in this order, and the first one absent or empty is named in the error;
    // the objects filled so far are dropped.
    for (auto [key, field] :
         {std::pair{"deviceid", &objects.deviceId}, std::pair{"model", &objects.model},
          std::pair{"serial", &objects.serial}}) {
        const auto found = identity.find(key);
        if (found == identity.end() || found->second.empty()) {
            *error = std::string("the identity has no ") + key;
            return std::nullopt;
        }
        *field = found->second;
    }
    return objects;
}

SnmpObjects SnmpObjects::withCommandSet(const std::string& commandSet) const {
    SnmpObjects other = *this;
    // With the command set "C", "MFG:X;CMD:A,B;MDL:Y;" has begin at 6 and the next semicolon at
    // 13, so the first 10 characters, "C" and ";MDL:Y;" give "MFG:X;CMD:C;MDL:Y;". Without a CMD
    // field, "MFG:X;" becomes "CMD:C;MFG:X;". A CMD field that ends the text without a semicolon
    // gets one.
    const size_t begin = deviceId.find("CMD:");
    if (begin == std::string::npos) {
        other.deviceId = "CMD:" + commandSet + ";" + deviceId;
        return other;
    }
    const size_t end = deviceId.find(';', begin);
    other.deviceId = deviceId.substr(0, begin + 4) + commandSet +
                     (end == std::string::npos ? std::string(";") : deviceId.substr(end));
    return other;
}

bool SnmpAgent::available() {
    return !findProgram("snmpd").empty();
}

std::unique_ptr<SnmpAgent> SnmpAgent::start(const SnmpObjects& objects, std::string* error,
                                            const std::string& community,
                                            const std::string& address) {
    in_addr v4{};
    if (::inet_pton(AF_INET, address.c_str(), &v4) != 1 || (ntohl(v4.s_addr) >> 24) != 127) {
        *error = "not an IPv4 loopback address: " + address;
        return nullptr;
    }
    const std::string snmpd = findProgram("snmpd");
    if (snmpd.empty()) {
        *error = "snmpd is not installed";
        return nullptr;
    }
    for (const std::string* text : {&objects.deviceId, &objects.model, &objects.serial, &community})
        if (!quotable(*text) || text->empty()) {
            *error = "an object text is empty or holds a quote, backslash or line break: " + *text;
            return nullptr;
        }
    // From here on an early return destroys the agent, whose destructor stops the process and
    // removes the folder.
    std::unique_ptr<SnmpAgent> agent(new SnmpAgent);
    agent->folder_ = makePrivateFolder("snmpd", error);
    if (agent->folder_.empty())
        return nullptr;
    const std::string& dir = agent->folder_;
    std::filesystem::create_directories(dir + "/persistent");

    // A port taken between the check and snmpd's bind makes snmpd end; then
    // another port is tried.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const unsigned short port = freePort();
        if (port == 0) {
            *error = "no free UDP port on the loopbacks";
            return nullptr;
        }
        const std::string conf = dir + "/snmpd.conf";
        {
            // Written anew for each attempt, as the port is picked anew. The stream closes at the
            // end of this block, before snmpd is started to read the file.
            std::ofstream out(conf, std::ios::trunc);
            out << "agentAddress udp:" << address << ":" << port << ",udp6:[::1]:" << port << "\n"
                << "rocommunity " << community << " 127.0.0.1\n"
                << (address != "127.0.0.1" ? "rocommunity " + community + " " + address + "\n"
                                           : std::string())
                << "rocommunity6 " << community << " ::1\n"
                << "override " << snmp::kDeviceIdOid << " octet_str \"" << objects.deviceId
                << "\"\n"
                << "override " << snmp::kModelOid << " octet_str \"" << objects.model << "\"\n"
                << "override " << snmp::kSerialOid << " octet_str \"" << objects.serial << "\"\n";
            if (!out) {
                *error = "cannot write " + conf;
                return nullptr;
            }
        }
        // -f keeps snmpd in the foreground, so process_ watches the daemon itself, and -C with -c
        // makes it read this file in place of the system's configuration.
        if (!agent->process_.start({snmpd, "-f", "-C", "-c", conf, "-Lf", dir + "/snmpd.log", "-p",
                                    dir + "/snmpd.pid"},
                                   {"SNMP_PERSISTENT_DIR=" + dir + "/persistent"},
                                   dir + "/output.log", error))
            return nullptr;
        // Asked every 20 ms for at most 5 s; it answers within a fraction of that.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        bool ok4 = false, ok6 = false;
        while (agent->process_.running() && std::chrono::steady_clock::now() < deadline &&
               !(ok4 && ok6)) {
            // An address that has answered once is not asked again. With both silent a round takes
            // about 40 ms, and a process that has ended stops the loop early.
            ok4 = ok4 || answers(AF_INET, v4, port, community, 20);
            ok6 = ok6 || answers(AF_INET6, v4, port, community, 20);
        }
        if (ok4 && ok6) {
            agent->port_ = port;
            return agent;
        }
        // Read before stop, after which an snmpd that ended by itself and a silent one would look
        // the same. Only one that ended is tried again on another port; one that runs but stays
        // silent is given up at once.
        const bool ended = !agent->process_.running();
        agent->process_.stop();
        if (!ended) {
            *error = "snmpd did not answer on port " + std::to_string(port) + ": " +
                     tail(dir + "/snmpd.log");
            return nullptr;
        }
    }
    *error = "snmpd did not start: " + tail(dir + "/snmpd.log") + tail(dir + "/output.log");
    // The message is put together before this return because destroying the agent removes the
    // folder with the logs.
    return nullptr;
}

SnmpAgent::~SnmpAgent() {
    stop();
}

// May be called again, as the destructor does after an explicit stop: the cleared folder_ keeps
// the removal from running twice. The process is stopped first so that it does not write into a
// folder being removed.
void SnmpAgent::stop() {
    process_.stop();
    if (!folder_.empty()) {
        std::error_code ec;
        // The error_code form reports a failure without throwing, which matters when the
        // destructor is the caller; what could not be removed stays behind.
        std::filesystem::remove_all(folder_, ec);
        folder_.clear();
    }
}

} // namespace discovery
