// The tests' scripted host.
#include "ScriptedHost.h"

#include "qmk/hostwire/HostSocket.h"

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace qmk::model::testing {

// path_ must be set before listener_, which listens on it. The thread starts last, in the body,
// because serve() uses the other members, and by then the socket is already listening.
ScriptedHost::ScriptedHost(const std::string& folder, Script script)
    : path_(folder + "/host.socket")
    , script_(std::move(script))
    , listener_(HostSocket::listen(path_)) {
    if (listener_ < 0) {
        std::abort();
    }
    thread_ = std::thread([this] { serve(); });
}

// The thread is joined before the listener is closed, since serve() still uses it. It notices
// stop_ within one 50 ms wait unless the script or a send holds it longer.
ScriptedHost::~ScriptedHost() {
    stop_ = true;
    thread_.join();
    ::close(listener_);
    ::unlink(path_.c_str());
}

// A copy is returned under the lock, because the host thread may be adding a request meanwhile.
std::vector<HostRequest> ScriptedHost::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void ScriptedHost::serve() {
    // Short waits, so that the end of the test is seen soon.
    constexpr std::chrono::milliseconds kPoll{50};
    int peer = -1;
    // A negative peer means that nobody has connected yet. If the test ends first, the next loop
    // is skipped and there is no peer to close.
    while (!stop_ && peer < 0) {
        peer = HostSocket::accept(listener_, kPoll);
    }
    while (!stop_) {
        std::string message;
        std::vector<int> descriptors;
        const auto received =
            HostSocket::receive(peer, hostwire::kMaxRequestBytes, HostSocket::Clock::now() + kPoll,
                                &message, &descriptors);
        for (const int fd : descriptors) {
            ::close(fd);
        }
        if (received == HostSocket::Received::TimedOut) {
            continue;
        }
        HostRequest request;
        if (received == HostSocket::Received::Failed ||
            !HostWireCodec::decodeRequest(reinterpret_cast<const std::uint8_t*>(message.data()),
                                          message.size(), &request)) {
            break;
        }
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        // The script runs on the host thread without the lock, so it may call requests() itself.
        // Its request is already recorded, even if it stays silent.
        std::optional<HostReply> reply = script_(request);
        if (!reply) {
            continue;
        }
        // The sequence is copied from the request, so a script need not set it.
        reply->sequence = request.sequence;
        std::vector<int> passed;
        const std::string bytes = HostWireCodec::encodeReply(request.call, *reply, &passed);
        HostSocket::send(peer, bytes, passed, HostSocket::Clock::now() + std::chrono::seconds(60));
    }
    if (peer >= 0) {
        ::close(peer);
    }
}

HostReply hostAnswer(HostValue value, std::int32_t result) {
    HostReply reply;
    reply.result = result;
    reply.value = std::move(value);
    return reply;
}

HostValue memoryBlock(const std::string& bytes) {
    const int fd = ::memfd_create("scripted-host", MFD_CLOEXEC);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        std::abort();
    }
    return HostValue::shared(HostValue::SharedBlock::adopt(fd));
}

} // namespace qmk::model::testing
