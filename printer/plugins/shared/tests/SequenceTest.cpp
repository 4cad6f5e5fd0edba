// The sequence engine against the emulator, on the network and on the
// virtual USB bus: the pre-check, retries on time-out with fresh host job
// ids, a body that times out, a refusal, and the connection record's
// conversion.
#include "dp/plugin/shared/Sequence.h"
#include "printeremu/PrinterEmulator.h"

#include "Support.h"
#include "UsbSupport.h"

#include <chrono>
#include <cstring>
#include <memory>

namespace dpplugin::test {
namespace {

using printeremu::PrinterEmulator;

// The USB fixture attaches the emulator at this location and usb() writes the same value into the
// record's locationId. The two have to agree, or the sequence looks for the printer where none is
// attached.
constexpr uint32_t kAt = 0x14130000;

// A connection record as the printer library fills it.
struct Record {
    _tagPipsConfig config{};
    _tagPipsOptionalRetry retry{};

    // Takes the port word as a whole, so switch bits such as kPortSkipPreCheck can travel in it
    // beside the port type.
    explicit Record(uint32_t portWord, const char* name = "127.0.0.1") {
        config.portType = static_cast<int32_t>(portWord);
        // At most size - 1 bytes are copied, and config was zeroed by its initializer, so the last
        // byte stays 0 and an overlong name is cut but still terminated.
        std::strncpy(config.portName, name, sizeof config.portName - 1);
        config.connectRetryCount = 0;
        config.connectRetryInterval = 100;
    }
    // Retries on time-out, the per-command time-out in seconds and the pause.
    Record& retries(uint32_t count, uint32_t timeoutSeconds, uint32_t intervalMs) {
        // One word carries both numbers, the count in the high half and the seconds in the low
        // half: retries(2, 1, 50) stores 0x20001 and a pause of 50. A time-out of 65536 or more
        // would spill into the count.
        retry = {(count << 16) | timeoutSeconds, intervalMs};
        config.optionalRetryCount = 1;
        // The config points into this same object. A copy made after this call would still point
        // at the first record's retry, so call it on the record that is handed to startAll and
        // keep that record alive.
        config.optionalRetries = &retry;
        return *this;
    }
};

// Generates the sequence for the operation, runs it once and returns the code of startAll. Without
// a request of the caller's it sends a plain start request that carries the sequence's own job
// description.
uint32_t run(uint32_t operation, const Record& record, CResponseFilter* filter,
             CRequest* request = nullptr, CSequence** keep = nullptr) {
    std::unique_ptr<CSequence> sequence(CSequenceGenerator::generate(operation, nullptr, false));
    CSimpleRequest simple("print", operation, sequence->getJobDescription(), RAVOSEQ_START);
    const uint32_t result =
        sequence->startAll(request != nullptr ? request : &simple, &record.config, filter);
    // With keep the caller takes ownership and has to delete the sequence. Otherwise it is
    // destroyed on return, while the filter lives on in the caller and is read after that.
    if (keep != nullptr)
        *keep = sequence.release();
    return result;
}

// Runs an emulator on the loopback address for each test and publishes its port in
// MQT_PRINTER_PORT. The variable belongs to the whole process and is overwritten by the next
// SetUp, so two of these tests cannot share a process at the same time.
class NetworkSequence : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        // A fatal failure here leaves SetUp before the profile is dereferenced below, and
        // googletest then skips the test body.
        ASSERT_TRUE(profile) << error;
        printer_ = std::make_unique<PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1);
    }
    std::unique_ptr<PrinterEmulator> printer_;
};

// On the network a capability query goes out alone, without the GetStatus that the USB tests see
// in front of it. The test then covers a second start of one sequence and a refusal by the
// printer.
TEST_F(NetworkSequence, ACapabilityQuerySendsOneCommandAndARefusalEndsWithItsCode) {
    Record record(PD_PORT_TYPE_IPV4);
    CResponseFilter filter;
    ASSERT_EQ(run(RAVOOP_GET_CAPABILITY, record, &filter), 0u);
    EXPECT_STREQ(filter.getValueOf("ravo:inputbin", nullptr, nullptr),
                 "inputbin_p1,inputbin_p2,inputbin_p3,roll_auto");
    auto commands = printer_->record().commands;
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].command.operation, "GetCapability");

    // The sequence is spent once it ran.
    CSequence* spent = nullptr;
    CResponseFilter first;
    ASSERT_EQ(run(RAVOOP_GET_STATUS, record, &first, nullptr, &spent), 0u);
    // Takes over the sequence that run released through keep, so it is deleted at the end of the
    // test.
    std::unique_ptr<CSequence> owned(spent);
    CSimpleRequest again("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
    CResponseFilter second;
    // Request and filter are new and the printer still answers, so the 1 comes from the state of
    // the sequence itself.
    EXPECT_EQ(owned->startAll(&again, &record.config, &second), 1u);

    printer_->setNg("DeviceUseOtherJob");
    CResponseFilter refused;
    // At this level the refusal is the return code itself. One level down the transport reports
    // success for the same refusal and the filter holds the 21.
    EXPECT_EQ(run(RAVOOP_GET_CAPABILITY, record, &refused), 21u);
}

