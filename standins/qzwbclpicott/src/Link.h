// One session's link to the printer's command channel over TCP, in the
// emulator's link protocol (printeremu/LinkProtocol.h).
#pragma once

#include "Channel.h"

#include <cstdint>
#include <string>

namespace picott {

class Link : public Channel {
public:
    Link(std::string address, int port, uint32_t scope)
        : address_(std::move(address))
        , port_(port)
        , scope_(scope) {}
    ~Link() override { close(); }
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Connects and names the command channel, trying again after interval
    // while attempts are left and the deadline allows. A code of Codes.h.
    uint32_t open(uint32_t retries, uint32_t intervalMs, Clock::time_point deadline) override;
    bool isOpen() const override { return fd_ >= 0; }
    void close() override;

    // Sends bytes as frames; last marks the end of the command. Refused
    // frames are sent again until the deadline.
    uint32_t send(const uint8_t* data, size_t size, bool last, Clock::time_point deadline) override;
    // Reads one whole answer. Between slices of waiting, wait() is called;
    // a non-zero answer cancels.
    uint32_t receive(std::string* answer, Clock::time_point deadline,
                     const std::function<uint32_t()>& wait) override;

private:
    uint32_t connectOnce(Clock::time_point deadline);
    uint32_t sendFrame(uint8_t mark, const uint8_t* data, uint32_t size,
                       Clock::time_point deadline);

    std::string address_;
    int port_;
    uint32_t scope_;
    int fd_ = -1;
};

// Whether the address may be reached: always, unless MQT_LOOPBACK_ONLY is
// set; then only loopback addresses and those of this machine's interfaces.
bool addressAllowed(const std::string& numericAddress);

} // namespace picott
