// Commands built by the requests go through CPicottMng and the transport
// component to an emulator on the virtual USB bus: answers with and without
// application data, job operations the printer takes without an answer, a
// silent printer, and devices that are held or missing.
#include "dp/plugin/shared/PicottMng.h"
#include "dp/plugin/shared/RavoRequest.h"
#include "dp/plugin/shared/ResponseFilter.h"
#include "dp/usb/UsbBus.h"
#include "printeremu/PrinterEmulator.h"

#include "Support.h"
#include "TransportSupport.h"
#include "UsbSupport.h"

#include <chrono>
#include <cstring>
#include <memory>

namespace dpplugin::test {
namespace {

using Clock = std::chrono::steady_clock;
using printeremu::test::UsbBusFolder;

// Used for attaching the emulator and for the record's locationId, which must agree for the device
// to be found.
constexpr uint32_t kUsbAt = 0x14130000;

// Puts an emulator on a virtual bus of its own and fills a record that leads to it. Most of the
// checks mirror the network tests, and the differences are in how jobs are answered and how the
// device is claimed.
class UsbTransport : public ::testing::Test {
protected:
    void SetUp() override {
        printer_ = printeremu::test::attachEmulator("lx-q4", bus_, kUsbAt);
        ASSERT_NE(printer_, nullptr);
        std::memset(&connect_, 0, sizeof connect_);
        connect_.kind = dp::picott::kPortTypeUsb;
        std::strcpy(connect_.address, "USB001");
        connect_.locationId = kUsbAt;
    }
    // Runs after a failed SetUp too, so the pointer may be null.
    void TearDown() override {
        if (printer_)
            printer_->stop();
    }

    // The connection retry can be replaced, which the test with the held device uses to give up
    // sooner. The USB retry is fixed at 0.
    uint32_t send(CPicottMng& manager, CRequest& request, CResponseFilter& filter,
                  uint32_t timeout = 5, const std::vector<tagPICOTT_CALLBACK_INFO>& callbacks = {},
                  _tagCommRetry connectRetry = {1, 100}) {
        return sendCommand(manager, connect_, nameSpace_, request, filter, timeout, connectRetry,
                           {0, 0}, callbacks);
    }

