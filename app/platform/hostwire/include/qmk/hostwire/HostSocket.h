// The host wire's Unix socket: connecting to a host (this program's side),
// listening and taking a peer (the host's side, which the tests' scripted
// host plays), and whole messages each way: a 4-byte big-endian length,
// that many bytes, and descriptors passed with them. Every wait has a
// deadline; a peer that does not run as this user is refused.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qmk::model {

class HostSocket {
public:
    using Clock = std::chrono::steady_clock;

    enum class Received {
        Message,
        // The deadline passed before any byte of a message came.
        TimedOut,
        // The peer closed, an error, a message over the limit, too many
        // descriptors, or the deadline passed in the middle of a message.
        Failed,
    };

    // A socket connected to the listener at path; -1 when nothing listens
    // there in time or the listener runs as another user.
    static int connect(const std::string& path, std::chrono::milliseconds timeout);
    // A socket listening at path with mode 0600 (a socket left there is
    // replaced); -1 on failure.
    static int listen(const std::string& path);
    // The next peer of the listener that runs as this user; -1 when none
    // came in time (a peer of another user is closed, and the wait goes on).
    static int accept(int listener, std::chrono::milliseconds timeout);
    // True when the peer runs as this process's effective user.
    static bool peerIsThisUser(int fd);

    static bool send(int fd, const std::string& message, const std::vector<int>& descriptors,
                     Clock::time_point deadline);
    // One message of at most maxBytes; the descriptors that came with it are
    // appended to descriptors for the caller to own (on failure they are
    // closed and none is appended).
    static Received receive(int fd, std::uint32_t maxBytes, Clock::time_point deadline,
                            std::string* message, std::vector<int>* descriptors);

    // The part of a message that came so far, kept between reads; the
    // descriptors it holds are closed when it is cleared or dropped.
    class PartialMessage {
    public:
        PartialMessage() = default;
        ~PartialMessage();
        PartialMessage(const PartialMessage&) = delete;
        PartialMessage& operator=(const PartialMessage&) = delete;
        // Some byte of a message came.
        bool started() const { return inBody_ || got_ > 0; }
        void clear();

    private:
        friend class HostSocket;
        unsigned char header_[4] = {};
        std::size_t got_ = 0;
        std::size_t want_ = sizeof header_;
        bool inBody_ = false;
        std::string message_;
        std::vector<int> descriptors_;
    };
    // Reads what the socket holds without waiting, into partial: Message
    // when the message is whole (moved out as receive gives it, partial
    // empty again), TimedOut when more is to come, Failed as receive
    // (partial cleared).
    static Received receiveAvailable(int fd, std::uint32_t maxBytes, PartialMessage& partial,
                                     std::string* message, std::vector<int>* descriptors);
};

} // namespace qmk::model
