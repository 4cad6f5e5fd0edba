// The connection to a USB printer through the USB communication plug-in
// qzmpu: one channel for the RAVO exchanges and the job's data, addressed by
// the printer's location id.
#pragma once

#include "dp/jobmanager/Printer.h"

struct DpUsbChannelInterface;

namespace dp {

class UsbPrinter : public Printer {
public:
    // Largest response taken; a longer one is refused with SJ_RECEIVE_FAILED.
    static constexpr std::size_t kMaxResponseSize = 51200;
    static constexpr std::uint32_t kReadSize = 512;
    static constexpr std::uint32_t kReadTimeout = 150000;
    static constexpr std::uint32_t kWriteTimeout = 3600000;

    // Closes an open device, then releases the interface once and the plug-in.
    ~UsbPrinter() override;

    // Loads qzmpu; SJ_NOT_INITIALIZED without the plug-in or an entry it needs.
    SJ_RESULT initialize() override;
    // Opens the device at the location id's leading decimal number:
    // SJ_INVALID_ARGUMENT for text that does not begin with one or is out of
    // range, SJ_PRINTER_BUSY while another holds it, SJ_CONNECT_FAILED when
    // there is no device there.
    SJ_RESULT connect(const std::string& locationId) override;
    SJ_RESULT disconnect() override;
    // Writes every byte. A write the printer stalls or breaks off is followed
    // by a soft reset (SJ_PRINTER_BUSY, or SJ_FAILED when the reset fails).
    // While it takes nothing, the write pauses between tries, ends
    // SJ_CANCELED on a cancel and SJ_PRINTER_BUSY after kNoProgressTimeout.
    SJ_RESULT send(const std::vector<std::uint8_t>& data) override;
    // Reads until the bytes form one XML document or a read brings nothing.
    SJ_RESULT recv(std::vector<std::uint8_t>* data) override;
    SJ_RESULT softReset() override;
    // A status report or the answer to another command is read past.
    bool isRecvRetryable(SJ_RESULT result) override { return result == SJ_RESPONSE_MISMATCH; }
    void preRecvRetry() override;

protected:
    void* handle_ = nullptr;
    void* interface_ = nullptr;
    const DpUsbChannelInterface* table_ = nullptr;
};

} // namespace dp
