// The network communication plug-in against the emulator: device id,
// answers in reads of the caller's size, refusals, dropped links, addresses.
#include "Support.h"

#include "printeremu/LinkProtocol.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace printeremu::test {
namespace {

namespace nc = dp::network_channel;

// Calls the network channel plug-in and compares its results with the behaviour switched on in the
// emulator. The first test loads the shared object and asks its factory for an instance; the later
// ones use plugIn()'s function table directly or a TestChannel bound to one address and channel
// path. Refusals, silence and dropped answers are set on the emulator before the call they are
// meant to affect, and its record then shows what really reached the printer.
TEST(NetworkPlugIn, OffersItsInterfaceOnlyForItsOwnIdentifiers) {
    const std::string path = buildDir() + "/standins/qzmpu2/" DP_NETWORK_CHANNEL_PLUGIN_FILE;
    // RTLD_NOW resolves all symbols at once, so a missing one fails here with a message from
    // dlerror instead of at some later call.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto factory =
        reinterpret_cast<DpPlugInFactoryFunction>(dlsym(module, DP_PLUGIN_FACTORY_SYMBOL));
    ASSERT_NE(factory, nullptr);
    // The factory takes the factory's id first and the type's id second. Each of these two calls
    // has one of them right and the other wrong, so both arguments must be checked.
    EXPECT_EQ(factory(DP_NETWORK_CHANNEL_TYPE_ID, DP_NETWORK_CHANNEL_TYPE_ID), nullptr);
    EXPECT_EQ(factory(DP_NETWORK_CHANNEL_FACTORY_ID, DP_NETWORK_CHANNEL_FACTORY_ID), nullptr);
    // Identifiers compare without regard to case.
    void* instance = factory("5169f119-34d1-4eb0-9e46-8ba0d33d5065", DP_NETWORK_CHANNEL_TYPE_ID);
    ASSERT_NE(instance, nullptr);
    // The instance begins with a pointer to its function table, hence the double indirection.
    auto* table = *static_cast<const DpPlugInHeader**>(instance);
    DpUuidBytes other{};
    // The type's id is a valid identifier but names no interface, which makes it a fitting one to
    // be refused.
    ASSERT_TRUE(dp::uuidFromString(DP_NETWORK_CHANNEL_TYPE_ID, &other));
    // Starts as something other than null, so that finding null afterwards proves the plug-in
    // cleared it.
    void* interface = reinterpret_cast<void*>(1);
    EXPECT_LT(table->queryInterface(instance, other, &interface), 0);
    EXPECT_EQ(interface, nullptr);
    // The factory handed out one reference and the failed query added none, so a single release
    // brings the count to zero.
    EXPECT_EQ(table->release(instance), 0u);

    const DpNetworkChannelInterface* api = plugIn();
    ASSERT_NE(api, nullptr);
    EXPECT_EQ(api->header.reserved, nullptr);
    for (const void* entry :
         {(const void*)api->open, (const void*)api->close, (const void*)api->setInterfaceType,
          (const void*)api->setIPAddress, (const void*)api->setChannelPath,
          (const void*)api->setTimeout, (const void*)api->setMasterPortOption,
          (const void*)api->write, (const void*)api->read, (const void*)api->send})
        EXPECT_NE(entry, nullptr);
    // The plug-in never gave out this handle. It must recognise that without following the
    // pointer, which leads to no usable memory.
    EXPECT_EQ(api->close(reinterpret_cast<void*>(0x10)), nc::kBadHandle);
}

TEST(NetworkPlugIn, ReadsTheProfilesDeviceId) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    TestChannel channel("127.0.0.1", link::kDeviceIdChannel);
    EXPECT_EQ(plugIn()->setMasterPortOption(channel.handle(), 1), 0);
    std::string id;
    // Nothing is written first: on this channel the id comes for a plain read.
    ASSERT_TRUE(channel.readAnswer(&id, 65536));
    EXPECT_EQ(id, emulator->profile().identity.deviceId);
    // Fixes parts of the text itself, since the comparison above would also hold if both sides
    // were empty.
    EXPECT_NE(id.find("MDL:LX-Q4 series;"), std::string::npos);
    EXPECT_NE(id.find("SOJ:XHMP;"), std::string::npos);
}

