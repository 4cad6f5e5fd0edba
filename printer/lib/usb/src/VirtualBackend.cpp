// The virtual bus: a device is a Unix socket in the bus folder, spoken to in
// the messages of VirtualBus.h.
#include "dp/usb/UsbBus.h"

#include "dp/usb/LocationId.h"
#include "dp/usb/VirtualBus.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace dp::usb {

namespace {

using Clock = std::chrono::steady_clock;
namespace w = wire;

// How much longer than a request's own time-out the host waits for its reply.
constexpr std::chrono::milliseconds kReplyGrace{2000};
// How long listing the bus waits for each device to describe itself.
constexpr std::chrono::milliseconds kDescribeTimeout{2000};
// How long closing a link waits for the device to let go of it.
constexpr std::chrono::milliseconds kReleaseWait{1000};

// One connection to a device's socket.
class Link {
public:
    // Takes over the descriptor, which the destructor or drop() closes.
    explicit Link(int fd)
        : fd_(fd) {}
    // Letting go of a device is synchronous, as releasing an interface is on
    // a real bus: the link is half-closed and the device's own close awaited
    // (briefly), so an open right after this one finds the device free.
    ~Link() {
        // drop() has already closed the socket.
        if (fd_ < 0)
            return;
        ::shutdown(fd_, SHUT_WR);
        const auto deadline = std::chrono::steady_clock::now() + kReleaseWait;
        pollfd p{fd_, POLLIN, 0};
        uint8_t drain[512];
        // Leftover bytes, such as late replies, are read and thrown away until recv gives 0, the
        // sign that the device closed its end. The deadline is fixed before the loop, so a device
        // that keeps sending can't stretch the wait beyond kReleaseWait.
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                break;
            const ssize_t got = ::recv(fd_, drain, sizeof drain, 0);
            if (got == 0 || (got < 0 && errno != EINTR))
                break;
        }
        ::close(fd_);
    }
    // Two links with one descriptor would close it twice.
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Connects to the device at the location id in the folder.
    static Status connect(const std::string& folder, uint32_t locationId,
                          std::unique_ptr<Link>* out) {
        const std::string path = folder + "/" + w::socketName(locationId);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The terminating zero must fit as well, so a path exactly as long as sun_path is refused.
        if (path.size() >= sizeof address.sun_path)
            return Status::Invalid;
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        // SOCK_CLOEXEC keeps the connection from being inherited by programs this process starts.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return Status::Io;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            // Saved first, because close may overwrite errno.
            const int error = errno;
            ::close(fd);
            // ENOENT means there is no socket file, ECONNREFUSED a file nobody listens on. Either
            // way no device is there.
            return error == ENOENT || error == ECONNREFUSED ? Status::NotFound
                   : error == EACCES                        ? Status::NoAccess
                                                            : Status::Io;
        }
        *out = std::make_unique<Link>(fd);
        return Status::Ok;
    }

    // Sends a request and waits for its reply; *reply holds the reply's
    // payload after the status byte. A link that drops gives Gone, and every
    // later request too.
    Status request(uint8_t type, const std::vector<uint8_t>& payload, std::vector<uint8_t>* reply,
                   std::chrono::milliseconds timeout) {
        if (fd_ < 0)
            return Status::Gone;
        // Ties a reply to its request. The first request on a link carries 1.
        const uint32_t sequence = ++sequence_;
        uint8_t header[w::kHeaderSize];
        w::encodeHeader(header, type, sequence, static_cast<uint32_t>(payload.size()));
        // With an empty payload the second call sends nothing and succeeds, so a bare header is a
        // whole request.
        if (!sendAll(header, sizeof header) || !sendAll(payload.data(), payload.size()))
            return drop();
        // The grace lets the device report its own time-out before the host gives up: a request
        // with 5000 ms is waited for 7000 ms. Passed-over replies don't extend it.
        const auto deadline = Clock::now() + timeout + kReplyGrace;
        for (;;) {
            uint8_t in[w::kHeaderSize];
            const Status got = receiveAll(in, sizeof in, deadline);
            // A time-out at this point leaves the link open for later requests. Any other failure
            // ends it.
            if (got != Status::Ok)
                return got == Status::Timeout ? Status::Timeout : drop();
            const uint32_t length = w::get32(in + 5);
            // A reply carries at least its status byte, so 0 is malformed. The upper limit is
            // tested before the buffer is allocated, so a bad length can't demand a huge one.
            if (length > w::kMaxPayload || length == 0)
                return drop();
            std::vector<uint8_t> body(length);
            // Once a header has been taken, a body that doesn't arrive in full ends the link even
            // on a time-out, since the next read would start in the middle of a message.
            if (receiveAll(body.data(), length, deadline) != Status::Ok)
                return drop();
            // A late reply to a request that timed out is passed over.
            if (w::get32(in + 1) != sequence)
                continue;
            // Tested before the cast below, so that the byte maps to a known status. Unsupported
            // is the highest value let through; a status numbered above it would need this limit
            // raised.
            if (in[0] != w::replyType(type) || body[0] > static_cast<uint8_t>(Status::Unsupported))
                return drop();
            // Filled for failing statuses too, which bulkWrite uses to learn of a partial write.
            // When the link drops or times out, *reply is left untouched.
            if (reply != nullptr)
                reply->assign(body.begin() + 1, body.end());
            return static_cast<Status>(body[0]);
        }
    }

