// The stand-in RAW-development host: the wire's own socket and codec, the
// photographs decoded and scaled with Qt's image classes.
#include "rwlhost/standin/RawHostStandIn.h"

#include "qmk/base/PrivateFolders.h"
#include "qmk/hostwire/HostSocket.h"
#include "qmk/hostwire/HostValue.h"
#include "qmk/hostwire/HostWireCodec.h"

#include <QImage>
#include <QImageReader>
#include <QString>

#include <algorithm>
#include <chrono>
#include <sys/mman.h>
#include <unistd.h>

namespace qmk::rwlhost {

namespace {

using hostwire::Call;
using model::HostReply;
using model::HostRequest;
using model::HostSocket;
using model::HostValue;
using model::HostWireCodec;

// A host result for an index the host does not hold, or pixels it cannot
// make.
constexpr std::int32_t kHostFailure = -1;

std::string baseName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

HostReply answer(HostValue value, std::int32_t result = 0) {
    HostReply reply;
    reply.result = result;
    reply.value = std::move(value);
    return reply;
}

// The bytes in a memfd of their own, as the host hands pixels over; Nil when
// no memfd can be had.
HostValue sharedBlock(const std::string& bytes) {
    // Close-on-exec keeps the descriptor out of a program started from this process; the peer gets
    // it over the socket.
    const int fd = ::memfd_create("rwlhost-pixels", MFD_CLOEXEC);
    if (fd < 0) {
        return {};
    }
    // write may take fewer bytes than asked, so the loop goes on from where it stopped. A return
    // of 0 counts as failure, as the loop would not advance otherwise.
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t now = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (now <= 0) {
            ::close(fd);
            return {};
        }
        written += static_cast<std::size_t>(now);
    }
    return HostValue::shared(HostValue::SharedBlock::adopt(fd));
}

// Shared by the whole process: with the process id it gives each host a name of its own, also when
// several run at once, such as rwlhost-4321-0 and rwlhost-4321-1.
std::atomic<int> gNextName{0};

} // namespace

struct RawHostStandIn::Photograph {
    std::string name;
    QImage image;
};

// Each early return leaves listener_ at -1 and a text in error_, so valid() is false, no thread
// runs and the destructor has nothing to stop. One photograph that fails to decode is enough for
// that.
RawHostStandIn::RawHostStandIn(Options options)
    : options_(std::move(options)) {
    for (const std::string& file : options_.photographs) {
        QImageReader reader(QString::fromStdString(file));
        // As the host develops it: upright.
        reader.setAutoTransform(true);
        QImage image = reader.read();
        if (image.isNull()) {
            error_ =
                "the photograph " + file + " did not decode: " + reader.errorString().toStdString();
            return;
        }
        auto photograph = std::make_shared<Photograph>();
        photograph->name = baseName(file);
        // Three bytes a pixel from here on; the row size in serveOne and the 8-bit depth it
        // reports count on this.
        photograph->image = image.convertToFormat(QImage::Format_RGB888);
        photographs_.push_back(std::move(photograph));
    }
    const std::string folder = base::privateRuntimeFolder();
    if (folder.empty()) {
        error_ = "there is no private runtime folder";
        return;
    }
    name_ = "rwlhost-" + std::to_string(::getpid()) + "-" + std::to_string(gNextName++);
    path_ = folder + "/" + name_;
    listener_ = HostSocket::listen(path_);
    if (listener_ < 0) {
        error_ = "nothing could listen at " + path_;
        return;
    }
    // Comes last, because the thread reads photographs_, options_ and listener_ without a lock:
    // they must be complete before it starts and stay unchanged until it has been joined.
    thread_ = std::thread([this] { serve(); });
}

// The thread is joined before the listener is closed, as it may still be waiting on it; while idle
// it waits 50 milliseconds at a time between looks at stop_. When the constructor gave up there is
// neither a thread nor a socket to remove.
RawHostStandIn::~RawHostStandIn() {
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (listener_ >= 0) {
        ::close(listener_);
        ::unlink(path_.c_str());
    }
}