TEST(NetworkPlugIn, HandsALongAnswerOutInReadsOfTheCallersSize) {
    // With 0 the answer goes out unsplit, with 4000 in frames of that size, whose ends can cut a
    // read short.
    for (size_t frame : {size_t(0), size_t(4000)}) {
        SCOPED_TRACE(frame);
        auto emulator = startEmulator("lx-q4");
        ASSERT_TRUE(emulator);
        // Unsplit, 70000 bytes take 137 reads of 512: 136 full ones make 69632, and the last
        // brings the remaining 368.
        emulator->setAnswerSize(70000);
        emulator->setSplitAnswers(frame);
        TestChannel channel("127.0.0.1", link::kCommandChannel);
        ASSERT_EQ(channel.write(command("GetStatus", "print")), 0);
        std::vector<uint8_t> answer;
        // Set to 1 so that the loop reads at least once; afterwards the plug-in says whether more
        // is to come.
        int32_t more = 1;
        int reads = 0;
        while (more == 1) {
            // Each read adds to the vector, which therefore holds the whole answer after the loop.
            ASSERT_EQ(channel.read(&answer, 512, &more), 0);
            ++reads;
            // Every read but the last fills the buffer, unless a frame ends.
            if (more == 1 && frame == 0) {
                EXPECT_EQ(channel.lastLength(), 512u);
            }
            // Ends the test if the plug-in never reports the end of the answer.
            ASSERT_LT(reads, 1000);
        }
        ASSERT_EQ(answer.size(), 70000u);
        const std::string text(answer.begin(), answer.end());
        // The closing tag has 6 characters, so finding it at this place means that the answer ends
        // with it and was not cut off.
        EXPECT_EQ(text.rfind("</cmd>"), text.size() - 6);
        EXPECT_NE(text.find("<ravo:operation>GetStatusResponse</ravo:operation>"),
                  std::string::npos);
        const Record record = emulator->record();
        ASSERT_EQ(record.responses.size(), 1u);
        EXPECT_EQ(record.responses[0].document, text);
        emulator->stop();
    }
}

TEST(NetworkPlugIn, RefusedReadsAndSendsGiveTheirResults) {
    struct Case {
        PrinterEmulator::Refusal refusal;
        int32_t onRead, onWrite, onSend;
    };
    // A refusal to retry looks different on a send, which reports kPartlySent, than on a read or
    // write; a busy printer gives the same result for all three.
    for (const Case& c :
         {Case{PrinterEmulator::Refusal::Retry, nc::kRetry, nc::kRetry, nc::kPartlySent},
          Case{PrinterEmulator::Refusal::Busy, nc::kPrinterBusy, nc::kPrinterBusy,
               nc::kPrinterBusy}}) {
        auto emulator = startEmulator("lx-q4");
        ASSERT_TRUE(emulator);
        TestChannel channel("127.0.0.1", link::kCommandChannel);
        emulator->refuseReads(3, c.refusal);
        ASSERT_EQ(channel.write(command("GetCapability", "print")), 0);
        std::vector<uint8_t> ignored;
        int32_t more = 0;
        // The refused reads take nothing from the answer: the read after them still gets it from
        // its beginning.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(channel.read(&ignored, 512, &more), c.onRead);
        std::string answer;
        ASSERT_TRUE(channel.readAnswer(&answer));
        EXPECT_NE(
            answer.find(
                "<ravo:inputbin>inputbin_p1,inputbin_p2,inputbin_p3,roll_auto</ravo:inputbin>"),
            std::string::npos);

        // A refused write was not taken: the same command again is answered once.
        emulator->refuseSends(1, c.refusal);
        EXPECT_EQ(channel.write(command("GetJobIDList", "print")), c.onWrite);
        ASSERT_EQ(channel.write(command("GetJobIDList", "print")), 0);
        ASSERT_TRUE(channel.readAnswer(&answer));
        EXPECT_NE(answer.find("GetJobIDListResponse"), std::string::npos);

        TestChannel data("127.0.0.1", link::kJobChannel, 2);
        uint64_t sent = 1;
        ASSERT_EQ(data.send(std::string(1, '\0'), &sent), 0);
        emulator->refuseSends(1, c.refusal);
        EXPECT_EQ(data.send(std::string(1, '\0'), &sent), c.onSend);
        // The successful send before left a 1 here, so the refused one must set the count back
        // itself.
        EXPECT_EQ(sent, 0u);
        ASSERT_EQ(data.send(std::string(1, '\0'), &sent), 0);
        EXPECT_EQ(sent, 1u);
        // Three sends were made and one was refused; only the two accepted ones are counted.
        ASSERT_TRUE(emulator->waitFor([](const Record& r) { return r.keepAlives == 2; },
                                      std::chrono::seconds(5)));
        EXPECT_EQ(emulator->record().commandsNamed("GetJobIDList").size(), 1u);

        // A refusal for the job channel leaves the command channel's frames alone.
        emulator->refuseSends(1, c.refusal, link::kJobChannel);
        // The refusal is still pending after this exchange and takes effect on the job channel's
        // send below.
        ASSERT_EQ(channel.write(command("GetJobIDList", "print")), 0);
        ASSERT_TRUE(channel.readAnswer(&answer));
        EXPECT_EQ(data.send(std::string(1, '\0'), &sent), c.onSend);
        ASSERT_EQ(data.send(std::string(1, '\0'), &sent), 0);
        emulator->stop();
    }
}

