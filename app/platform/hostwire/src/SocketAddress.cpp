/*
 * Fills a Unix socket's address from a path, going through /proc/self/fd when the path does not
 * fit, and closes the folder opened for that only when the object ends.
 */
#include "qmk/hostwire/SocketAddress.h"

#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qmk::model {

SocketAddress::SocketAddress(const std::string& path) {
    address_.sun_family = AF_UNIX;
    std::string name = path;
    if (path.size() >= sizeof address_.sun_path) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos || slash == 0) {
            return;
        }
        folder_ = ::open(path.substr(0, slash).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder_ < 0) {
            return;
        }
        // With folder_ 7, a long path ending in /host.sock becomes /proc/self/fd/7/host.sock.
        name = "/proc/self/fd/" + std::to_string(folder_) + path.substr(slash);
    }
    if (name.empty() || name.size() >= sizeof address_.sun_path) {
        return;
    }
    std::memcpy(address_.sun_path, name.c_str(), name.size() + 1);
    valid_ = true;
}

SocketAddress::~SocketAddress() {
    if (folder_ >= 0) {
        ::close(folder_);
    }
}

} // namespace qmk::model
