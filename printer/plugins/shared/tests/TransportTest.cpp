// Commands built by the requests go through CPicottMng and the transport
// component to the emulator; the answers are read through response filters.
#include "dp/plugin/shared/PicottMng.h"
#include "dp/plugin/shared/RavoRequest.h"
#include "dp/plugin/shared/RavoXmlFiles.h"
#include "dp/plugin/shared/RawFilter.h"
#include "dp/plugin/shared/ResponseFilter.h"
#include "printeremu/PrinterEmulator.h"

#include "Support.h"
#include "TransportSupport.h"

#include <chrono>
#include <cstring>
#include <memory>

namespace dpplugin::test {
namespace {

using Clock = std::chrono::steady_clock;

// Gives each test its own emulator on the loopback address and a connection record that leads to
// it. Tests may change connect_ before they initialize a manager; the fixture is built anew for
// the next test.
class Transport : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        printer_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1);
        // Fields that a test does not set, such as interfaceIndex and locationId, are then 0.
        std::memset(&connect_, 0, sizeof connect_);
        connect_.kind = 1;
        std::strcpy(connect_.address, "127.0.0.1");
    }

    // Sends the request's command; the responses go into filter.
    uint32_t send(CPicottMng& manager, CRequest& request, CResponseFilter& filter,
                  uint32_t timeout = 5, uint32_t usbWord0 = 0,
                  const std::vector<tagPICOTT_CALLBACK_INFO>& callbacks = {}) {
        // The connection retry is fixed at a count of 1 and a pause of 100. The first word of the
        // USB retry is open to the caller because the time-out test puts a misleading value there.
        return sendCommand(manager, connect_, nameSpace_, request, filter, timeout, {1, 100},
                           {usbWord0, 0}, callbacks);
    }

    std::unique_ptr<printeremu::PrinterEmulator> printer_;
    _tagConnectInfo connect_{};
    // Its record points into its own buffers, so it is kept here for the life of the test and
    // passed on by reference.
    CommandNameSpace nameSpace_;
};