TEST(NetworkPlugIn, ASilentPrinterGivesNoDataYetThenTimesOut) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    emulator->setSilent(true);
    TestChannel channel("127.0.0.1", link::kCommandChannel, 1, 5000);
    ASSERT_EQ(plugIn()->setTimeout(channel.handle(), 2, 600), 0);
    ASSERT_EQ(channel.write(command("GetStatus", "print")), 0);
    std::vector<uint8_t> bytes;
    int32_t more = 0;
    // The first read without data only says that none has come yet; it takes the second to report
    // a timeout.
    EXPECT_EQ(channel.read(&bytes, 512, &more), nc::kNoDataYet);
    EXPECT_EQ(channel.lastLength(), 0u);
    EXPECT_EQ(channel.read(&bytes, 512, &more), nc::kTimedOut);
    const Record record = emulator->record();
    ASSERT_EQ(record.responses.size(), 1u);
    // A silent printer still makes its answer and records it, marked as never delivered.
    EXPECT_FALSE(record.responses[0].delivered);
}

TEST(NetworkPlugIn, ALinkDroppedMidAnswerFailsThatReadAndTheNextConnectionIsServed) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    emulator->dropNextAnswerAfter(100);
    {
        TestChannel channel("127.0.0.1", link::kCommandChannel);
        ASSERT_EQ(channel.write(command("GetStatus", "print")), 0);
        std::vector<uint8_t> bytes;
        int32_t more = 0;
        ASSERT_EQ(channel.read(&bytes, 512, &more), 0);
        EXPECT_EQ(bytes.size(), 100u);
        // The 100 bytes that arrived are handed over as a good read with more to come. The dropped
        // link shows only at the next read.
        EXPECT_EQ(more, 1);
        EXPECT_EQ(channel.read(&bytes, 512, &more), nc::kDisconnected);
        // The same channel opens a new link for its next command.
        ASSERT_EQ(channel.write(command("GetStatus", "print")), 0);
        std::string answer;
        ASSERT_TRUE(channel.readAnswer(&answer));
        EXPECT_NE(answer.find("<ravo:response>OK</ravo:response>"), std::string::npos);
    }
    TestChannel next("127.0.0.1", link::kCommandChannel);
    ASSERT_EQ(next.write(command("GetStatus", "print")), 0);
    std::string answer;
    ASSERT_TRUE(next.readAnswer(&answer));
    EXPECT_NE(answer.find("<ravo:status>idle</ravo:status>"), std::string::npos);
    // The first link, the one the same channel opened after the drop, and the one of the second
    // channel.
    EXPECT_EQ(emulator->record().connections.size(), 3u);
}

