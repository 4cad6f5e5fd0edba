// The USB communication plug-in against emulators on the virtual USB bus:
// opening by location id, commands and job data on the one channel with
// status reports coming back, the soft reset, and the error codes of
// entry 14 for refused opens and broken writes.
#include "Support.h"
#include "UsbSupport.h"

namespace printeremu::test {
namespace {

namespace uc = dp::usb_channel;

// Runs the plug-in's interface table against emulators attached to a temporary bus folder, and
// checks both ends: what the client gets (results, byte counts, last error) and what the emulator
// recorded. UsbHandle owns one open device, and the tests drive nearly all traffic through it.
// Each test declares the bus folder first, then the emulators, then the handles. Destruction runs
// in reverse, so a handle closes while its printer still exists, and the folder goes last.
constexpr uint32_t kReadMs = 2000;

// One open device of the plug-in; closed at the end.
class UsbHandle {
public:
    // A refused open leaves the handle null and reports nothing here, so each test checks handle()
    // before it writes or reads.
    explicit UsbHandle(uint32_t locationId)
        : api_(usbPlugIn()) {
        if (api_ != nullptr)
            handle_ = api_->open(&locationId, 0, 12);
    }
    // Close returns non-zero on success, and that is checked for each handle that was opened. A
    // null handle is skipped, since a refused open left nothing to close.
    ~UsbHandle() {
        if (handle_ != nullptr) {
            EXPECT_NE(api_->close(handle_), 0);
        }
    }
    // A copy would close the same handle a second time.
    UsbHandle(const UsbHandle&) = delete;
    UsbHandle& operator=(const UsbHandle&) = delete;

    void* handle() const { return handle_; }
    // The error belongs to the interface and not to a handle, so it also explains an open that
    // returned none. Read it right after the call that failed.
    uint32_t lastError() const { return api_->lastError(); }

