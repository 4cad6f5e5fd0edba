// The USB send on the virtual USB bus: the status cache and the status
// reports read while sending, the response limit, the soft-reset cancel, and
// the writes (against a channel table of the test's own).
#include "SendSupport.h"

#include "UsbSupport.h"
#include "dp/UsbChannelPlugIn.h"
#include "dp/jobmanager/RavoCommandCreator.h"
#include "dp/jobmanager/SendJobOperationUsb.h"

#include <atomic>
#include <deque>

namespace {

using namespace dp;
using namespace dp::test;
using namespace std::chrono_literals;

// Puts one emulated printer on a virtual bus for each test. The tests drive the operation under
// test and then compare its results with what the emulator recorded.
class UsbSend : public SendFixture {
protected:
    void SetUp() override {
        SendFixture::SetUp();
        bus_ = std::make_unique<printeremu::test::UsbBusFolder>();
        location_ = printeremu::test::location(20, {1, 3});
        emulator_ = printeremu::test::attachEmulator("lx-q4", *bus_, location_);
        ASSERT_TRUE(emulator_);
    }
    void TearDown() override {
        // The emulator is attached to the bus folder, so it goes first; the base then drops the
        // clock and the test's folders.
        emulator_.reset();
        bus_.reset();
        SendFixture::TearDown();
    }
    // Counts the status questions that reached the printer. An unchanged count after getStatus
    // means the answer came from the cache.
    std::size_t statusCommands() const {
        return emulator_->record().commandsNamed("GetStatus").size();
    }