// The first half lets the start command time out until the retries are used up. The second half
// lets the start succeed and the body time out, and checks that no EndJob follows.
TEST_F(NetworkSequence, TimeOutsAreRetriedWithTheNextHostJobIdAndABodyTimeOutSendsNoEnd) {
    printer_->setSilent(true);
    Record record(PD_PORT_TYPE_IPV4);
    // Two retries after the first attempt, one second for a command and 50 ms between attempts,
    // which makes three StartJob commands below.
    record.retries(2, 1, 50);
    // The request is for the body, but the sequence sends its StartJob first. With the printer
    // silent it gets no further, so StartJob is what the test counts.
    CSimpleRequest request("print", RAVOOP_DELETE_DATA, "", RAVOSEQ_BODY);
    CResponseFilter filter;
    const uint32_t result = run(RAVOOP_DELETE_DATA, record, &filter, &request);
    // Both codes stand for a time-out here: the transport's 4 is converted to 4 and its 12 to 32.
    EXPECT_TRUE(result == 32 || result == 4) << result;
    // The snapshot stays in a named local because starts holds pointers to its commands.
    const auto attempts = printer_->record();
    const auto starts = attempts.commandsNamed("StartJob");
    ASSERT_EQ(starts.size(), 3u);
    uint32_t previous = 0;
    for (size_t i = 0; i < starts.size(); ++i) {
        const std::string id = starts[i]->value("ravo:jobID");
        ASSERT_EQ(id.size(), 8u) << id;
        // std::stoul reads base 10 here, so leading zeros do no harm: "00000101" gives 101.
        const uint32_t value = static_cast<uint32_t>(std::stoul(id));
        EXPECT_GT(value, 100u);
        // The first id has no predecessor. From the second on, a retry must count up by exactly
        // one, so a resent start is not mistaken for the earlier one.
        if (i > 0) {
            EXPECT_EQ(value, previous + 1);
        }
        previous = value;
    }

    // The printer answers the start, then falls silent during the body.
    printer_->setSilent(false);
    const auto folder = freshFolder();
    // 300 bytes in portions of 100 make three portions, so the progress callback runs while the
    // body is being sent and before its answer is due.
    writeFile(folder / "fw.bin", std::string(300, 'f'));
    Record once(PD_PORT_TYPE_IPV4);
    // No retry and a one-second time-out, so the timed-out body leaves exactly one SendData in the
    // record.
    once.retries(0, 1, 50);
    std::unique_ptr<CSequence> sequence(
        CSequenceGenerator::generate(RAVOOP_SEND_DATA, nullptr, false));
    struct Silencer {
        PrinterEmulator* printer;
    } silencer{printer_.get()};
    // The lambda captures nothing and reaches the printer through the user pointer. Both silencer
    // and progress are handed over by address, so they have to outlive startAll.
    tagPIPS_PROGRESS_CALLBACK_INFO progress{[](const char*, uint32_t, void* user) -> uint32_t {
                                                static_cast<Silencer*>(user)->printer->setSilent(
                                                    true);
                                                return 0;
                                            },
                                            &silencer, 0};
    // Set for the body sequence and before the start. If the printer fell silent earlier, StartJob
    // would time out and the body would not be reached.
    sequence->setBodySeqCallback(&progress, nullptr);
    CSimpleRequest body("print", RAVOOP_SEND_DATA, sequence->getJobDescription(), RAVOSEQ_BODY);
    ASSERT_TRUE(body.setAppDataPath((folder / "fw.bin").c_str(), 100));
    ASSERT_TRUE(body.addParam("ravo:datasize", "300"));
    CResponseFilter job;
    // Calls the sequence directly instead of run(), because the callback had to be installed on it
    // first.
    const uint32_t timedOut = sequence->startAll(&body, &once.config, &job);
    EXPECT_TRUE(timedOut == 4 || timedOut == 32) << timedOut;
    const auto record2 = printer_->record();
    EXPECT_EQ(record2.commandsNamed("SendData").size(), 1u);
    EXPECT_TRUE(record2.commandsNamed("EndJob").empty());
}

