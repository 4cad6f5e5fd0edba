// What a session talks to the printer through: the command channel on the
// network (Link.h) or the printer interface of a USB device (UsbLink.h).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace picott {

class Channel {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Channel() = default;

    // Reaches the printer, trying again after interval while attempts are
    // left and the deadline allows. A code of Codes.h.
    virtual uint32_t open(uint32_t retries, uint32_t intervalMs, Clock::time_point deadline) = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;

    // Sends bytes of the command; last marks its end.
    virtual uint32_t send(const uint8_t* data, size_t size, bool last,
                          Clock::time_point deadline) = 0;
    // Reads one whole answer: the document and the application data it
    // announces. Between slices of waiting, wait() is called; a non-zero
    // answer cancels.
    virtual uint32_t receive(std::string* answer, Clock::time_point deadline,
                             const std::function<uint32_t()>& wait) = 0;

    // Whether the printer answers this operation of this service here.
    virtual bool answers(const std::string& service, const std::string& operation) const {
        (void)service;
        (void)operation;
        return true;
    }
};

} // namespace picott
