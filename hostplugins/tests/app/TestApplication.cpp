// The program the automation plug-in starts in the tests, in the place of
// the application: started with "/PS <name>", it does what MQT_TEST_APP_MODE
// says and writes what it saw, a line a finding, to MQT_TEST_APP_REPORT.
//
//   read      (default) connects as the application does (HostConnection,
//             PSConnectionProvider), reads the version, count, current index
//             and every image's name, information and whole pixels, then the
//             requests of MQT_TEST_APP_REQUESTS ("index w h top left bottom
//             right mode;..."), and quits
//   exit      quits at once without connecting
//   oversize  sends a frame longer than a request may be, and reports
//             whether the plug-in closed the connection
//   short     sends the start of a request and closes the connection
//   stall     sends the start of a request, stalls for a second and a half
//             (reporting the steady clock's time in nanoseconds as it
//             begins and ends), sends the rest and reports whether the
//             reply came
//   vanish    asks for pixels and quits without reading the reply
//   foreign   (as root) opens the socket to the user nobody, connects as
//             nobody and reports whether that peer was served, then
//             connects as itself and reads the count
//   peek      reports the socket's and its folder's modes, whether a second
//             client is served while the first is connected, then reads the
//             count on the first
#include "qmk/common/PathUtil.h"
#include "qmk/hostwire/HostSocket.h"
#include "qmk/hostwire/HostValue.h"
#include "qmk/hostwire/HostWireCodec.h"
#include "qmk/hostwire/SocketAddress.h"
#include "qmk/image/ExifData.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageDescription.h"
#include "qmk/imagesource/HostConnection.h"
#include "qmk/imagesource/PSConnectionProvider.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace qmk::model;

std::uint64_t fnv(const std::uint8_t* bytes, std::uint64_t size) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint64_t i = 0; i < size; ++i) {
        h = (h ^ bytes[i]) * 1099511628211ull;
    }
    return h;
}

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void pixels(std::ostream& out, PSConnectionProvider& provider, unsigned index, ILImageSize size,
            ILTrimRect trim, ILImageMode mode) {
    std::unique_ptr<DataStore> data;
    unsigned rowBytes = 0;
    BitDepth depth = BitDepth::None;
    std::vector<std::shared_ptr<AdditionalData>> additional;
    ILImageSize result;
    const unsigned code = provider.createImageData(index, size, trim, mode, 0, &data, &rowBytes,
                                                   &depth, &additional, &result);
    out << "pixels " << index << " " << code;
    if (code == 0) {
        out << " " << result.width << "x" << result.height << " row " << rowBytes << " depth "
            << (depth == BitDepth::Bits16 ? 16 : 8) << " hash "
            << fnv(data->data(), data->dataSize());
    }
    out << "\n";
}

void read(std::ostream& out, const std::string& name) {
    auto connection = HostConnection::open(name);
    if (!connection) {
        out << "no connection\n";
        return;
    }
    PSConnectionProvider provider(connection.get());
    unsigned major = 0, minor = 0;
    PluginAppType type{};
    out << "version " << provider.getAppVersion(&major, &minor, &type) << " "
        << static_cast<int>(type) << " " << major << "." << minor << "\n";
    unsigned count = 0, current = 0;
    out << "count " << provider.getImageCount(&count) << " " << count << "\n";
    out << "current " << provider.getCurrentIndex(&current) << " " << current << "\n";
    for (unsigned i = 0; i < count; ++i) {
        std::string title;
        const unsigned named = provider.createImageName(i, &title);
        out << "name " << i << " " << named << " " << title << "\n";
        std::shared_ptr<ImageDataSpec> spec;
        std::shared_ptr<ExifData> exif;
        std::shared_ptr<Resolution> resolution;
        const unsigned described = provider.createImageDataSpec(i, &spec, &exif, &resolution);
        out << "spec " << i << " " << described;
        if (described == 0) {
            out << " " << spec->width << "x" << spec->height << " depth "
                << (spec->bitDepth == BitDepth::Bits16 ? 16 : 8) << " format "
                << static_cast<int>(spec->colorFormat) << " profile "
                << spec->colorProfile.dataSize() << " "
                << fnv(spec->colorProfile.data(), spec->colorProfile.dataSize()) << " exif "
                << exif->dataSize() << " " << fnv(exif->data(), exif->dataSize()) << " res "
                << resolution->horizontal << " " << resolution->vertical;
        }
        out << "\n";
        if (described == 0) {
            pixels(out, provider, i, {spec->width, spec->height}, {}, ILImageMode::Print);
        }
    }
    std::stringstream requests(env("MQT_TEST_APP_REQUESTS"));
    std::string request;
    while (std::getline(requests, request, ';')) {
        std::istringstream fields(request);
        unsigned index = 0, mode = 0;
        ILImageSize size;
        ILTrimRect trim;
        if (fields >> index >> size.width >> size.height >> trim.top >> trim.left >> trim.bottom >>
            trim.right >> mode) {
            pixels(out, provider, index, size, trim, static_cast<ILImageMode>(mode));
        }
    }
}