    // Comes before printer_, so the emulator is destroyed while its bus still exists.
    UsbBusFolder bus_;
    std::unique_ptr<printeremu::PrinterEmulator> printer_;
    _tagConnectInfo connect_{};
    CommandNameSpace nameSpace_;
};

// Sends a plain query and one whose answer carries a file through the same manager. The record
// must show both commands on one connection.
TEST_F(UsbTransport, GetStatusAndAnAnswerWithDataComeBackOnOneClaim) {
    CPicottMng manager;
    ASSERT_TRUE(manager.Initialize(&connect_, dp::picott::kPortTypeUsb, "print", "GetStatus"));
    CSimpleRequest status("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
    CResponseFilter filter;
    ASSERT_EQ(send(manager, status, filter), 0u);
    EXPECT_EQ(manager.IsBidiOn(), 1);
    EXPECT_EQ(filter.getResult(), 0u);
    EXPECT_STREQ(filter.getValueOf("ravo:status", nullptr, nullptr), "idle");
    EXPECT_STREQ(filter.getValueOf("ravo:currentpapersize", "physicalinputbin", "inputbin_p3"),
                 "custom_tenzo_17in");

    // An answer that carries a file: exactly the bytes its document announces.
    const std::string media = "custom-media-type-tenzo-00000000-0000-0000-0000-000000000101";
    // The service is "media" although the manager was initialized for "print"; the session carries
    // the command all the same.
    CSimpleRequest receive("media", RAVOOP_RESOURCE_RECEIVE_DATA, "", RAVOSEQ_BODY);
    ASSERT_TRUE(receive.addParam("ravo:format", "hmi1"));
    ASSERT_TRUE(receive.addParam("ravo:papertype", media.c_str()));
    CResponseFilter data;
    ASSERT_EQ(send(manager, receive, data), 0u);
    ASSERT_EQ(data.getResult(), 0u) << (data.getDetailString() ? data.getDetailString() : "");
    // The expected bytes come from the emulator's profile, so the test needs MQT_SOURCE_DIR or the
    // source folder as its working directory.
    const std::string hmi = readFile(profileFile("lx-q4", "media/" + media + "/HMI1.xml"));
    ASSERT_EQ(data.getResponseCount(), 1u);
    const _tagCmdSpec* response = data.getResponse(0);
    // Fatal on a difference, since the next check builds a string of that length from the data.
    ASSERT_EQ(response->appDataSize, hmi.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(response->appData), response->appDataSize),
              hmi);

    const auto record = printer_->record();
    ASSERT_EQ(record.connections.size(), 1u);
    EXPECT_EQ(record.connections[0].channel, printeremu::kUsbChannel);
    EXPECT_EQ(record.commands.size(), 2u);
}

// Over USB the job's three commands succeed without a response to read. The test checks that the
// printer still got the whole job, and that a later query is matched with its own answer.
TEST_F(UsbTransport, AJobIsTakenWithoutAnswersAndTheNextCommandGetsItsOwn) {
    const auto folder = freshFolder();
    std::string data(2500, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7);
    writeFile(folder / "firmware.bin", data);

    CPicottMng manager;
    ASSERT_TRUE(manager.Initialize(&connect_, dp::picott::kPortTypeUsb, "print", "StartJob"));
    CSimpleRequest start("print", RAVOOP_SEND_DATA, "JOB-GUID", RAVOSEQ_START);
    CResponseFilter started;
    ASSERT_EQ(send(manager, start, started), 0u);
    // No answer over USB: the flag says a missing one is expected.
    EXPECT_EQ(started.getResponseCount(), 0u);
    EXPECT_EQ(manager.IsBidiOn(), 0);
    // A filter with no response in it reports 3. The 0 returned by send says that the command was
    // delivered.
    EXPECT_EQ(started.getResult(), 3u);

    CSimpleRequest body("print", RAVOOP_SEND_DATA, "JOB-GUID", RAVOSEQ_BODY);
    // With no answer there is no id from the printer, so the one the start request made for itself
    // is passed on. The network test takes it from the answer instead.
    const std::string jobId = start.getJobId();
    ASSERT_TRUE(body.setJobId(jobId.c_str()));
    ASSERT_TRUE(body.addParam("ravo:format", "firmware"));
    ASSERT_TRUE(body.addParam("ravo:datasize", std::to_string(data.size()).c_str()));
    ASSERT_TRUE(body.setAppDataPath((folder / "firmware.bin").c_str(), 1000));
    int portions = 0;
    const tagPICOTT_CALLBACK_INFO progress =
        countingCallback(&portions, dp::picott::kCallbackSendProgress);
    CResponseFilter sent;
    ASSERT_EQ(send(manager, body, sent, 5, {progress}), 0u);
    // Portions of 1000, 1000 and 500 bytes, one call for each.
    EXPECT_EQ(portions, 3);
    CSimpleRequest end("print", RAVOOP_SEND_DATA, "JOB-GUID", RAVOSEQ_END);
    ASSERT_TRUE(end.setJobId(jobId.c_str()));
    CResponseFilter ended;
    ASSERT_EQ(send(manager, end, ended), 0u);

    // The status reports the job left unread are not taken for this answer.
    CSimpleRequest capability("print", RAVOOP_GET_CAPABILITY, "", RAVOSEQ_START);
    CResponseFilter answered;
    ASSERT_EQ(send(manager, capability, answered), 0u);
    ASSERT_EQ(answered.getResponseCount(), 1u);
    // The operation's name shows that this is the answer to the query and not a report left over
    // from the job.
    EXPECT_STREQ(answered.getResponse(0)->operation, "GetCapabilityResponse");
    EXPECT_EQ(answered.getResult(), 0u);

    const auto record = printer_->record();
    ASSERT_EQ(record.jobs.size(), 1u);
    const printeremu::JobRecord& job = record.jobs[0];
    EXPECT_EQ(job.channel, printeremu::kUsbChannel);
    // The printer kept the host's id for this job, so the body and the end that carry it were
    // filed under the same job.
    EXPECT_EQ(job.jobId, jobId);
    EXPECT_EQ(job.operations, (std::vector<std::string>{"StartJob", "SendData", "EndJob"}));
    ASSERT_EQ(job.packets.size(), 1u);
    EXPECT_TRUE(job.packets[0].matches());
    EXPECT_EQ(record.commandsNamed("SendData").at(0)->appData,
              std::vector<uint8_t>(data.begin(), data.end()));
    EXPECT_EQ(record.connections.size(), 1u);
}

// After a time-out the manager is used again without another Initialize, to show that it finds its
// way back to the printer.
TEST_F(UsbTransport, ASilentPrinterTimesOutAndTheWaitCallbacksRun) {
    printer_->setSilent(true);
    CPicottMng manager;
    ASSERT_TRUE(manager.Initialize(&connect_, dp::picott::kPortTypeUsb, "print", "GetStatus"));
    CSimpleRequest request("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
    CResponseFilter filter;
    int waits = 0;
    const tagPICOTT_CALLBACK_INFO counting = countingCallback(&waits, dp::picott::kCallbackWait);
    const auto start = Clock::now();
    const uint32_t code = send(manager, request, filter, 1, {counting});
    const auto waited = Clock::now() - start;
    EXPECT_TRUE(code == 4 || code == 12) << code;
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    // One second was asked for; the room above it covers the connection and a slow machine, yet
    // would still catch a wait of several time-outs.
    EXPECT_LT(waited, std::chrono::milliseconds(3000));
    EXPECT_GE(waits, 3);

    // After the failure the claim is given up; answering again, the printer
    // is reached on a new one.
    printer_->setSilent(false);
    CResponseFilter again;
    ASSERT_EQ(send(manager, request, again), 0u);
    EXPECT_EQ(again.getResult(), 0u);
    // The claim that timed out and the new one.
    EXPECT_EQ(printer_->record().connections.size(), 2u);
}

// Covers three ways of not getting a device: held by another client, absent from the bus, and no
// location given. The first two show up when sending, the last already in Initialize.
TEST_F(UsbTransport, AHeldDeviceIsBusyAndAMissingOneUnreachable) {
    // Another client holds the device.
    std::string error;
    // A second bus object on the same folder stands for the other client, so its claim competes
    // with the manager's.
    auto other = dp::usb::Bus::openVirtual(bus_.folder(), &error);
    ASSERT_TRUE(other) << error;
    std::unique_ptr<dp::usb::Device> held;
    ASSERT_EQ(other->openDevice(kUsbAt, &held), dp::usb::Status::Ok);

    CPicottMng manager;
    // Succeeds although the device is held; the busy code 2 comes from the send below.
    ASSERT_TRUE(manager.Initialize(&connect_, dp::picott::kPortTypeUsb, "print", "GetStatus"));
    CSimpleRequest request("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
    CResponseFilter filter;
    // Two retries with a pause of 10 ms, so the busy answer comes quickly.
    EXPECT_EQ(send(manager, request, filter, 5, {}, {2, 10}), 2u);
    // Dropping the device frees it, and the same manager then gets through without being
    // initialized again.
    held.reset();
    EXPECT_EQ(send(manager, request, filter, 5), 0u);

    CPicottMng missing;
    // No emulator is attached at this location. Sending gives 3, unlike the 2 for a device that is
    // there but taken.
    connect_.locationId = 0x14200000;
    ASSERT_TRUE(missing.Initialize(&connect_, dp::picott::kPortTypeUsb, "print", "GetStatus"));
    CResponseFilter none;
    EXPECT_EQ(send(missing, request, none, 5, {}, {0, 0}), 3u);
    // Without a location id there is nothing to open.
    CPicottMng nowhere;
    connect_.locationId = 0;
    EXPECT_FALSE(nowhere.Initialize(&connect_, dp::picott::kPortTypeUsb, "print", "GetStatus"));
}

} // namespace
} // namespace dpplugin::test