// Sends two status queries through one manager and reads the answers by name, by name and
// attribute, and from the raw response. The record then shows what reached the printer and over
// how many connections.
TEST_F(Transport, GetStatusReachesThePrinterAndItsAnswerIsRead) {
    CPicottMng manager;
    ASSERT_TRUE(manager.Initialize(&connect_, 1, "print", "GetStatus"));
    ASSERT_TRUE(
        manager.Initialize(&connect_, 1, "print", "GetStatus")); // a second call keeps the session
    CSimpleRequest request("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
    CResponseFilter filter;
    ASSERT_EQ(send(manager, request, filter), 0u);
    // GetStatus was answered, so the flag is on. Over USB a StartJob turns it off.
    EXPECT_EQ(manager.IsBidiOn(), 1);
    EXPECT_EQ(filter.getResult(), 0u);
    EXPECT_STREQ(filter.getValueOf("ravo:status", nullptr, nullptr), "idle");
    // Not the first "ravo:currentpapersize", the one of that bin.
    EXPECT_STREQ(filter.getValueOf("ravo:currentpapersize", "physicalinputbin", "inputbin_p3"),
                 "custom_tenzo_17in");
    // The element exists for another bin, but a filter on attribute and value does not fall back
    // to that one; it gives null.
    EXPECT_EQ(filter.getValueOf("ravo:currentpapersize", "physicalinputbin", "inputbin_p1"),
              nullptr);
    EXPECT_STREQ(CPicottMng::GetFirstElementValue(filter.getResponse(0), "vqz:tca", nullptr), "C1");
    EXPECT_EQ(CPicottMng::GetXmlElemKeyValueList(filter.getResponse(0), "ravo:ink").size(), 4u);

    const auto record = printer_->record();
    ASSERT_EQ(record.commands.size(), 1u);
    const printeremu::Command& command = record.commands[0].command;
    EXPECT_EQ(command.operation, "GetStatus");
    EXPECT_EQ(command.service, "print");
    EXPECT_TRUE(command.params.empty()); // neither "ravo:bidi" nor "ravo:jobID"

    // The session carries the next command on the same link.
    printer_->setState("printing");
    // The same request object is sent again, with a fresh filter to take the new answer.
    CResponseFilter second;
    ASSERT_EQ(send(manager, request, second), 0u);
    EXPECT_STREQ(second.getValueOf("ravo:status", nullptr, nullptr), "printing");
    // Two commands and one connection: the link stayed open between them.
    EXPECT_EQ(printer_->record().connections.size(), 1u);
}

TEST_F(Transport, ARefusalComesBackAsItsDetail) {
    printer_->setNg("DeviceUseOtherJob");
    CPicottMng manager;
    ASSERT_TRUE(manager.Initialize(&connect_, 1, "print", "GetCapability"));
    CSimpleRequest request("print", RAVOOP_GET_CAPABILITY, "", RAVOSEQ_START);
    CResponseFilter filter;
    // 0 means that the exchange worked, not that the printer agreed. The refusal lies in the
    // answer, as result 1 with detail 21, so a caller has to look at both levels.
    ASSERT_EQ(send(manager, request, filter), 0u);
    EXPECT_EQ(filter.getResult(), 1u);
    EXPECT_EQ(filter.getDetailError(), 21u);
}

// Bounds the wait from both sides, first with a callback that lets it run out and then with one
// that stops it.
TEST_F(Transport, ASilentPrinterTimesOutWithinTheCommandsTimeOut) {
    printer_->setSilent(true);
    CPicottMng manager;
    ASSERT_TRUE(manager.Initialize(&connect_, 1, "print", "GetStatus"));
    CSimpleRequest request("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
    CResponseFilter filter;
    int waits = 0;
    const tagPICOTT_CALLBACK_INFO counting = countingCallback(&waits, dp::picott::kCallbackWait);
    // The low half of the caller's word would say 1023 seconds: it is dropped.
    const auto start = Clock::now();
    // The command's own time-out is one second. If 0xFFFF had an effect on the wait, the upper
    // bound of three seconds below would fail.
    const uint32_t code = send(manager, request, filter, 1, 0xFFFF, {counting});
    const auto waited = Clock::now() - start;
    // Which of the two time-out codes comes back is left open; both are converted below, 4 to 4
    // and 12 to 32.
    EXPECT_TRUE(code == 4 || code == 12) << code;
    // Slightly under the full second, to leave room for timer granularity.
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    EXPECT_LT(waited, std::chrono::milliseconds(3000));
    EXPECT_GE(waits, 3); // called while it waited
    bool known = true;
    EXPECT_EQ(pipico::errorCodeConvertPicott2Pips(code, &known), code == 4 ? 4u : 32u);
    EXPECT_TRUE(known);

    // A callback that says stop ends the wait early.
    const tagPICOTT_CALLBACK_INFO stopping{[](_tagCmdSpec*, void*, void*) -> uint32_t { return 1; },
                                           nullptr, nullptr, dp::picott::kCallbackWait};
    const auto again = Clock::now();
    // The time-out is five seconds, so an end within 1.5 seconds can only come from the callback's
    // 1. The exact code is left open, as long as it is not 0.
    EXPECT_NE(send(manager, request, filter, 5, 0, {stopping}), 0u);
    EXPECT_LT(Clock::now() - again, std::chrono::milliseconds(1500));
}

// For a DNS-SD connection the record's interfaceIndex carries the port. The environment names port
// 1 instead, so an answer proves that the record's port was used.
TEST_F(Transport, AResolvedDnsSdNameBringsItsPort) {
    ::setenv("MQT_PRINTER_PORT", "1", 1); // not where the printer is
    // Has to be set before Initialize, which receives the record.
    connect_.interfaceIndex = printer_->port();
    CPicottMng manager;
    ASSERT_TRUE(manager.Initialize(&connect_, dp::picott::kPortTypeDnsSd, "print", "GetStatus"));
    CSimpleRequest request("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
    CResponseFilter filter;
    ASSERT_EQ(send(manager, request, filter), 0u);
    EXPECT_EQ(filter.getResult(), 0u);

    // An address off the machine is refused under MQT_LOOPBACK_ONLY.
    CPicottMng away;
    std::strcpy(connect_.address, "192.0.2.7");
    // Nothing in this test sets that variable, so it has to be in the environment the tests run
    // in.
    EXPECT_FALSE(away.Initialize(&connect_, 1, "print", "GetStatus"));
    CSimpleRequest unsent("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
    // A failed Initialize leaves the manager without a session, and sending then returns 1. As the
    // code is not 0, filter is not linked anew.
    EXPECT_EQ(send(away, unsent, filter), 1u); // no session
}

// Plays by hand the part of the sequence engine: start, body and end are separate requests, and
// the test carries the printer's job id from the first to the other two.
TEST_F(Transport, AJobSendsItsFileInPortionsOnOneLink) {
    const auto folder = freshFolder();
    std::string data(2500, '\0');
    // The values wrap at 256, so index 37 gives 259 - 256 = 3. The pattern repeats after 256 bytes
    // and 1000 is no multiple of that, so swapped or repeated portions would not compare equal.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 7);
    writeFile(folder / "firmware.bin", data);

    CPicottMng manager;
    ASSERT_TRUE(manager.Initialize(&connect_, 1, "print", "StartJob"));
    CSimpleRequest start("print", RAVOOP_SEND_DATA, "JOB-GUID", RAVOSEQ_START);
    CResponseFilter started;
    ASSERT_EQ(send(manager, start, started), 0u);
    ASSERT_NE(started.getJobId(), nullptr);
    // Copied into a string of the test's own, after the null check, since constructing a string
    // from a null pointer is undefined.
    const std::string jobId = started.getJobId();

    CSimpleRequest body("print", RAVOOP_SEND_DATA, "JOB-GUID", RAVOSEQ_BODY);
    ASSERT_TRUE(body.setJobId(jobId.c_str()));
    ASSERT_TRUE(body.addParam("ravo:format", "firmware"));
    // The announced size is taken from the data itself, so that it agrees with the bytes that
    // follow.
    ASSERT_TRUE(body.addParam("ravo:datasize", std::to_string(data.size()).c_str()));
    ASSERT_TRUE(body.setAppDataPath((folder / "firmware.bin").c_str(), 1000));
    int portions = 0;
    const tagPICOTT_CALLBACK_INFO progress =
        countingCallback(&portions, dp::picott::kCallbackSendProgress);
    CResponseFilter sent;
    ASSERT_EQ(send(manager, body, sent, 5, 0, {progress}), 0u);
    EXPECT_EQ(sent.getResult(), 0u);
    // 2500 bytes in portions of 1000 are 1000, 1000 and 500, with one progress call for each.
    EXPECT_EQ(portions, 3);

    CSimpleRequest end("print", RAVOOP_SEND_DATA, "JOB-GUID", RAVOSEQ_END);
    ASSERT_TRUE(end.setJobId(jobId.c_str()));
    CResponseFilter ended;
    ASSERT_EQ(send(manager, end, ended), 0u);

    const auto record = printer_->record();
    ASSERT_EQ(record.jobs.size(), 1u);
    const printeremu::JobRecord& job = record.jobs[0];
    EXPECT_EQ(job.operations, (std::vector<std::string>{"StartJob", "SendData", "EndJob"}));
    // The portions divide the sending, not the job: the printer sees a single packet.
    ASSERT_EQ(job.packets.size(), 1u);
    EXPECT_TRUE(job.packets[0].matches());
    EXPECT_EQ(record.commandsNamed("SendData").at(0)->appData,
              std::vector<uint8_t>(data.begin(), data.end()));
    // StartJob carries "ravo:bidi", unlike GetStatus, whose parameter list is empty.
    EXPECT_EQ(record.commandsNamed("StartJob").at(0)->value("ravo:bidi"), "0");
    EXPECT_EQ(record.connections.size(), 1u);
}

// The order matters: send links the response, setup prepares it, and write puts it into a file.
// Calling setup before a response is linked gives 1.
TEST_F(Transport, TheRawFilterWritesTheAnswerBackAsXml) {
    CPicottMng manager;
    ASSERT_TRUE(manager.Initialize(&connect_, 1, "print", "GetStatus"));
    CSimpleRequest request("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
    CRawFilter filter;
    EXPECT_EQ(filter.setup(), 1u); // nothing linked yet
    ASSERT_EQ(send(manager, request, filter), 0u);
    ASSERT_EQ(filter.setup(), 0u);
    const auto folder = freshFolder();
    ASSERT_EQ(filter.write((folder / "status.xml").c_str()), 0u);
    const std::string written = readFile(folder / "status.xml");
    // A terminator written along with the text would leave a zero byte in the file, which XML does
    // not allow.
    EXPECT_EQ(written.find('\0'), std::string::npos);
    EXPECT_NE(written.find("<ravo:operation>GetStatusResponse</ravo:operation>"),
              std::string::npos);
    EXPECT_NE(
        written.find("<ravo:currentpapersize physicalinputbin=\"inputbin_p3\">custom_tenzo_17in<"),
        std::string::npos);
    EXPECT_NE(written.find("<vqz:tca>C1</vqz:tca>"), std::string::npos);
    // It reads back as a RAVO file.
    node_list params;
    ASSERT_EQ(readRavoXml((folder / "status.xml").c_str(), &params), 0u);
    EXPECT_EQ(params.at(0).getName(), "ravo:response");
    // The path that worked a moment ago now gives 33, because the file is there already; it is not
    // overwritten. A path in a folder that does not exist gives 31.
    EXPECT_EQ(filter.write((folder / "status.xml").c_str()), 33u);
    EXPECT_EQ(filter.write((folder / "none/status.xml").c_str()), 31u);
}

// ---------------------------------------------------------------- readers

TEST(PicottReaders, ReadNumbersAndTextsOfElementsAndAttributes) {
    CPipicoKeyValueParser parser;
    // The tree belongs to the test until DeleteNode at the end. The pointers in ids and children
    // lead into it and must not be used after that.
    _tagXmlElemKeyValue* root = parser.CreateNode({{"id", {"", false}}});
    ASSERT_NE(root, nullptr);
    // Three cases for the readers below: a plain text, a text that is a number in hexadecimal but
    // not in decimal, and an empty one.
    ASSERT_TRUE(parser.SetAttribute(
        root, {{"id", {"own", false}}, {"hex", {"1A", false}}, {"empty", {"", false}}}));
    ASSERT_TRUE(
        parser.SetChild(root, {{"ravo:job_description", {"d", false}}, {"ID", {"child", false}}}));

    // The element's own attributes, then the element itself, then the children.
    const auto ids = parser.GetAttribute(root, "id");
    // Names are compared without regard to case, so the child "ID" is found under "id" as well.
    ASSERT_EQ(ids.size(), 3u);
    EXPECT_STREQ(ids[0]->value, "own");
    EXPECT_EQ(ids[1], root);
    EXPECT_STREQ(ids[2]->value, "child");
    // Counts the element's own attributes alone, so 1 here where GetAttribute found three matches.
    EXPECT_EQ(parser.GetAttributeCount(root, "ID"), 1u);
    const _tagXmlElemKeyValue* children = root->children;
    // The child was passed with false, and the flag is set all the same.
    EXPECT_EQ(children[0].cdata, 1u); // always CDATA
    EXPECT_FALSE(parser.IsBlankNode(root));
    // Text does not count: this child has one and is still blank, having neither attributes nor
    // children. The root has an empty text and is not blank.
    EXPECT_TRUE(parser.IsBlankNode(&children[1]));

    struct Case {
        const char* name;
        uint32_t type;
        bool required;
        uint32_t result;
        uint32_t value;
    };
    // "1A" read as hexadecimal is 1 * 16 + 10 = 26; read as decimal it fails with 4. An empty
    // value gives 6 and a missing one 3, but both become 4 when the value is required. The unknown
    // type 9 gives 5.
    for (const Case& c :
         {Case{"hex", kPipicoHexUnsigned, false, 0, 26},
          Case{"hex", kPipicoDecimalUnsigned, false, 4, 7},
          Case{"empty", kPipicoHexUnsigned, false, 6, 7},
          Case{"empty", kPipicoHexUnsigned, true, 4, 7},
          Case{"absent", kPipicoHexUnsigned, false, 3, 7},
          Case{"absent", kPipicoHexUnsigned, true, 4, 7}, Case{"hex", 9, false, 5, 7}}) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.type));
        // Starts at 7 in each round, which shows that a failed read leaves the caller's number
        // alone.
        uint32_t value = 7;
        EXPECT_EQ(CPicottMng::SetKeyNumericalValue(c.name, root, &value, c.type, true, c.required),
                  c.result);
        EXPECT_EQ(value, c.value);
    }
    // The other reader treats an optional value that is missing as success and writes 0, where
    // SetKeyNumericalValue returns 3 and writes nothing.
    uint32_t zeroed = 7;
    EXPECT_EQ(
        CPicottMng::setNumericalNodeValue("absent", root, &zeroed, kPipicoHexUnsigned, true, false),
        0u);
    EXPECT_EQ(zeroed, 0u);

    // Not a usable address, and not dereferenced. It is there so that the null afterwards proves
    // that the failed call wrote to the pointer.
    char* text = reinterpret_cast<char*>(1);
    EXPECT_EQ(CPicottMng::allocAndSetNodeValue("absent", root, &text, true, true), 4u);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(CPicottMng::allocAndSetNodeValue("hex", root, &text, true, true), 0u);
    EXPECT_STREQ(text, "1A");
    // The text was allocated for the caller, who releases it with free. It does not belong to the
    // tree.
    std::free(text);
    parser.DeleteNode(root, 1);
}

TEST(PicottReaders, MapsTransportAndReaderCodes) {
    // The index is the transport's code and the entry the converted one. Codes up to 8 stay as
    // they are; from there on they differ, for instance 9 becomes 12 and 12 becomes 32.
    const uint32_t table[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 27, 30, 32, 36};
    for (uint32_t code = 0; code < 14; ++code) {
        // Starts out false, so the conversion itself has to set it to true.
        bool known = false;
        EXPECT_EQ(pipico::errorCodeConvertPicott2Pips(code, &known), table[code]);
        EXPECT_TRUE(known);
    }
    bool known = true;
    // 14 is the first code past the table. It becomes 1, which code 1 gives as well, so the two
    // can be told apart by known alone.
    EXPECT_EQ(pipico::errorCodeConvertPicott2Pips(14, &known), 1u);
    EXPECT_FALSE(known);
    const uint32_t readers[] = {0, 2, 7, 10, 8, 6, 11};
    // The flag is optional: null is accepted by a caller who does not need it. The reader codes
    // have a table of their own, where 4 becomes 8 and not 4.
    for (uint32_t code = 0; code < 7; ++code)
        EXPECT_EQ(pipico::errorCodeConvertPipico2Pips(code, nullptr), readers[code]);
    EXPECT_EQ(pipico::errorCodeConvertPipico2Pips(7, &known), 1u);
    EXPECT_FALSE(known);
}

} // namespace
} // namespace dpplugin::test
