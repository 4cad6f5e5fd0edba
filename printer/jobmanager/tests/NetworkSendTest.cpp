// The network send: the command and data sessions against the printer
// emulator (and against a channel table of the test's own where a count of
// plug-in answers matters), the workers, the keep-alive and the status cache.
#include "SendSupport.h"

#include "dp/NetworkChannelPlugIn.h"
#include "dp/jobmanager/SendJobOperationNetwork.h"
#include "dp/jobmanager/SendJobOperationThread.h"

#include <atomic>
#include <cstring>
#include <deque>

namespace {

using namespace dp;
using namespace dp::test;
using namespace std::chrono_literals;

// --- A channel table of the test's own: each read and send takes its answer
// from a script.

struct Reply {
    std::int32_t result;
    std::string data;   // read: the bytes handed out
    std::int32_t more;  // read: the more-flag
    std::uint64_t sent; // send: the count taken
};

std::deque<Reply> g_script;
std::vector<std::uint8_t> g_taken;
int g_calls = 0;

std::int32_t scriptedRead(void*, void* buffer, std::uint64_t* length, std::int32_t* more) {
    ++g_calls;
    if (g_script.empty()) {
        return network_channel::kFailure;
    }
    const Reply reply = g_script.front();
    g_script.pop_front();
    *length = reply.data.size();
    std::memcpy(buffer, reply.data.data(), reply.data.size());
    *more = reply.more;
    return reply.result;
}

std::int32_t scriptedSend(void*, const void* data, std::uint64_t length, std::uint64_t* sent) {
    ++g_calls;
    Reply reply{network_channel::kOk, {}, 0, length};
    if (!g_script.empty()) {
        reply = g_script.front();
        g_script.pop_front();
    }
    *sent = std::min(reply.sent, length);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    g_taken.insert(g_taken.end(), begin, begin + *sent);
    return reply.result;
}

std::int32_t closeHandle(void*) {
    return 0;
}

DpNetworkChannelInterface scriptedTable() {
    DpNetworkChannelInterface table{};
    table.close = closeHandle;
    table.read = scriptedRead;
    table.send = scriptedSend;
    return table;
}

template <typename Session> class Scripted : public Session {
public:
    explicit Scripted(const DpNetworkChannelInterface* table) {
        this->table_ = table;
        this->handle_ = this;
    }
};

class ScriptedChannel : public SendFixture {
protected:
    void SetUp() override {
        SendFixture::SetUp();
        g_script.clear();
        g_taken.clear();
        g_calls = 0;
        table_ = scriptedTable();
    }
    DpNetworkChannelInterface table_;
};

TEST_F(ScriptedChannel, ReceivesAResponseInPartsAndPausesWhileNoneHasCome) {
    Scripted<NetworkPrinterXhmpSession> session(&table_);
    g_script = {{0, std::string(512, 'a'), 1, 0},
                {0, std::string(512, 'b'), 1, 0},
                {0, std::string(100, 'c'), 0, 0}};
    std::vector<std::uint8_t> response;
    ASSERT_EQ(session.recv(&response), SJ_SUCCESS);
    EXPECT_EQ(response.size(), 1124u);
    EXPECT_EQ(response[1123], 'c');

    // "No answer yet" twenty times: a pause of 100 ms after each, then the answer.
    for (int i = 0; i < 20; ++i) {
        g_script.push_back({network_channel::kNoDataYet, "", 1, 0});
    }
    g_script.push_back({0, "<a/>", 0, 0});
    const double before = elapsedSeconds();
    ASSERT_EQ(session.recv(&response), SJ_SUCCESS);
    EXPECT_EQ(response, bytes("<a/>"));
    EXPECT_NEAR(elapsedSeconds() - before, 2.0, 1e-6);

    // Twenty-one times is a busy printer; so are six retry answers.
    g_script.clear();
    for (int i = 0; i < 21; ++i) {
        g_script.push_back({network_channel::kNoDataYet, "", 1, 0});
    }
    g_script.push_back({0, "<a/>", 0, 0});
    EXPECT_EQ(session.recv(&response), SJ_PRINTER_BUSY);
    EXPECT_TRUE(response.empty());
    g_script.clear();
    for (int i = 0; i < 6; ++i) {
        g_script.push_back({network_channel::kRetry, "", 1, 0});
    }
    g_calls = 0;
    EXPECT_EQ(session.recv(&response), SJ_PRINTER_BUSY);
    EXPECT_EQ(g_calls, 6);
}

TEST_F(ScriptedChannel, DataSessionSendsTheRestOfAPartlyTakenWrite) {
    Scripted<NetworkPrinterPort9100Session> session(&table_);
    g_script = {{network_channel::kPartlySent, "", 0, 100}, {0, "", 0, 1000}};
    std::vector<std::uint8_t> data(1000);
    for (std::size_t i = 0; i < data.size(); ++i) {
        data[i] = static_cast<std::uint8_t>(i * 13);
    }
    EXPECT_EQ(session.send(data), SJ_SUCCESS);
    EXPECT_EQ(g_taken, data);
    EXPECT_EQ(g_calls, 2);

    g_calls = 0;
    EXPECT_EQ(session.send({}), SJ_SUCCESS);
    EXPECT_EQ(g_calls, 0);

    g_script = {{network_channel::kPrinterBusy, "", 0, 0}};
    EXPECT_EQ(session.send(data), SJ_PRINTER_BUSY);
    g_script = {{network_channel::kDisconnected, "", 0, 0}};
    EXPECT_EQ(session.send(data), SJ_SEND_FAILED);
}

TEST_F(ScriptedChannel, AWriteThePrinterTakesNothingOfEndsOnACancelOrAfterTheTimeOut) {
    Scripted<NetworkPrinterPort9100Session> session(&table_);
    const std::vector<std::uint8_t> data(10, 1);
    // Taking nothing for the sessions' time-out: busy, after 600 s of 100 ms pauses.
    for (int i = 0; i < 7000; ++i) {
        g_script.push_back({network_channel::kPartlySent, "", 0, 0});
    }
    double before = elapsedSeconds();
    EXPECT_EQ(session.send(data), SJ_PRINTER_BUSY);
    EXPECT_NEAR(elapsedSeconds() - before, 600.0, 0.11);
    EXPECT_EQ(g_calls, 6001);

    // A cancel ends it within one pause.
    std::atomic<bool> canceled{false};
    session.setCancelQuery([&] { return canceled.load(); });
    g_calls = 0;
    std::thread canceler = clock_->spawn([&] {
        clock_->sleepFor(1050ms);
        canceled = true;
        clock_->notify();
    });
    before = elapsedSeconds();
    EXPECT_EQ(session.send(data), SJ_CANCELED);
    canceler.join();
    EXPECT_NEAR(elapsedSeconds() - before, 1.05, 1e-6);
    EXPECT_EQ(g_calls, 11);
}

// --- Against the emulator.

class NetworkSend : public SendFixture {
protected:
    void start(const char* profile) {
        emulator_ = startEmulator(profile);
        ASSERT_TRUE(emulator_);
    }
    std::size_t count(const char* operation) const {
        return emulator_->record().commandsNamed(operation).size();
    }
    bool waitForRecord(const std::function<bool(const printeremu::Record&)>& check) {
        return emulator_->waitFor(check, 10000ms);
    }

    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
};

TEST_F(NetworkSend, CommandSessionTakesAResponseOfPartsAndRefusesOneTooLong) {
    start("lx-q4");
    RavoCommandCreator creator;
    ASSERT_EQ(creator.initialize(), SJ_SUCCESS);
    NetworkPrinterXhmpSession session;
    ASSERT_EQ(session.initialize(), SJ_SUCCESS);
    ASSERT_EQ(session.connect("127.0.0.1"), SJ_SUCCESS);

    emulator_->setSplitAnswers(512);
    emulator_->setAnswerSize(1124);
    std::vector<std::uint8_t> response;
    ASSERT_EQ(session.send(creator.getStatus()), SJ_SUCCESS);
    ASSERT_EQ(session.recv(&response), SJ_SUCCESS);
    EXPECT_EQ(response.size(), 1124u);

    // A response beyond 51,200 bytes is no printer's answer.
    emulator_->setSplitAnswers(0);
    emulator_->setAnswerSize(51300);
    ASSERT_EQ(session.send(creator.getStatus()), SJ_SUCCESS);
    EXPECT_EQ(session.recv(&response), SJ_RECEIVE_FAILED);
    EXPECT_TRUE(response.empty());
}

TEST_F(NetworkSend, KeepsTheLinkAliveWhileWaitingAndAnswersStatusFromTheCache) {
    start("lx-q4");
    SendJobOperationNetwork operation("127.0.0.1");
    ASSERT_EQ(operation.initialize(), SJ_SUCCESS);
    EXPECT_FALSE(operation.isStatusCacheActive());

    ASSERT_EQ(operation.initSendData(), SJ_SUCCESS);
    EXPECT_TRUE(operation.isStatusCacheActive());
    const std::size_t statuses = count("GetStatus");
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(operation.nextSendReady(), SJ_SUCCESS);
    }
    EXPECT_EQ(count("GetStatus"), statuses);

