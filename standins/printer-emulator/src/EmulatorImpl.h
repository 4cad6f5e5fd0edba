// The emulator's inside, shared by its network and USB faces.
#pragma once

#include "CommandStream.h"

#include "printeremu/PrinterEmulator.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace printeremu {

// Where bytes came from: the network's three channels, or the USB port.
enum class Channel { DeviceId, Command, Job, Usb };

// StartJob, SendData, EndJob and the other operations that make up a job.
bool isJobOperation(const std::string& operation);

// What one command is answered with.
struct Answer {
    std::string operation;
    bool ng = false;
    std::string detail;
    std::vector<std::string> items;
    std::vector<uint8_t> data;
};

struct PrinterEmulator::Impl {
    struct Connection {
        uint64_t id = 0;
        int fd = -1;
        std::thread thread;
        std::atomic<bool> done{false};
    };

    Impl(Profile p, std::string a, uint16_t requested)
        : profile(std::move(p))
        , address(std::move(a))
        , requestedPort(requested)
        , documents(profile.documents)
        , jobQueue(profile.identity.jobQueue) {}

    Profile profile;
    std::string address;
    uint16_t requestedPort;
    uint16_t port = 0;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    Record record;

    // Switches, under mutex.
    std::map<std::string, std::string> documents;
    std::string state;
    bool ngOn = false;
    std::string ngDetail;
    std::string ngOperation;
    std::chrono::milliseconds delay{0};
    size_t split = 0;
    unsigned sendRefusals = 0;
    Refusal sendRefusal = Refusal::Retry;
    std::string sendRefusalChannel; // empty: every channel
    unsigned readRefusals = 0;
    Refusal readRefusal = Refusal::Retry;
    bool silent = false;
    bool refuseConnections = false;
    std::optional<size_t> dropAnswerAfter;
    std::optional<size_t> dropJobAfter;
    bool endless = false;
    size_t answerSize = 0;
    bool withhold = false;
    std::string completionText = "success";
    bool jobQueue = false;
    uint32_t nextPrinterJobId = 1001;
    std::set<std::string> reservedJobIds;
    uint64_t nextConnectionId = 1;

    // USB switches, under mutex.
    UsbDeviceIdReply usbIdReply = UsbDeviceIdReply::Normal;
    UsbOpenRefusal usbRefusal = UsbOpenRefusal::None;
    std::optional<UsbWriteFault> usbFault;
    size_t usbFaultAfter = 0;

    // Server.
    std::atomic<bool> stopping{false};
    int listenFd = -1;
    int wakeFd = -1;
    std::thread acceptor;
    std::mutex connectionsLock;
    std::list<std::unique_ptr<Connection>> connections;

    // One attachment to the virtual USB bus; its device state is under
    // mutex, its connections under connectionsLock.
    struct UsbPort {
        uint32_t locationId = 0;
        std::string name; // the socket's name
        std::string path;
        int listenFd = -1;
        int wakeFd = -1;
        std::atomic<bool> stopping{false};
        std::atomic<bool> unplugged{false}; // its socket is gone already
        std::thread acceptor;
        std::mutex connectionsLock;
        std::list<std::unique_ptr<Connection>> connections;

        uint64_t claimedBy = 0; // the connection holding the claim
        struct Transfer {
            std::vector<uint8_t> bytes;
            size_t offset = 0;
            bool report = false; // a status report, replaced by a newer one while unread
        };
        std::deque<Transfer> bulkIn;
        CommandStream stream;
        std::optional<size_t> currentJob;
        bool stalled = false;
    };
    std::mutex usbLock;
    std::list<std::unique_ptr<UsbPort>> usbPorts;

    bool attachUsb(const std::string& folder, uint32_t locationId, std::string* error);
    void detachUsb(uint32_t locationId);
    void closeUsbPort(UsbPort& port);
    void usbAcceptLoop(UsbPort* port);
    void serveUsb(UsbPort* port, Connection* connection);
    std::vector<uint8_t> usbDescription() const;
    std::vector<uint8_t> usbDeviceId(uint16_t length) const;
    // Takes bytes written to the port; returns the reply's status.
    uint8_t usbWrite(UsbPort& port, uint64_t connection, const uint8_t* data, size_t size,
                     uint32_t* taken, bool* unplug);
    void usbSoftReset(UsbPort& port);
    void usbRelease(UsbPort& port, uint64_t connection);

    bool start(std::string* error);
    void stop();
    void acceptLoop();
    void serve(Connection* connection);

    // Link helpers.
    bool readFrame(int fd, uint8_t* mark, std::vector<uint8_t>* payload);
    bool writeFrame(int fd, uint8_t mark, const uint8_t* data, size_t size);
    bool deliver(int fd, std::vector<uint8_t> bytes, size_t responseIndex);

    // Under mutex.
    void addEvent(EventKind kind, size_t index) {
        record.events.push_back({kind, index});
        changed.notify_all();
    }
    std::string currentState() const;
    // Whether a job already holds the id, or it was reserved.
    bool jobIdTaken(const std::string& id) const;
    // The printer's next own job id that no job holds.
    std::string newPrinterJobId();
    std::optional<size_t> trackJob(const Command& command, const std::vector<uint8_t>& bytes,
                                   uint64_t connection, Channel channel,
                                   std::optional<size_t>* current);
    void endJob(JobRecord& job);
    Answer answer(const Command& command, uint64_t connection, std::optional<size_t>* current,
                  const std::vector<uint8_t>& bytes);
    Answer printAnswer(const Command& command);
    Answer mediaAnswer(const Command& command);
    Answer deviceAnswer(const Command& command);
    std::vector<std::string> statusItems(const Command& command);
    std::vector<std::pair<std::string, std::string>> items(const std::string& document) const;
    const Media* mediaFor(const Command& command) const;
    std::string document(const Answer& answer, const std::string& service) const;
};

} // namespace printeremu
