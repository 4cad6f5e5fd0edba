// The command documents the job manager builds and the parsing of the
// printers' answers.
#include "dp/jobfile/SettingDataItem.h"
#include "dp/jobmanager/RavoCommandCreator.h"
#include "dp/jobmanager/RavoCommandResponse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dp;

std::vector<std::uint8_t> answerBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string text(const std::vector<std::uint8_t>& data) {
    return {data.begin(), data.end()};
}

// An answer as printers write it: the envelope and the items.
std::string answer(const std::string& operation, const std::string& response,
                   const std::string& items) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><cmd xmlns:ravo=\"urn:ravo\">"
           "<ravo:contents><ravo:operation>" +
           operation +
           "</ravo:operation>"
           "<ravo:param_set servicetype=\"print\">" +
           response + items + "</ravo:param_set></ravo:contents></cmd>";
}

TEST(RavoCommandResponse, ReadsTheCommonFieldsAndCountsAnythingButOKAsNG) {
    struct Case {
        std::string response;
        bool ng;
        std::string detail;
    };
    const Case cases[] = {
        {"<ravo:response>OK</ravo:response>", false, ""},
        {"<ravo:response>ok</ravo:response>", true, ""},
        {"", true, ""},
        {"<ravo:response>OK</ravo:response><ravo:response>OK</ravo:response>", true, ""},
        {"<ravo:response>NG</ravo:response><ravo:response_detail>Initializing"
         "</ravo:response_detail>",
         true, "Initializing"},
    };
    for (const Case& c : cases) {
        RavoCommonCommandResponse response;
        response.setRawData(answerBytes(answer("GetStatusResponse", c.response, "")));
        const auto& param = response.responseParamRef();
        EXPECT_EQ(param.operation, "GetStatusResponse") << c.response;
        EXPECT_EQ(param.isNG, c.ng) << c.response;
        EXPECT_EQ(param.responseDetail, c.detail) << c.response;
    }
    RavoCommonCommandResponse broken;
    broken.setRawData(answerBytes("<cmd><ravo:operation>X"));
    EXPECT_EQ(broken.responseParamRef().operation, "");
    EXPECT_FALSE(broken.responseParamRef().isNG);
}

TEST(RavoCommandResponse, ReadsThePrinterStateAndTheJobsItHolds) {
    struct Case {
        std::string items;
        std::uint8_t state;
    };
    const Case states[] = {
        {"<ravo:status>idle</ravo:status>", 1},
        {"<ravo:status>canceling</ravo:status>", 7},
        {"<ravo:status>shutting_down</ravo:status>", 6},
        {"<ravo:status>Idle</ravo:status>", 0},
        {"<ravo:status>idle</ravo:status><ravo:status>idle</ravo:status>", 0},
        {"", 0},
    };
    for (const Case& c : states) {
        RavoGetStatusCommandResponse response;
        response.setRawData(answerBytes(answer("GetStatusResponse", "", c.items)));
        EXPECT_EQ(response.responseParam().printerStatus, c.state) << c.items;
    }

    RavoGetStatusCommandResponse response;
    response.setRawData(answerBytes(answer(
        "GetStatusResponse", "<ravo:response>OK</ravo:response>",
        "<ravo:jobinfo jobID=\"00000012\"><ravo:job_description>A</ravo:job_description>"
        "</ravo:jobinfo><ravo:jobinfo><ravo:job_description>no id</ravo:job_description>"
        "</ravo:jobinfo><ravo:lastjobinfo jobID=\"00000012\"><ravo:job_description>B"
        "</ravo:job_description></ravo:lastjobinfo><ravo:lastjobinfo jobID=\"00000003\"/>")));
    const GetStatusResponseParam param = response.responseParam();
    EXPECT_EQ(param.jobDescriptions,
              (std::map<std::string, std::string>{{"00000003", ""}, {"00000012", "A"}}));

    // clearAll drops the record with the answerBytes; the next use parses anew.
    response.clearAll();
    EXPECT_TRUE(response.rawData().empty());
    EXPECT_TRUE(response.responseParam().jobDescriptions.empty());
}

