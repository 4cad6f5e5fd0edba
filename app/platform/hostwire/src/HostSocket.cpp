// The host wire's socket: connecting, listening, and whole messages.
#include "qmk/hostwire/HostSocket.h"

#include "qmk/hostwire/HostWire.h"
#include "qmk/hostwire/SocketAddress.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qmk::model {

namespace {

using Clock = HostSocket::Clock;

// Rounds down to whole milliseconds, so 0.4 ms left counts as 0, a deadline already passed. The
// cap keeps a far deadline within the int that poll takes.
int millisecondsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : left > 1'000'000'000 ? 1'000'000'000 : static_cast<int>(left);
}

// Waits for the socket until the deadline; false when it passed.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    // The time left is worked out anew on each turn, so signals that interrupt poll cannot stretch
    // the wait. A poll that returns 0 also comes back here and ends at the check for 0.
    for (;;) {
        const int left = millisecondsLeft(deadline);
        if (left == 0) {
            return false;
        }
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, left);
        // poll also reports an error or a hang-up as ready, so true means only that the caller
        // should try its call and look at that result.
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return false;
        }
    }
}

// Closes the descriptors from index from on and cuts the vector there, so no closed number stays
// behind to be closed twice.
void closeAll(std::vector<int>* descriptors, std::size_t from) {
    for (std::size_t i = from; i < descriptors->size(); ++i) {
        ::close((*descriptors)[i]);
    }
    descriptors->resize(from);
}

} // namespace

// Compares the user the kernel recorded for the other end with this process's effective user. A
// failed query counts as another user.
bool HostSocket::peerIsThisUser(int fd) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           length == sizeof credentials && credentials.uid == ::geteuid();
}

// Returns a connected descriptor that the caller owns, or -1 with nothing left open. The address
// object has to live until connect returns, because a long path is reached through the folder it
// holds open.
int HostSocket::connect(const std::string& path, std::chrono::milliseconds timeout) {
    const SocketAddress address(path);
    if (!address.valid()) {
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    // A listener whose queue is full makes connect wait, at most this long.
    const auto ms = timeout.count() < 1 ? 1 : timeout.count();
    // Splits the wait into seconds and microseconds: 1500 ms gives 1 and 500000. A timeout below 1
    // ms was raised to 1 because a zero timeval would mean waiting without limit.
    const timeval wait{static_cast<time_t>(ms / 1000), static_cast<suseconds_t>(ms % 1000 * 1000)};
    if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait) != 0 ||
        ::connect(fd, address.get(), SocketAddress::size()) != 0 || !peerIsThisUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Returns a listening descriptor that the caller owns, or -1. The socket's file stays at the path
// when the descriptor is closed; the next listen on that path removes it.
int HostSocket::listen(const std::string& path) {
    const SocketAddress address(path);
    if (!address.valid()) {
        return -1;
    }
    // Non-blocking, so that accept gets EAGAIN and not an endless wait when a client has gone
    // between poll and accept4.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    // bind fails on a path that exists, so a socket left there is removed first. Any other kind of
    // file is kept, and bind then fails; lstat keeps a symbolic link from being followed.
    if (::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
        ::unlink(path.c_str());
    }
    // The mask makes bind create the file without rights for group or others, so there is no
    // moment before chmod when they could connect. It belongs to the whole process, hence the
    // restore straight after bind.
    const mode_t previous = ::umask(077);
    const bool bound = ::bind(fd, address.get(), SocketAddress::size()) == 0;
    ::umask(previous);
    if (!bound || ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Keeps taking connections until one comes from this user or the deadline passes. A peer of
// another user is closed and does not end the wait, nor does a client that gave up early.
int HostSocket::accept(int listener, std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    while (waitFor(listener, POLLIN, deadline)) {
        const int peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer >= 0 && peerIsThisUser(peer)) {
            return peer;
        }
        if (peer >= 0) {
            ::close(peer);
        } else if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED) {
            return -1;
        }
    }
    return -1;
}

// Writes a four-byte length, highest byte first, and then the message: 258 bytes are announced as
// 0, 0, 1, 2. The descriptors stay the caller's to close. After false, part of the message may
// have left, so the stream can no longer be used for whole messages.
bool HostSocket::send(int fd, const std::string& message, const std::vector<int>& descriptors,
                      Clock::time_point deadline) {
    if (message.size() > 0xffffffffu || descriptors.size() > hostwire::kMaxDescriptors) {
        return false;
    }
    const auto size = static_cast<std::uint32_t>(message.size());
    std::string bytes = {static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                         static_cast<char>(size >> 8), static_cast<char>(size)};
    bytes += message;
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // sendmsg may take only part of the bytes; the next turn goes on from sent. By then sent
        // is above 0, so the descriptors are not passed a second time.
        iovec part{bytes.data() + sent, bytes.size() - sent};
        msghdr header{};
        header.msg_iov = &part;
        header.msg_iovlen = 1;
        // The descriptors go with the first bytes that leave.
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * hostwire::kMaxDescriptors)] = {};
        if (sent == 0 && !descriptors.empty()) {
            header.msg_control = control;
            header.msg_controllen = CMSG_SPACE(sizeof(int) * descriptors.size());
            cmsghdr* entry = CMSG_FIRSTHDR(&header);
            entry->cmsg_level = SOL_SOCKET;
            entry->cmsg_type = SCM_RIGHTS;
            entry->cmsg_len = CMSG_LEN(sizeof(int) * descriptors.size());
            std::memcpy(CMSG_DATA(entry), descriptors.data(), sizeof(int) * descriptors.size());
        }
        // MSG_NOSIGNAL turns a closed peer into an error return where SIGPIPE would end the
        // process. MSG_DONTWAIT leaves all waiting to waitFor, which knows the deadline.
        const ssize_t n = ::sendmsg(fd, &header, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!waitFor(fd, POLLOUT, deadline)) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