std::string socketPath(const std::string& name) {
    return PathUtil::appendPathComponent(PathUtil::getRuntimeDirectory(), name);
}

void oversize(std::ostream& out, const std::string& name) {
    const int fd = HostSocket::connect(socketPath(name), std::chrono::seconds(10));
    if (fd < 0) {
        out << "no connection\n";
        return;
    }
    const std::uint32_t size = qmk::hostwire::kMaxRequestBytes + 1;
    const unsigned char header[4] = {
        static_cast<unsigned char>(size >> 24), static_cast<unsigned char>(size >> 16),
        static_cast<unsigned char>(size >> 8), static_cast<unsigned char>(size)};
    (void)::send(fd, header, sizeof header, MSG_NOSIGNAL);
    std::string message;
    std::vector<int> descriptors;
    const auto received = HostSocket::receive(fd, qmk::hostwire::kMaxReplyBytes,
                                              HostSocket::Clock::now() + std::chrono::seconds(60),
                                              &message, &descriptors);
    out << (received == HostSocket::Received::Failed ? "closed" : "open") << "\n";
    ::close(fd);
}

void cutShort(std::ostream& out, const std::string& name) {
    const int fd = HostSocket::connect(socketPath(name), std::chrono::seconds(10));
    if (fd < 0) {
        out << "no connection\n";
        return;
    }
    const unsigned char part[] = {0, 0, 0, 100, 0, 0, 0, 1, 0, 0};
    out << "cut " << ::send(fd, part, sizeof part, MSG_NOSIGNAL) << "\n";
    ::close(fd);
}

void stall(std::ostream& out, const std::string& name) {
    const int fd = HostSocket::connect(socketPath(name), std::chrono::seconds(10));
    if (fd < 0) {
        out << "no connection\n";
        return;
    }
    HostRequest request;
    request.call = qmk::hostwire::Call::ImageCount;
    request.sequence = 1;
    const std::string body = HostWireCodec::encodeRequest(request);
    const auto size = static_cast<std::uint32_t>(body.size());
    std::string frame = {static_cast<char>(size >> 24), static_cast<char>(size >> 16),
                         static_cast<char>(size >> 8), static_cast<char>(size)};
    frame += body;
    const std::size_t first = 4 + body.size() / 2;
    const auto now = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    (void)::send(fd, frame.data(), first, MSG_NOSIGNAL);
    out << "stall " << now() << "\n";
    // The peer's stall itself, not a wait for an event.
    ::usleep(1'500'000);
    out << "resume " << now() << "\n";
    (void)::send(fd, frame.data() + first, frame.size() - first, MSG_NOSIGNAL);
    std::string message;
    std::vector<int> descriptors;
    const auto received = HostSocket::receive(fd, qmk::hostwire::kMaxReplyBytes,
                                              HostSocket::Clock::now() + std::chrono::seconds(60),
                                              &message, &descriptors);
    out << "reply " << (received == HostSocket::Received::Message ? "came" : "missing") << "\n";
    for (const int passed : descriptors) {
        ::close(passed);
    }
    ::close(fd);
}

