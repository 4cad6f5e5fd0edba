// The search: one GET per target, then the answers until the time-out, the
// last expected answer or a cancel, whichever comes first.
#include "SearchInstance.h"

#include "Targets.h"
#include "qzwidsd/Snmp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <random>
#include <set>
#include <utility>

namespace qzwidsd {

namespace ss = dp::snmp_search;

namespace {

constexpr size_t kMaxCommunity = 255;
constexpr size_t kMaxAnswer = 65535;

// Copies text into a field, cut at its first NUL and to the field's room.
template <size_t N> void putText(char (&field)[N], const std::string& text) {
    const size_t n = std::min(std::strlen(text.c_str()), N - 1);
    std::memcpy(field, text.data(), n);
    field[n] = '\0';
}

class Socket {
public:
    explicit Socket(int fd)
        : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

int openSocket(int family, bool broadcast) {
    const int fd = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_UDP);
    if (fd < 0)
        return -1;
    const int on = 1;
    bool ok = true;
    if (family == AF_INET) {
        ok = setsockopt(fd, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) == 0;
        if (ok && broadcast)
            ok = setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0;
    } else {
        const int hops = 1;
        ok = setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on) == 0 &&
             setsockopt(fd, IPPROTO_IPV6, IPV6_RECVPKTINFO, &on, sizeof on) == 0 &&
             setsockopt(fd, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &hops, sizeof hops) == 0;
    }
    if (!ok) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// One datagram with the interface it came in on and where it came from.
struct Datagram {
    std::vector<uint8_t> bytes;
    sockaddr_storage from{};
    uint32_t interfaceIndex = 0;
};

bool receive(int fd, Datagram* d) {
    d->bytes.resize(kMaxAnswer);
    iovec io{d->bytes.data(), d->bytes.size()};
    alignas(cmsghdr) char control[256];
    msghdr m{};
    m.msg_name = &d->from;
    m.msg_namelen = sizeof d->from;
    m.msg_iov = &io;
    m.msg_iovlen = 1;
    m.msg_control = control;
    m.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(fd, &m, 0);
    if (n < 0)
        return false;
    d->bytes.resize(size_t(n));
    d->interfaceIndex = 0;
    for (cmsghdr* c = CMSG_FIRSTHDR(&m); c != nullptr; c = CMSG_NXTHDR(&m, c)) {
        if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
            in_pktinfo info;
            std::memcpy(&info, CMSG_DATA(c), sizeof info);
            d->interfaceIndex = uint32_t(info.ipi_ifindex);
        } else if (c->cmsg_level == IPPROTO_IPV6 && c->cmsg_type == IPV6_PKTINFO) {
            in6_pktinfo info;
            std::memcpy(&info, CMSG_DATA(c), sizeof info);
            d->interfaceIndex = info.ipi6_ifindex;
        }
    }
    return true;
}

std::pair<std::string, uint16_t> addressText(const sockaddr_storage& a) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        return {text, ntohs(v4.sin_port)};
    }
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
    inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    return {text, ntohs(v6.sin6_port)};
}

} // namespace

SearchInstance::SearchInstance()
    : cancelSignal_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

SearchInstance::~SearchInstance() {
    if (cancelSignal_ >= 0)
        ::close(cancelSignal_);
}

int32_t SearchInstance::setOption(int32_t flag, uint32_t value) {
    if (flag != DP_SNMP_SETTING_TIMEOUT || value == 0)
        return ss::kBadValue;
    std::lock_guard guard(lock_);
    timeoutMs_ = value;
    return ss::kOk;
}

int32_t SearchInstance::setCommunity(const char* community) {
    if (community == nullptr)
        return ss::kBadInstance;
    const size_t n = std::strlen(community);
    if (n == 0 || n > kMaxCommunity)
        return ss::kBadValue;
    std::lock_guard guard(lock_);
    community_ = community;
    return ss::kOk;
}

void SearchInstance::cancel() {
    cancelled_ = true;
    const uint64_t one = 1;
    // The signal stays readable: every later wait of this instance ends at once.
    [[maybe_unused]] const ssize_t n = ::write(cancelSignal_, &one, sizeof one);
}

