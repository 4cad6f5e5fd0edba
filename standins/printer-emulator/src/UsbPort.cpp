// The emulator's USB face: a device on the virtual USB bus (dp/usb/VirtualBus.h).
#include "EmulatorImpl.h"
#include "SocketIo.h"

#include "dp/usb/UsbBus.h"
#include "dp/usb/VirtualBus.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace printeremu {

namespace {

namespace w = dp::usb::wire;
using dp::usb::Status;

// The status travels as one byte on the wire, so the enumerator's numeric value is what the host
// reads.
uint8_t code(Status status) {
    return static_cast<uint8_t>(status);
}

// Reads one message; false when the link ends or the port stops.
bool readMessage(int fd, int wakeFd, uint8_t* type, uint32_t* sequence,
                 std::vector<uint8_t>* payload) {
    auto readAll = [&](uint8_t* out, size_t size) { return readAllOrStop(fd, wakeFd, out, size); };
    uint8_t header[w::kHeaderSize];
    if (!readAll(header, sizeof header))
        return false;
    // Header layout as read here: byte 0 is the type, bytes 1 to 4 the sequence, and the payload
    // length starts at byte 5.
    const uint32_t length = w::get32(header + 5);
    // The length comes from the peer, so it is checked before the buffer is sized by it. A message
    // over the limit ends the link, since its payload is left unread and the next header could not
    // be found.
    if (length > w::kMaxPayload)
        return false;
    *type = header[0];
    *sequence = w::get32(header + 1);
    payload->assign(length, 0);
    return length == 0 || readAll(payload->data(), length);
}

// Sends one reply that echoes the request's sequence. The status is the first payload byte, so the
// length in the header is size + 1: a reply with four data bytes announces 5, one without data
// announces 1. Header, status and data are gathered in one buffer and go out through a single
// sendAll.
bool writeReply(int fd, uint8_t requestType, uint32_t sequence, uint8_t status,
                const uint8_t* data = nullptr, size_t size = 0) {
    std::vector<uint8_t> message(w::kHeaderSize);
    w::encodeHeader(message.data(), w::replyType(requestType), sequence,
                    static_cast<uint32_t>(size + 1));
    message.push_back(status);
    if (size > 0)
        message.insert(message.end(), data, data + size);
    return sendAll(fd, message.data(), message.size());
}

} // namespace

// Binds and listens on a socket file named after the location, then starts the accept thread. The
// port joins usbPorts only when every step has worked, so each failure path after the socket is
// created has to close what was opened, and unlink the path once it is bound.
bool PrinterEmulator::Impl::attachUsb(const std::string& folder, uint32_t locationId,
                                      std::string* error) {
    auto fail = [&](const std::string& message) {
        if (error != nullptr)
            *error = message;
        return false;
    };
    if (!w::checkBusFolder(folder, error))
        return false;
    std::lock_guard guard(usbLock);
    for (auto it = usbPorts.begin(); it != usbPorts.end(); ++it) {
        if ((*it)->locationId != locationId)
            continue;
        // A port that is not stopping still serves its location, so a second attach there is
        // refused.
        if (!(*it)->stopping)
            return fail("already attached at " + w::socketName(locationId));
        // Unplugged by a write fault: plugged in anew.
        closeUsbPort(**it);
        usbPorts.erase(it);
        // The erase has invalidated the iterator, so the loop must end here.
        break;
    }
    auto port = std::make_unique<UsbPort>();
    port->locationId = locationId;
    port->name = w::socketName(locationId);
    port->path = folder + "/" + port->name;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, port->path.c_str(), port->path.size() + 1);
    port->listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (port->listenFd < 0)
        return fail(std::string("socket: ") + std::strerror(errno));
    auto bindPort = [&] {
        return ::bind(port->listenFd, reinterpret_cast<const sockaddr*>(&address),
                      sizeof address) == 0;
    };
    // Binding a Unix socket fails with EADDRINUSE whenever the path exists, even if no process
    // listens on it any more. The error alone can't tell a leftover file from a running device,
    // hence the probe below.
    if (!bindPort()) {
        if (errno != EADDRINUSE) {
            // The reason is copied before close, which may change errno. The later failure paths
            // do the same.
            const std::string why = std::strerror(errno);
            ::close(port->listenFd);
            return fail("cannot bind " + port->path + ": " + why);
        }
        // A socket left behind is replaced; a live one belongs to another device.
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A connect succeeds only while some process listens on the path. If it fails, the file is
        // taken as a leftover, unlinked, and the bind is tried once more.
        const bool live =
            probe >= 0 &&
            ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (probe >= 0)
            ::close(probe);
        if (live) {
            ::close(port->listenFd);
            return fail("another device is attached at " + port->path);
        }
        ::unlink(port->path.c_str());
        if (!bindPort()) {
            const std::string why = std::strerror(errno);
            ::close(port->listenFd);
            return fail("cannot bind " + port->path + ": " + why);
        }
    }
    if (::listen(port->listenFd, 16) != 0) {
        const std::string why = std::strerror(errno);
        ::close(port->listenFd);
        ::unlink(port->path.c_str());
        return fail("listen: " + why);
    }
    // This eventfd is what every poll on the port watches beside its socket. One write to it wakes
    // the accept loop and all serving threads.
    port->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (port->wakeFd < 0) {
        const std::string why = std::strerror(errno);
        ::close(port->listenFd);
        ::unlink(port->path.c_str());
        return fail("eventfd: " + why);
    }
    // The thread gets the plain pointer because the unique_ptr is moved into the list next. The
    // UsbPort itself stays where it is on the heap, so the pointer remains good.
    UsbPort* raw = port.get();
    raw->acceptor = std::thread([this, raw] { usbAcceptLoop(raw); });
    usbPorts.push_back(std::move(port));
    return true;
}