    std::unique_ptr<printeremu::test::UsbBusFolder> bus_;
    std::uint32_t location_ = 0;
    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
};

TEST_F(UsbSend, AsksForTheStatusAtMostEvery5000MsAndOnlyReadsReportsWhileSending) {
    SendJobOperationUsb operation(std::to_string(location_));
    ASSERT_EQ(operation.initialize(), SJ_SUCCESS); // the first question exchanges at once
    EXPECT_EQ(statusCommands(), 1u);
    RavoGetStatusCommandResponse response;
    clock_->sleepFor(3000ms);
    EXPECT_EQ(operation.getStatus(operation.getPrinter(), &response), SJ_SUCCESS);
    EXPECT_EQ(statusCommands(), 1u);
    EXPECT_EQ(response.responseParam().printerStatus, status_param::STATE_IDLE);
    // Now 6000 ms after the first question, past the 5000 ms limit, so the printer is asked again;
    // at 3000 ms the cached answer still served.
    clock_->sleepFor(3000ms);
    EXPECT_EQ(operation.getStatus(operation.getPrinter(), &response), SJ_SUCCESS);
    EXPECT_EQ(statusCommands(), 2u);

    // While sending, the printer's report after the data is read, nothing asked.
    ASSERT_EQ(operation.preSendData(), SJ_SUCCESS);
    // The first of two files holds StartJob with the description "usb-job", the text
    // isPrintStarted is asked about below.
    ASSERT_EQ(operation.sendData(jobFiles("usb-job", 2)[0]), SJ_SUCCESS);
    // Lets the cached status grow as old as the limit, so the unchanged count of 2 below comes
    // from sending and not from a fresh cache.
    clock_->sleepFor(5000ms);
    bool started = false;
    EXPECT_EQ(operation.isPrintStarted("usb-job", &started), SJ_SUCCESS);
    EXPECT_TRUE(started);
    EXPECT_EQ(statusCommands(), 2u);
    ASSERT_EQ(operation.postSendData(), SJ_SUCCESS);
}

TEST_F(UsbSend, ACancelIsOneSoftReset) {
    SendJobOperationUsb operation(std::to_string(location_));
    ASSERT_EQ(operation.initialize(), SJ_SUCCESS);
    // Taken after initialize, which already sent a GetStatus; the cancel must add no command to
    // it.
    const std::size_t commands = emulator_->record().commands.size();
    EXPECT_EQ(operation.cancelJob("usb-job", bytes("end")), SJ_SUCCESS);
    const printeremu::Record record = emulator_->record();
    EXPECT_EQ(record.softResets, 1u);
    EXPECT_EQ(record.commands.size(), commands);
}

TEST_F(UsbSend, RefusesAResponseOver51200BytesAndLocationTextsThatAreNoNumber) {
    UsbPrinter printer;
    ASSERT_EQ(printer.initialize(), SJ_SUCCESS);
    EXPECT_EQ(printer.connect("x" + std::to_string(location_)), SJ_INVALID_ARGUMENT);
    EXPECT_EQ(printer.connect(std::to_string(location_ + 1)), SJ_CONNECT_FAILED);
    // Text after the leading number is accepted, while text before it is refused. The two failed
    // connects leave the printer usable.
    ASSERT_EQ(printer.connect(std::to_string(location_) + "-port"), SJ_SUCCESS);

    RavoCommandCreator creator;
    ASSERT_EQ(creator.initialize(), SJ_SUCCESS);
    emulator_->setAnswerSize(51300);
    ASSERT_EQ(printer.send(creator.getStatus()), SJ_SUCCESS);
    // Filled beforehand, so the empty check shows that a refused response also clears the caller's
    // buffer.
    std::vector<std::uint8_t> response(3, 1);
    EXPECT_EQ(printer.recv(&response), SJ_RECEIVE_FAILED);
    EXPECT_TRUE(response.empty());
}

// --- The writes against a channel table of the test's own.

struct Write {
    int32_t ok;
    uint32_t count;
    uint32_t error;
};
// Results for the coming writes, taken from the front. They are globals because the channel table
// holds plain function pointers.
std::deque<Write> g_writes;
uint32_t g_lastError = 0;
int g_writeCalls = 0;
int g_resets = 0;

int32_t scriptedWrite(void*, const void*, uint32_t length, uint32_t* count, uint32_t) {
    ++g_writeCalls;
    // With the script used up, a write takes everything and succeeds.
    Write w{1, length, 0};
    if (!g_writes.empty()) {
        w = g_writes.front();
        g_writes.pop_front();
    }
    *count = std::min(w.count, length);
    g_lastError = w.error;
    return w.ok;
}
uint32_t lastError() {
    return g_lastError;
}
int32_t softReset(void*) {
    ++g_resets;
    return 1;
}
int32_t closeDevice(void*) {
    return 1;
}

// Sets the base's table and handle directly, without initialize or connect. The scripted functions
// ignore the handle's value.
class ScriptedUsb : public UsbPrinter {
public:
    explicit ScriptedUsb(const DpUsbChannelInterface* table) {
        table_ = table;
        handle_ = this;
    }
};

using ScriptedUsbWrite = SendFixture;

TEST_F(ScriptedUsbWrite, GoesOnAfterPartsResetsOnAFatalErrorAndEndsOnACancel) {
    DpUsbChannelInterface table{};
    table.write = scriptedWrite;
    table.lastError = lastError;
    table.softReset = softReset;
    table.close = closeDevice;
    // The printer keeps a pointer to the table, which is declared first and so outlives it.
    ScriptedUsb printer(&table);
    const std::vector<std::uint8_t> data(1000, 7);

    // The first write reports failure but took 400 of the 1000 bytes; the second takes the other
    // 600, so two calls suffice.
    g_writes = {{0, 400, usb_channel::kTimedOut}, {1, 600, 0}};
    EXPECT_EQ(printer.send(data), SJ_SUCCESS);
    EXPECT_EQ(g_writeCalls, 2);

    g_writes = {{0, 0, usb_channel::kWriteStalled}};
    EXPECT_EQ(printer.send(data), SJ_PRINTER_BUSY);
    // Also shows that the timed-out partial write above caused no reset.
    EXPECT_EQ(g_resets, 1);

    // Nothing taken, no fatal error: pauses of 100 ms until a cancel.
    g_writes.assign(100, {0, 0, usb_channel::kTimedOut});
    g_writeCalls = 0;
    // Atomic because the canceler thread sets it while the sending thread reads it.
    std::atomic<bool> canceled{false};
    printer.setCancelQuery([&] { return canceled.load(); });
    std::thread canceler = clock_->spawn([&] {
        clock_->sleepFor(250ms);
        canceled = true;
        // Wakes the sender in the middle of its pause, so it need not wait until 300 ms to see the
        // cancel.
        clock_->notify();
    });
    const double before = elapsedSeconds();
    EXPECT_EQ(printer.send(data), SJ_CANCELED);
    canceler.join();
    EXPECT_NEAR(elapsedSeconds() - before, 0.25, 1e-6);
    // Writes fall at 0, 100 and 200 ms; the cancel at 250 ms ends the third pause before a fourth.
    EXPECT_EQ(g_writeCalls, 3);
}

} // namespace