    // Waiting 46 s for the first data file: keep-alives at 15, 30 and 45 s;
    // the cache is refreshed every 4 s.
    clock_->sleepFor(14s);
    EXPECT_EQ(emulator_->record().keepAlives, 0u);
    clock_->sleepFor(2s);
    EXPECT_TRUE(waitForRecord([](const printeremu::Record& r) { return r.keepAlives == 1; }));
    clock_->sleepFor(13s);
    EXPECT_EQ(emulator_->record().keepAlives, 1u);
    clock_->sleepFor(17s);
    EXPECT_TRUE(waitForRecord([](const printeremu::Record& r) { return r.keepAlives == 3; }));
    EXPECT_EQ(count("GetStatus"), statuses + 11);

    // No keep-alive between the data files.
    ASSERT_EQ(operation.preSendData(), SJ_SUCCESS);
    clock_->sleepFor(46s);
    EXPECT_EQ(emulator_->record().keepAlives, 3u);
    ASSERT_EQ(operation.postSendData(), SJ_SUCCESS);
    ASSERT_EQ(operation.compSendData(), SJ_SUCCESS);
    EXPECT_FALSE(operation.isStatusCacheActive());
}

// The polls for a job's start and end ask whether the printer lists the job;
// a cached answer from before the job began would hold each poll a pass.
TEST_F(NetworkSend, ThePollsJobQuestionsAskThePrinterAndRenewTheCache) {
    start("lx-q4"); // keeps no job queue: the task polls
    SendJobOperationNetwork operation("127.0.0.1");
    ASSERT_EQ(operation.initialize(), SJ_SUCCESS);
    ASSERT_EQ(operation.initSendData(), SJ_SUCCESS);
    ASSERT_EQ(operation.preSendData(), SJ_SUCCESS);
    const auto files = jobFiles("asked", 2);
    ASSERT_EQ(operation.sendData(files[0]), SJ_SUCCESS);
    ASSERT_TRUE(waitForRecord([](const printeremu::Record& r) { return r.jobs.size() == 1; }));
    const std::size_t statuses = count("GetStatus");
    bool started = false;
    EXPECT_EQ(operation.isPrintStarted("asked", &started), SJ_SUCCESS);
    EXPECT_TRUE(started) << "the cache was filled before the job began";
    EXPECT_EQ(count("GetStatus"), statuses + 1);
    // The answer renewed the cache: the printer is busy with the job now.
    EXPECT_EQ(operation.nextSendReady(), SJ_NOT_READY);
    EXPECT_EQ(count("GetStatus"), statuses + 1);

    ASSERT_EQ(operation.sendData(files[1]), SJ_SUCCESS);
    ASSERT_TRUE(waitForRecord([](const printeremu::Record& r) {
        return r.jobs.size() == 1 && r.jobs[0].state == printeremu::JobState::Completed;
    }));
    ASSERT_EQ(operation.postSendData(), SJ_SUCCESS);
    bool completed = false;
    EXPECT_EQ(operation.isPrintCompleted("asked", &completed), SJ_SUCCESS);
    EXPECT_TRUE(completed);
    EXPECT_EQ(operation.nextSendReady(), SJ_SUCCESS);
    EXPECT_EQ(count("GetStatus"), statuses + 2);
    ASSERT_EQ(operation.compSendData(), SJ_SUCCESS);
}

