// A stand-in for the RAW-development application's side of the host wire
// (qmk/hostwire/HostWire.h), for the tests that start the program as that
// host does. It decodes its photographs (JPEG or TIFF files) up front,
// listens under a name of its own in the user's private runtime folder (made
// 0700; the socket 0600), takes only peers that run as this user, and
// answers every call the program makes: the image count and names, each
// image's information (RGB, 8 bits, the profile file it is given), its
// processing mode (HDR print available unless told otherwise), the pixels at
// the size and trim asked for (in a memfd), the version record, the monitor
// profile (the profile file) and no text for any key. A peer that closes is
// followed by the next one. It records the calls it answered. The test
// starts the program with the host's arguments (handoffArguments).
#pragma once

#include "qmk/hostwire/HostWire.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qmk::rwlhost {

class RawHostStandIn {
public:
    struct Options {
        // The photographs the host hands over, in order: JPEG or TIFF files.
        std::vector<std::string> photographs;
        // The profile file the host names for each image and for the monitor.
        std::string profilePath;
        // The processing mode of every image: bit 0 HDR print available.
        std::uint32_t procMode = 0x1;
        std::int32_t majorVersion = 4;
        std::int32_t minorVersion = 2;
    };

    explicit RawHostStandIn(Options options);
    ~RawHostStandIn();
    RawHostStandIn(const RawHostStandIn&) = delete;
    RawHostStandIn& operator=(const RawHostStandIn&) = delete;

    // False when a photograph did not decode or the socket could not be
    // made; error() says which.
    bool valid() const { return listener_ >= 0; }
    const std::string& error() const { return error_; }
    const std::string& socketPath() const { return path_; }
    // The hand-off text the host starts the program with: "/RWL <name>".
    std::string handoffText() const;
    // The arguments the host starts the program with, after its name:
    // "--handoff" and the hand-off text.
    std::vector<std::string> handoffArguments() const;

    // The calls answered so far, in order.
    std::vector<hostwire::Call> calls() const;
    // The request records of the pixel requests so far (width, height, trim
    // top, left, bottom, right, rendering mode, development mode).
    std::vector<std::array<std::int32_t, 8>> pixelRequests() const;
    // How many peers were taken.
    int peers() const { return peers_; }

private:
    struct Photograph;
    void serve();
    void serveOne(int peer);

    Options options_;
    std::vector<std::shared_ptr<const Photograph>> photographs_;
    std::string name_;
    std::string path_;
    std::string error_;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<int> peers_{0};
    mutable std::mutex mutex_;
    std::vector<hostwire::Call> calls_;
    std::vector<std::array<std::int32_t, 8>> pixelRequests_;
    std::thread thread_;
};

} // namespace qmk::rwlhost
