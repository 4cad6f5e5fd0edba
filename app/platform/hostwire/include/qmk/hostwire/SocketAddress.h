// A Unix socket's address. A path longer than an address holds (a deep cache
// folder or checkout) is reached through its folder, opened here and kept
// open while the address is used.
#pragma once

#include <string>
#include <sys/socket.h>
#include <sys/un.h>

namespace qmk::model {

class SocketAddress {
public:
    explicit SocketAddress(const std::string& path);
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;
    ~SocketAddress();

    // False when the path cannot be addressed (no folder part to open, or a
    // name still too long).
    bool valid() const { return valid_; }
    const sockaddr* get() const { return reinterpret_cast<const sockaddr*>(&address_); }
    static socklen_t size() { return sizeof(sockaddr_un); }

private:
    sockaddr_un address_{};
    int folder_ = -1;
    bool valid_ = false;
};

} // namespace qmk::model
