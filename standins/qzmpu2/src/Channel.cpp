/*
 * Carries a printer's commands and answers over one TCP link, as frames with a mark and a length.
 * Address and path must be set first; write, send and read then open the link through connect,
 * which announces the path as its first frame. sendFrame sends each outgoing frame and waits for
 * the printer's verdict, while read takes whole frames and hands them out in portions through
 * pending_. A broken link is marked in dropped_: write and send replace it, but read reports the
 * loss.
 */
#include "Channel.h"

#include "dp/NetworkChannelPlugIn.h"
#include "printeremu/LinkProtocol.h"
#include "printeremu/LinkSocket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qzmpu2 {

namespace nc = dp::network_channel;
namespace link = printeremu::link;

namespace {

using link::Io;
using link::linkGone;
using link::recvAll;
using link::remainingMs;
using link::sendAll;
using link::withoutScope;
using Clock = link::SocketClock;

// Read anew for each connection. The result is -1 when the variable is unset, empty, followed by
// other text such as "9100x", or outside 1 to 65535; a number too large for strtol comes back as
// the largest long and fails the same test.
int printerPort() {
    const char* text = std::getenv("MQT_PRINTER_PORT");
    if (text == nullptr || *text == '\0')
        return -1;
    char* end = nullptr;
    const long port = std::strtol(text, &end, 10);
    if (*end != '\0' || port <= 0 || port > 65535)
        return -1;
    return static_cast<int>(port);
}

} // namespace

bool addressAllowed(const std::string& numericAddress) {
    return link::addressAllowed(numericAddress);
}

Channel::~Channel() {
    disconnect();
}

int32_t Channel::setInterfaceType(int32_t kind) {
    if (kind != 1 && kind != 2)
        return nc::kBadValue;
    kind_ = kind;
    return nc::kOk;
}

int32_t Channel::setAddress(const char* address) {
    if (address == nullptr)
        return nc::kNullArgument;
    const std::string text = address;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // getaddrinfo serves only as a parser here: with this flag a host name is an error and no name
    // lookup takes place.
    hints.ai_flags = AI_NUMERICHOST;
    addrinfo* found = nullptr;
    if (text.empty() || text.size() > 255 ||
        getaddrinfo(text.c_str(), nullptr, &hints, &found) != 0)
        return nc::kBadAddress;
    freeaddrinfo(found);
    if (!addressAllowed(text))
        return nc::kRefused;
    // The old link is closed only after the new address has passed every check, so a refused
    // address leaves the channel working as before.
    disconnect();
    address_ = text;
    return nc::kOk;
}

int32_t Channel::setPath(const char* path) {
    if (path == nullptr)
        return nc::kNullArgument;
    const size_t length = std::strlen(path);
    if (length == 0 || length > 255)
        return nc::kBadValue;
    // The path is announced once, when the link opens, so a new path needs a new link.
    disconnect();
    path_ = path;
    return nc::kOk;
}

// Kind 1 bounds the connection attempt and each frame's exchange with the printer; kind 2 bounds
// the wait for an answer in read. A new value applies from the next operation.
int32_t Channel::setTimeout(int32_t kind, uint32_t milliseconds) {
    if (kind == 1)
        sendTimeout_ = std::chrono::milliseconds(milliseconds);
    else if (kind == 2)
        readTimeout_ = std::chrono::milliseconds(milliseconds);
    else
        return nc::kBadValue;
    return nc::kOk;
}

int32_t Channel::setMasterPortOption(int32_t option) {
    if (option < 1 || option > 3)
        return nc::kBadValue;
    option_ = option;
    return nc::kOk;
}

// May be called repeatedly, also without a link. It drops the unread rest of an answer too, so
// bytes from the old link cannot be handed out as part of a new answer.
void Channel::disconnect() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    dropped_ = false;
    pending_.clear();
    pendingOffset_ = 0;
    pendingIsLast_ = true;
}