private:
    Status drop() {
        if (fd_ >= 0)
            ::close(fd_);
        // The -1 makes later requests answer Gone and keeps the destructor from closing the
        // descriptor again.
        fd_ = -1;
        return Status::Gone;
    }

    bool sendAll(const uint8_t* data, size_t size) {
        while (size > 0) {
            // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
            // peer into an error return instead of a SIGPIPE that would end the process.
            const ssize_t sent = ::send(fd_, data, size, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                return false;
            data += sent;
            size -= static_cast<size_t>(sent);
        }
        return true;
    }

    // Fills the buffer completely or fails. The deadline is a point in time, so header and body
    // share one wait however many pieces they arrive in.
    Status receiveAll(uint8_t* out, size_t size, Clock::time_point deadline) {
        while (size > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return Status::Timeout;
            pollfd p{fd_, POLLIN, 0};
            const int ready =
                ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), 1 << 30)));
            // An interrupted wait goes round again with the remaining time worked out anew.
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready < 0)
                return Status::Io;
            if (ready == 0)
                return Status::Timeout;
            const ssize_t n = ::recv(fd_, out, size, 0);
            if (n < 0 && errno == EINTR)
                continue;
            // 0 means that the device closed its end.
            if (n <= 0)
                return Status::Gone;
            out += n;
            size -= static_cast<size_t>(n);
        }
        return Status::Ok;
    }

    int fd_;
    uint32_t sequence_ = 0;
};

// The printer interfaces a description lists; false for a malformed one.
bool parseDescription(const std::vector<uint8_t>& body, uint32_t locationId,
                      std::vector<PrinterInterface>* out) {
    // Six bytes come first: vendor id at 0, product id at 2, configuration value at 4 and the
    // interface count at 5. Five bytes follow for each interface, so two interfaces make exactly
    // 16 bytes. Nothing is appended unless the length agrees.
    if (body.size() < 6)
        return false;
    const size_t count = body[5];
    if (body.size() != 6 + count * 5)
        return false;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = body.data() + 6 + i * 5;
        // Other interfaces are skipped without making the description malformed, so true may come
        // with nothing appended.
        if (p[2] != kPrinterClass || p[3] != kPrinterSubclass)
            continue;
        PrinterInterface found;
        found.locationId = locationId;
        found.vendorId = w::get16(body.data());
        found.productId = w::get16(body.data() + 2);
        found.configurationValue = body[4];
        found.interfaceNumber = p[0];
        found.alternateSetting = p[1];
        found.protocol = p[4];
        out->push_back(found);
    }
    return true;
}