// Only the name is handed over, not the path: the receiver has to look in the same private runtime
// folder.
std::string RawHostStandIn::handoffText() const {
    return "/RWL " + name_;
}

// Two separate arguments: the space inside the hand-off text belongs to the second and must not
// split it.
std::vector<std::string> RawHostStandIn::handoffArguments() const {
    return {"--handoff", handoffText()};
}

std::vector<hostwire::Call> RawHostStandIn::calls() const {
    // The serving thread appends while the test asks, so the caller gets a copy made under the
    // lock.
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::array<std::int32_t, 8>> RawHostStandIn::pixelRequests() const {
    std::lock_guard lock(mutex_);
    return pixelRequests_;
}

// Peers are served one after another: a second one waits until serveOne has returned for the
// first.
void RawHostStandIn::serve() {
    // Short waits, so that the host's end is seen soon.
    constexpr std::chrono::milliseconds kPoll{50};
    while (!stop_) {
        // A peer of another user is refused here.
        const int peer = HostSocket::accept(listener_, kPoll);
        if (peer < 0) {
            continue;
        }
        ++peers_;
        serveOne(peer);
        ::close(peer);
    }
}

// Returns when the host stops, when receiving or sending fails, or when a request does not decode,
// which gets no reply. serve then closes the peer, so no path here does.
void RawHostStandIn::serveOne(int peer) {
    constexpr std::chrono::milliseconds kPoll{50};
    while (!stop_) {
        std::string message;
        std::vector<int> descriptors;
        const auto received =
            HostSocket::receive(peer, hostwire::kMaxRequestBytes, HostSocket::Clock::now() + kPoll,
                                &message, &descriptors);
        // Requests carry no descriptors.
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
            return;
        }
        // Null for a missing, non-integer, negative or too large index; with two photographs 0 and
        // 1 are taken and 2 is not. The sign is checked first, since the cast would turn -1 into a
        // huge number.
        const auto index = [&]() -> std::shared_ptr<const Photograph> {
            const HostValue* at = request.arguments.find(hostwire::kIndexKey);
            const auto number = at ? at->asInt() : std::nullopt;
            return number && *number >= 0 &&
                           static_cast<std::uint64_t>(*number) < photographs_.size()
                       ? photographs_[static_cast<std::size_t>(*number)]
                       : nullptr;
        };
        HostReply reply;
        switch (request.call) {
        case Call::ImageCount:
            reply = answer(HostValue::integer(static_cast<std::int64_t>(photographs_.size())));
            break;
        case Call::CurrentImageIndex:
            reply = answer(HostValue::integer(0));
            break;
        case Call::ImageNameAtIndex: {
            const auto photograph = index();
            reply =
                photograph ? answer(HostValue::string(photograph->name)) : answer({}, kHostFailure);
            break;
        }
        case Call::ImageInfoAtIndex: {
            const auto photograph = index();
            if (!photograph) {
                reply = answer({}, kHostFailure);
                break;
            }
            HostValue info = HostValue::dictionary();
            info.set(hostwire::kColorModeKey, HostValue::integer(0));
            info.set(hostwire::kImageWidthKey, HostValue::integer(photograph->image.width()));
            info.set(hostwire::kImageHeightKey, HostValue::integer(photograph->image.height()));
            info.set(hostwire::kProfilePathKey, HostValue::string(options_.profilePath));
            // 300 dpi, in thousandths.
            info.set(hostwire::kResolutionXKey, HostValue::integer(300'000));
            info.set(hostwire::kResolutionYKey, HostValue::integer(300'000));
            reply = answer(std::move(info));
            break;
        }
        case Call::ImageProcModeAtIndex:
            reply = index() ? answer(HostValue::unsignedInteger(options_.procMode))
                            : answer({}, kHostFailure);
            break;
        case Call::ImageDataAtIndex: {
            const auto photograph = index();
            const HostValue* record = request.arguments.find(hostwire::kRequestKey);
            std::array<std::int32_t, 8> fields{};
            // Checked before the record is kept, so pixelRequests() holds no request for a missing
            // image or without a readable record.
            if (!photograph || !record || !record->asData() ||
                !HostWireCodec::readRequestRecord(*record->asData(), &fields)) {
                reply = answer({}, kHostFailure);
                break;
            }
            {
                std::lock_guard lock(mutex_);
                pixelRequests_.push_back(fields);
            }
            // The photograph at the size asked for (its own without one),
            // then the trim, in pixels of that size, cut out of it.
            QImage image = photograph->image;
            // Both sides must be positive, or the photograph keeps its own size. The shape is not
            // kept: the result is exactly as wide and high as asked.
            if (fields[0] > 0 && fields[1] > 0 &&
                (fields[0] != image.width() || fields[1] != image.height())) {
                image = image.scaled(fields[0], fields[1], Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
            }
            // The trim is clamped to the scaled image, and one that is empty after that, such as
            // all zeros, leaves the whole image. At 400 by 300, a trim of top 10, left 20, bottom
            // 110, right 500 has its right edge cut to 400 and gives 380 by 100, with rows of 1140
            // bytes.
            const int top = std::clamp(fields[2], 0, image.height());
            const int left = std::clamp(fields[3], 0, image.width());
            const int bottom = std::clamp(fields[4], 0, image.height());
            const int right = std::clamp(fields[5], 0, image.width());
            if (bottom > top && right > left) {
                image = image.copy(left, top, right - left, bottom - top);
            }
            const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 3;
            std::string bytes;
            bytes.reserve(rowBytes * static_cast<std::size_t>(image.height()));
            // QImage pads each scan line to a multiple of four bytes, so the rows are copied one
            // by one without the padding: for a width of 5, 15 of 16 bytes.
            for (int row = 0; row < image.height(); ++row) {
                bytes.append(reinterpret_cast<const char*>(image.constScanLine(row)), rowBytes);
            }
            HostValue pixels = sharedBlock(bytes);
            if (pixels.isNil()) {
                reply = answer({}, kHostFailure);
                break;
            }
            HostValue data = HostValue::dictionary();
            data.set(hostwire::kImageDataSizeKey, HostValue::unsignedInteger(bytes.size()));
            data.set(hostwire::kImageDataKey, std::move(pixels));
            data.set(hostwire::kImageDataRowBytesKey, HostValue::unsignedInteger(rowBytes));
            data.set(hostwire::kColorDepthKey, HostValue::integer(8));
            data.set(hostwire::kImageDataWidthKey, HostValue::integer(image.width()));
            data.set(hostwire::kImageDataHeightKey, HostValue::integer(image.height()));
            reply = answer(std::move(data));
            break;
        }
        case Call::GetAppVersion:
            reply = answer(HostValue::boolean(true));
            reply.version = {0, options_.majorVersion, options_.minorVersion};
            break;
        case Call::MonitorProfile: {
            // Type 0: the profile file is named.
            HostValue profile = HostValue::dictionary();
            profile.set(hostwire::kMonitorProfileTypeKey, HostValue::unsignedInteger(0));
            profile.set(hostwire::kMonitorProfileNameKey, HostValue::string(options_.profilePath));
            reply = answer(std::move(profile));
            break;
        }
        case Call::StringForKey:
            // No text of its own for any key.
            reply = answer({});
            break;
        }
        {
            // Failed calls are recorded too, and before the reply goes out, so a program that has
            // its reply finds its call already in calls().
            std::lock_guard lock(mutex_);
            calls_.push_back(request.call);
        }
        reply.sequence = request.sequence;
        std::vector<int> passed;
        const std::string bytes = HostWireCodec::encodeReply(request.call, reply, &passed);
        // stop_ is not looked at during the send, so a peer that does not read can hold up the
        // destructor for up to this long.
        if (!HostSocket::send(peer, bytes, passed,
                              HostSocket::Clock::now() + std::chrono::seconds(60))) {
            return;
        }
    }
}

} // namespace qmk::rwlhost
