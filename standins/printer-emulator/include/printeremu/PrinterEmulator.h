// A printer on loopback for tests: it serves the channels of the link
// protocol (LinkProtocol.h) at one address, answers the command documents as
// the printer described by its profile would, takes job data, can be
// switched into other states and into failures while it runs, and records
// everything it is sent.
//
// All emulators of one process share one port (the plug-in reads it from
// MQT_PRINTER_PORT): the first one to start takes an ephemeral port and
// holds it for the process's life, even while no emulator runs; the others
// bind the same port at their own addresses.
#pragma once

#include "printeremu/Profile.h"
#include "printeremu/Record.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace printeremu {

class PrinterEmulator {
public:
    // An emulator of the profile at a numeric loopback address ("127.0.0.1",
    // "::1"); port 0 takes the process's port.
    PrinterEmulator(Profile profile, std::string address, uint16_t port = 0);
    // Stops it.
    ~PrinterEmulator();
    PrinterEmulator(const PrinterEmulator&) = delete;
    PrinterEmulator& operator=(const PrinterEmulator&) = delete;

    // Listens and serves. False, with a message, when the address cannot be
    // bound; true when it already runs.
    bool start(std::string* error = nullptr);
    // Closes every link and joins every thread; the record stays.
    void stop();
    bool running() const;

    uint16_t port() const;
    const std::string& address() const;
    const Profile& profile() const;
    // The port the emulators of this process share; 0 before the first start.
    static uint16_t processPort();

    // --- Switches; each holds until changed. ---

    // Replaces one of the profile's documents ("capability", "status" ...)
    // by the XML text of a whole answer document.
    void setDocument(const std::string& name, std::string xml);
    // The state in "ravo:status": "idle", "processing", "stopped" ...;
    // empty for the automatic state (processing while a job runs, else idle).
    void setState(std::string state);
    // Answers NG with this detail ("DeviceUseOtherJob", "Initializing",
    // "Suspended", "ShuttingDown" ...) to every command of that operation, or
    // to every command when the operation is empty.
    void setNg(std::string detail, std::string operation = {});
    void clearNg();
    // Waits this long before each answer.
    void setAnswerDelay(std::chrono::milliseconds delay);
    // Sends each answer in frames of at most this many bytes (0: one frame).
    void setSplitAnswers(size_t frameBytes);
    enum class Refusal { Retry, Busy };
    // Refuses the next n frames the plug-in sends after naming its channel;
    // with a channel path (link::kJobChannel ...), only frames of links that
    // named that channel: a test that means the job's data is then sure no
    // status question takes the refusal instead.
    void refuseSends(unsigned n, Refusal refusal, std::string channel = {});
    // Puts n retry or busy frames before the next answer, one per read.
    void refuseReads(unsigned n, Refusal refusal);
    // Takes commands without answering them.
    void setSilent(bool silent);
    // Resets every new connection at once.
    void setRefuseConnections(bool refuse);
    // Sends only this many bytes of the next answer, then drops its link.
    void dropNextAnswerAfter(size_t bytes);
    // Drops a job channel's link once it has received this many more bytes.
    void dropJobAfter(size_t bytes);
    // Answers with data frames that never end.
    void setEndlessAnswers(bool endless);
    // Pads every answer document with blanks to at least this many bytes.
    void setAnswerSize(size_t bytes);
    // Keeps ended jobs processing (and without completion) until released.
    void setWithholdCompletion(bool withhold);
    // The completion text of the jobs that end from now on ("success").
    void setCompletionText(std::string text);
    // Whether the capability lists "ravo:job_queue"; the identity says first.
    void setJobQueue(bool on);
    // Job ids the printer has given before (those of page files already
    // written, say): a job arriving with one of them is named anew, and the
    // printer's own ids continue after the highest of them.
    void reserveJobIds(const std::vector<std::string>& ids);

    // --- USB ---

    // Attaches the printer to the virtual USB bus in the folder (a private
    // folder, dp/usb/VirtualBus.h) under the location id, whether its network
    // face runs or not; several attachments may be made. Over USB one channel
    // carries commands and job data: commands are answered as on the command
    // channel, print jobs are taken as on the job channel, and a status
    // report follows every write of job data. False, with a message, when
    // the folder is unfit or the location id is taken.
    bool attachUsb(const std::string& folder, uint32_t locationId, std::string* error = nullptr);
    // Unplugs it from the location id: the socket goes, open links drop.
    void detachUsb(uint32_t locationId);

    enum class UsbDeviceIdReply {
        Normal,      // the two length bytes and the identity's device id
        Short,       // one byte only
        EmbeddedNul, // the device id with a NUL after its first field
        Long,        // a device id of 1024 bytes, cut at the request's 1024
        None,        // the request stalls
    };
    void setUsbDeviceIdReply(UsbDeviceIdReply reply);
    enum class UsbOpenRefusal {
        None,
        DeviceBusy,    // the claim answers Busy
        InterfaceBusy, // the claim answers InterfaceBusy
        NotReady,      // the claim answers NotReady
    };
    void setUsbOpenRefusal(UsbOpenRefusal refusal);
    enum class UsbWriteFault {
        Stall,  // the write stalls, and every later one until a soft reset
        Error,  // the write breaks off with an I/O error
        Unplug, // the device goes away
    };
    // The bulk-out write that reaches this many more bytes takes those
    // bytes and then fails so (once).
    void breakUsbWrites(UsbWriteFault fault, size_t afterBytes);

    // --- Record ---

    Record record() const;
    // Waits until the predicate holds for the record or the time-out passes;
    // whether it held.
    bool waitFor(const std::function<bool(const Record&)>& predicate,
                 std::chrono::milliseconds timeout) const;
    // Waits until the predicate holds for the record, as long as the printer
    // hears something new (a connection, a command, job bytes, a job's end)
    // at least once in every quiet span; whether it held. A print that a
    // loaded machine slows down is waited for while it moves, and a print
    // that stopped fails after one quiet span.
    bool waitWhileHeard(const std::function<bool(const Record&)>& predicate,
                        std::chrono::milliseconds quiet) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace printeremu
