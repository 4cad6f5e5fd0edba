// The manager's socket: listening, serving one peer, and asking.
#include "InstanceChannel.h"

#include "qmk/hostwire/HostSocket.h"
#include "qmk/hostwire/SocketAddress.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace dp {

namespace {

using Clock = std::chrono::steady_clock;

using qmk::model::HostSocket;
using qmk::model::SocketAddress;

// Waits for the socket until the deadline; false when it passed.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        // The remaining time is worked out anew on every turn, so a wait interrupted by signals
        // does not run past the deadline. The cast drops fractions, so less than one millisecond
        // left counts as passed.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        // poll also reports a hang-up or an error this way; the send or receive that follows then
        // finds out which it is.
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

bool sendAll(int fd, const char* data, std::size_t size, Clock::time_point deadline) {
    while (size > 0) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of a SIGPIPE that would
        // end the process. MSG_DONTWAIT keeps the call from blocking on the socket made by ask,
        // which is a blocking one, so the waiting happens in waitFor under the deadline.
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            // A stream socket may accept just part of the data; the loop goes on with the rest.
            data += sent;
            size -= static_cast<std::size_t>(sent);
        } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, deadline)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

bool receiveAll(int fd, char* data, std::size_t size, Clock::time_point deadline) {
    while (size > 0) {
        const ssize_t got = ::recv(fd, data, size, MSG_DONTWAIT);
        if (got > 0) {
            data += got;
            size -= static_cast<std::size_t>(got);
        } else if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd, POLLIN, deadline)) {
                return false;
            }
        } else {
            return false; // closed early, or an error
        }
    }
    return true;
}

bool sendMessage(int fd, const std::string& message, Clock::time_point deadline) {
    // An oversized message is refused before any byte is sent, so the peer does not see a header
    // without its body.
    if (message.size() > InstanceChannel::kMaxMessage) {
        return false;
    }
    const auto size = static_cast<std::uint32_t>(message.size());
    // The highest byte goes first: a size of 256 is sent as 0, 0, 1, 0.
    const char header[4] = {static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                            static_cast<char>(size >> 8), static_cast<char>(size)};
    return sendAll(fd, header, sizeof header, deadline) &&
           sendAll(fd, message.data(), message.size(), deadline);
}

std::optional<std::string> receiveMessage(int fd, Clock::time_point deadline) {
    // Unsigned bytes matter here: a signed char of 0x80 or more would be sign-extended and spoil
    // the assembled size.
    unsigned char header[4];
    if (!receiveAll(fd, reinterpret_cast<char*>(header), sizeof header, deadline)) {
        return std::nullopt;
    }
    const std::uint32_t size = (std::uint32_t{header[0]} << 24) | (std::uint32_t{header[1]} << 16) |
                               (std::uint32_t{header[2]} << 8) | std::uint32_t{header[3]};
    // The length comes from the peer, so it is checked before memory of that size is allocated.
    if (size > InstanceChannel::kMaxMessage) {
        return std::nullopt;
    }
    // A length of zero is valid and gives an empty message, which differs from the nullopt of a
    // failure.
    std::string message(size, '\0');
    if (!receiveAll(fd, message.data(), size, deadline)) {
        return std::nullopt;
    }
    return message;
}

} // namespace

InstanceChannel::~InstanceChannel() {
    // The descriptor is set only after listening succeeded, so an object that did not listen
    // leaves the file at the path alone.
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(path_.c_str());
    }
}

bool InstanceChannel::listen(const std::string& path) {
    const SocketAddress address(path);
    // One object listens at most once; a second call fails and leaves the first socket in place.
    if (fd_ >= 0 || !address.valid()) {
        return false;
    }
    // The non-blocking listener lets serveOne return at once when no peer is waiting.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    // What is left at the path belongs to a manager that ended: no other
    // manager can run while the caller holds the instance lock.
    struct stat info {};
    // lstat does not follow links, and only a socket is removed. A regular file or a link stays,
    // and bind then fails because the name is in use.
    if (::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
        ::unlink(path.c_str());
    }
    // bind creates the socket file with the rights the umask leaves, so group and others are shut
    // out from the start. The umask belongs to the whole process and is put back right after.
    const mode_t previous = ::umask(077);
    const bool bound = ::bind(fd, address.get(), SocketAddress::size()) == 0;
    ::umask(previous);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    path_ = path;
    return true;
}

std::optional<std::string> InstanceChannel::serveOne(std::chrono::milliseconds timeout) {
    if (fd_ < 0) {
        return std::nullopt;
    }
    const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (peer < 0) {
        return std::nullopt;
    }
    std::optional<std::string> message;
    if (HostSocket::peerIsThisUser(peer)) {
        // One deadline covers both the request and the answer, so a slow peer cannot hold up the
        // caller for the full time-out twice.
        const auto deadline = Clock::now() + timeout;
        message = receiveMessage(peer, deadline);
        if (message && !sendMessage(peer, kDone, deadline)) {
            // If the answer could not be sent, the message is dropped, so the caller does not act
            // on a request whose sender was told nothing.
            message.reset();
        }
    }
    ::close(peer);
    return message;
}

bool InstanceChannel::ask(const std::string& path, const std::string& message,
                          std::chrono::milliseconds timeout) {
    const SocketAddress address(path);
    if (!address.valid()) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    const auto deadline = Clock::now() + timeout;
    bool answered = false;
    // The steps run in this order and stop at the first failure: the message is sent only after
    // the listener proves to run as the same user.
    if (::connect(fd, address.get(), SocketAddress::size()) == 0 &&
        HostSocket::peerIsThisUser(fd) && sendMessage(fd, message, deadline)) {
        const auto answer = receiveMessage(fd, deadline);
        // Any reply other than the exact kDone text counts as no answer.
        answered = answer && *answer == kDone;
    }
    ::close(fd);
    return answered;
}

} // namespace dp