HostSocket::PartialMessage::~PartialMessage() {
    clear();
}

// Closes descriptors that were received but not handed over, then goes back to expecting a length
// header.
void HostSocket::PartialMessage::clear() {
    closeAll(&descriptors_, 0);
    message_.clear();
    got_ = 0;
    want_ = sizeof header_;
    inBody_ = false;
}

// Moves partial forward with what the socket holds now and never waits. TimedOut keeps the
// progress in partial, so the same object must be passed again for the same socket; Message and
// Failed both leave it reset.
HostSocket::Received HostSocket::receiveAvailable(int fd, std::uint32_t maxBytes,
                                                  PartialMessage& partial, std::string* message,
                                                  std::vector<int>* descriptors) {
    PartialMessage& p = partial;
    const auto fail = [&p] {
        p.clear();
        return Received::Failed;
    };
    for (;;) {
        // Reached for a full header and again for a full body. With a header of 0, 0, 0, 5, got_
        // goes from 4 back to 0 and want_ becomes 5; the message is handed over once five more
        // bytes are in.
        if (p.got_ == p.want_) {
            if (!p.inBody_) {
                const std::uint32_t size =
                    (std::uint32_t{p.header_[0]} << 24) | (std::uint32_t{p.header_[1]} << 16) |
                    (std::uint32_t{p.header_[2]} << 8) | std::uint32_t{p.header_[3]};
                // Checked before the resize, so an announced length cannot make this side allocate
                // more than maxBytes.
                if (size > maxBytes) {
                    return fail();
                }
                p.message_.resize(size);
                p.inBody_ = true;
                p.got_ = 0;
                p.want_ = size;
            }
            // An empty body is complete at once. It must not reach recvmsg, whose 0 for a read of
            // no bytes would look like a closed stream.
            if (p.got_ == p.want_) {
                *message = std::move(p.message_);
                descriptors->insert(descriptors->end(), p.descriptors_.begin(),
                                    p.descriptors_.end());
                // The caller owns the descriptors from here on. Without this line the clear that
                // follows would close them.
                p.descriptors_.clear();
                p.clear();
                return Received::Message;
            }
        }
        char* into =
            p.inBody_ ? p.message_.data() + p.got_ : reinterpret_cast<char*>(p.header_) + p.got_;
        // Asks for no more than the current header or body lacks, so the bytes of a following
        // message stay in the socket.
        iovec part{into, p.want_ - p.got_};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * hostwire::kMaxDescriptors)];
        msghdr mh{};
        mh.msg_iov = &part;
        mh.msg_iovlen = 1;
        mh.msg_control = control;
        mh.msg_controllen = sizeof control;
        const ssize_t n = ::recvmsg(fd, &mh, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (n > 0) {
            for (cmsghdr* entry = CMSG_FIRSTHDR(&mh); entry; entry = CMSG_NXTHDR(&mh, entry)) {
                if (entry->cmsg_level == SOL_SOCKET && entry->cmsg_type == SCM_RIGHTS) {
                    const std::size_t count = (entry->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                    for (std::size_t i = 0; i < count; ++i) {
                        int passed = -1;
                        // Copied with memcpy because the control data is raw bytes. Each
                        // descriptor goes into partial at once, so that every later failure closes
                        // it.
                        std::memcpy(&passed, CMSG_DATA(entry) + i * sizeof(int), sizeof(int));
                        p.descriptors_.push_back(passed);
                    }
                }
            }
            // MSG_CTRUNC means that some descriptors did not fit and are lost, so the message
            // cannot be completed. This comes after the loop so that those which did arrive are
            // closed too.
            if ((mh.msg_flags & MSG_CTRUNC) || p.descriptors_.size() > hostwire::kMaxDescriptors) {
                return fail();
            }
            p.got_ += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            // Nothing more for now: what came stays for the next call.
            return Received::TimedOut;
        } else {
            return fail();
        }
    }
}

// Reads before it looks at the deadline, so a message already waiting is returned even when the
// deadline has passed. The message is emptied first, while received descriptors are appended to
// what the vector holds.
HostSocket::Received HostSocket::receive(int fd, std::uint32_t maxBytes, Clock::time_point deadline,
                                         std::string* message, std::vector<int>* descriptors) {
    PartialMessage partial;
    message->clear();
    for (;;) {
        const Received received = receiveAvailable(fd, maxBytes, partial, message, descriptors);
        if (received != Received::TimedOut) {
            return received;
        }
        if (!waitFor(fd, POLLIN, deadline)) {
            // partial ends with this call, and bytes it took from the stream go with it. A message
            // already begun is therefore Failed, while TimedOut lets the caller try again on the
            // same socket.
            return partial.started() ? Received::Failed : Received::TimedOut;
        }
    }
}

} // namespace qmk::model
