// One session's link to a USB printer: its printer interface, claimed
// through the USB layer (dp/usb/UsbBus.h; the virtual bus when
// MQT_VIRTUAL_USB names one). Commands and their application data go out
// on the bulk-out pipe; answers come back on the bulk-in pipe, each a
// document followed by the application data its "ravo:datasize" announces.
#pragma once

#include "Channel.h"
#include "dp/usb/UsbBus.h"

#include <memory>

namespace picott {

class UsbLink : public Channel {
public:
    UsbLink(std::unique_ptr<dp::usb::Bus> bus, uint32_t locationId)
        : bus_(std::move(bus))
        , locationId_(locationId) {}
    ~UsbLink() override { close(); }
    UsbLink(const UsbLink&) = delete;
    UsbLink& operator=(const UsbLink&) = delete;

    // Opens the device and claims its printer interface; a device that is
    // held or not ready yet is tried again while attempts are left.
    uint32_t open(uint32_t retries, uint32_t intervalMs, Clock::time_point deadline) override;
    bool isOpen() const override { return device_ != nullptr; }
    // Lets go of the interface and the device.
    void close() override;

    // Writes the bytes; what the printer sent unasked before a command (job
    // status reports, the rest of an abandoned answer) is dropped first.
    uint32_t send(const uint8_t* data, size_t size, bool last, Clock::time_point deadline) override;
    uint32_t receive(std::string* answer, Clock::time_point deadline,
                     const std::function<uint32_t()>& wait) override;

    // A unidirectional interface answers nothing; a bidirectional one
    // answers everything but the print service's job operations, which the
    // printer takes as job data.
    bool answers(const std::string& service, const std::string& operation) const override;

private:
    void dropUnread();

    std::unique_ptr<dp::usb::Bus> bus_;
    uint32_t locationId_;
    std::unique_ptr<dp::usb::Device> device_;
    bool commandStarted_ = false;
};

} // namespace picott
