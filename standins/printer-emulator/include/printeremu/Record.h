// What a printer emulator keeps of the traffic it sees: connections,
// commands, answers and jobs, in the order they happened.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace printeremu {

// The channel name of what came over the USB port.
inline constexpr char kUsbChannel[] = "usb";

// One element of a command document: its name as written ("ravo:jobID"),
// its text, its attributes and its child elements.
struct Element {
    std::string name;
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
};

// One command document and the application data that followed it.
struct Command {
    std::string service;   // the "servicetype" of its parameter set
    std::string operation; // "GetStatus", "SendData" ...
    std::vector<Element> params;
    std::string document;          // the document's bytes
    std::vector<uint8_t> appData;  // what followed it, up to its "ravo:datasize"
    uint64_t declaredDataSize = 0; // its "ravo:datasize", 0 without one
    bool parsed = false;           // false for bytes that are no command document

    // The first parameter of that name, or null.
    const Element* param(const std::string& name) const;
    // The text of the first parameter of that name; empty without one.
    std::string value(const std::string& name) const;
};

struct ConnectionRecord {
    uint64_t id = 0;
    std::string channel; // the channel path the connection named; kUsbChannel for a USB claim
    std::string peer;    // the client's address; the location id's socket name for USB
};

struct CommandRecord {
    uint64_t connection = 0;
    Command command;
};

struct ResponseRecord {
    uint64_t connection = 0;
    std::string operation; // "GetStatusResponse" ...
    bool ng = false;
    std::string detail;
    std::string document;
    uint64_t appDataSize = 0;
    // False when the answer was held back (silence) or cut by a dropped link.
    bool delivered = true;
};

// One SendData packet: what its document announced and what came.
struct PacketRecord {
    uint64_t declaredSize = 0;
    uint64_t actualSize = 0;
    bool matches() const { return declaredSize == actualSize; }
};

// A page's samples, shared by the copies of a record: a page of a wide roll
// is gigabytes, and every test that reads the emulator's record gets a copy
// of it. A copy that is written to takes its own samples first.
class SampleBuffer {
public:
    size_t size() const { return samples_ ? samples_->size() : 0; }
    bool empty() const { return size() == 0; }
    const uint16_t* data() const { return samples_ ? samples_->data() : nullptr; }
    uint16_t* data() { return own().data(); }
    const uint16_t& operator[](size_t i) const { return (*samples_)[i]; }
    uint16_t& operator[](size_t i) { return own()[i]; }
    std::vector<uint16_t>::const_iterator begin() const { return view().begin(); }
    std::vector<uint16_t>::const_iterator end() const { return view().end(); }
    std::vector<uint16_t>::iterator begin() { return own().begin(); }
    std::vector<uint16_t>::iterator end() { return own().end(); }
    void resize(size_t count) { own().resize(count); }
    void assign(size_t count, uint16_t value) { own().assign(count, value); }

    friend bool operator==(const SampleBuffer& a, const SampleBuffer& b) {
        return a.samples_ == b.samples_ || a.view() == b.view();
    }

private:
    const std::vector<uint16_t>& view() const {
        static const std::vector<uint16_t> none;
        return samples_ ? *samples_ : none;
    }
    std::vector<uint16_t>& own() {
        if (!samples_) {
            samples_ = std::make_shared<std::vector<uint16_t>>();
        } else if (samples_.use_count() > 1) {
            samples_ = std::make_shared<std::vector<uint16_t>>(*samples_);
        }
        return *samples_;
    }

    std::shared_ptr<std::vector<uint16_t>> samples_;
};

// A page of SGRaster print data rebuilt from its raster blocks: each block's
// rows at the block's position, white (all bits set) where no block wrote.
struct PageImage {
    uint32_t width = 0;  // up to the right edge of the widest row
    uint32_t height = 0; // down to the last row of any block
    uint32_t bits = 0;   // per sample, from the page's image format
    uint32_t resolution = 0;
    uint32_t blocks = 0;
    SampleBuffer samples; // R, G, B per pixel, rows top to bottom

    uint16_t white() const { return static_cast<uint16_t>((1u << bits) - 1); }
    // Sample c of the pixel; white outside the rebuilt area.
    uint16_t sample(uint32_t x, uint32_t y, unsigned c) const {
        if (x >= width || y >= height)
            return white();
        return samples[(static_cast<size_t>(y) * width + x) * 3 + c];
    }
};

// What reading a print job's stream found: the documents, after each
// SendData exactly the bytes it announces, and inside the packets only the
// SGRaster sequences, each transfer followed by exactly its bytes.
struct StreamCheck {
    bool checked = false; // read when the job ended
    bool ok = false;
    uint64_t failOffset = 0; // the byte of the job's stream where reading failed
    std::string failure;
    std::vector<PageImage> pages;
};

enum class JobState {
    Receiving,  // StartJob seen, EndJob not yet
    Processing, // EndJob seen, completion withheld
    Completed,
    Cancelled,
    Aborted, // the link dropped before EndJob, or a soft reset dropped it ("reset")
};

struct JobRecord {
    uint64_t connection = 0;
    std::string channel;
    std::string service; // "print" or "media"
    std::string jobId;   // eight digits
    std::string name;
    std::string description;
    uint32_t copies = 0;                 // "ravo:jobcopies" of SetJobConfiguration
    uint32_t impressions = 0;            // "ravo:impression_num" of EndJob
    uint64_t declaredDataSize = 0;       // "ravo:job_datasize" of EndJob
    bool startSeen = false;              // the job began with a StartJob
    std::vector<uint8_t> bytes;          // every byte of the job, keep-alives excepted
    std::vector<std::string> operations; // its documents' operations, in order
    std::vector<PacketRecord> packets;   // its SendData packets
    std::vector<std::string> formats;    // the "ravo:format" of each SendData
    JobState state = JobState::Receiving;
    std::string completion; // the completion text once completed or cancelled
    StreamCheck stream;     // print jobs: the stream read at their EndJob
};

enum class EventKind { Connection, Command, Response, Job, KeepAlive, SoftReset };

struct Event {
    EventKind kind;
    size_t index; // into the list of that kind (a job's index when it began)
};

struct Record {
    std::vector<ConnectionRecord> connections;
    std::vector<CommandRecord> commands;
    std::vector<ResponseRecord> responses;
    std::vector<JobRecord> jobs;
    uint64_t keepAlives = 0; // zero bytes between the documents of the job channel
    uint64_t refusedConnections = 0;
    uint64_t softResets = 0; // soft resets over the USB port
    std::vector<Event> events;

    // The commands of one operation, in order.
    std::vector<const Command*> commandsNamed(const std::string& operation) const;
    // The sheets a real printer would put out for the completed print jobs:
    // each job's pages as many times as its "ravo:jobcopies" (once without).
    uint64_t sheetsPrinted() const;
};

} // namespace printeremu
