// The link's own rate, the anchor of the benchmarks that send to the
// emulator: bytes written in frames straight to its data channel on
// loopback, each frame answered before the next, as the plug-in does.
#pragma once

#include "printeremu/LinkProtocol.h"
#include "printeremu/LinkSocket.h"
#include "printeremu/PrinterEmulator.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace mqt_bench {

// A socket to the emulator's port at a loopback address (127.0.0.1 unless
// told), not yet connected.
inline int linkSocket(const printeremu::PrinterEmulator& printer, sockaddr_in* at,
                      const char* address = "127.0.0.1") {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    *at = sockaddr_in{};
    at->sin_family = AF_INET;
    at->sin_port = htons(printer.port());
    ::inet_pton(AF_INET, address, &at->sin_addr);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

// The files in frames on the data channel, each frame answered by the
// printer before the next; true once the printer holds a job of all their
// bytes.
inline bool overTheLink(const printeremu::PrinterEmulator& printer, int fd, const sockaddr_in& at,
                        const std::vector<std::vector<std::uint8_t>>& files, std::size_t jobBytes) {
    namespace link = printeremu::link;
    const auto deadline = link::SocketClock::now() + std::chrono::seconds(60);
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0;
    auto frame = [&](link::Mark mark, const std::uint8_t* data, std::size_t size) {
        std::uint8_t header[link::kHeaderSize];
        link::encodeHeader(header, mark, static_cast<std::uint32_t>(size));
        return link::sendAll(fd, header, sizeof header, deadline) == link::Io::Ok &&
               link::sendAll(fd, data, size, deadline) == link::Io::Ok &&
               link::recvAll(fd, header, sizeof header, deadline) == link::Io::Ok &&
               header[0] == link::kAccept;
    };
    const std::string path = link::kJobChannel;
    ok = ok &&
         frame(link::kLastData, reinterpret_cast<const std::uint8_t*>(path.data()), path.size());
    for (const auto& file : files) {
        ok = ok && frame(link::kData, file.data(), file.size());
    }
    return ok && printer.waitFor(
                     [jobBytes](const printeremu::Record& r) {
                         return !r.jobs.empty() && r.jobs.back().bytes.size() == jobBytes;
                     },
                     std::chrono::seconds(60));
}

} // namespace mqt_bench
