/*
 * Carries commands and answers over one TCP connection as frames, each a short header with a mark
 * and a length, then the data. Opening connects and names the command channel in a first frame;
 * after that, each frame sent waits for the printer's verdict, and an answer is gathered until its
 * last frame. The methods share the socket in fd_, which is -1 while closed, so open must succeed
 * before send or receive. Those two leave the socket open when they fail, and SendCommand closes
 * it when they do.
 */
#include "Link.h"

#include "Codes.h"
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
#include <thread>
#include <unistd.h>

namespace picott {

namespace link = printeremu::link;

namespace {

// The largest answer taken; a printer that sends more is cut off.
constexpr size_t kLargestAnswer = 64u << 20;
// The longest receive waits before it asks the caller again, so a cancel is noticed in about a
// tenth of a second while no frame has begun.
constexpr auto kSlice = std::chrono::milliseconds(100);
// Rest between two tries of a frame the printer did not take, so that the loop in sendFrame does
// not spin.
constexpr auto kRefusedPause = std::chrono::milliseconds(20);

using link::Io;
using link::linkGone;
using link::recvAll;
using link::remainingMs;
using link::sendAll;
using link::withoutScope;

} // namespace

bool addressAllowed(const std::string& numericAddress) {
    return link::addressAllowed(numericAddress);
}

// Setting -1 makes a repeated call do nothing and keeps a reused descriptor number from being
// closed by mistake.
void Link::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

// One attempt: connects, then sends the channel's name. It succeeds only once the printer has
// accepted that name.
uint32_t Link::connectOnce(Clock::time_point deadline) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // Numeric address and port only, so no name lookup can block past the deadline. The scope is
    // cut from the text and set as a number below.
    hints.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port_);
    if (getaddrinfo(withoutScope(address_).c_str(), service.c_str(), &hints, &found) != 0 ||
        found == nullptr)
        return kNoConnection;
    if (found->ai_family == AF_INET6 && scope_ != 0)
        reinterpret_cast<sockaddr_in6*>(found->ai_addr)->sin6_scope_id = scope_;
    // A non-blocking socket lets connect return at once, so that poll can bound the wait by the
    // deadline.
    const int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        freeaddrinfo(found);
        return kFailed;
    }
    int r = ::connect(fd, found->ai_addr, found->ai_addrlen);
    freeaddrinfo(found);
    if (r != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        // The remaining time is worked out anew after a signal, so interruptions do not lengthen
        // the wait.
        do {
            r = ::poll(&p, 1, remainingMs(deadline));
        } while (r < 0 && errno == EINTR);
        if (r == 0) {
            ::close(fd);
            return kNoConnection;
        }
        // The socket also becomes writable when connecting failed; SO_ERROR tells the two apart.
        int error = 0;
        socklen_t size = sizeof error;
        ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size);
        r = error == 0 ? 0 : -1;
    }
    if (r != 0) {
        ::close(fd);
        return kNoConnection;
    }
    // Header and data go out in separate sends. Without this option the data could be held back
    // until the header is acknowledged.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Must be set before the name is sent, because sendFrame works on this field.
    fd_ = fd;
    const uint32_t named =
        sendFrame(link::kLastData, reinterpret_cast<const uint8_t*>(link::kCommandChannel),
                  static_cast<uint32_t>(std::strlen(link::kCommandChannel)), deadline);
    if (named != kOk)
        close();
    // A link that ends before the channel is named counts as a printer not reached, since no
    // command was under way.
    return named == kDropped ? kNoConnection : named;
}

// The first attempt is not counted as a retry: with retries at 2, up to three are made.
uint32_t Link::open(uint32_t retries, uint32_t intervalMs, Clock::time_point deadline) {
    if (!addressAllowed(address_))
        return kNoConnection;
    for (uint32_t attempt = 0;; ++attempt) {
        const uint32_t result = connectOnce(deadline);
        if (result == kOk || attempt >= retries || Clock::now() >= deadline)
            return result;
        // Cut to the time left: with an interval of 5000 ms and 2000 ms to go, it sleeps about
        // 2000 ms.
        const auto pause = std::min<Clock::duration>(std::chrono::milliseconds(intervalMs),
                                                     deadline - Clock::now());
        std::this_thread::sleep_for(pause);
    }
}

