// The client side's socket work on a link: whole sends and receives against a
// deadline, and the loopback-only rule of the tests, shared by the plug-ins
// that reach the emulator.
#pragma once

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>

namespace printeremu::link {

enum class Io { Ok, TimedOut, Closed, Failed };

using SocketClock = std::chrono::steady_clock;

// What is left until the deadline, rounded up so that a wait never ends
// before it.
inline int remainingMs(SocketClock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SocketClock::now());
    return left.count() < 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), 1 << 30));
}

// Errors that mean the printer closed or reset the link.
inline bool linkGone(int error) {
    return error == EPIPE || error == ECONNRESET || error == ECONNABORTED || error == ENOTCONN;
}

inline Io sendAll(int fd, const uint8_t* data, size_t length, SocketClock::time_point deadline) {
    while (length > 0) {
        const ssize_t n = ::send(fd, data, length, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            data += n;
            length -= static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd, POLLOUT, 0};
            const int r = ::poll(&p, 1, remainingMs(deadline));
            if (r == 0)
                return Io::TimedOut;
            if (r < 0 && errno != EINTR)
                return Io::Failed;
            continue;
        }
        return linkGone(errno) ? Io::Closed : Io::Failed;
    }
    return Io::Ok;
}

inline Io recvAll(int fd, uint8_t* data, size_t length, SocketClock::time_point deadline) {
    while (length > 0) {
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, remainingMs(deadline));
        if (r == 0)
            return Io::TimedOut;
        if (r < 0) {
            if (errno == EINTR)
                continue;
            return Io::Failed;
        }
        const ssize_t n = ::recv(fd, data, length, MSG_DONTWAIT);
        if (n > 0) {
            data += n;
            length -= static_cast<size_t>(n);
        } else if (n == 0) {
            return Io::Closed;
        } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            return linkGone(errno) ? Io::Closed : Io::Failed;
        }
    }
    return Io::Ok;
}

// The address without an IPv6 scope ("fe80::1%eth0" -> "fe80::1").
inline std::string withoutScope(const std::string& address) {
    const auto percent = address.find('%');
    return percent == std::string::npos ? address : address.substr(0, percent);
}

// Under MQT_LOOPBACK_ONLY only loopback addresses and those of this
// machine's own interfaces (a test namespace's included) may be reached.
inline bool addressAllowed(const std::string& numericAddress) {
    const char* flag = std::getenv("MQT_LOOPBACK_ONLY");
    if (flag == nullptr || *flag == '\0' || std::strcmp(flag, "0") == 0)
        return true;
    const std::string bare = withoutScope(numericAddress);
    in_addr v4{};
    in6_addr v6{};
    const bool isV4 = inet_pton(AF_INET, bare.c_str(), &v4) == 1;
    const bool isV6 = !isV4 && inet_pton(AF_INET6, bare.c_str(), &v6) == 1;
    if (isV4 && (ntohl(v4.s_addr) >> 24) == 127)
        return true;
    if (isV6 && (IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127)))
        return true;
    if (!isV4 && !isV6)
        return false;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (ifaddrs* i = list; i != nullptr && !found; i = i->ifa_next) {
        if (i->ifa_addr == nullptr)
            continue;
        if (isV4 && i->ifa_addr->sa_family == AF_INET)
            found = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr == v4.s_addr;
        else if (isV6 && i->ifa_addr->sa_family == AF_INET6)
            found = std::memcmp(&reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr, &v6,
                                sizeof v6) == 0;
    }
    freeifaddrs(list);
    return found;
}

} // namespace printeremu::link
