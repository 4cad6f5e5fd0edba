// The connection to a host application that hands images over (the wire of
// qmk/hostwire/HostWire.h). The application shell opens it from the
// launch hand-off's connection name and keeps it for the whole run; the host
// sources (PSConnectionProvider, RWLConnectionProvider) are given it as their
// handle and never own it.
//
// Calls are synchronous: one request at a time, from any thread, each
// waiting for its reply at most the reply time-out. A reply that comes after
// its time-out is dropped when the next call reads on. A connection whose
// stream can no longer be trusted (the host closed it, a reply over the
// limit or cut off by the time-out) is closed, and every later call fails.
#pragma once

#include "qmk/hostwire/HostWire.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace qmk::model {

class HostValue;
struct HostReply;

class HostConnection {
public:
    // Long enough for a host to render a print-size image.
    static constexpr std::chrono::milliseconds kDefaultReplyTimeout{120'000};

    // The host listening under name (one plain file name) in the user's
    // private runtime folder. Null when the name is not a plain name, there
    // is no private runtime folder, nothing listens there, or the listener
    // runs as another user.
    static std::unique_ptr<HostConnection> open(const std::string& name);
    // The host listening at the socket path; null as above.
    static std::unique_ptr<HostConnection> openSocket(const std::string& path);

    ~HostConnection();
    HostConnection(const HostConnection&) = delete;
    HostConnection& operator=(const HostConnection&) = delete;

    void setReplyTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }
    std::chrono::milliseconds replyTimeout() const { return timeout_; }
    // False once the connection has been closed.
    bool isOpen() const;

    // Sends the call with its arguments (a dictionary) and reads its reply;
    // false when it cannot be sent or no well-formed reply comes in time.
    bool call(hostwire::Call call, const HostValue& arguments, HostReply* reply);

private:
    explicit HostConnection(int fd);
    void closeLocked();

    mutable std::mutex mutex_;
    int fd_;
    std::uint32_t sequence_ = 0;
    std::atomic<std::chrono::milliseconds> timeout_{kDefaultReplyTimeout};
};

} // namespace qmk::model
