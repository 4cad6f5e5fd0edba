// The USB connection through qzmpu's interface table.
#include "dp/jobmanager/UsbPrinter.h"

#include "dp/UsbChannelPlugIn.h"
#include "dp/jobfile/SettingDataItem.h"
#include "dp/jobmanager/SendClock.h"

#include <cerrno>
#include <cstdlib>

namespace dp {

namespace {

bool isBusyError(std::uint32_t error) {
    return error == usb_channel::kDeviceBusy || error == usb_channel::kInterfaceBusy ||
           error == usb_channel::kNotReady;
}

bool isFatalWriteError(std::uint32_t error) {
    return error == usb_channel::kWriteStalled || error == usb_channel::kNoDevice ||
           error == usb_channel::kWriteFailed;
}

} // namespace

UsbPrinter::~UsbPrinter() {
    disconnect();
    if (interface_ != nullptr && table_ != nullptr && table_->header.release != nullptr) {
        table_->header.release(interface_);
    }
}

SJ_RESULT UsbPrinter::initialize() {
    if (interface_ == nullptr) {
        Printer::initialize(DP_USB_CHANNEL_PLUGIN_FILE, DP_USB_CHANNEL_FACTORY_ID,
                            DP_USB_CHANNEL_TYPE_ID, DP_USB_CHANNEL_INTERFACE_ID, &interface_);
        table_ = interface_ != nullptr
                     ? *static_cast<const DpUsbChannelInterface* const*>(interface_)
                     : nullptr;
    }
    const bool complete = table_ != nullptr && table_->open != nullptr &&
                          table_->close != nullptr && table_->softReset != nullptr &&
                          table_->read != nullptr && table_->write != nullptr &&
                          table_->lastError != nullptr;
    return complete ? SJ_SUCCESS : SJ_NOT_INITIALIZED;
}

SJ_RESULT UsbPrinter::connect(const std::string& locationId) {
    const char* text = locationId.c_str();
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE || value < 0 || value > 0xFFFFFFFFL) {
        return SJ_INVALID_ARGUMENT;
    }
    if (table_ == nullptr) {
        return SJ_NOT_INITIALIZED;
    }
    disconnect();
    const std::uint32_t location = static_cast<std::uint32_t>(value);
    handle_ = table_->open(&location, 0, 12);
    if (handle_ != nullptr) {
        return SJ_SUCCESS;
    }
    const std::uint32_t error = table_->lastError();
    if (isBusyError(error)) {
        return SJ_PRINTER_BUSY;
    }
    return error == usb_channel::kNoDevice ? SJ_CONNECT_FAILED : SJ_NOT_INITIALIZED;
}

SJ_RESULT UsbPrinter::disconnect() {
    if (handle_ == nullptr) {
        return SJ_SUCCESS;
    }
    if (table_->close(handle_) == 0) {
        return SJ_FAILED;
    }
    handle_ = nullptr;
    return SJ_SUCCESS;
}

SJ_RESULT UsbPrinter::send(const std::vector<std::uint8_t>& data) {
    if (data.empty()) {
        return SJ_SUCCESS;
    }
    if (handle_ == nullptr || table_ == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    const std::vector<std::uint8_t> copy = data;
    const std::shared_ptr<SendClock> clock = SendClock::instance();
    SendClock::TimePoint lastProgress = clock->now();
    std::size_t offset = 0;
    while (offset < copy.size()) {
        const std::size_t rest = copy.size() - offset;
        const auto length = static_cast<std::uint32_t>(std::min<std::size_t>(rest, 0xFFFFFFFFu));
        std::uint32_t written = 0;
        const bool ok =
            table_->write(handle_, copy.data() + offset, length, &written, kWriteTimeout) != 0;
        offset += std::min<std::size_t>(written, rest);
        if (written > 0) {
            lastProgress = clock->now();
        }
        if (ok) {
            continue;
        }
        const std::uint32_t error = table_->lastError();
        if (isFatalWriteError(error)) {
            // The printer drops the partial job.
            return softReset() == SJ_SUCCESS ? SJ_PRINTER_BUSY : SJ_FAILED;
        }
        if (written > 0) {
            continue;
        }
        // Nothing taken: try again after a pause, unless the job is
        // canceled or the printer has taken nothing for too long.
        if (cancelRequested()) {
            return SJ_CANCELED;
        }
        if (clock->now() - lastProgress >= kNoProgressTimeout) {
            return SJ_PRINTER_BUSY;
        }
        clock->waitFor(kNoProgressPause, [this] { return cancelRequested(); });
        if (cancelRequested()) {
            return SJ_CANCELED;
        }
    }
    return SJ_SUCCESS;
}

SJ_RESULT UsbPrinter::recv(std::vector<std::uint8_t>* data) {
    if (data == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    data->clear();
    if (handle_ == nullptr || table_ == nullptr) {
        return SJ_INVALID_ARGUMENT;
    }
    std::uint8_t buffer[kReadSize];
    for (;;) {
        std::uint32_t count = 0;
        if (table_->read(handle_, buffer, kReadSize, &count, kReadTimeout) == 0) {
            data->clear();
            return SJ_PRINTER_BUSY;
        }
        if (count == 0) {
            return SJ_SUCCESS;
        }
        if (count > kReadSize || data->size() + count > kMaxResponseSize) {
            data->clear();
            return SJ_RECEIVE_FAILED;
        }
        data->insert(data->end(), buffer, buffer + count);
        if (SettingDataItem::isXml(*data)) {
            return SJ_SUCCESS;
        }
    }
}

SJ_RESULT UsbPrinter::softReset() {
    if (handle_ == nullptr || table_ == nullptr) {
        return SJ_FAILED;
    }
    return table_->softReset(handle_) != 0 ? SJ_SUCCESS : SJ_FAILED;
}

void UsbPrinter::preRecvRetry() {
    SendClock::instance()->sleepFor(std::chrono::milliseconds(100));
}

} // namespace dp