    // Entry 12; the count written in *count.
    bool write(const std::string& bytes, uint32_t* count = nullptr) {
        uint32_t written = 0;
        const bool ok = api_->write(handle_, bytes.data(), static_cast<uint32_t>(bytes.size()),
                                    &written, 5000) != 0;
        // Stored on failure too: a broken write still tells how many bytes were taken.
        if (count != nullptr)
            *count = written;
        return ok;
    }
    // Entry 11 with a 512-byte buffer; false on a failed read.
    bool read(std::string* out, uint32_t timeoutMs = kReadMs) {
        char buffer[512];
        uint32_t count = 0;
        if (api_->read(handle_, buffer, sizeof buffer, &count, timeoutMs) == 0)
            return false;
        // Replaces the caller's text, so a caller that wants several pieces must join them itself.
        // After a failed read the old text stays.
        out->assign(buffer, count);
        return true;
    }
    // Reads until the bytes end one answer document.
    std::string readAnswer() {
        // A failed read ends the loop and whatever came so far is returned, possibly nothing, so
        // the caller's search for an element then fails. Looking only at the end of the text is
        // enough because a reply also ends the read, so no piece carries the start of the next
        // one.
        std::string all, piece;
        // The bound keeps a stream that never closes its document from hanging the test.
        for (int reads = 0; reads < 1000; ++reads) {
            if (!read(&piece))
                break;
            all += piece;
            // The size is tested first because size() - 6 would wrap around on a shorter text.
            if (all.size() >= 6 && all.compare(all.size() - 6, 6, "</cmd>") == 0)
                break;
        }
        return all;
    }
    bool softReset() { return api_->softReset(handle_) != 0; }

private:
    const DpUsbChannelInterface* api_;
    void* handle_ = nullptr;
};

std::string usbStartJob(const std::string& id, const std::string& description) {
    return command("StartJob", "print",
                   "<ravo:jobID>" + id +
                       "</ravo:jobID><ravo:jobname>Holiday</ravo:jobname>"
                       "<ravo:job_description>" +
                       description + "</ravo:job_description>");
}

// Only announces the size. The caller appends the data, and may append fewer bytes than announced
// to leave a packet open.
std::string usbSendData(const std::string& id, size_t size) {
    return command("SendData", "print",
                   "<ravo:jobID>" + id +
                       "</ravo:jobID><ravo:format>SGRaster</ravo:format>"
                       "<ravo:datasize>" +
                       std::to_string(size) + "</ravo:datasize>");
}

TEST(UsbPlugIn, SendsAJobToThePrinterAtTheLocationIdWhileStatusReportsComeBack) {
    ASSERT_NE(usbPlugIn(), nullptr);
    UsbBusFolder bus;
    // Two printers share the bus, so a job delivered to the wrong location would show in the other
    // one's record.
    const uint32_t q4At = location(20, {1, 3});
    const uint32_t k1At = location(20, {2});
    auto q4 = attachEmulator("lx-q4", bus, q4At);
    auto k1 = attachEmulator("lx-k1", bus, k1At);
    ASSERT_TRUE(q4 && k1);

    UsbHandle usb(k1At);
    ASSERT_NE(usb.handle(), nullptr) << std::hex << usb.lastError();
    // A command is answered on the same channel.
    ASSERT_TRUE(usb.write(command("GetStatus", "print")));
    std::string answer = usb.readAnswer();
    EXPECT_NE(answer.find("<ravo:operation>GetStatusResponse</ravo:operation>"), std::string::npos);
    EXPECT_NE(answer.find("<ravo:status>idle</ravo:status>"), std::string::npos);

    // Job data are taken without an answer; a status report follows each write.
    const std::string id = "00000042";
    const std::string packet(300, '\x5A');
    const std::string parts[] = {usbStartJob(id, "usb-job"),
                                 usbSendData(id, packet.size()) + packet,
                                 command("EndJob", "print", "<ravo:jobID>" + id + "</ravo:jobID>")};
    uint32_t count = 0;
    ASSERT_TRUE(usb.write(parts[0], &count));
    EXPECT_EQ(count, parts[0].size());
    std::string report = usb.readAnswer();
    EXPECT_NE(report.find("GetStatusResponse"), std::string::npos);
    EXPECT_NE(report.find("<ravo:status>processing</ravo:status>"), std::string::npos);
    EXPECT_NE(report.find("<ravo:jobinfo jobID=\"00000042\"><ravo:job_description>usb-job"),
              std::string::npos);
    ASSERT_TRUE(usb.write(parts[1]));
    ASSERT_TRUE(usb.write(parts[2]));
    // The report of the first write was replaced by that of the second, unread.
    report = usb.readAnswer();
    EXPECT_NE(report.find("<ravo:lastjobinfo jobID=\"00000042\">"), std::string::npos);
    EXPECT_NE(report.find("<ravo:status>idle</ravo:status>"), std::string::npos);
    // One report was left and has just been read. If the first write's report had been queued as
    // well, this read would succeed.
    EXPECT_FALSE(usb.read(&answer, 50));
    EXPECT_EQ(usb.lastError(), uc::kTimedOut);

    // Taken after the report naming the job as the last one, so the job has already ended when its
    // record is checked.
    const Record record = k1->record();
    ASSERT_EQ(record.jobs.size(), 1u);
    const JobRecord& job = record.jobs[0];
    EXPECT_EQ(job.channel, kUsbChannel);
    EXPECT_EQ(job.jobId, id);
    EXPECT_EQ(job.state, JobState::Completed);
    EXPECT_EQ(std::string(job.bytes.begin(), job.bytes.end()), parts[0] + parts[1] + parts[2]);
    ASSERT_EQ(job.packets.size(), 1u);
    EXPECT_TRUE(job.packets[0].matches());
    ASSERT_EQ(record.connections.size(), 1u);
    EXPECT_EQ(record.connections[0].channel, kUsbChannel);
    // The peer is the location id in hexadecimal: bus 20 is 14, port 2 is the next digit, and the
    // unused port digits are zero.
    EXPECT_EQ(record.connections[0].peer, "14200000");
    // The other printer saw nothing.
    EXPECT_TRUE(q4->record().commands.empty());
}

TEST(UsbPlugIn, ASoftResetDropsThePartialJobAndWhatThePrinterHadToSay) {
    UsbBusFolder bus;
    const uint32_t at = location(3, {4});
    auto printer = attachEmulator("lx-q4", bus, at);
    ASSERT_TRUE(printer);
    UsbHandle usb(at);
    ASSERT_NE(usb.handle(), nullptr);
    // The data stop inside a packet.
    ASSERT_TRUE(usb.write(usbStartJob("00000007", "partial") + usbSendData("00000007", 1000) +
                          std::string(400, '\x11')));
    // The job is still open here, with 400 of the 1000 announced bytes sent.
    ASSERT_TRUE(usb.softReset());
    Record record = printer->record();
    ASSERT_EQ(record.jobs.size(), 1u);
    EXPECT_EQ(record.jobs[0].state, JobState::Aborted);
    EXPECT_EQ(record.jobs[0].completion, "reset");
    EXPECT_EQ(record.softResets, 1u);
    EXPECT_EQ(record.events.back().kind, EventKind::SoftReset);
    // The unread report went with it, and the next document stands alone.
    std::string answer;
    // The report on the started job was never read, so only the reset can have removed it.
    EXPECT_FALSE(usb.read(&answer, 50));
    // Were the printer still waiting for the missing 600 bytes, it would take this command as
    // packet data and not answer.
    ASSERT_TRUE(usb.write(command("GetStatus", "print")));
    answer = usb.readAnswer();
    EXPECT_NE(answer.find("<ravo:status>idle</ravo:status>"), std::string::npos);
    EXPECT_EQ(answer.find("<ravo:jobinfo"), std::string::npos);
}

TEST(UsbPlugIn, AReplyEndsEveryReadAndIsReadIn512BytePieces) {
    UsbBusFolder bus;
    const uint32_t at = location(1, {1});
    auto printer = attachEmulator("lx-k1", bus, at);
    ASSERT_TRUE(printer);
    // Larger than the 512-byte read buffer, so each reply needs two reads.
    printer->setAnswerSize(600);
    UsbHandle usb(at);
    ASSERT_NE(usb.handle(), nullptr);
    // Two commands in one write: two replies of 600 bytes waiting.
    ASSERT_TRUE(usb.write(command("GetStatus", "print", "<ravo:status></ravo:status>") +
                          command("GetJobIDList", "print")));
    // With both replies already made, the 50 ms timeout that ends the loop below means nothing is
    // left, not that the printer is slow.
    ASSERT_TRUE(printer->waitFor([](const Record& r) { return r.responses.size() == 2; },
                                 std::chrono::seconds(5)));
    std::vector<size_t> sizes;
    std::string all, piece;
    while (usb.read(&piece, 50)) {
        sizes.push_back(piece.size());
        all += piece;
    }
    // 600 bytes are read as 512 and 88. Had the two replies run together, the sizes would be 512,
    // 512 and 176.
    EXPECT_EQ(sizes, (std::vector<size_t>{512, 88, 512, 88}));
    EXPECT_EQ(usb.lastError(), uc::kTimedOut);
    ASSERT_EQ(all.size(), 1200u);
    // The first reply ends at byte 600, so its six-character closing tag starts at 594. The search
    // from 600 then shows that the second reply belongs to the second command.
    EXPECT_EQ(all.compare(594, 6, "</cmd>"), 0);
    EXPECT_NE(all.find("GetJobIDListResponse", 600), std::string::npos);
}

TEST(UsbPlugIn, RefusedOpensTellWhyInEntry14) {
    ASSERT_NE(usbPlugIn(), nullptr);
    UsbBusFolder bus;
    const uint32_t at = location(2, {5, 1});
    auto printer = attachEmulator("lx-q4", bus, at);
    ASSERT_TRUE(printer);
    const DpUsbChannelInterface* api = usbPlugIn();

    // Same bus, but a port where no emulator is attached.
    const uint32_t absent = location(2, {6});
    EXPECT_EQ(api->open(&absent, 0, 12), nullptr);
    EXPECT_EQ(api->lastError(), uc::kNoDevice);
    EXPECT_EQ(api->open(nullptr, 0, 12), nullptr);
    EXPECT_EQ(api->lastError(), uc::kBadArgument);

    const struct {
        PrinterEmulator::UsbOpenRefusal refusal;
        uint32_t error;
    } refusals[] = {
        {PrinterEmulator::UsbOpenRefusal::DeviceBusy, uc::kDeviceBusy},
        {PrinterEmulator::UsbOpenRefusal::InterfaceBusy, uc::kInterfaceBusy},
        {PrinterEmulator::UsbOpenRefusal::NotReady, uc::kNotReady},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.error);
        printer->setUsbOpenRefusal(c.refusal);
        EXPECT_EQ(api->open(&at, 0, 12), nullptr);
        EXPECT_EQ(api->lastError(), c.error);
    }
    // Otherwise the last refusal of the table could also hit the opens below.
    printer->setUsbOpenRefusal(PrinterEmulator::UsbOpenRefusal::None);