// The caller supplies the body request alone; the sequence makes the start and the end around it
// and carries the printer's job id from the start's answer into both later commands.
TEST_F(NetworkSequence, AFirmwareJobRunsStartBodyAndEndAroundThePrintersJobId) {
    const auto folder = freshFolder();
    writeFile(folder / "fw.bin", std::string(2500, 'x'));
    Record record(PD_PORT_TYPE_IPV4);
    std::unique_ptr<CSequence> sequence(
        CSequenceGenerator::generate(RAVOOP_SEND_DATA, nullptr, false));
    // Start parameters have to be added before startAll. This one comes back as the job's name in
    // the emulator's record.
    ASSERT_TRUE(sequence->addStartParam(node_t("ravo:jobname", "Firmware")));
    CSimpleRequest body("print", RAVOOP_SEND_DATA, sequence->getJobDescription(), RAVOSEQ_BODY);
    ASSERT_TRUE(body.setAppDataPath((folder / "fw.bin").c_str(), 1000));
    ASSERT_TRUE(body.addParam("ravo:format", "system_binary"));
    // Announces the size of the file written above, 2500 bytes, which goes out in portions of
    // 1000, 1000 and 500 within one SendData.
    ASSERT_TRUE(body.addParam("ravo:datasize", "2500"));
    CResponseFilter filter;
    ASSERT_EQ(sequence->startAll(&body, &record.config, &filter), 0u);
    const auto r = printer_->record();
    ASSERT_EQ(r.jobs.size(), 1u);
    EXPECT_EQ(r.jobs[0].operations, (std::vector<std::string>{"StartJob", "SendData", "EndJob"}));
    EXPECT_EQ(r.jobs[0].name, "Firmware");
    // The printer's id, not the host's, goes with the body and the end.
    EXPECT_EQ(r.commandsNamed("SendData").at(0)->value("ravo:jobID"), r.jobs[0].jobId);
    EXPECT_EQ(r.commandsNamed("EndJob").at(0)->value("ravo:jobID"), r.jobs[0].jobId);
    // StartJob leaves before the printer has assigned an id, so it carries the host's.
    EXPECT_NE(r.commandsNamed("StartJob").at(0)->value("ravo:jobID"), r.jobs[0].jobId);
}

class UsbSequence : public ::testing::Test {
protected:
    void SetUp() override {
        printer_ = printeremu::test::attachEmulator("lx-q4", bus_, kAt);
        ASSERT_NE(printer_, nullptr);
    }
    // googletest calls this even after SetUp failed, when printer_ may still be null.
    void TearDown() override {
        if (printer_)
            printer_->stop();
    }
    // The flags are merged into the port word. The default of 0 leaves the pre-check in force.
    Record usb(uint32_t flags = 0) const {
        Record record(PD_PORT_TYPE_USB | flags, "USB001");
        record.config.locationId = kAt;
        return record;
    }

    // Declared before printer_ so that it is destroyed after it; the emulator is attached to this
    // bus.
    printeremu::test::UsbBusFolder bus_;
    std::unique_ptr<PrinterEmulator> printer_;
};

// Walks one printer through idle, busy and refusing states. The command counts add up from step to
// step, so inserting a run changes the numbers further down.
TEST_F(UsbSequence, APreCheckGoesFirstAndABusyPrinterIsNotAskedFurther) {
    // Each filter holds its session, and with it the device, until it goes.
    {
        CResponseFilter filter;
        ASSERT_EQ(run(RAVOOP_GET_CAPABILITY, usb(), &filter), 0u);
    }
    auto commands = printer_->record().commands;
    // One capability query makes two commands here, the status pre-check and the query itself.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].command.operation, "GetStatus");
    EXPECT_EQ(commands[1].command.operation, "GetCapability");

    printer_->setState("printing");
    {
        CResponseFilter busy;
        // The pre-check reads "printing" and ends the run with 2, the busy code. The count below
        // stays at 1 because GetCapability was not sent.
        EXPECT_EQ(run(RAVOOP_GET_CAPABILITY, usb(), &busy), 2u);
    }
    EXPECT_EQ(printer_->record().commandsNamed("GetCapability").size(), 1u);

    // The override switch skips the check; a status query needs none.
    {
        CResponseFilter skipped;
        EXPECT_EQ(run(RAVOOP_GET_CAPABILITY, usb(kPortSkipPreCheck), &skipped), 0u);
    }
    {
        CResponseFilter status;
        EXPECT_EQ(run(RAVOOP_GET_STATUS, usb(), &status), 0u);
        EXPECT_STREQ(status.getValueOf("ravo:status", nullptr, nullptr), "printing");
    }
    const auto r = printer_->record();
    EXPECT_EQ(r.commandsNamed("GetCapability").size(), 2u);
    // The pre-check of the first run, the pre-check of the busy run and the status query itself.
    // The run that skipped the check added none.
    EXPECT_EQ(r.commandsNamed("GetStatus").size(), 3u);

    // A pre-check whose exchange fails stops the sequence, unless the port
    // word says to ignore that.
    printer_->setState("idle");
    // The second argument limits the refusal to GetStatus. GetCapability would still succeed, so
    // the 21 below can come from the pre-check alone.
    printer_->setNg("DeviceUseOtherJob", "GetStatus");
    {
        CResponseFilter refused;
        EXPECT_EQ(run(RAVOOP_GET_CAPABILITY, usb(), &refused), 21u);
    }
    {
        CResponseFilter ignored;
        EXPECT_EQ(run(RAVOOP_GET_CAPABILITY, usb(kPortIgnorePreCheckFailure), &ignored), 0u);
    }
    // Two from before plus the run that ignored the failure; the refused run stopped before
    // sending its own.
    EXPECT_EQ(printer_->record().commandsNamed("GetCapability").size(), 3u);
}

