/*
 * Moves commands and answers over a USB printer's bulk pipes and turns the USB layer's statuses
 * into the codes of Codes.h. open() must succeed first; without a device, send() and receive()
 * give kNoConnection. A command may span several send() calls, and commandStarted_ carries that
 * from one to the next, so leftovers are dropped only ahead of a command's first call. receive()
 * collects one answer in short reads, so that a cancel is noticed while the printer is silent.
 */
#include "UsbLink.h"

#include "CmdXml.h"
#include "Codes.h"

#include <algorithm>
#include <array>
#include <thread>

namespace picott {

namespace {

using dp::usb::Status;

// The largest answer taken; a printer that sends more is cut off.
constexpr size_t kUsbLargestAnswer = 64u << 20;
constexpr size_t kReadSize = 64u * 1024u;
constexpr auto kUsbSlice = std::chrono::milliseconds(100);

// Never negative: a deadline already past gives 0. The cast drops fractions, so 0.9 ms left also
// counts as 0.
std::chrono::milliseconds until(Channel::Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Channel::Clock::now());
    return std::max(left, std::chrono::milliseconds(0));
}

uint32_t openCode(Status status) {
    switch (status) {
    case Status::Ok:
        return kOk;
    case Status::Busy:
    case Status::InterfaceBusy:
        return kBusy;
    case Status::Timeout:
        return kSendTimeout;
    case Status::NoAccess:
    case Status::Unsupported:
    case Status::Invalid:
        return kFailed;
    default:
        return kNoConnection; // not there, gone, not ready
    }
}

// The print service's job operations: the printer takes them, and the
// bytes after them, as job data and answers none of them.
bool isJobOperation(const std::string& operation) {
    static constexpr std::array<const char*, 7> kJobOperations = {"StartJob",
                                                                  "SetJobConfiguration",
                                                                  "SetConfiguration",
                                                                  "VendorCmd",
                                                                  "SendData",
                                                                  "UpdateData",
                                                                  "EndJob"};
    return std::any_of(kJobOperations.begin(), kJobOperations.end(),
                       [&](const char* name) { return operation == name; });
}

} // namespace

uint32_t UsbLink::open(uint32_t retries, uint32_t intervalMs, Clock::time_point deadline) {
    if (!bus_)
        return kNoConnection;
    // The first try is not counted as a retry: retries = 2 allows three attempts, numbered 0 to 2.
    for (uint32_t attempt = 0;; ++attempt) {
        const Status status = bus_->openDevice(locationId_, &device_);
        if (status == Status::Ok) {
            // A fresh claim starts between commands, so the first send() clears what the pipe
            // still holds.
            commandStarted_ = false;
            return kOk;
        }
        device_.reset();
        const uint32_t code = openCode(status);
        // Only states that may pass by themselves are tried again; NotFound is one, so a printer
        // that shows up meanwhile is still picked up.
        const bool worthAgain = status == Status::Busy || status == Status::InterfaceBusy ||
                                status == Status::NotReady || status == Status::NotFound;
        if (!worthAgain || attempt >= retries || Clock::now() >= deadline)
            return code;
        // Cut to the time left: with an interval of 500 ms and 200 ms to go it sleeps 200, then
        // makes one last attempt.
        std::this_thread::sleep_for(std::min<Clock::duration>(std::chrono::milliseconds(intervalMs),
                                                              deadline - Clock::now()));
    }
}

void UsbLink::close() {
    device_.reset();
}

bool UsbLink::answers(const std::string& service, const std::string& operation) const {
    if (device_ != nullptr && device_->printerInterface().protocol == 1)
        return false;
    return !((service.empty() || service == "print") && isJobOperation(operation));
}

// Reads without waiting until a read fails or brings nothing. A failure is not reported from here.
// Needs an open device, which send() has checked.
void UsbLink::dropUnread() {
    std::vector<uint8_t> buffer(kReadSize);
    for (;;) {
        size_t received = 0;
        if (device_->bulkRead(buffer.data(), buffer.size(), &received,
                              std::chrono::milliseconds(0)) != Status::Ok ||
            received == 0)
            return;
    }
}

uint32_t UsbLink::send(const uint8_t* data, size_t size, bool last, Clock::time_point deadline) {
    if (device_ == nullptr)
        return kNoConnection;
    if (!commandStarted_ && device_->printerInterface().protocol != 1)
        dropUnread();
    // With last given as false, false, true, only the first call drains; the third resets the
    // flag, so the next send() starts a new command. The size is checked afterwards, so an empty
    // final call ends the command too.
    commandStarted_ = !last;
    if (size == 0)
        return kOk;
    size_t written = 0;
    const Status status = device_->bulkWrite(data, size, &written, until(deadline));
    switch (status) {
    case Status::Ok:
        return written == size ? kOk : kFailed;
    case Status::Timeout:
        return kSendTimeout;
    case Status::Gone:
    case Status::NotFound:
        return kDropped;
    default:
        return kFailed;
    }
}

uint32_t UsbLink::receive(std::string* answer, Clock::time_point deadline,
                          const std::function<uint32_t()>& wait) {
    answer->clear();
    if (device_ == nullptr)
        return kNoConnection;
    constexpr char kEnd[] = "</cmd>";
    size_t documentEnd = std::string::npos;
    uint64_t dataSize = 0;
    std::vector<uint8_t> buffer(kReadSize);
    for (;;) {
        // If "</cmd>" is found at 94, documentEnd is 100; with 20 bytes announced the answer is
        // whole at 120, and 130 received are cut to 120. Tested ahead of the deadline, so an
        // answer completed by the last read still counts.
        if (documentEnd != std::string::npos && answer->size() >= documentEnd + dataSize) {
            // The answer is whole; anything after it is not this command's.
            answer->resize(static_cast<size_t>(documentEnd + dataSize));
            return kOk;
        }
        if (Clock::now() >= deadline)
            return kNoAnswer;
        size_t received = 0;
        const auto slice = std::min(until(deadline), std::chrono::milliseconds(kUsbSlice));
        const Status status = device_->bulkRead(buffer.data(), buffer.size(), &received, slice);
        if (status == Status::Timeout || (status == Status::Ok && received == 0)) {
            if (Clock::now() >= deadline)
                return kNoAnswer;
            if (wait && wait() != 0)
                return kCancelled;
            continue;
        }
        if (status == Status::Gone || status == Status::NotFound)
            return kDropped;
        if (status != Status::Ok)
            return kFailed;
        if (answer->size() + received > kUsbLargestAnswer)
            return kBadAnswer;
        answer->append(reinterpret_cast<const char*>(buffer.data()), received);
        if (documentEnd == std::string::npos) {
            // Searched from the start each round, since the tag may be split between two reads.
            const size_t end = answer->find(kEnd);
            if (end == std::string::npos)
                continue;
            documentEnd = end + sizeof kEnd - 1;
            // The cap on dataSize also keeps documentEnd + dataSize from overflowing.
            if (!declaredDataSize(answer->substr(0, documentEnd), &dataSize) ||
                dataSize > kUsbLargestAnswer)
                return kBadAnswer;
        }
    }
}

} // namespace picott
