// The network sessions through qzmpu2's interface table.
#include "dp/jobmanager/NetworkPrinter.h"

#include "dp/NetworkChannelPlugIn.h"
#include "dp/jobmanager/SendClock.h"

#include <algorithm>
#include <chrono>

namespace dp {

namespace {

// Drives a network channel through a plug-in's table of C functions and turns its result codes
// into SJ_RESULT values. A session is first initialized, which loads the table, then connected,
// which opens and configures a handle, and only then sends or receives. The two session kinds
// share the connection code but differ in transfer: one writes a buffer in a single call and reads
// answers piece by piece, the other pushes a stream until all of it is taken. Waiting goes through
// SendClock.
constexpr std::size_t kReadBufferSize = 512;
constexpr int kReadRetries = 6;    // -12 and -11 in one receive
constexpr int kNoDataRetries = 21; // "nothing yet" in one receive
constexpr auto kNoDataWait = std::chrono::milliseconds(100);

} // namespace

// The handle is closed while the interface still exists, since closing goes through its table; the
// interface is released afterwards.
NetworkPrinter::~NetworkPrinter() {
    disconnect();
    if (interface_ != nullptr && table_ != nullptr && table_->header.release != nullptr) {
        table_->header.release(interface_);
    }
}

SJ_RESULT NetworkPrinter::initialize() {
    if (interface_ == nullptr) {
        Printer::initialize(DP_NETWORK_CHANNEL_PLUGIN_FILE, DP_NETWORK_CHANNEL_FACTORY_ID,
                            DP_NETWORK_CHANNEL_TYPE_ID, DP_NETWORK_CHANNEL_INTERFACE_ID,
                            &interface_);
        // The interface pointer leads to an object whose first field is the pointer to the
        // function table, hence the extra dereference.
        table_ = interface_ != nullptr
                     ? *static_cast<const DpNetworkChannelInterface* const*>(interface_)
                     : nullptr;
    }
    // Judges success by the table rather than by the loader's result. The other methods test only
    // that the table exists, so they rely on this check for the single functions. A repeated call
    // does not load again but repeats the check.
    const bool complete = table_ != nullptr && table_->open != nullptr &&
                          table_->close != nullptr && table_->setInterfaceType != nullptr &&
                          table_->setIPAddress != nullptr && table_->setChannelPath != nullptr &&
                          table_->setTimeout != nullptr && table_->setMasterPortOption != nullptr &&
                          table_->write != nullptr && table_->read != nullptr &&
                          table_->send != nullptr;
    return complete ? SJ_SUCCESS : SJ_NOT_INITIALIZED;
}

SJ_RESULT NetworkPrinter::connectChannel(std::int32_t kind, const std::string& address,
                                         const char* channelPath, std::uint32_t timeout) {
    if (table_ == nullptr) {
        return SJ_NOT_INITIALIZED;
    }
    disconnect();
    handle_ = table_->open();
    if (handle_ == nullptr) {
        return SJ_NOT_INITIALIZED;
    }
    // Stops at the first refused setting. The handle then stays open until the next disconnect,
    // which a new connect or the destructor also performs.
    if (table_->setInterfaceType(handle_, kind) != 0 ||
        table_->setIPAddress(handle_, address.c_str()) != 0 ||
        table_->setChannelPath(handle_, channelPath) != 0 ||
        table_->setTimeout(handle_, 1, timeout) != 0 ||
        table_->setTimeout(handle_, 2, timeout) != 0) {
        return SJ_CONNECT_FAILED;
    }
    return SJ_SUCCESS;
}

SJ_RESULT NetworkPrinter::disconnect() {
    if (handle_ == nullptr) {
        return SJ_SUCCESS;
    }
    // A failed close keeps the handle, so a later call can try again.
    if (table_->close(handle_) != 0) {
        return SJ_FAILED;
    }
    handle_ = nullptr;
    return SJ_SUCCESS;
}

// For sessions that read no answer: succeeds with empty data, and accepts null.
SJ_RESULT NetworkPrinter::recv(std::vector<std::uint8_t>* data) {
    if (data != nullptr) {
        data->clear();
    }
    return SJ_SUCCESS;
}

SJ_RESULT NetworkPrinterXhmpSession::connect(const std::string& address) {
    return connectChannel(1, address, kChannelPath, kTimeout);
}

SJ_RESULT NetworkPrinterXhmpSession::send(const std::vector<std::uint8_t>& data) {
    if (handle_ == nullptr || table_ == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    const std::vector<std::uint8_t> copy = data;
    // One write for the whole buffer, with no loop here: repeating after SJ_SEND_RETRY is left to
    // the caller, who is not told how many bytes were taken.
    switch (table_->write(handle_, copy.data(), copy.size(), 0)) {
    case network_channel::kOk:
        return SJ_SUCCESS;
    case network_channel::kRetry:
    case network_channel::kPartlySent:
        return SJ_SEND_RETRY;
    case network_channel::kChannelBusy:
    case network_channel::kTimedOut:
    case network_channel::kPrinterBusy:
        return SJ_PRINTER_BUSY;
    default:
        return SJ_SEND_FAILED;
    }
}

SJ_RESULT NetworkPrinterXhmpSession::recv(std::vector<std::uint8_t>* data) {
    if (data == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    data->clear();
    if (handle_ == nullptr || table_ == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    std::uint8_t buffer[kReadBufferSize];
    // Both counters run over the whole receive and are not reset by a piece that arrives. The
    // sixth retry result gives up; "nothing yet" is waited out 20 times, about 2 seconds, and the
    // 21st gives up.
    int retries = 0;
    int noData = 0;
    for (;;) {
        // Capacity on the way in, bytes received on the way out, so it must be set anew for each
        // read.
        std::uint64_t length = sizeof buffer;
        std::int32_t more = 1;
        switch (table_->read(handle_, buffer, &length, &more)) {
        case network_channel::kOk:
            // The first test keeps the insert below within the buffer, the second bounds the whole
            // answer.
            if (length > sizeof buffer || data->size() + length > kMaxResponseSize) {
                // A response this long is no answer of a printer; stop reading it.
                data->clear();
                return SJ_RECEIVE_FAILED;
            }
            data->insert(data->end(), buffer, buffer + length);
            // A value of 1 announces another piece: reads of 512, 512 and 100 bytes with 1, 1 and
            // 0 give one answer of 1124 bytes.
            if (more != 1) {
                return SJ_SUCCESS;
            }
            break;
        case network_channel::kRetry:
        case network_channel::kPartlySent:
            if (++retries >= kReadRetries) {
                // As on the other failing paths, the pieces read so far are discarded, so the
                // caller gets a whole answer or none.
                data->clear();
                return SJ_PRINTER_BUSY;
            }
            break;
        case network_channel::kNoDataYet:
            if (++noData >= kNoDataRetries) {
                data->clear();
                return SJ_PRINTER_BUSY;
            }
            SendClock::instance()->sleepFor(kNoDataWait);
            break;
        case network_channel::kChannelBusy:
        case network_channel::kTimedOut:
        case network_channel::kPrinterBusy:
            data->clear();
            return SJ_PRINTER_BUSY;
        default:
            data->clear();
            return SJ_RECEIVE_FAILED;
        }
    }
}

SJ_RESULT NetworkPrinterPort9100Session::connect(const std::string& address) {
    return connectChannel(2, address, kChannelPath, kTimeout);
}

SJ_RESULT NetworkPrinterPort9100Session::send(const std::vector<std::uint8_t>& data) {
    // Nothing to send succeeds even without a connection.
    if (data.empty()) {
        return SJ_SUCCESS;
    }
    if (handle_ == nullptr || table_ == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    const std::vector<std::uint8_t> copy = data;
    // Held for the whole send, so that the times compared below come from the same clock.
    const std::shared_ptr<SendClock> clock = SendClock::instance();
    std::size_t offset = 0;
    SendClock::TimePoint lastProgress = clock->now();
    while (offset < copy.size()) {
        std::uint64_t sent = 0;
        const std::int32_t result =
            table_->send(handle_, copy.data() + offset, copy.size() - offset, &sent);
        // Success and partial success are treated alike, because the sent count decides how far to
        // advance. On other results earlier parts may already be with the printer, so a busy
        // result does not mean that nothing was sent.
        if (result != network_channel::kOk && result != network_channel::kPartlySent) {
            return result == network_channel::kPrinterBusy ||
                           result == network_channel::kChannelBusy
                       ? SJ_PRINTER_BUSY
                       : SJ_SEND_FAILED;
        }
        // Limited to what was offered; an offset past the end would make the remaining size wrap
        // around. Of 1000 bytes, a call that takes 600 leaves 400 for the next.
        const std::size_t taken =
            static_cast<std::size_t>(std::min<std::uint64_t>(sent, copy.size() - offset));
        offset += taken;
        if (taken > 0 || offset == copy.size()) {
            // Each accepted part restarts the timeout, so it limits a standstill and not the
            // length of the job.
            lastProgress = clock->now();
            continue;
        }
        // The printer took nothing: try again after a pause, unless the
        // job is canceled or the printer has taken nothing for too long.
        if (cancelRequested()) {
            return SJ_CANCELED;
        }
        if (clock->now() - lastProgress >= kNoProgressTimeout) {
            return SJ_PRINTER_BUSY;
        }
        clock->waitFor(kNoProgressPause, [this] { return cancelRequested(); });
        // Asked again so that a cancel during the pause ends the job before another send.
        if (cancelRequested()) {
            return SJ_CANCELED;
        }
    }
    return SJ_SUCCESS;
}

} // namespace dp