// Sends one frame and reads the printer's verdict on it.
uint32_t Link::sendFrame(uint8_t mark, const uint8_t* data, uint32_t size,
                         Clock::time_point deadline) {
    // Each pass sends the whole frame again. The header buffer is reused for the verdict, so it
    // must be encoded anew each time.
    for (;;) {
        uint8_t header[link::kHeaderSize];
        link::encodeHeader(header, static_cast<link::Mark>(mark), size);
        Io io = sendAll(fd_, header, sizeof header, deadline);
        if (io == Io::Ok && size > 0)
            io = sendAll(fd_, data, size, deadline);
        if (io == Io::Ok)
            io = recvAll(fd_, header, sizeof header, deadline);
        // Covers the wait for the verdict as well as the sending.
        if (io == Io::TimedOut)
            return kSendTimeout;
        if (io != Io::Ok)
            return kDropped;
        // A verdict is a bare header; one that announces data is refused.
        if (link::decodeLength(header) != 0)
            return kBadAnswer;
        if (header[0] == link::kAccept)
            return kOk;
        if (header[0] != link::kRetry && header[0] != link::kBusy)
            return kBadAnswer;
        // Not taken: the same frame again, a little later.
        if (Clock::now() + kRefusedPause >= deadline)
            return kSendTimeout;
        std::this_thread::sleep_for(kRefusedPause);
    }
}

uint32_t Link::send(const uint8_t* data, size_t size, bool last, Clock::time_point deadline) {
    size_t offset = 0;
    // The body runs once even for size 0, which sends an empty frame; sendAppData uses that to
    // mark the end. One byte more than kMaxFrame gives a full frame and a frame of one byte, and
    // only the second can carry the last mark.
    do {
        const size_t piece = std::min<size_t>(size - offset, link::kMaxFrame);
        const bool end = last && offset + piece == size;
        const uint32_t result = sendFrame(end ? link::kLastData : link::kData, data + offset,
                                          static_cast<uint32_t>(piece), deadline);
        if (result != kOk)
            return result;
        offset += piece;
    } while (offset < size);
    return kOk;
}

uint32_t Link::receive(std::string* answer, Clock::time_point deadline,
                       const std::function<uint32_t()>& wait) {
    answer->clear();
    for (;;) {
        uint8_t header[link::kHeaderSize];
        // The first byte of a frame, in slices, so that the callbacks run.
        for (;;) {
            const auto slice = std::min(deadline, Clock::now() + kSlice);
            // Asks for a single byte, so a slice that runs out cannot leave half a header behind.
            const Io io = recvAll(fd_, header, 1, slice);
            if (io == Io::Ok)
                break;
            if (io != Io::TimedOut)
                return kDropped;
            if (Clock::now() >= deadline)
                return kNoAnswer;
            // Whatever non-zero value the callback gives, the result is kCancelled.
            if (wait && wait() != 0)
                return kCancelled;
        }
        // Once a frame has begun, the rest is read up to the full deadline without calling wait().
        Io io = recvAll(fd_, header + 1, sizeof header - 1, deadline);
        if (io == Io::TimedOut)
            return kNoAnswer;
        if (io != Io::Ok)
            return kDropped;
        const uint32_t size = link::decodeLength(header);
        // Checked before the string grows, so an announced length cannot claim memory beyond the
        // limit.
        if (!link::isMark(header[0]) || size > link::kMaxFrame ||
            answer->size() + size > kLargestAnswer)
            return kBadAnswer;
        if (header[0] == link::kRetry || header[0] == link::kBusy)
            continue; // nothing yet: read again
        if (header[0] != link::kData && header[0] != link::kLastData)
            return kBadAnswer;
        const size_t before = answer->size();
        // Grown first, so the data is read straight into place behind the earlier frames. If
        // reading fails, the string keeps an unfinished answer.
        answer->resize(before + size);
        io = recvAll(fd_, reinterpret_cast<uint8_t*>(answer->data()) + before, size, deadline);
        if (io == Io::TimedOut)
            return kNoAnswer;
        if (io != Io::Ok)
            return kDropped;
        if (header[0] == link::kLastData)
            return kOk;
    }
}

} // namespace picott
