// The running manager's socket in the private runtime folder: a later start
// asks it to show its window and ends. Messages are a 4-byte length (big
// endian) and that many bytes, at most kMaxMessage; each side checks that
// the peer runs as the same user (SO_PEERCRED) and gives up after a time-out.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace dp {

class InstanceChannel {
public:
    static constexpr std::size_t kMaxMessage = 256;
    static constexpr const char* kShowWindow = "show";
    static constexpr const char* kDone = "ok";

    InstanceChannel() = default;
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;
    // Closes the socket and removes its file.
    ~InstanceChannel();

    // Listens at path (mode 0600). A file left there by a manager that
    // ended is replaced: only the holder of the instance lock listens.
    bool listen(const std::string& path);
    // Readable while a peer waits to be served.
    int fd() const { return fd_; }
    // Takes one waiting peer, reads its message and answers kDone. Nothing
    // for a peer of another user, a bad message or one that takes longer
    // than the time-out.
    std::optional<std::string> serveOne(std::chrono::milliseconds timeout);

    // Sends the message to the manager listening at path and waits for its
    // answer; false when none listens, it runs as another user or does not
    // answer in time.
    static bool ask(const std::string& path, const std::string& message,
                    std::chrono::milliseconds timeout);

private:
    int fd_ = -1;
    std::string path_;
};

} // namespace dp
