// The connection to a host: one request and its reply at a time.
#include "qmk/imagesource/HostConnection.h"

#include "qmk/common/FileSystemUtils.h"
#include "qmk/common/PathUtil.h"
#include "qmk/hostwire/HostSocket.h"
#include "qmk/hostwire/HostWireCodec.h"

#include <unistd.h>
#include <vector>

namespace qmk::model {

namespace {

// Connecting is local: a listener that does not take the connection in this
// time is not serving.
constexpr std::chrono::milliseconds kConnectTimeout{10'000};

} // namespace

std::unique_ptr<HostConnection> HostConnection::open(const std::string& name) {
    if (!common::FileSystemUtils::isPlainFileName(name)) {
        return nullptr;
    }
    const std::string folder = PathUtil::getRuntimeDirectory();
    if (folder.empty()) {
        return nullptr;
    }
    return openSocket(PathUtil::appendPathComponent(folder, name));
}

std::unique_ptr<HostConnection> HostConnection::openSocket(const std::string& path) {
    const int fd = HostSocket::connect(path, kConnectTimeout);
    if (fd < 0) {
        return nullptr;
    }
    return std::unique_ptr<HostConnection>(new HostConnection(fd));
}

HostConnection::HostConnection(int fd)
    : fd_(fd) {}

HostConnection::~HostConnection() {
    std::lock_guard lock(mutex_);
    closeLocked();
}

bool HostConnection::isOpen() const {
    std::lock_guard lock(mutex_);
    return fd_ >= 0;
}

void HostConnection::closeLocked() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

bool HostConnection::call(hostwire::Call call, const HostValue& arguments, HostReply* reply) {
    std::lock_guard lock(mutex_);
    if (fd_ < 0) {
        return false;
    }
    HostRequest request;
    request.call = call;
    request.sequence = ++sequence_;
    request.arguments = arguments;
    const std::string bytes = HostWireCodec::encodeRequest(request);
    if (bytes.size() > hostwire::kMaxRequestBytes) {
        return false;
    }
    const auto deadline = HostSocket::Clock::now() + timeout_.load();
    if (!HostSocket::send(fd_, bytes, {}, deadline)) {
        // Part of the request may have left: the stream is out of step.
        closeLocked();
        return false;
    }
    for (;;) {
        std::string message;
        std::vector<int> descriptors;
        const HostSocket::Received received =
            HostSocket::receive(fd_, hostwire::kMaxReplyBytes, deadline, &message, &descriptors);
        if (received == HostSocket::Received::TimedOut) {
            // Nothing of a reply came: the stream is still in step, and the
            // late reply is dropped by the next call.
            return false;
        }
        if (received == HostSocket::Received::Failed) {
            closeLocked();
            return false;
        }
        HostWireCodec::Blocks blocks;
        bool blocksValid = true;
        for (const int fd : descriptors) {
            blocks.push_back(HostValue::SharedBlock::adopt(fd));
            blocksValid = blocksValid && blocks.back();
        }
        const auto* data = reinterpret_cast<const std::uint8_t*>(message.data());
        std::uint32_t sequence = 0;
        if (!HostWireCodec::replySequence(data, message.size(), &sequence)) {
            return false;
        }
        if (sequence != request.sequence) {
            // A reply to an earlier call that timed out: dropped. Anything
            // else is a host out of step.
            if (static_cast<std::int32_t>(request.sequence - sequence) > 0) {
                continue;
            }
            closeLocked();
            return false;
        }
        return blocksValid && HostWireCodec::decodeReply(call, data, message.size(), blocks, reply);
    }
}

} // namespace qmk::model