    // Held by one client, the device is busy for another until released.
    {
        UsbHandle first(at);
        ASSERT_NE(first.handle(), nullptr);
        EXPECT_EQ(api->open(&at, 0, 12), nullptr);
        EXPECT_EQ(api->lastError(), uc::kDeviceBusy);
    }
    // Succeeds only because the end of the block closed the first handle.
    UsbHandle again(at);
    EXPECT_NE(again.handle(), nullptr);
}

TEST(UsbPlugIn, BrokenWritesCountWhatWasTakenAndSayHowTheyBroke) {
    UsbBusFolder bus;
    const uint32_t at = location(4, {2});
    auto printer = attachEmulator("lx-q4", bus, at);
    ASSERT_TRUE(printer);
    const std::string data(1000, '\0'); // keep-alives: nothing is answered
    const struct {
        PrinterEmulator::UsbWriteFault fault;
        uint32_t error;
    } cases[] = {
        {PrinterEmulator::UsbWriteFault::Stall, uc::kWriteStalled},
        {PrinterEmulator::UsbWriteFault::Error, uc::kWriteFailed},
        {PrinterEmulator::UsbWriteFault::Unplug, uc::kNoDevice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A new handle for each case, closed before the next one opens the device. Unplug has to
        // be the last case, since the device cannot be opened after it.
        UsbHandle usb(at);
        ASSERT_NE(usb.handle(), nullptr);
        // The fault comes after 1500 bytes: the first write of 1000 passes whole, and the second
        // breaks after 500, which is the count expected below.
        printer->breakUsbWrites(c.fault, 1500);
        uint32_t count = 0;
        ASSERT_TRUE(usb.write(data, &count));
        EXPECT_FALSE(usb.write(data, &count));
        EXPECT_EQ(count, 500u);
        EXPECT_EQ(usb.lastError(), c.error);
        if (c.fault == PrinterEmulator::UsbWriteFault::Stall) {
            // Stalled until the soft reset.
            EXPECT_FALSE(usb.write(data, &count));
            EXPECT_EQ(count, 0u);
            ASSERT_TRUE(usb.softReset());
            EXPECT_TRUE(usb.write(data, &count));
        } else if (c.fault == PrinterEmulator::UsbWriteFault::Unplug) {
            EXPECT_FALSE(usb.write(data, &count));
            EXPECT_EQ(usb.lastError(), uc::kNoDevice);
        } else {
            // A plain error ends only the write it hit; the same handle goes on working without a
            // reset.
            EXPECT_TRUE(usb.write(data, &count));
        }
    }
    const auto* api = usbPlugIn();
    // The location id that opened in every case above now finds no device, so the unplugging
    // outlasts the handle that met it.
    EXPECT_EQ(api->open(&at, 0, 12), nullptr);
    EXPECT_EQ(api->lastError(), uc::kNoDevice);
}

} // namespace
} // namespace printeremu::test
