// Connections to a network printer through the network communication
// plug-in qzmpu2: the base of the command and data sessions, the command
// session, which carries the RAVO command exchanges on the printer's command
// channel, and the data session, which carries the job's data files.
#pragma once

#include "dp/jobmanager/Printer.h"

struct DpNetworkChannelInterface;

namespace dp {

class NetworkPrinter : public Printer {
public:
    // Largest response taken; a longer one is refused with SJ_RECEIVE_FAILED.
    static constexpr std::size_t kMaxResponseSize = 51200;
    static constexpr std::uint32_t kTimeout = 600000;

    // Closes an open connection, then releases the interface and the plug-in.
    ~NetworkPrinter() override;

    // Loads qzmpu2 once; SJ_NOT_INITIALIZED without the plug-in or an entry it needs.
    SJ_RESULT initialize() override;
    // SJ_FAILED when the plug-in cannot close it (the handle stays open).
    SJ_RESULT disconnect() override;
    SJ_RESULT recv(std::vector<std::uint8_t>* data) override;
    SJ_RESULT softReset() override { return SJ_FAILED; }
    bool isRecvRetryable(SJ_RESULT) override { return false; }
    void preRecvRetry() override {}

protected:
    // A new handle set to the kind, address, channel path and both time-outs.
    SJ_RESULT connectChannel(std::int32_t kind, const std::string& address, const char* channelPath,
                             std::uint32_t timeout);

    void* handle_ = nullptr;
    void* interface_ = nullptr;
    const DpNetworkChannelInterface* table_ = nullptr;
};

// The command channel "/tenzo/ij/command2/port1".
class NetworkPrinterXhmpSession : public NetworkPrinter {
public:
    static constexpr const char* kChannelPath = "/tenzo/ij/command2/port1";

    SJ_RESULT connect(const std::string& address) override;
    // One command write: busy and retry answers map to SJ_PRINTER_BUSY and SJ_SEND_RETRY.
    SJ_RESULT send(const std::vector<std::uint8_t>& data) override;
    // One whole response, read in parts of 512 bytes.
    SJ_RESULT recv(std::vector<std::uint8_t>* data) override;
};

// The data channel "/tenzo/ij/command2/port4": the job's bytes as they are.
class NetworkPrinterPort9100Session : public NetworkPrinter {
public:
    static constexpr const char* kChannelPath = "/tenzo/ij/command2/port4";

    SJ_RESULT connect(const std::string& address) override;
    // Writes every byte: a part the printer takes is followed by the rest.
    // While it takes nothing, the write pauses between tries, ends
    // SJ_CANCELED on a cancel and SJ_PRINTER_BUSY after kNoProgressTimeout.
    SJ_RESULT send(const std::vector<std::uint8_t>& data) override;
};

} // namespace dp