// A negative time-out becomes 0. The upper bound fits the 32-bit field of a bulk read and keeps
// the sum with the clock from overflowing when a caller passes a huge value.
std::chrono::milliseconds clampTimeout(std::chrono::milliseconds timeout) {
    return std::clamp(timeout, std::chrono::milliseconds(0), std::chrono::milliseconds(0x7FFFFFFF));
}

// A device whose interface has been claimed over its link. Link has no lock of its own, so the
// mutex here keeps one request and its reply together when several threads use the device.
class VirtualDevice : public Device {
public:
    VirtualDevice(std::unique_ptr<Link> link, PrinterInterface which)
        : link_(std::move(link))
        , which_(which) {}

    const PrinterInterface& printerInterface() const override { return which_; }

    Status controlIn(uint8_t requestType, uint8_t request, uint16_t value, uint16_t index,
                     uint16_t length, std::vector<uint8_t>* received,
                     std::chrono::milliseconds timeout) override {
        if (received == nullptr || (requestType & 0x80) == 0)
            return Status::Invalid;
        received->clear();
        // Type, request, value, index and length go in the order of a USB setup packet.
        std::vector<uint8_t> payload{requestType, request};
        w::put16(payload, value);
        w::put16(payload, index);
        w::put16(payload, length);
        std::lock_guard guard(lock_);
        std::vector<uint8_t> reply;
        const Status status = link_->request(w::kControlIn, payload, &reply, clampTimeout(timeout));
        if (status == Status::Ok) {
            // More bytes than asked for break the request's terms. *received stays empty then.
            if (reply.size() > length)
                return Status::Io;
            *received = std::move(reply);
        }
        return status;
    }

    Status bulkWrite(const uint8_t* data, size_t size, size_t* written,
                     std::chrono::milliseconds timeout) override {
        if (written == nullptr || (data == nullptr && size > 0))
            return Status::Invalid;
        *written = 0;
        std::lock_guard guard(lock_);
        const auto deadline = Clock::now() + clampTimeout(timeout);
        // The body runs at least once, so an empty write still reaches the device as a request
        // with no data.
        do {
            const size_t piece = std::min<size_t>(size - *written, w::kMaxBulkOut);
            std::vector<uint8_t> payload(data + *written, data + *written + piece);
            std::vector<uint8_t> reply;
            // Never negative, so a piece sent after the deadline still gets the reply grace.
            const auto left = std::max(
                std::chrono::milliseconds(0),
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
            const Status status = link_->request(w::kBulkOut, payload, &reply, left);
            // Read before the status, so that a failing piece still counts the bytes the device
            // took. The minimum keeps *written within size even if the device reports more than it
            // was sent.
            if (reply.size() == 4)
                *written += std::min<size_t>(w::get32(reply.data()), piece);
            if (status != Status::Ok)
                return status;
            if (reply.size() != 4)
                return Status::Io;
        } while (*written < size);
        return Status::Ok;
    }

    Status bulkRead(uint8_t* buffer, size_t capacity, size_t* received,
                    std::chrono::milliseconds timeout) override {
        if (received == nullptr || buffer == nullptr || capacity == 0)
            return Status::Invalid;
        *received = 0;
        const auto wait = clampTimeout(timeout);
        std::vector<uint8_t> payload;
        // One less than the largest payload, because the status byte shares the reply with the
        // data.
        w::put32(payload, static_cast<uint32_t>(std::min<size_t>(capacity, w::kMaxPayload - 1)));
        // The device is told the time-out so that it can end the read itself. The host waits the
        // same time plus the grace.
        w::put32(payload, static_cast<uint32_t>(wait.count()));
        std::lock_guard guard(lock_);
        std::vector<uint8_t> reply;
        const Status status = link_->request(w::kBulkIn, payload, &reply, wait);
        if (status != Status::Ok)
            return status;
        // Must come before the copy, which trusts the reply's size.
        if (reply.size() > capacity)
            return Status::Io;
        std::memcpy(buffer, reply.data(), reply.size());
        *received = reply.size();
        return Status::Ok;
    }

    Status softReset() override {
        std::lock_guard guard(lock_);
        return link_->request(w::kSoftReset, {}, nullptr, std::chrono::milliseconds(5000));
    }

private:
    std::mutex lock_;
    // Destroying the link is what gives the device back, so the class needs no destructor of its
    // own.
    std::unique_ptr<Link> link_;
    PrinterInterface which_;
};

// Holds nothing but the folder's path. Listing and opening each make new connections, and both
// check the folder again, as it may have changed since the bus was opened.
class VirtualBus : public Bus {
public:
    explicit VirtualBus(std::string folder)
        : folder_(std::move(folder)) {}