// The flags go in as the wanted table entries and come back as those that had a value. Asking for
// 0x3 wants the first two names; "ravo:nothing" has no value, so 0x1 and a list of one remain.
TEST_F(NetworkSequence, AValueQueryDeliversTheWantedNamesThatHaveValues) {
    Record record(PD_PORT_TYPE_IPV4);
    char status[] = "ravo:status", missing[] = "ravo:nothing", other[] = "ravo:status_detail";
    // The third entry has a value to offer but its bit 0x4 is not asked for, so it must not turn
    // up in the list.
    const _tagPipsIString table[] = {{status, 0x1}, {missing, 0x2}, {other, 0x4}};
    uint64_t flags = 0x3;
    _tagPipsIString* list = nullptr;
    uint32_t count = 0;
    ASSERT_EQ(getSimpleRavoDataStrings(&record.config, "print", RAVOOP_GET_STATUS, table, 3, &flags,
                                       &list, &count, nullptr, false),
              0u);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(flags, 0x1u);
    EXPECT_STREQ(list[0].value, "idle");
    // The two allocations are released differently: the text with free, the array with delete[].
    // The text has to go first, since its pointer lies in the array.
    std::free(list[0].value);
    delete[] list;
    // Bit 0x8 belongs to no entry of the table, so the call fails with 6 and clears the flags.
    flags = 0x8;
    EXPECT_EQ(getSimpleRavoDataStrings(&record.config, "print", RAVOOP_GET_STATUS, table, 3, &flags,
                                       &list, &count, nullptr, false),
              6u);
    EXPECT_EQ(flags, 0u);
}

// The fields get different numbers, so that a conversion which swaps two of them shows up.
TEST(ConnectionRecord, ConvertsAddressesAndRetries) {
    Record record(PD_PORT_TYPE_IPV6, "fe80::1");
    record.config.nicIndex = 4;
    record.config.locationId = 7;
    record.config.connectRetryCount = 3;
    record.config.connectRetryInterval = 250;
    record.config.usbRetryCount = 5;
    record.config.usbRetryInterval = 60;
    _tagConnectInfo connect{};
    _tagCommRetry connectRetry{}, usbRetry{};
    ASSERT_EQ(convertCommConfig(&record.config, &connect, &connectRetry, &usbRetry), 0u);
    EXPECT_EQ(connect.kind, 2u);
    EXPECT_STREQ(connect.address, "fe80::1");
    EXPECT_EQ(connect.interfaceIndex, 4u);
    EXPECT_EQ(connect.locationId, 7u);
    EXPECT_EQ(connectRetry.word0, 3u);
    EXPECT_EQ(connectRetry.word1, 250u);
    EXPECT_EQ(usbRetry.word0, 5u);
    EXPECT_EQ(usbRetry.word1, 60u);
    // A null record is answered with 1 and not dereferenced.
    EXPECT_EQ(convertCommConfig(nullptr, &connect, &connectRetry, &usbRetry), 1u);

    EXPECT_TRUE(ConnectionNeedsExclusiveControl(3));
    EXPECT_TRUE(ConnectionNeedsExclusiveControl(5));
    // The switch bit in the port word lifts the need for exclusive control that port type 3 has
    // without it.
    EXPECT_FALSE(ConnectionNeedsExclusiveControl(3 | kPortNoExclusiveControl));
    EXPECT_FALSE(ConnectionNeedsExclusiveControl(1));
}

} // namespace
} // namespace dpplugin::test