TEST(NetworkPlugIn, RefusedConnectionsAndForeignAddressesFail) {
    auto emulator = startEmulator("lx-q4");
    ASSERT_TRUE(emulator);
    const DpNetworkChannelInterface* api = plugIn();
    void* handle = api->open();
    // Under MQT_LOOPBACK_ONLY an address that is not this machine's is refused.
    EXPECT_EQ(api->setIPAddress(handle, "192.0.2.1"), nc::kRefused);
    EXPECT_EQ(api->setIPAddress(handle, "2001:db8::1"), nc::kRefused);
    // A host name is not looked up: it is a malformed address, which gives another result than a
    // refused one.
    EXPECT_EQ(api->setIPAddress(handle, "printer.example"), nc::kBadAddress);
    EXPECT_EQ(api->setInterfaceType(handle, 3), nc::kBadValue);
    EXPECT_EQ(api->setTimeout(handle, 3, 10), nc::kBadValue);
    // No address was accepted and no channel path set, so there is nothing to connect to.
    EXPECT_EQ(api->write(handle, "x", 1, 0), nc::kNotConfigured);
    api->close(handle);

    emulator->setRefuseConnections(true);
    {
        TestChannel channel("127.0.0.1", link::kCommandChannel);
        // Refusal shows at the first write, since that is when the link is opened.
        EXPECT_EQ(channel.write(command("GetStatus", "print")), nc::kRefused);
    }
    emulator->setRefuseConnections(false);
    TestChannel unknown("127.0.0.1", "/tenzo/ij/command2/port5");
    EXPECT_EQ(unknown.write(command("GetStatus", "print")), nc::kRefused);
    // Counts only the connection turned away by the switch, not the unknown channel path or the
    // addresses refused earlier.
    EXPECT_EQ(emulator->record().refusedConnections, 1u);
}

TEST(NetworkPlugIn, EmulatorsAtDifferentLoopbackAddressesKeepApart) {
    auto q4 = startEmulator("lx-q4", "127.0.0.1");
    ASSERT_TRUE(q4);
    std::string error;
    auto k1Profile = Profile::load("lx-k1", &error);
    ASSERT_TRUE(k1Profile) << error;
    PrinterEmulator k1(std::move(*k1Profile), "127.0.0.2");
    ASSERT_TRUE(k1.start(&error)) << error;
    // Emulators in one process share a port number and are told apart by their loopback address
    // alone.
    EXPECT_EQ(k1.port(), q4->port());
    PrinterEmulator v6(*Profile::load("lx-k1", &error), "::1");
    // A machine may lack IPv6. The failure is kept for the end, so that the two IPv4 printers are
    // still checked before the test counts as skipped.
    const bool haveV6 = v6.start(&error);

    for (const auto& [address, emulator] : std::vector<std::pair<std::string, PrinterEmulator*>>{
             {"127.0.0.1", q4.get()}, {"127.0.0.2", &k1}, {"::1", &v6}}) {
        if (address == "::1" && !haveV6)
            continue;
        TestChannel channel(address, link::kDeviceIdChannel);
        std::string id;
        ASSERT_TRUE(channel.readAnswer(&id));
        EXPECT_EQ(id, emulator->profile().identity.deviceId) << address;
    }
    // One link each: the loop's channels reached the printer at their own address and no other.
    EXPECT_EQ(q4->record().connections.size(), 1u);
    EXPECT_EQ(k1.record().connections.size(), 1u);
    EXPECT_FALSE(k1.record().connections[0].peer.empty());
    if (!haveV6)
        GTEST_SKIP() << "no IPv6 loopback: " << error;
}

// Between one emulator's stop and the next one's start no other socket gets
// the process's port, as another program's connection might on a busy
// machine; the next emulator takes it again and serves.
TEST(NetworkPlugIn, TheProcessPortStaysReservedWhileNoEmulatorRuns) {
    auto first = startEmulator("lx-q4");
    ASSERT_TRUE(first);
    // Copied now because the emulator is destroyed two lines below.
    const uint16_t port = first->port();
    EXPECT_EQ(PrinterEmulator::processPort(), port);
    first.reset();

    const int other = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(other, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(port);
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_NE(::bind(other, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    // Read before the socket is closed, as that call could change errno. The exact code matters:
    // it shows that the port is taken rather than the bind failing for another reason.
    EXPECT_EQ(errno, EADDRINUSE);
    ::close(other);

    auto next = startEmulator("lx-k1");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->port(), port);
    TestChannel channel("127.0.0.1", link::kDeviceIdChannel);
    std::string id;
    ASSERT_TRUE(channel.readAnswer(&id));
    // The second emulator has another profile, so its id shows that the new one answers on the old
    // port.
    EXPECT_EQ(id, next->profile().identity.deviceId);
}

} // namespace
} // namespace printeremu::test