int32_t Channel::connect() {
    if (fd_ >= 0)
        return nc::kOk;
    if (address_.empty() || path_.empty())
        return nc::kNotConfigured;
    if (!addressAllowed(address_))
        return nc::kRefused;
    const int port = printerPort();
    if (port < 0)
        return nc::kNotConfigured;

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(address_.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr)
        return nc::kBadAddress;
    // Non-blocking, so that the connection attempt returns at once and the poll below can limit it
    // to the send time-out.
    const int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        freeaddrinfo(found);
        return nc::kFailure;
    }
    const auto deadline = Clock::now() + sendTimeout_;
    int r = ::connect(fd, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    if (r != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        // A signal interrupts poll without ending the wait; the remaining time is worked out
        // again, so repeated signals do not lengthen it.
        do {
            r = ::poll(&p, 1, remainingMs(deadline));
        } while (r < 0 && errno == EINTR);
        if (r == 0) {
            ::close(fd);
            return nc::kTimedOut;
        }
        // A socket also becomes ready when its connection has failed, so the outcome is read from
        // SO_ERROR. It goes into errno, where the check below finds immediate and delayed failures
        // alike.
        int error = 0;
        socklen_t size = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
        errno = error;
        r = error == 0 ? 0 : -1;
    }
    if (r != 0) {
        const int error = errno;
        ::close(fd);
        return (error == ECONNREFUSED || error == ENETUNREACH || error == EHOSTUNREACH ||
                linkGone(error))
                   ? nc::kRefused
                   : nc::kFailure;
    }
    // sendFrame sends the header and the data separately and then waits for a reply. Without this
    // option TCP could hold back the small second part until the first is acknowledged.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    fd_ = fd;
    dropped_ = false;
    lastActivity_ = Clock::now();

    // Name the channel; the printer takes it, holds it for another link, or
    // closes a channel it does not serve.
    const int32_t result =
        sendFrame(link::kLastData, reinterpret_cast<const uint8_t*>(path_.data()),
                  static_cast<uint32_t>(path_.size()));
    // While the path is being announced the results have another meaning: busy says that another
    // link holds the channel, and a closed link that the printer refuses it. Other errors pass
    // through, and after any failure the socket is closed, so the next call starts afresh.
    if (result == nc::kOk)
        return nc::kOk;
    ::close(fd_);
    fd_ = -1;
    dropped_ = false;
    if (result == nc::kPrinterBusy)
        return nc::kChannelBusy;
    if (result == nc::kDisconnected)
        return nc::kRefused;
    return result;
}

int32_t Channel::sendFrame(uint8_t mark, const uint8_t* data, uint32_t length) {
    // One deadline covers the header, the data and the reply together, so a slow send leaves less
    // time for the reply.
    const auto deadline = Clock::now() + sendTimeout_;
    uint8_t header[link::kHeaderSize];
    link::encodeHeader(header, static_cast<link::Mark>(mark), length);
    Io io = sendAll(fd_, header, sizeof header, deadline);
    if (io == Io::Ok && length > 0)
        io = sendAll(fd_, data, length, deadline);
    if (io == Io::Ok)
        io = recvAll(fd_, header, sizeof header, deadline);
    switch (io) {
    case Io::Ok:
        break;
    case Io::TimedOut:
        return nc::kTimedOut;
    case Io::Closed:
        // The socket is only marked here, not closed. write and send see the mark and reconnect,
        // while read can still hand out what it holds before reporting the loss.
        dropped_ = true;
        return nc::kDisconnected;
    case Io::Failed:
        dropped_ = true;
        return nc::kFailure;
    }
    // A verdict is a bare header. One that announces data would leave bytes in the stream that the
    // next read would take for a header, so the link is given up.
    if (link::decodeLength(header) != 0) {
        dropped_ = true;
        return nc::kFailure;
    }
    lastActivity_ = Clock::now();
    switch (header[0]) {
    case link::kAccept:
        return nc::kOk;
    case link::kRetry:
        return nc::kRetry;
    case link::kBusy:
        return nc::kPrinterBusy;
    default:
        dropped_ = true;
        return nc::kFailure;
    }
}

int32_t Channel::write(const uint8_t* data, uint64_t length, bool more) {
    if (data == nullptr && length > 0)
        return nc::kNullArgument;
    // A link that broke earlier is replaced before the new command, so one failure does not block
    // the channel.
    if (dropped_)
        disconnect();
    if (const int32_t r = connect(); r != nc::kOk)
        return r;
    // A new command: whatever is left of an earlier answer is dropped.
    pending_.clear();
    pendingOffset_ = 0;
    pendingIsLast_ = true;
    uint64_t offset = 0;
    // The body runs at least once, so an empty write still sends a frame and can mark the end of a
    // command.
    do {
        const uint64_t piece = std::min<uint64_t>(length - offset, link::kMaxFrame);
        // With one and a half times kMaxFrame, the first piece goes out as kData and the second as
        // kLastData. When more is set the second is kData too, and a later write ends the command.
        const bool last = offset + piece == length;
        const int32_t r = sendFrame(last && !more ? link::kLastData : link::kData, data + offset,
                                    static_cast<uint32_t>(piece));
        if (r != nc::kOk)
            return r;
        offset += piece;
    } while (offset < length);
    return nc::kOk;
}