// A poll's question the printer refuses is answered from the cache: the
// poll goes on at its next pass instead of ending the job.
TEST_F(NetworkSend, APollsQuestionThePrinterRefusesIsAnsweredFromTheCache) {
    start("lx-q4");
    SendJobOperationNetwork operation("127.0.0.1");
    ASSERT_EQ(operation.initialize(), SJ_SUCCESS);
    ASSERT_EQ(operation.initSendData(), SJ_SUCCESS);
    ASSERT_EQ(operation.preSendData(), SJ_SUCCESS);
    const auto files = jobFiles("unanswered", 2);
    ASSERT_EQ(operation.sendData(files[0]), SJ_SUCCESS);
    ASSERT_TRUE(waitForRecord([](const printeremu::Record& r) { return r.jobs.size() == 1; }));
    bool started = false;
    ASSERT_EQ(operation.isPrintStarted("unanswered", &started), SJ_SUCCESS);
    ASSERT_TRUE(started);

    emulator_->setNg("DeviceUseOtherJob", "GetStatus");
    bool completed = true;
    EXPECT_EQ(operation.isPrintCompleted("unanswered", &completed), SJ_SUCCESS);
    EXPECT_FALSE(completed) << "the cache lists the job the printer took";
    emulator_->clearNg();

    ASSERT_EQ(operation.sendData(files[1]), SJ_SUCCESS);
    ASSERT_EQ(operation.postSendData(), SJ_SUCCESS);
    ASSERT_EQ(operation.compSendData(), SJ_SUCCESS);
}

