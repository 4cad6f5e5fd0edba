// The send operation base against the printer emulator, reached through the
// network communication plug-in qzmpu2 loaded by name from the plug-ins folder.
#include "dp/jobmanager/SendJobOperation.h"
#include "dp/jobmanager/NetworkPrinter.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace dp;
using namespace std::chrono_literals;

// The smallest operation over a command session: what the base needs.
class CommandOnlyOperation : public SendJobOperation {
public:
    using SendJobOperation::SendJobOperation;

    SJ_RESULT initialize() override {
        SJ_RESULT result = SendJobOperation::initialize();
        if (result == SJ_SUCCESS) {
            result = printerInitialize(&session_);
        }
        if (result == SJ_SUCCESS) {
            result = getJobQueue(session_, &jobQueueSupported_);
        }
        return result;
    }
    SJ_RESULT cancelJob(const std::string&, const std::vector<std::uint8_t>&) override {
        return SJ_SUCCESS;
    }
    SJ_RESULT sendData(const std::vector<std::uint8_t>&) override { return SJ_SUCCESS; }
    SJ_RESULT preSendData() override { return SJ_SUCCESS; }
    SJ_RESULT postSendData() override { return SJ_SUCCESS; }
    SJ_RESULT nextSendReady() override { return SendJobOperation::nextSendReady(session_); }
    SJ_RESULT initSendData() override { return SJ_SUCCESS; }
    SJ_RESULT compSendData() override { return SJ_SUCCESS; }
    std::shared_ptr<Printer> getPrinter() override { return session_; }

    std::shared_ptr<NetworkPrinterXhmpSession> session_;
};

std::vector<std::uint8_t> textBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class SendJobOperationTest : public ::testing::Test {
protected:
    void start(const char* profileName) {
        std::string error;
        auto profile = printeremu::Profile::load(profileName, &error);
        ASSERT_TRUE(profile) << error;
        emulator_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(emulator_->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(emulator_->port()).c_str(), 1);
        operation_ = std::make_unique<CommandOnlyOperation>("127.0.0.1");
        ASSERT_EQ(operation_->initialize(), SJ_SUCCESS);
    }
    std::size_t commandCount() const { return emulator_->record().commands.size(); }

    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
    std::unique_ptr<CommandOnlyOperation> operation_;
};

TEST_F(SendJobOperationTest, TakesAPrinterInitializingToEveryStatusAsReadyAndNotCanceling) {
    start("lx-q4");
    EXPECT_FALSE(operation_->isJobQueueSupported());
    emulator_->setNg("Initializing", "GetStatus");
    EXPECT_EQ(operation_->printerReady(operation_->session_), SJ_SUCCESS);
    EXPECT_EQ(operation_->printerSendReady(operation_->session_), SJ_SUCCESS);
    EXPECT_EQ(operation_->nextSendReady(), SJ_SUCCESS);
    bool cancel = true;
    EXPECT_EQ(operation_->isCancel(&cancel), SJ_SUCCESS);
    EXPECT_FALSE(cancel);

    emulator_->setNg("DeviceUseOtherJob", "GetStatus");
    EXPECT_EQ(operation_->printerReady(operation_->session_), SJ_PRINTER_BUSY);
    emulator_->setNg("ParameterError", "GetStatus");
    EXPECT_EQ(operation_->printerReady(operation_->session_), SJ_RESPONSE_NG);
}

TEST_F(SendJobOperationTest, AnswersByThePrinterState) {
    start("lx-q4");
    struct Case {
        const char* state;
        SJ_RESULT sendReady;
        SJ_RESULT ready;
        bool cancel;
    };
    const Case cases[] = {
        {"idle", SJ_SUCCESS, SJ_SUCCESS, false},
        {"stopped", SJ_PRINTER_STOPPED, SJ_PRINTER_BUSY, false},
        {"sleep", SJ_SUCCESS, SJ_SUCCESS, false},
        {"processing", SJ_SUCCESS, SJ_NOT_READY, false},
        {"canceling", SJ_CANCELED, SJ_NOT_READY, true},
        {"shutting_down", SJ_CANCELED, SJ_NOT_READY, true},
    };
    for (const Case& c : cases) {
        emulator_->setState(c.state);
        EXPECT_EQ(operation_->printerSendReady(operation_->session_), c.sendReady) << c.state;
        EXPECT_EQ(operation_->printerReady(operation_->session_), c.ready) << c.state;
        bool cancel = !c.cancel;
        EXPECT_EQ(operation_->isCancel(&cancel),
                  c.sendReady == SJ_CANCELED ? SJ_SUCCESS : c.sendReady)
            << c.state;
        EXPECT_EQ(cancel, c.cancel) << c.state;
    }
    EXPECT_EQ(operation_->printerSendReady(nullptr), SJ_INVALID_ARGUMENT);
    EXPECT_EQ(operation_->printerReady(nullptr), SJ_INVALID_ARGUMENT);
}

