// The hand-off's connection and modal session.
#include "PSConnection.h"

#include "ApplicationLauncher.h"
#include "HostSuites.h"
#include "PSAutomationService.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/hostwire/HostSocket.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace qmk::hostplugin {

namespace {

using hostwire::Call;
using model::HostReply;
using model::HostSocket;
using model::HostValue;
using model::HostWireCodec;

// One turn of the session waits this long for the application.
constexpr std::chrono::milliseconds kTurn{10};
// A request that has begun must arrive whole in this time, over as many
// turns of the session as it takes.
constexpr std::chrono::seconds kRequestTime{10};
// A reply must leave in this time.
constexpr std::chrono::seconds kReplyTime{60};
// Blocks up to this size travel inside the reply, larger ones in a memfd.
constexpr std::size_t kInlineBlockBytes = 1 << 20;

// Opens a socket in a private folder, starts the application with the socket's name and serves its
// requests until the session ends. All of it happens inside startConnection(), on the caller's
// thread: serveSession() alternates a short wait on the socket with a turn of the host's modal
// session. serveClient() gathers a request over as many turns as it needs, answer() passes it to
// the service, and the encoded reply goes back, with large blocks as file descriptors. The service
// must be set before startConnection().
HostValue blockValue(const std::uint8_t* bytes, std::size_t size) {
    // The limit is inclusive: 1,048,576 bytes still go inline, one more goes into a memfd.
    if (size <= kInlineBlockBytes) {
        return HostValue::data(std::string(reinterpret_cast<const char*>(bytes), size));
    }
    const int fd = ::memfd_create("marquetta-block", MFD_CLOEXEC);
    std::size_t written = 0;
    // A write may take fewer bytes than asked, so this goes on from where the last one stopped.
    while (fd >= 0 && written < size) {
        const ssize_t n = ::write(fd, bytes + written, size - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // A block that was only partly written is dropped and a nil value returned, so the application
    // never gets a cut one.
    if (fd < 0 || written != size) {
        if (fd >= 0) {
            ::close(fd);
        }
        return HostValue();
    }
    // The descriptor is handed over to the shared block and so is not closed here.
    return HostValue::shared(HostValue::SharedBlock::adopt(fd));
}

// The socket and its file, gone with the session.
class Listener {
public:
    explicit Listener(std::string path)
        : path_(std::move(path))
        , fd_(HostSocket::listen(path_)) {}
    ~Listener() {
        // The file is removed only if listening succeeded; otherwise whatever is at that path is
        // not this listener's.
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(path_.c_str());
        }
    }
    // A copy would close the same descriptor and remove the same file a second time.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    int fd() const { return fd_; }

private:
    // Must stay declared before fd_: members are initialised in this order, and listen() reads
    // path_ after the argument has been moved into it.
    std::string path_;
    int fd_;
};

} // namespace

// All hand-offs share this object, so whatever a session leaves in its members is seen by the next
// one.
PSConnection* PSConnection::sharedConnection() {
    // Made once, under the lock of a function's static; gone with the
    // plug-in.
    static PSConnection shared;
    return &shared;
}

std::string PSConnection::serverName() {
    const PSApplicationSuite* application = HostSuites::application();
    const char* identifier = application ? application->bundleIdentifier() : nullptr;
    const char* version = application ? application->bundleVersion() : nullptr;
    if (!identifier || !version || !*identifier || !*version) {
        return {};
    }
    // Identifier "host.app", version "25.1" and process 4321 give "host.app25.1_MQTPlugin4321".
    // The process number keeps two running hosts apart.
    std::string name = std::string(identifier) + version + "_MQTPlugin" +
                       std::to_string(static_cast<int>(::getpid()));
    // The name follows "/PS " in the launch text, so it must not contain spaces itself.
    std::erase(name, ' ');
    return name;
}

PLUGIN_RESULT PSConnection::startConnection() {
    // The flag is set only while a session is being served, so a nested call returns here and
    // opens no second one.
    if (connected_) {
        return kPluginSuccess;
    }
    const std::string name = serverName();
    const std::string folder = base::privateRuntimeFolder();
    // Without a name or a private folder there is nothing the application
    // could connect to: it is not started.
    if (name.empty() || folder.empty() || name.find('/') != std::string::npos) {
        return kPluginHostFailed;
    }
    // The socket listens before the application is started, so that it is there when the
    // application looks for it. It is closed and removed when this method returns.
    Listener listener(folder + "/" + name);
    if (listener.fd() < 0) {
        return kPluginHostFailed;
    }
    return runModalSession(listener.fd(), name) ? kPluginSuccess : kPluginHostFailed;
}

// False only if the application could not be started. Once it runs, the result is true however the
// session ends; the reason goes to the log.
bool PSConnection::runModalSession(int listener, const std::string& name) {
    const PSApplicationSuite* application = HostSuites::application();
    if (application) {
        application->beginModalSession();
    }
    const pid_t pid = ApplicationLauncher::launch("/PS " + name);
    if (pid < 0) {
        if (application) {
            // The modal session has already begun, so it must be ended on this way out as well.
            application->endModalSession();
        }
        return false;
    }
    connected_ = true;
    int client = -1;
    bool exited = false;
    // However the session ends, an error thrown by a host's call or while
    // serving a request included, it ends the same way: left connected,
    // every later "Do It" would return at once without a session.
    std::string why;
    try {
        // client and exited are passed by reference, so the clean-up below sees their values even
        // when an error was thrown midway.
        why = serveSession(listener, pid, client, exited);
    } catch (const std::exception& error) {
        why = std::string("an error was thrown: ") + error.what();
    } catch (...) {
        why = "an error was thrown";
    }
    connected_ = false;
    // Drops a half-received request; its bytes would otherwise be taken for the start of the next
    // session's first one.
    partial_.clear();
    if (client >= 0) {
        ::close(client);
    }
    // The application may well outlive the session. A process still running is kept on a list so
    // that its exit is collected later and leaves no zombie.
    if (!exited && !ApplicationLauncher::hasExited(pid)) {
        ApplicationLauncher::keepForReaping(pid);
    }
    // The one line a maintainer needs to tell a slow application from a
    // broken one, in the host's own errors.
    std::fprintf(stderr, "%s%s\n", kSessionEndedLog, why.c_str());
    if (application) {
        application->endModalSession();
    }
    return true;
}

// Each pass waits at most 10 ms for a connection or for data and then gives the host one turn, so
// the host's dialog stays responsive. The text returned says why the session ended.
std::string PSConnection::serveSession(int listener, pid_t pid, int& client, bool& exited) {
    const PSApplicationSuite* application = HostSuites::application();
    auto exitedAt = std::chrono::steady_clock::now();
    for (;;) {
        if (client < 0) {
            client = HostSocket::accept(listener, kTurn);
            if (client < 0) {
                // Looked at only while nobody has connected. The started process may pass the work
                // to a running instance and exit, and that instance then becomes the client. The
                // time of the exit is noted once, so the grace period is not restarted by later
                // passes.
                if (!exited && ApplicationLauncher::hasExited(pid)) {
                    exited = true;
                    exitedAt = std::chrono::steady_clock::now();
                }
                // The started process ended without connecting (a refused
                // or failed start): after the time its hand-off to a
                // running instance may take, the session is over.
                if (exited && std::chrono::steady_clock::now() - exitedAt >
                                  std::chrono::milliseconds(kHandOffGraceMs)) {
                    return "the started program ended without connecting";
                }
            }
        } else {
            // One client a session: once its connection is over, so is the
            // session.
            pollfd entry{client, POLLIN, 0};
            // poll also reports a hang-up or an error, though only POLLIN is asked for, so a
            // closed connection reaches serveClient() and ends the session there.
            const bool readable = ::poll(&entry, 1, static_cast<int>(kTurn.count())) > 0;
            if (readable) {
                if (std::optional<std::string> over = serveClient(client)) {
                    return *over;
                }
            }
            // Checked in turns without data too: an application that stops in mid-request makes
            // nothing readable.
            if (requestOverdue()) {
                return "a request was not whole " + std::to_string(kRequestTime.count()) +
                       " s after it began";
            }
        }
        if (application && application->runModalSession() != 0) {
            return "the host stopped the modal session";
        }
    }
}

bool PSConnection::requestOverdue() const {
    // Counts only while part of a request is held; an idle connection may stay open for as long as
    // the session lasts.
    return partial_.started() && HostSocket::Clock::now() - requestStarted_ > kRequestTime;
}

std::optional<std::string> PSConnection::serveClient(int client) {
    std::string message;
    std::vector<int> descriptors;
    // What the socket holds now; the part of a request that came stays for
    // the next turn, so the host's session turns while the rest travels.
    const bool begun = partial_.started();
    const auto received = HostSocket::receiveAvailable(client, hostwire::kMaxRequestBytes, partial_,
                                                       &message, &descriptors);
    // Requests have no use for descriptors. Any that came along are closed whatever the outcome,
    // or they would pile up in the host's process.
    for (const int fd : descriptors) {
        ::close(fd);
    }
    if (received == HostSocket::Received::TimedOut) {
        // The time runs from the turn that brought the first bytes. Later pieces do not renew it,
        // so a slow trickle still ends after 10 s.
        if (!begun && partial_.started()) {
            requestStarted_ = HostSocket::Clock::now();
        }
        return std::nullopt;
    }
    if (received == HostSocket::Received::Failed) {
        // Closed by the application, broken, or a frame over the limit.
        return std::string("the application's connection closed") +
               (begun ? " in the middle of a request" : "");
    }
    PSProtocolRequest request;
    // A request that cannot be read ends the session, while one that is readable but has bad
    // arguments gets an error reply from answer().
    if (!PSRequestReader::read(reinterpret_cast<const std::uint8_t*>(message.data()),
                               message.size(), &request)) {
        return "the application sent a request that cannot be read";
    }
    HostReply reply = answer(request);
    // Repeats the request's number so that the reply can be matched to it.
    reply.sequence = request.sequence;
    std::vector<int> passed;
    const std::string bytes = HostWireCodec::encodeReply(request.call, reply, &passed);
    // The size limit covers the encoded bytes; blocks in a memfd travel beside them as
    // descriptors. Sending happens within this turn, so the host's session waits for up to 60 s if
    // the application does not read.
    if (bytes.size() > hostwire::kMaxReplyBytes ||
        !HostSocket::send(client, bytes, passed, HostSocket::Clock::now() + kReplyTime)) {
        return "a reply could not be sent to the application";
    }
    return std::nullopt;
}

HostReply PSConnection::answer(const PSProtocolRequest& request) {
    HostReply reply;
    if (!request.argumentsValid) {
        reply.result = kPluginInvalidArgument;
        // These two calls answer with a bare number and no error, as they do when the service
        // fails, so bad arguments give 0 here as well.
        if (request.call == Call::ImageCount || request.call == Call::CurrentImageIndex) {
            reply.result = 0;
            reply.value = HostValue::integer(0);
        }
        return reply;
    }
    int result = 0;
    switch (request.call) {
    case Call::ImageCount:
        reply.value = HostValue::integer(imageCount());
        break;
    case Call::ImageNameAtIndex:
        if (auto name = imageNameAtIndex(request.index, &result)) {
            reply.value = HostValue::string(std::move(*name));
        }
        reply.result = result;
        break;
    case Call::ImageInfoAtIndex:
        reply.value = imageInfoAtIndex(request.index, &result);
        reply.result = result;
        break;
    case Call::ImageDataAtIndex:
        reply.value = imageDataAtIndex(request.index, request.request, &result);
        reply.result = result;
        break;
    case Call::GetAppVersion: {
        PLUGINVersionInfo info;
        // A failure shows in the boolean value; the result code is left alone.
        const bool filled = getAppVersion(&info);
        reply.value = HostValue::boolean(filled);
        reply.version = {info.appType, info.majorVersion, info.minorVersion};
        break;
    }
    case Call::CurrentImageIndex:
        reply.value = HostValue::integer(currentImageIndex());
        break;
    default:
        // The RAW-development host's calls.
        reply.result = kPluginUnsupported;
        break;
    }
    return reply;
}

std::int64_t PSConnection::imageCount() {
    int count = 0;
    // No service, a failed count and no open documents all give 0.
    return service_ && service_->getImageCount(&count) == kPluginSuccess ? count : 0;
}

std::optional<std::string> PSConnection::imageNameAtIndex(std::int64_t index, int* result) {
    if (!result) {
        return std::nullopt;
    }
    std::string name;
    *result = service_ ? service_->createImageNameAtIndex(index, &name) : kPluginHostFailed;
    if (*result != kPluginSuccess) {
        return std::nullopt;
    }
    return name;
}

HostValue PSConnection::imageInfoAtIndex(std::int64_t index, int* result) {
    if (!result) {
        return HostValue();
    }
    std::unique_ptr<PSImageInfo> info;
    *result = service_ ? service_->createImageInfoAtIndex(index, &info) : kPluginHostFailed;
    // Success without an object is turned into a failure, so a nil value is never sent as a
    // success.
    if (*result != kPluginSuccess || !info) {
        if (*result == kPluginSuccess) {
            *result = kPluginHostFailed;
        }
        return HostValue();
    }
    HostValue d = HostValue::dictionary();
    d.set(hostwire::kImageWidthKey, HostValue::integer(info->imageSize.width));
    d.set(hostwire::kImageHeightKey, HostValue::integer(info->imageSize.height));
    d.set(hostwire::kExifDataSizeKey, HostValue::integer(info->exifSize));
    d.set(hostwire::kProfileDataSizeKey, HostValue::integer(info->profileSize));
    d.set(hostwire::kResolutionXKey, HostValue::integer(info->hResolution));
    d.set(hostwire::kResolutionYKey, HostValue::integer(info->vResolution));
    d.set(hostwire::kColorDepthKey, HostValue::integer(info->depth));
    d.set(hostwire::kColorModeKey, HostValue::integer(info->colorMode));
    // The size keys are present even when they are 0; the data keys appear only when there are
    // bytes to send.
    if (info->exifSize > 0) {
        d.set(hostwire::kExifDataKey, blockValue(info->exifData.get(), info->exifSize));
    }
    if (info->profileSize > 0) {
        d.set(hostwire::kProfileDataKey, blockValue(info->profileData.get(), info->profileSize));
    }
    return d;
}

HostValue PSConnection::imageDataAtIndex(std::int64_t index,
                                         const PLUGINImageDataRequestParam& request, int* result) {
    if (!result) {
        return HostValue();
    }
    std::unique_ptr<PSImageData> data;
    *result =
        service_ ? service_->createImageDataAtIndex(index, request, &data) : kPluginHostFailed;
    if (*result != kPluginSuccess || !data) {
        if (*result == kPluginSuccess) {
            *result = kPluginHostFailed;
        }
        return HostValue();
    }
    HostValue d = HostValue::dictionary();
    d.set(hostwire::kImageDataWidthKey, HostValue::integer(data->width));
    d.set(hostwire::kImageDataHeightKey, HostValue::integer(data->height));
    d.set(hostwire::kColorDepthKey, HostValue::integer(data->depth));
    d.set(hostwire::kColorModeKey, HostValue::integer(data->colorMode));
    d.set(hostwire::kImageDataRowBytesKey, HostValue::integer(data->rowBytes));
    d.set(hostwire::kImageDataSizeKey, HostValue::unsignedInteger(data->dataSize));
    // Pixels go as a descriptor at any size, unlike the blocks above. It is a duplicate because
    // the image data, with its own descriptor, is destroyed when this method returns.
    if (data->dataSize != 0) {
        HostValue pixels =
            HostValue::shared(HostValue::SharedBlock::adopt(data->duplicateDescriptor()));
        // Without a descriptor the dictionary filled so far is dropped, so sizes are never sent
        // without their pixels.
        if (pixels.isNil()) {
            *result = kPluginOutOfMemory;
            return HostValue();
        }
        d.set(hostwire::kImageDataKey, std::move(pixels));
    }
    return d;
}

bool PSConnection::getAppVersion(PLUGINVersionInfo* info) {
    return info && service_ && service_->getAppVersion(info) == kPluginSuccess;
}

std::int64_t PSConnection::currentImageIndex() {
    int index = 0;
    // Falls back to the first image when no document was noted.
    return service_ && service_->getUserSelectedIndex(&index) == kPluginSuccess ? index : 0;
}

} // namespace qmk::hostplugin