void vanish(std::ostream& out, const std::string& name) {
    const int fd = HostSocket::connect(socketPath(name), std::chrono::seconds(10));
    if (fd < 0) {
        out << "no connection\n";
        return;
    }
    HostRequest request;
    request.call = qmk::hostwire::Call::ImageDataAtIndex;
    request.sequence = 1;
    request.arguments.set(qmk::hostwire::kIndexKey, HostValue::integer(0));
    request.arguments.set(qmk::hostwire::kRequestKey, HostValue::data(HostWireCodec::requestRecord(
                                                          {64, 48, 0, 0, 0, 0, 3, 0})));
    HostSocket::send(fd, HostWireCodec::encodeRequest(request), {},
                     HostSocket::Clock::now() + std::chrono::seconds(10));
    out << "sent\nend\n";
    std::_Exit(0);
}

void peek(std::ostream& out, const std::string& name) {
    const std::string path = socketPath(name);
    struct stat socketInfo {};
    struct stat folderInfo {};
    ::stat(path.c_str(), &socketInfo);
    ::stat(PathUtil::getRuntimeDirectory().c_str(), &folderInfo);
    out << "modes " << std::oct << (socketInfo.st_mode & 0777) << " " << (folderInfo.st_mode & 0777)
        << std::dec << "\n";
    auto first = HostConnection::open(name);
    auto second = first ? HostConnection::open(name) : nullptr;
    if (!first) {
        out << "no connection\n";
        return;
    }
    unsigned count = 0;
    if (second) {
        second->setReplyTimeout(std::chrono::milliseconds(1500));
        PSConnectionProvider other(second.get());
        out << "second " << other.getImageCount(&count) << "\n";
    }
    PSConnectionProvider provider(first.get());
    out << "first " << provider.getImageCount(&count) << " " << count << "\n";
}

void foreign(std::ostream& out, const std::string& name) {
    const std::string path = socketPath(name);
    const std::string folder = PathUtil::getRuntimeDirectory();
    ::chmod(folder.c_str(), 0711);
    ::chmod(path.c_str(), 0666);
    const pid_t child = ::fork();
    if (child == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) {
            std::_Exit(2);
        }
        // Connected at the socket level (HostSocket::connect would refuse a
        // listener of another user); the plug-in then checks the peer.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const SocketAddress address(path);
        if (fd < 0 || !address.valid() ||
            ::connect(fd, address.get(), SocketAddress::size()) != 0) {
            std::_Exit(3);
        }
        HostRequest request;
        request.call = qmk::hostwire::Call::ImageCount;
        request.sequence = 1;
        HostSocket::send(fd, HostWireCodec::encodeRequest(request), {},
                         HostSocket::Clock::now() + std::chrono::seconds(10));
        std::string message;
        std::vector<int> descriptors;
        const auto received = HostSocket::receive(
            fd, qmk::hostwire::kMaxReplyBytes, HostSocket::Clock::now() + std::chrono::seconds(60),
            &message, &descriptors);
        std::_Exit(received == HostSocket::Received::Message ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(path.c_str(), 0600);
    ::chmod(folder.c_str(), 0700);
    out << "foreign " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << "\n";
    auto connection = HostConnection::open(name);
    unsigned count = 0;
    if (connection) {
        PSConnectionProvider provider(connection.get());
        out << "first " << provider.getImageCount(&count) << " " << count << "\n";
    }
}

} // namespace

int main(int argc, char** argv) {
    qmk::platform::installLinuxPlatformServices();
    const std::string mode = env("MQT_TEST_APP_MODE");
    if (mode == "exit") {
        return 3;
    }
    // Every line is written at once: the plug-in's session may end as soon
    // as the connection closes, before this program has ended.
    std::ofstream out(env("MQT_TEST_APP_REPORT"));
    out << std::unitbuf;
    // The hand-off option and the text, as the application reads them.
    const std::string text =
        argc == 3 && std::string(argv[1]) == "--handoff" ? argv[2] : "(no hand-off option)";
    out << "launch " << text << "\n";
    const std::string name = text.rfind("/PS ", 0) == 0 ? text.substr(4) : std::string();
    if (mode == "oversize") {
        oversize(out, name);
    } else if (mode == "short") {
        cutShort(out, name);
    } else if (mode == "stall") {
        stall(out, name);
    } else if (mode == "vanish") {
        vanish(out, name);
    } else if (mode == "foreign") {
        foreign(out, name);
    } else if (mode == "peek") {
        peek(out, name);
    } else {
        read(out, name);
    }
    out << "end\n";
    return 0;
}