int32_t Channel::send(const uint8_t* data, uint64_t length, uint64_t* sent) {
    if (sent == nullptr || (data == nullptr && length > 0))
        return nc::kNullArgument;
    *sent = 0;
    if (dropped_)
        disconnect();
    if (const int32_t r = connect(); r != nc::kOk)
        return r;
    constexpr uint64_t kPiece = 256 * 1024;
    // 600 KiB leave as 256, 256 and 88. If the printer answers the third with a retry, sent stands
    // at 512 KiB and the caller can go on from there. The pieces are never marked as last, and an
    // empty send only makes sure of the link.
    while (*sent < length) {
        const uint64_t piece = std::min<uint64_t>(length - *sent, kPiece);
        const int32_t r = sendFrame(link::kData, data + *sent, static_cast<uint32_t>(piece));
        if (r == nc::kRetry)
            return nc::kPartlySent;
        if (r != nc::kOk)
            return r;
        *sent += piece;
    }
    return nc::kOk;
}

int32_t Channel::read(uint8_t* buffer, uint64_t* length, int32_t* more) {
    if (buffer == nullptr || length == nullptr || more == nullptr)
        return nc::kNullArgument;
    if (*length == 0)
        return nc::kEmptyBuffer;
    const uint64_t room = *length;
    *length = 0;
    *more = 0;
    // What is left of the last frame is handed out first, even after the link has dropped; the
    // socket is touched only when nothing is left.
    if (pendingOffset_ >= pending_.size()) {
        if (dropped_)
            return nc::kDisconnected;
        if (const int32_t r = connect(); r != nc::kOk)
            return r;
        // Wait for the next frame: at most a slice, and never past the
        // answer time-out counted from the last sign of the printer.
        const auto timeout = lastActivity_ + readTimeout_;
        // With a 10 s time-out, a 1 s slice and 9.5 s gone, this is the last slice and the wait is
        // cut to 0.5 s. An earlier slice without data returns kNoDataYet, and the caller is
        // expected to ask again.
        const bool lastSlice = Clock::now() + kReadSlice >= timeout;
        uint8_t header[link::kHeaderSize];
        // Only the first byte is awaited for a slice. Once it has come, the rest of the header may
        // take until the answer time-out, so the end of a slice never splits a header.
        Io io = recvAll(fd_, header, 1, lastSlice ? timeout : Clock::now() + kReadSlice);
        if (io == Io::TimedOut) {
            *more = 1;
            return lastSlice ? nc::kTimedOut : nc::kNoDataYet;
        }
        if (io == Io::Ok)
            io = recvAll(fd_, header + 1, sizeof header - 1, timeout);
        uint32_t size = 0;
        if (io == Io::Ok) {
            size = link::decodeLength(header);
            // Length and mark are checked before memory is set aside, so a damaged header cannot
            // ask for more than kMaxFrame bytes.
            if (size > link::kMaxFrame || !link::isMark(header[0]))
                io = Io::Failed;
        }
        if (io == Io::Ok) {
            pending_.assign(size, 0);
            pendingOffset_ = 0;
            // The data gets a full time-out of its own, counted from the header's arrival.
            if (size > 0)
                io = recvAll(fd_, pending_.data(), size, Clock::now() + readTimeout_);
        }
        if (io != Io::Ok) {
            pending_.clear();
            if (io == Io::TimedOut)
                return nc::kTimedOut;
            dropped_ = true;
            return io == Io::Closed ? nc::kDisconnected : nc::kFailure;
        }
        lastActivity_ = Clock::now();
        switch (header[0]) {
        case link::kRetry:
            pending_.clear();
            *more = 1;
            return nc::kRetry;
        case link::kBusy:
            pending_.clear();
            *more = 1;
            return nc::kPrinterBusy;
        case link::kData:
        case link::kLastData:
            // Remembered across calls, because a frame may need several reads before its end can
            // be reported.
            pendingIsLast_ = header[0] == link::kLastData;
            break;
        default:
            pending_.clear();
            dropped_ = true;
            return nc::kFailure;
        }
    }
    // A last frame of 1000 bytes read with room for 600 gives 600 with more set, then 400 with
    // more cleared. An empty last frame succeeds with length 0 and more 0.
    const uint64_t piece = std::min<uint64_t>(room, pending_.size() - pendingOffset_);
    if (piece > 0)
        std::memcpy(buffer, pending_.data() + pendingOffset_, piece);
    pendingOffset_ += piece;
    *length = piece;
    *more = (pendingOffset_ < pending_.size() || !pendingIsLast_) ? 1 : 0;
    return nc::kOk;
}

} // namespace qzmpu2