    Status printerInterfaces(std::vector<PrinterInterface>* out) override {
        if (out == nullptr)
            return Status::Invalid;
        out->clear();
        if (!w::checkBusFolder(folder_, nullptr))
            return Status::Invalid;
        DIR* dir = ::opendir(folder_.c_str());
        if (dir == nullptr)
            return Status::Io;
        // The names are gathered first, so the folder is closed again before the slower talk with
        // the devices starts.
        std::vector<uint32_t> locations;
        while (const dirent* entry = ::readdir(dir)) {
            uint32_t locationId = 0;
            if (w::parseSocketName(entry->d_name, &locationId))
                locations.push_back(locationId);
        }
        ::closedir(dir);
        // readdir promises no order. Sorting makes the listing run by location id, as on the
        // libusb bus.
        std::sort(locations.begin(), locations.end());
        for (const uint32_t locationId : locations) {
            // Destroyed at the end of each turn, which waits for the device to let go, so a listed
            // device can be opened straight afterwards.
            std::unique_ptr<Link> link;
            if (Link::connect(folder_, locationId, &link) != Status::Ok)
                continue; // a socket left behind by a device that went
            std::vector<uint8_t> body;
            // A device that doesn't answer in time or describes itself wrongly adds nothing, and
            // the others are still listed.
            if (link->request(w::kDescribe, {}, &body, kDescribeTimeout) == Status::Ok)
                parseDescription(body, locationId, out);
        }
        return Status::Ok;
    }

    Status openDevice(const PrinterInterface& which, std::unique_ptr<Device>* out) override {
        if (out == nullptr)
            return Status::Invalid;
        out->reset();
        if (!w::checkBusFolder(folder_, nullptr))
            return Status::Invalid;
        // Each early return below destroys the link and thereby frees the device. Only after a
        // successful claim does it move into the VirtualDevice.
        std::unique_ptr<Link> link;
        if (const Status connected = Link::connect(folder_, which.locationId, &link);
            connected != Status::Ok)
            return connected;
        std::vector<uint8_t> body;
        if (const Status described = link->request(w::kDescribe, {}, &body, kDescribeTimeout);
            described != Status::Ok)
            return described;
        std::vector<PrinterInterface> interfaces;
        if (!parseDescription(body, which.locationId, &interfaces))
            return Status::Io;
        // The device as it describes itself now, for the interface asked for.
        const auto match = std::find_if(interfaces.begin(), interfaces.end(), [&](const auto& i) {
            return i.interfaceNumber == which.interfaceNumber &&
                   i.alternateSetting == which.alternateSetting;
        });
        if (match == interfaces.end())
            return Status::Unsupported;
        // The claim goes over the same link that the transfers will use, and must succeed before a
        // device is handed out.
        const std::vector<uint8_t> claim{match->interfaceNumber, match->alternateSetting};
        if (const Status claimed = link->request(w::kClaim, claim, nullptr, kDescribeTimeout);
            claimed != Status::Ok)
            return claimed;
        *out = std::make_unique<VirtualDevice>(std::move(link), *match);
        return Status::Ok;
    }

private:
    std::string folder_;
};

} // namespace

// Gives null for a folder that fails the check, which is handed the caller's error string.
std::unique_ptr<Bus> Bus::openVirtual(const std::string& folder, std::string* error) {
    if (!w::checkBusFolder(folder, error))
        return nullptr;
    return std::make_unique<VirtualBus>(folder);
}

} // namespace dp::usb