// Takes the port out of the list under usbLock and closes it after the lock is released, so
// joining its threads doesn't hold up other attach and detach calls. An unknown location does
// nothing.
void PrinterEmulator::Impl::detachUsb(uint32_t locationId) {
    std::unique_ptr<UsbPort> port;
    {
        std::lock_guard guard(usbLock);
        for (auto it = usbPorts.begin(); it != usbPorts.end(); ++it) {
            if ((*it)->locationId == locationId) {
                port = std::move(*it);
                usbPorts.erase(it);
                break;
            }
        }
    }
    if (port)
        closeUsbPort(*port);
}

// Stops the port in a fixed order: signal, join the acceptor, remove the socket, join the links,
// and close the wake descriptor last. It joins the serving threads, so it must not run on one of
// them, nor with mutex held, which they need in order to finish.
void PrinterEmulator::Impl::closeUsbPort(UsbPort& port) {
    {
        // Set under the mutex so that a bulk-in wait can't test the flag, find it clear, and then
        // miss the notify.
        std::lock_guard guard(mutex);
        port.stopping = true;
        changed.notify_all();
    }
    // Nothing reads the eventfd back, so it stays readable after this one write and threads that
    // poll it later see it too.
    if (port.wakeFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t written = ::write(port.wakeFd, &one, sizeof one);
    }
    // Once the acceptor has ended, no connection can be added, so the swap below gets the full
    // list.
    if (port.acceptor.joinable())
        port.acceptor.join();
    if (port.listenFd >= 0) {
        ::close(port.listenFd);
        port.listenFd = -1;
        // After an unplug the path was already removed by serveUsb, and another device may have
        // bound it since.
        if (!port.unplugged)
            ::unlink(port.path.c_str());
    }
    std::list<std::unique_ptr<Connection>> all;
    {
        std::lock_guard guard(port.connectionsLock);
        all.swap(port.connections);
    }
    // The shutdown ends a send or receive that a serving thread is blocked in. All links are shut
    // down first, so the joins below wait for threads that are already ending.
    for (auto& connection : all)
        ::shutdown(connection->fd, SHUT_RDWR);
    for (auto& connection : all) {
        // The descriptor is closed only after the join. Closed earlier, its number could be reused
        // while the thread still works with it.
        connection->thread.join();
        ::close(connection->fd);
    }
    // Closed last, since the accept loop and the serving threads poll it until they are joined.
    if (port.wakeFd >= 0) {
        ::close(port.wakeFd);
        port.wakeFd = -1;
    }
}