TEST(RavoCommandResponse, ReadsJobIdsSkippingWhatIsNoNumberAndTheJobQueue) {
    RavoGetJobIDListCommandResponse list;
    list.setRawData(
        answerBytes(answer("GetJobIDListResponse", "",
                           "<ravo:jobinfo jobID=\"00000007\"/><ravo:jobinfo jobID=\"x1\"/>"
                           "<ravo:jobinfo jobID=\"4294967296\"/><ravo:jobinfo/>"
                           "<ravo:jobinfo jobID=\"4294967295\"/>")));
    EXPECT_EQ(list.responseParam().jobIds, (std::vector<std::uint32_t>{7, 4294967295u}));

    for (const auto& [items, id] : std::vector<std::pair<std::string, std::uint32_t>>{
             {"<ravo:jobID>00000021</ravo:jobID>", 21},
             {"<ravo:jobID>21x</ravo:jobID>", 0},
             {"", 0}}) {
        RavoCancelJobCommandResponse cancel;
        cancel.setRawData(answerBytes(answer("CancelJobResponse", "", items)));
        EXPECT_EQ(cancel.responseParam().jobId, id) << items;
    }

    RavoGetCapabilityCommandResponse withQueue;
    withQueue.setRawData(
        answerBytes(answer("GetCapabilityResponse", "", "<ravo:job_queue/><ravo:job_queue/>")));
    EXPECT_TRUE(withQueue.responseParam().jobQueue);
    RavoGetCapabilityCommandResponse without;
    without.setRawData(answerBytes(answer("GetCapabilityResponse", "", "<ravo:other/>")));
    EXPECT_FALSE(without.responseParam().jobQueue);
}

// The request elements of a command: the children of its parameter set, by
// name, with the job id of each job element.
std::vector<std::string> requestOf(const std::vector<std::uint8_t>& command) {
    SettingDataItem root;
    EXPECT_TRUE(root.loadFromXml(command));
    std::vector<std::string> names;
    const SettingDataItem params = root.itemForKey("ravo:param_set");
    for (const SettingDataItem& item : params.getItems()) {
        const auto attributes = item.params();
        const auto id = attributes.find("jobID");
        names.push_back(item.getKey() + (id != attributes.end() ? " " + id->second : ""));
    }
    return names;
}

TEST(RavoCommandCreator, AsksForTheDefaultItemsAndTheListedJobsOrForNothing) {
    RavoCommandCreator creator;
    EXPECT_TRUE(creator.getStatus().empty()); // not started yet
    ASSERT_EQ(creator.initialize(), SJ_SUCCESS);
    ASSERT_EQ(creator.initialize(), SJ_SUCCESS);

    const std::vector<std::string> defaults = {"ravo:response", "ravo:response_detail",
                                               "ravo:status", "ravo:status_detail"};
    EXPECT_EQ(requestOf(creator.getStatus()), defaults);
    EXPECT_TRUE(requestOf(creator.getStatus(std::vector<std::uint32_t>{})).empty());
    std::vector<std::string> jobs = defaults;
    jobs.push_back("ravo:jobinfo 00000007");
    jobs.push_back("ravo:jobinfo 00000009");
    EXPECT_EQ(requestOf(creator.getStatus(std::vector<std::uint32_t>{7, 9})), jobs);
    EXPECT_NE(text(creator.getStatus()).find("<ravo:operation>GetStatus</ravo:operation>"),
              std::string::npos);

    const std::string cancel = text(creator.cancelJob(21));
    EXPECT_NE(cancel.find("<ravo:operation>CancelJob</ravo:operation>"), std::string::npos);
    EXPECT_EQ(requestOf(creator.cancelJob(21)), (std::vector<std::string>{"ravo:jobID"}));
    EXPECT_NE(cancel.find("<ravo:jobID>00000021</ravo:jobID>"), std::string::npos) << cancel;
    EXPECT_NE(text(creator.getJobIDList()).find(">GetJobIDList<"), std::string::npos);
    EXPECT_NE(text(creator.getCapability()).find(">GetCapability<"), std::string::npos);
    EXPECT_EQ(text(creator.getStatus()).back(), '>'); // no terminating zero
}

} // namespace