TEST_F(NetworkSend, CancelsEveryListedCopyOrEndsAJobThePrinterDoesNotKnow) {
    start("lx-q4");
    SendJobOperationNetwork operation("127.0.0.1");
    const std::vector<std::uint8_t> endData =
        bytes(ravoCommand("EndJob", "<ravo:jobID>00000001</ravo:jobID>"));
    // Never connected: the look-up fails and nothing goes out.
    EXPECT_EQ(operation.cancelJob("shared", endData), SJ_INVALID_ARGUMENT);
    ASSERT_EQ(operation.initialize(), SJ_SUCCESS);

    // Not known yet: the end data go out on the data session.
    ASSERT_EQ(operation.cancelJob("shared", endData), SJ_SUCCESS);
    EXPECT_TRUE(waitForRecord(
        [](const printeremu::Record& r) { return r.commandsNamed("EndJob").size() == 1; }));
    EXPECT_EQ(count("CancelJob"), 0u);

    // Two jobs with the description, each from a sender of its own that
    // stays connected: both are cancelled.
    std::vector<std::unique_ptr<SendJobOperationNetwork>> senders;
    for (int i = 0; i < 2; ++i) {
        senders.push_back(std::make_unique<SendJobOperationNetwork>("127.0.0.1"));
        ASSERT_EQ(senders.back()->initialize(), SJ_SUCCESS);
        senders.back()->preSendData();
        ASSERT_EQ(senders.back()->sendData(
                      jobFiles("shared", 2, 10, "0000000" + std::to_string(i + 2))[0]),
                  SJ_SUCCESS);
    }
    // The end data alone made a job of their own, without a description.
    ASSERT_TRUE(waitForRecord([](const printeremu::Record& r) { return r.jobs.size() == 3; }));
    EXPECT_EQ(operation.cancelJob("shared", endData), SJ_SUCCESS);
    EXPECT_EQ(count("CancelJob"), 2u);
    EXPECT_EQ(count("EndJob"), 1u);
    EXPECT_TRUE(waitForRecord([](const printeremu::Record& r) {
        return r.jobs[1].state == printeremu::JobState::Cancelled &&
               r.jobs[2].state == printeremu::JobState::Cancelled;
    }));
}

TEST(SendJobOperationThread, RunsRequestsInOrderOnTheWorkerAndStopsWaitingWhenDisposed) {
    std::vector<int> order;
    std::thread::id worker;
    SendJobOperationThread thread(nullptr, 4000);
    for (int i = 0; i < 3; ++i) {
        thread.sync([&, i] {
            order.push_back(i);
            worker = std::this_thread::get_id();
            // A request of the worker itself runs at once.
            thread.sync([&] { order.push_back(10 + i); });
        });
    }
    EXPECT_EQ(order, (std::vector<int>{0, 10, 1, 11, 2, 12}));
    EXPECT_NE(worker, std::this_thread::get_id());
    thread.dispose();
    bool ran = false;
    thread.sync([&] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_NE(RequestModel::nextId(), 0u);
}

} // namespace