// Accepts links until the port stops and gives each its own thread. Links without a claim may
// coexist, for instance to ask for the description; the claim in serveUsb decides which one may
// use the printer.
void PrinterEmulator::Impl::usbAcceptLoop(UsbPort* port) {
    while (!port->stopping) {
        pollfd fds[2] = {{port->listenFd, POLLIN, 0}, {port->wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // The wake descriptor is looked at first, so a stop wins over a link that arrives at the
        // same moment.
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int fd = ::accept4(port->listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        auto connection = std::make_unique<Connection>();
        {
            std::lock_guard guard(mutex);
            connection->id = nextConnectionId++;
        }
        connection->fd = fd;
        std::lock_guard guard(port->connectionsLock);
        // Finished links are reaped only when a new one arrives, or in closeUsbPort. A thread
        // can't join itself, so it just marks its connection as done.
        for (auto it = port->connections.begin(); it != port->connections.end();) {
            if ((*it)->done) {
                (*it)->thread.join();
                ::close((*it)->fd);
                it = port->connections.erase(it);
            } else {
                ++it;
            }
        }
        Connection* raw = connection.get();
        port->connections.push_back(std::move(connection));
        // The list owns the connection, and the entry is erased only after its thread is joined,
        // so raw outlives the thread.
        raw->thread = std::thread([this, port, raw] {
            serveUsb(port, raw);
            ::shutdown(raw->fd, SHUT_RDWR);
            // Set as the thread's last act, so whoever sees it waits only briefly in join and may
            // then close the descriptor.
            raw->done = true;
        });
    }
}

// Builds the reply to a describe request: vendor, product, configuration, a count, then five bytes
// per interface alternate. The caller holds the mutex. With usbInterface 1 and usbAlternate 1 the
// entries are 0/0 and 1/0 as vendor class and 1/1 as printer, so the count is 3 and the reply is
// 21 bytes long.
std::vector<uint8_t> PrinterEmulator::Impl::usbDescription() const {
    const Identity& identity = profile.identity;
    std::vector<uint8_t> out;
    w::put16(out, identity.usbVendor);
    w::put16(out, identity.usbProduct);
    out.push_back(identity.usbConfiguration);
    out.push_back(0); // the count, below
    auto add = [&](uint8_t number, uint8_t alternate, uint8_t cls, uint8_t subclass,
                   uint8_t protocol) {
        out.insert(out.end(), {number, alternate, cls, subclass, protocol});
        // Byte 5 is the count pushed as 0 above; bumping it here keeps it in step with the
        // entries.
        ++out[5];
    };
    // Vendor interfaces before the printer's, and its vendor alternate 0.
    for (uint8_t i = 0; i < identity.usbInterface; ++i)
        add(i, 0, 0xFF, 0, 0);
    if (identity.usbAlternate != 0)
        add(identity.usbInterface, 0, 0xFF, 0, 0);
    add(identity.usbInterface, identity.usbAlternate, dp::usb::kPrinterClass,
        dp::usb::kPrinterSubclass, 2);
    return out;
}

// Builds the device ID with its two-byte length in front, high byte first. The length counts those
// two bytes as well. The usbIdReply setting bends the answer, and the result is finally cut to
// what the host asked for.
std::vector<uint8_t> PrinterEmulator::Impl::usbDeviceId(uint16_t length) const {
    std::string text = profile.identity.deviceId;
    if (usbIdReply == UsbDeviceIdReply::EmbeddedNul) {
        const auto semicolon = text.find(';');
        // The NUL goes right behind the first semicolon, or at the end if there is none, so text
        // follows it in the usual case.
        text.insert(semicolon == std::string::npos ? text.size() : semicolon + 1, 1, '\0');
    } else if (usbIdReply == UsbDeviceIdReply::Long) {
        // Pads the text to exactly 1024 characters: 4 for the field name, the x filler, and 1 for
        // the closing semicolon. With the two length bytes the total is 1026, sent as 0x04 0x02.
        const std::string field = "VEN:";
        if (text.size() + field.size() + 1 < 1024)
            text += field + std::string(1024 - text.size() - field.size() - 1, 'x') + ";";
    }
    const size_t total = text.size() + 2;
    // Sized at once and filled: gcc 12 at -O3 takes an insert behind the
    // two length bytes for a write past them (-Warray-bounds).
    std::vector<uint8_t> out(total);
    out[0] = static_cast<uint8_t>(total >> 8);
    out[1] = static_cast<uint8_t>(total);
    std::copy(text.begin(), text.end(), out.begin() + 2);
    // Leaves a single byte, less than the length field itself needs.
    if (usbIdReply == UsbDeviceIdReply::Short)
        out.resize(1);
    // Only the bytes are cut, not the announced length. A host that asks for 2 bytes learns the
    // full size from them and can ask again.
    if (out.size() > length)
        out.resize(length);
    return out;
}

// Handles one bulk-out write with the mutex held by the caller. It feeds the command stream,
// queues answers for bulk-in, and applies a pending fault. taken reports how many bytes were
// accepted, which under a fault can be fewer than were sent.
uint8_t PrinterEmulator::Impl::usbWrite(UsbPort& port, uint64_t connection, const uint8_t* data,
                                        size_t size, uint32_t* taken, bool* unplug) {
    *taken = 0;
    // A stalled port takes nothing until a soft reset, or until the claim is released and taken
    // anew.
    if (port.stalled)
        return code(Status::Stall);
    size_t take = size;
    std::optional<UsbWriteFault> fault;
    // The fault fires in the first write that goes past the byte budget. With usbFaultAfter at 100
    // and writes of 60, the first passes and leaves 40; the second has 40 bytes taken and then
    // fails. A write that uses up the budget exactly still succeeds, and the next non-empty one
    // fails with 0 taken. The exchange clears the fault, so it fires once.
    if (usbFault) {
        if (size > usbFaultAfter) {
            take = usbFaultAfter;
            fault = std::exchange(usbFault, std::nullopt);
        } else {
            usbFaultAfter -= size;
        }
    }
    std::vector<CommandStream::Item> items;
    port.stream.feed(data, take, &items);
    bool jobBytes = false;
    for (auto& item : items) {
        if (item.kind == CommandStream::Item::KeepAlive) {
            ++record.keepAlives;
            addEvent(EventKind::KeepAlive, record.keepAlives - 1);
            continue;
        }
        // Bytes outside any command belong to the job being received, if there is one; otherwise
        // they are dropped.
        if (item.kind == CommandStream::Item::Stray) {
            if (port.currentJob) {
                auto& bytes = record.jobs[*port.currentJob].bytes;
                bytes.insert(bytes.end(), item.bytes.begin(), item.bytes.end());
                jobBytes = true;
            }
            continue;
        }
        record.commands.push_back({connection, item.command});
        // Events carry the index of the entry they announce, so the entry has to be pushed first.
        addEvent(EventKind::Command, record.commands.size() - 1);
        const Command& command = item.command;
        if (isJobOperation(command.operation) &&
            (command.service.empty() || command.service == "print")) {
            // Print jobs as on the job channel: taken without an answer.
            trackJob(command, item.bytes, connection, Channel::Usb, &port.currentJob);
            jobBytes = true;
            continue;
        }
        std::optional<size_t> commandJob;
        const Answer a = answer(command, connection, &commandJob, item.bytes);
        const std::string text = document(a, command.service);
        // The answer is recorded even when the printer is silent; the last field tells whether it
        // was also queued for the host.
        record.responses.push_back(
            {connection, a.operation, a.ng, a.detail, text, a.data.size(), !silent});
        addEvent(EventKind::Response, record.responses.size() - 1);
        if (silent)
            continue;
        UsbPort::Transfer transfer;
        transfer.bytes.assign(text.begin(), text.end());
        // Binary data follows the document in the same transfer, so the host reads both as one
        // answer.
        transfer.bytes.insert(transfer.bytes.end(), a.data.begin(), a.data.end());
        port.bulkIn.push_back(std::move(transfer));
    }
    *taken = static_cast<uint32_t>(take);
    if (jobBytes && !fault) {
        // The host's only news of the job while it sends: a status report
        // after every write, replacing one still unread.
        Command status;
        status.service = "print";
        status.operation = "GetStatus";
        status.parsed = true;
        const Answer a = printAnswer(status);
        const std::string text = document(a, status.service);
        record.responses.push_back({connection, a.operation, a.ng, a.detail, text, 0, true});
        addEvent(EventKind::Response, record.responses.size() - 1);
        // Only a report at the very back that the host hasn't begun to read is replaced. With
        // offset above 0 the host already holds its first part and must get the rest. Three writes
        // without a read thus leave one report, not three.
        if (!port.bulkIn.empty() && port.bulkIn.back().report && port.bulkIn.back().offset == 0)
            port.bulkIn.pop_back();
        UsbPort::Transfer transfer;
        transfer.bytes.assign(text.begin(), text.end());
        transfer.report = true;
        port.bulkIn.push_back(std::move(transfer));
    }
    changed.notify_all();
    if (!fault)
        return code(Status::Ok);
    // A stall lasts, because port.stalled refuses later writes. An error hits this write alone. An
    // unplug is only flagged here; serveUsb carries it out after the reply has gone out.
    switch (*fault) {
    case UsbWriteFault::Stall:
        port.stalled = true;
        return code(Status::Stall);
    case UsbWriteFault::Error:
        return code(Status::Io);
    case UsbWriteFault::Unplug:
        *unplug = true;
        return code(Status::Gone);
    }
    return code(Status::Io);
}

// Returns the port to its state after a claim but keeps the claim itself. A job still being
// received stays in the record as aborted with completion "reset", which tells it apart from one
// cut off by a lost link. The caller holds the mutex.
void PrinterEmulator::Impl::usbSoftReset(UsbPort& port) {
    if (port.currentJob && record.jobs[*port.currentJob].state == JobState::Receiving) {
        record.jobs[*port.currentJob].state = JobState::Aborted;
        record.jobs[*port.currentJob].completion = "reset";
    }
    port.currentJob.reset();
    port.stream = CommandStream();
    port.bulkIn.clear();
    port.stalled = false;
    ++record.softResets;
    addEvent(EventKind::SoftReset, record.softResets - 1);
}

// Gives up the claim when a link ends. A link that doesn't hold the claim changes nothing, so a
// host that only asked for the description can't disturb the one that is printing.
void PrinterEmulator::Impl::usbRelease(UsbPort& port, uint64_t connection) {
    if (port.claimedBy != connection)
        return;
    port.claimedBy = 0;
    // As a link that drops: a job still arriving is aborted.
    if (port.currentJob && record.jobs[*port.currentJob].state == JobState::Receiving) {
        record.jobs[*port.currentJob].state = JobState::Aborted;
        record.jobs[*port.currentJob].completion = "error";
    }
    port.currentJob.reset();
    port.stream = CommandStream();
    port.bulkIn.clear();
    port.stalled = false;
    changed.notify_all();
}

// Serves one link, request by request in order of arrival. Describe and claim are open to any
// link; everything else needs the claim. State is touched under the mutex, but replies are sent
// without it, so a host that reads slowly doesn't block the rest of the emulator.
void PrinterEmulator::Impl::serveUsb(UsbPort* port, Connection* connection) {
    const int fd = connection->fd;
    const uint64_t id = connection->id;
    uint8_t type = 0;
    uint32_t sequence = 0;
    std::vector<uint8_t> payload;
    while (readMessage(fd, port->wakeFd, &type, &sequence, &payload)) {
        if (type == w::kDescribe) {
            std::vector<uint8_t> description;
            {
                std::lock_guard guard(mutex);
                description = usbDescription();
            }
            if (!writeReply(fd, type, sequence, code(Status::Ok), description.data(),
                            description.size()))
                break;
            continue;
        }
        if (type == w::kClaim) {
            Status status = Status::Ok;
            {
                std::lock_guard guard(mutex);
                const Identity& identity = profile.identity;
                // The configured refusals come first, then a claim held by another link, then a
                // wrong interface or alternate. A repeated claim by the holder falls through to Ok
                // and resets nothing.
                if (usbRefusal == UsbOpenRefusal::DeviceBusy)
                    status = Status::Busy;
                else if (usbRefusal == UsbOpenRefusal::InterfaceBusy)
                    status = Status::InterfaceBusy;
                else if (usbRefusal == UsbOpenRefusal::NotReady)
                    status = Status::NotReady;
                else if (port->claimedBy != 0 && port->claimedBy != id)
                    status = Status::Busy;
                else if (payload.size() != 2 || payload[0] != identity.usbInterface ||
                         payload[1] != identity.usbAlternate)
                    status = Status::Unsupported;
                else if (port->claimedBy != id) {
                    port->claimedBy = id;
                    // A new holder starts with empty state, so no answers or half-read commands
                    // from an earlier one reach it.
                    port->currentJob.reset();
                    port->stream = CommandStream();
                    port->bulkIn.clear();
                    port->stalled = false;
                    record.connections.push_back({id, kUsbChannel, port->name});
                    addEvent(EventKind::Connection, record.connections.size() - 1);
                }
            }
            if (!writeReply(fd, type, sequence, code(status)))
                break;
            continue;
        }
        bool claimed = false;
        {
            std::lock_guard guard(mutex);
            // The result stays true after the lock is released: other links are refused while the
            // claim is held, and only this thread gives it up.
            claimed = port->claimedBy == id;
        }
        if (!claimed) {
            if (!writeReply(fd, type, sequence, code(Status::Invalid)))
                break;
            continue;
        }
        if (type == w::kControlIn) {
            std::vector<uint8_t> reply;
            Status status = Status::Stall;
            if (payload.size() == 8) {
                std::lock_guard guard(mutex);
                const Identity& identity = profile.identity;
                const uint16_t value = w::get16(payload.data() + 2);
                const uint16_t index = w::get16(payload.data() + 4);
                const uint16_t length = w::get16(payload.data() + 6);
                // GET_DEVICE_ID for this printer interface; every other request stalls.
                if (payload[0] == 0xA1 && payload[1] == 0 &&
                    value == identity.usbConfiguration - 1 &&
                    index == identity.usbInterface * 256 + identity.usbAlternate &&
                    usbIdReply != UsbDeviceIdReply::None) {
                    reply = usbDeviceId(length);
                    status = Status::Ok;
                }
            }
            if (!writeReply(fd, type, sequence, code(status), reply.data(), reply.size()))
                break;
        } else if (type == w::kBulkOut) {
            uint32_t taken = 0;
            bool unplug = false;
            uint8_t status;
            {
                std::lock_guard guard(mutex);
                status = usbWrite(*port, id, payload.data(), payload.size(), &taken, &unplug);
            }
            std::vector<uint8_t> count;
            w::put32(count, taken);
            // The result is not tested, so an unplug goes ahead even if the host has already left.
            // A dead link ends the loop at the next readMessage.
            writeReply(fd, type, sequence, status, count.data(), count.size());
            if (unplug) {
                // Gone from the bus: no new links, the open ones drop.
                ::unlink(port->path.c_str());
                port->unplugged = true;
                {
                    std::lock_guard guard(mutex);
                    port->stopping = true;
                    changed.notify_all();
                }
                // Wakes the acceptor and the other links. This thread can't call closeUsbPort,
                // which would join it, so the port stays in the list until attachUsb or detachUsb
                // closes it.
                const uint64_t one = 1;
                [[maybe_unused]] ssize_t written = ::write(port->wakeFd, &one, sizeof one);
                break;
            }
        } else if (type == w::kBulkIn) {
            if (payload.size() != 8) {
                if (!writeReply(fd, type, sequence, code(Status::Invalid)))
                    break;
                continue;
            }
            const size_t capacity = w::get32(payload.data());
            const std::chrono::milliseconds wait(w::get32(payload.data() + 4));
            std::vector<uint8_t> bytes;
            Status status = Status::Timeout;
            {
                std::unique_lock lock(mutex);
                // The wait releases the mutex, so other threads carry on meanwhile. It ends with
                // data, with a stop, or after the host's own timeout, which is then reported as
                // Timeout with no bytes.
                changed.wait_for(lock, wait,
                                 [&] { return !port->bulkIn.empty() || port->stopping.load(); });
                // Leaves the serving loop without a reply; the link closes instead.
                if (port->stopping)
                    break;
                if (!port->bulkIn.empty() && capacity > 0) {
                    // At most the rest of the transfer at the front.
                    UsbPort::Transfer& front = port->bulkIn.front();
                    // A transfer of 1000 bytes read with a capacity of 512 comes out as 512 and
                    // then 488. Two transfers are never joined in one reply, even if there is
                    // room.
                    const size_t piece = std::min(capacity, front.bytes.size() - front.offset);
                    const auto begin = front.bytes.begin() + static_cast<ptrdiff_t>(front.offset);
                    bytes.assign(begin, begin + static_cast<ptrdiff_t>(piece));
                    front.offset += piece;
                    if (front.offset == front.bytes.size())
                        port->bulkIn.pop_front();
                    status = Status::Ok;
                }
            }
            if (!writeReply(fd, type, sequence, code(status), bytes.data(), bytes.size()))
                break;
        } else if (type == w::kSoftReset) {
            {
                std::lock_guard guard(mutex);
                usbSoftReset(*port);
            }
            if (!writeReply(fd, type, sequence, code(Status::Ok)))
                break;
        } else {
            break; // not of the wire: the link closes
        }
    }
    std::lock_guard guard(mutex);
    // Every way out of the loop ends here, so the claim can't outlive its link.
    usbRelease(*port, id);
}

// ---------------------------------------------------------------- facade

bool PrinterEmulator::attachUsb(const std::string& folder, uint32_t locationId,
                                std::string* error) {
    return impl_->attachUsb(folder, locationId, error);
}

void PrinterEmulator::detachUsb(uint32_t locationId) {
    impl_->detachUsb(locationId);
}

} // namespace printeremu