TEST_F(SendJobOperationTest, ACapabilityAnswerToAStatusCommandIsAMismatch) {
    start("lx-q4");
    RavoCommandCreator creator;
    ASSERT_EQ(creator.initialize(), SJ_SUCCESS);
    RavoGetStatusCommandResponse response;
    // The printer answers the command it got: a capability, where a status was expected.
    EXPECT_EQ(operation_->getStatus(operation_->session_, creator.getCapability(), &response),
              SJ_RESPONSE_MISMATCH);
    EXPECT_TRUE(response.rawData().empty()); // cleared after a failed exchange
    EXPECT_EQ(operation_->getStatus(operation_->session_, &response), SJ_SUCCESS);
    EXPECT_EQ(response.responseParam().printerStatus, status_param::STATE_IDLE);
}

TEST_F(SendJobOperationTest, APrinterWithAJobQueueIsAskedNothingAboutItsJobs) {
    start("lx-k1");
    EXPECT_TRUE(operation_->isJobQueueSupported());
    emulator_->setState("processing");
    const std::size_t before = commandCount();
    bool started = false;
    bool completed = false;
    EXPECT_EQ(operation_->isPrintStarted("job", &started), SJ_SUCCESS);
    EXPECT_EQ(operation_->isPrintCompleted("job", &completed), SJ_SUCCESS);
    EXPECT_EQ(operation_->nextSendReady(), SJ_SUCCESS);
    EXPECT_TRUE(started);
    EXPECT_TRUE(completed);
    EXPECT_EQ(commandCount(), before);
}

TEST_F(SendJobOperationTest, FindsEveryJobThePrinterHoldsWithTheDescription) {
    start("lx-q4");
    const auto session = operation_->session_;
    bool started = true;
    bool completed = false;
    ASSERT_EQ(operation_->isPrintStarted("shared", &started), SJ_SUCCESS);
    EXPECT_FALSE(started);
    ASSERT_EQ(operation_->isPrintCompleted("shared", &completed), SJ_SUCCESS);
    EXPECT_TRUE(completed);

    // Each job on a connection of its own, as two jobs of two programs would come.
    std::shared_ptr<NetworkPrinterXhmpSession> other;
    ASSERT_EQ(operation_->printerInitialize(&other), SJ_SUCCESS);
    for (const auto& [id, connection] :
         {std::pair<const char*, std::shared_ptr<NetworkPrinterXhmpSession>>{"00000021", session},
          {"00000022", other}}) {
        const std::string startJob =
            std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><cmd xmlns:ravo=\"urn:x\">"
                        "<ravo:contents><ravo:operation>StartJob</ravo:operation>"
                        "<ravo:param_set servicetype=\"print\"><ravo:jobID>") +
            id +
            "</ravo:jobID><ravo:bidi>0</ravo:bidi><ravo:jobname>J</ravo:jobname>"
            "<ravo:job_description>shared</ravo:job_description></ravo:param_set>"
            "</ravo:contents></cmd>";
        ASSERT_EQ(operation_->sendAndRecv(connection, textBytes(startJob),
                                          std::string("StartJobResponse"), nullptr, false),
                  SJ_SUCCESS);
    }
    ASSERT_TRUE(
        emulator_->waitFor([](const printeremu::Record& r) { return r.jobs.size() == 2; }, 5000ms));
    bool exists = false;
    std::vector<std::uint32_t> ids;
    ASSERT_EQ(operation_->isExistJobInfo(session, "shared", &exists, &ids, false), SJ_SUCCESS);
    EXPECT_TRUE(exists);
    const printeremu::Record record = emulator_->record();
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{
                       static_cast<std::uint32_t>(std::stoul(record.jobs[0].jobId)),
                       static_cast<std::uint32_t>(std::stoul(record.jobs[1].jobId))}));
    ASSERT_EQ(operation_->isExistJobInfo(session, "other", &exists, &ids, false), SJ_SUCCESS);
    EXPECT_FALSE(exists);
    EXPECT_TRUE(ids.empty());
    ASSERT_EQ(operation_->isPrintStarted("shared", &started), SJ_SUCCESS);
    EXPECT_TRUE(started);
    ASSERT_EQ(operation_->isPrintCompleted("shared", &completed), SJ_SUCCESS);
    EXPECT_FALSE(completed);
    EXPECT_EQ(operation_->isExistJobInfo(nullptr, "shared", &exists, &ids, false),
              SJ_INVALID_ARGUMENT);
}

TEST_F(SendJobOperationTest, RetriesBusySendsAndReportsAPrinterThatStaysBusy) {
    start("lx-q4");
    emulator_->refuseSends(5, printeremu::PrinterEmulator::Refusal::Retry);
    EXPECT_EQ(operation_->printerReady(operation_->session_), SJ_SUCCESS);
    emulator_->refuseSends(6, printeremu::PrinterEmulator::Refusal::Retry);
    EXPECT_EQ(operation_->printerReady(operation_->session_), SJ_PRINTER_BUSY);
}

TEST(NetworkPrinter, IsNotInitializedWithoutItsPlugIn) {
    const char* saved = std::getenv("MQT_PLUGIN_DIR");
    const std::string folder = saved != nullptr ? saved : "";
    ::setenv("MQT_PLUGIN_DIR", "/nonexistent", 1);
    NetworkPrinterXhmpSession session;
    EXPECT_EQ(session.initialize(), SJ_NOT_INITIALIZED);
    EXPECT_EQ(session.connect("127.0.0.1"), SJ_NOT_INITIALIZED);
    ::setenv("MQT_PLUGIN_DIR", folder.c_str(), 1);
}

} // namespace