int32_t SearchInstance::enumerate(tagSearchPrinterInfo* printers, uint32_t* count) {
    if (count == nullptr || (printers == nullptr && *count != 0))
        return ss::kBadInstance;
    std::lock_guard guard(lock_);
    const auto n = static_cast<uint32_t>(found_.size());
    for (uint32_t i = 0; i < n && i < *count; ++i)
        printers[i] = found_[i];
    const bool fits = *count >= n;
    *count = n;
    return fits ? ss::kOk : ss::kBadValue;
}

int32_t SearchInstance::search(int family, const char* address, DpSnmpFoundPrinterCallback callback,
                               void* context) {
    if (searching_.exchange(true))
        return ss::kBusy;
    struct Done {
        std::atomic<bool>& flag;
        ~Done() { flag = false; }
    } done{searching_};

    uint32_t timeoutMs = 0;
    std::string community;
    {
        std::lock_guard guard(lock_);
        found_.clear();
        timeoutMs = timeoutMs_;
        community = community_;
    }

    std::vector<Target> targets;
    if (address != nullptr) {
        Target t;
        if (!unicastTarget(family, address, &t))
            return ss::kBadValue;
        if (loopbackOnly() && !isLoopback(t.address))
            return ss::kNotAllowed;
        targets.push_back(t);
    } else {
        targets = multicastTargets(family);
    }
    if (targets.empty() || cancelled_)
        return 0;
    // Without a group among the targets every printer that can answer is
    // known, and the search ends when the last has answered.
    bool anyGroup = false;
    for (const Target& t : targets)
        anyGroup = anyGroup || t.group;

    Socket socket(openSocket(family, anyGroup));
    if (socket.get() < 0)
        return ss::kNoSocket;

    // Request ids base .. base + n - 1, one per target.
    std::random_device seed;
    const auto base = int32_t(seed() & 0x3FFFFFFF) + 1;
    std::vector<bool> answered(targets.size(), false);
    size_t sent = 0;
    for (size_t i = 0; i < targets.size(); ++i) {
        const std::vector<uint8_t> request =
            snmp::encodeGet(snmp::kVersion2c, community, base + int32_t(i),
                            {snmp::kDeviceIdOid, snmp::kModelOid, snmp::kSerialOid});
        if (::sendto(socket.get(), request.data(), request.size(), 0,
                     reinterpret_cast<const sockaddr*>(&targets[i].address),
                     targets[i].length) >= 0)
            ++sent;
        else
            answered[i] = true; // nothing to wait for there
    }
    if (sent == 0)
        return 0;

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    std::set<std::pair<std::string, uint16_t>> seen;
    int32_t count = 0;
    size_t waiting = sent;
    while (waiting > 0 || anyGroup) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd fds[2] = {{socket.get(), POLLIN, 0}, {cancelSignal_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || (fds[1].revents & POLLIN) || cancelled_)
            break;
        if (!(fds[0].revents & POLLIN))
            continue;
        Datagram d;
        while (!cancelled_ && receive(socket.get(), &d)) {
            const auto message = snmp::decode(d.bytes.data(), d.bytes.size());
            if (!message || message->pduType != snmp::kGetResponse ||
                message->community != community || message->requestId < base ||
                message->requestId >= base + int32_t(targets.size()))
                continue;
            const auto index = size_t(message->requestId - base);
            if (!targets[index].group && !answered[index]) {
                answered[index] = true;
                --waiting;
            }
            if (message->errorStatus != 0)
                continue;
            const auto from = addressText(d.from);
            const auto deviceId = message->text(snmp::kDeviceIdOid);
            // Only printers say who they are; a repeated answer counts once.
            if (!deviceId || deviceId->empty() || !seen.insert(from).second)
                continue;
            tagSearchPrinterInfo printer{};
            printer.nicIndex_ = d.interfaceIndex;
            putText(printer.ipAddressStr_, from.first);
            printer.port_ = from.second;
            putText(printer.serialNumberStr_, message->text(snmp::kSerialOid).value_or(""));
            putText(printer.modelName_, message->text(snmp::kModelOid).value_or(""));
            putText(printer.deviceId_, *deviceId);
            {
                std::lock_guard guard(lock_);
                found_.push_back(printer);
            }
            ++count;
            if (callback != nullptr)
                callback(context, &printer);
        }
    }
    return count;
}

} // namespace qzwidsd
