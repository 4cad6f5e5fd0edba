// Requests: the ordering rules, the job-id rules, the command record, and
// RAVO files through the XML component.
#include "dp/plugin/shared/RavoRequest.h"
#include "dp/plugin/shared/RavoXmlFiles.h"

#include "Support.h"

#include <algorithm>
#include <cstring>

namespace dpplugin::test {
namespace {

std::vector<std::string> names(const node_list& list) {
    std::vector<std::string> out;
    for (const auto& node : list)
        out.push_back(node.getName());
    return out;
}

// The parameters the command record carries, by name and value.
std::vector<std::pair<std::string, std::string>> paramsOf(CRequest& request) {
    cmdspec_autoptr spec;
    EXPECT_NE(request.get(spec), nullptr);
    std::vector<std::pair<std::string, std::string>> out;
    const _tagCmdSpec& record = spec;
    const _tagXmlElemKeyValue* params = record.params;
    for (uint32_t i = 0; i < record.paramCount; ++i) {
        const char* name = params[i].name;
        const char* value = params[i].value;
        out.emplace_back(name, value);
    }
    return out;
}

TEST(RavoRules, PlacesKnownElementsInTheirOrder) {
    node_list list;
    ASSERT_TRUE(ravo_rules::add_node(&list, node_t("ravo:format", "f"), false, false));
    ASSERT_TRUE(ravo_rules::add_node(&list, node_t("ravo:bidi", "1"), false, false));
    ASSERT_TRUE(ravo_rules::add_node(&list, node_t("ravo:jobID", "00001234"), false, false));
    EXPECT_EQ(names(list), (std::vector<std::string>{"ravo:jobID", "ravo:bidi", "ravo:format"}));
    ASSERT_TRUE(ravo_rules::add_node(&list, node_t("ravo:datasize", "10"), false, false));
    ASSERT_TRUE(ravo_rules::add_node(&list, node_t("vqz:unknown", "u"), false, false));
    ASSERT_TRUE(ravo_rules::add_node(&list, node_t("ravo:poweronmode", "p"), false, false));
    EXPECT_EQ(names(list),
              (std::vector<std::string>{"ravo:jobID", "ravo:bidi", "ravo:poweronmode",
                                        "ravo:format", "ravo:datasize", "vqz:unknown"}));
    EXPECT_FALSE(ravo_rules::add_node(&list, node_t("", "x"), false, false));
    EXPECT_FALSE(ravo_rules::add_node(nullptr, node_t("a", "x"), false, false));
}

TEST(RavoRules, ReplacesRefusesOrKeepsASecondElementOfAName) {
    node_list list;
    ravo_rules::add_node(&list, node_t("ravo:papersize", "a4"), false, false);
    ravo_rules::add_node(&list, node_t("vqz:other", "o"), false, false);
    ravo_rules::add_node(&list, node_t("ravo:papertype", "t"), false, false);
    // "ravo:papertype" follows "ravo:papersize"; the unknown name stays last.
    ASSERT_EQ(names(list),
              (std::vector<std::string>{"ravo:papersize", "ravo:papertype", "vqz:other"}));

    node_list refused = list;
    EXPECT_FALSE(ravo_rules::add_node(&refused, node_t("ravo:papersize", "a3"), false, false));
    EXPECT_EQ(names(refused), names(list));
    EXPECT_EQ(refused.front().getValue(), "a4");

    node_list both = list;
    EXPECT_TRUE(ravo_rules::add_node(&both, node_t("ravo:papersize", "a3"), false, true));
    EXPECT_EQ(names(both).size(), 4u);

    // Replaced, and placed after the nearest earlier known name present.
    ravo_rules::add_node(&list, node_t("ravo:datasize", "9"), false, false);
    EXPECT_TRUE(ravo_rules::add_node(&list, node_t("ravo:papersize", "a3"), true, false));
    EXPECT_EQ(names(list), (std::vector<std::string>{"ravo:datasize", "ravo:papersize",
                                                     "ravo:papertype", "vqz:other"}));
    EXPECT_EQ(list[1].getValue(), "a3");
}

TEST(RavoRequest, SendsBidiAndJobIdAsTheOperationAsks) {
    CSimpleRequest deleteStart("print", RAVOOP_DELETE_DATA, "", RAVOSEQ_START);
    const auto start = paramsOf(deleteStart);
    ASSERT_EQ(start.size(), 2u);
    EXPECT_EQ(start[0].first, "ravo:jobID");
    EXPECT_EQ(start[0].second.size(), 8u);
    EXPECT_EQ(start[1], (std::pair<std::string, std::string>{"ravo:bidi", "0"}));

    CSimpleRequest deleteBody("print", RAVOOP_DELETE_DATA, "", RAVOSEQ_BODY);
    const auto body = paramsOf(deleteBody);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].first, "ravo:jobID");
    EXPECT_EQ(body[0].second, deleteBody.getJobId());
    EXPECT_EQ(body[0].second.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(body[0].second.size(), 8u);
    // An explicit job id wins over the host's.
    deleteBody.setJobId("55550000");
    EXPECT_EQ(paramsOf(deleteBody),
              (std::vector<std::pair<std::string, std::string>>{{"ravo:jobID", "55550000"}}));

    CSimpleRequest status("print", RAVOOP_GET_STATUS, "", RAVOSEQ_START);
    EXPECT_TRUE(paramsOf(status).empty());
    EXPECT_EQ(status.getJobId(), "");

    CSimpleRequest sendStart("print", RAVOOP_JOB_SEND_DATA, "", RAVOSEQ_START);
    EXPECT_EQ(paramsOf(sendStart),
              (std::vector<std::pair<std::string, std::string>>{{"ravo:bidi", "1"}}));
}

TEST(RavoRequest, NamesItsOperationByStep) {
    CSimpleRequest request("print", RAVOOP_JOB_SEND_DATA, "", RAVOSEQ_START);
    EXPECT_STREQ(request.getOperationString(), "StartJob");
    request.setStep(RAVOSEQ_BODY);
    EXPECT_STREQ(request.getOperationString(), "SendData");
    request.setStep(RAVOSEQ_END);
    EXPECT_STREQ(request.getOperationString(), "EndJob");
    CSimpleRequest unknown("print", 40, "", RAVOSEQ_START);
    EXPECT_STREQ(unknown.getOperationString(), "");

    EXPECT_EQ(findOperationType("GetStatus", 0), RAVOOP_GET_STATUS);
    EXPECT_EQ(findOperationType("SendData", 0), RAVOOP_RESOURCE_SEND_DATA);
    EXPECT_EQ(findOperationType("SendData", 3), RAVOOP_JOB_SEND_DATA);
    EXPECT_EQ(findOperationType("SendData", 2), RAVOOP_SEND_DATA);
    EXPECT_EQ(findOperationType("Nothing", 0), RAVOOP_UNKNOWN);
    EXPECT_EQ(findOperationType(nullptr, 1), RAVOOP_UNKNOWN);
    EXPECT_EQ(RepresentativeOperationStep(RAVOOP_GET_STATUS), 0u);
    EXPECT_EQ(RepresentativeOperationStep(RAVOOP_DELETE_DATA), 1u);
    EXPECT_EQ(RepresentativeOperationStep(RAVOOP_UNKNOWN), 2u);
}

// A request whose host job id a test can set.
class SettableRequest : public CSimpleRequest {
public:
    SettableRequest()
        : CSimpleRequest("print", RAVOOP_DELETE_DATA, "", RAVOSEQ_BODY) {}
    void setHost(uint32_t id) { hostJobId_ = id; }
};

TEST(RavoRequest, HostJobIdsSkipReservedAndSmallIds) {
    for (int i = 0; i < 200; ++i) {
        CSimpleRequest request("print", RAVOOP_DELETE_DATA, "", RAVOSEQ_BODY);
        EXPECT_GT(request.getHostJobId(), 100u);
        EXPECT_NE(request.getHostJobId(), 12345678u);
        EXPECT_LE(request.getHostJobId(), 99999999u);
    }
    SettableRequest request;
    request.setHost(12345677);
    request.refreshHostJobId();
    EXPECT_EQ(request.getHostJobId(), 12345679u);
    request.setHost(99999999);
    request.refreshHostJobId();
    EXPECT_EQ(request.getHostJobId(), 101u);
    EXPECT_EQ(request.getJobId(), "00000101");

    SettableRequest tail;
    request.addTail(&tail);
    EXPECT_EQ(request.getNext(), &tail);
    EXPECT_EQ(tail.getHostJobId(), 101u);
}

TEST(RavoRequest, FillsTheCommandRecord) {
    CSimpleRequest request("media", RAVOOP_RESOURCE_SEND_DATA, "3B7A-GUID", RAVOSEQ_BODY);
    node_t paper("ravo:papertype", "gloss");
    paper.addAttr("b", "2");
    paper.addAttr("a", "1");
    paper.addChild(node_t("ravo:item", "x"));
    ASSERT_TRUE(request.addParam(paper));
    ASSERT_TRUE(request.addParam("ravo:format", "hmi1"));
    const uint8_t data[] = {1, 2, 3};
    ASSERT_TRUE(request.copyAppData(data, sizeof data));
    ASSERT_TRUE(request.setAppDataPath("/some/file", 0));

    cmdspec_autoptr spec;
    ASSERT_NE(request.get(spec), nullptr);
    const _tagCmdSpec& record = spec;
    EXPECT_STREQ(record.serviceType, "media");
    EXPECT_STREQ(record.operation, "SendData");
    ASSERT_EQ(record.paramCount, 3u);
    const _tagXmlElemKeyValue* params = record.params;
    EXPECT_STREQ(params[0].name, "ravo:job_description");
    EXPECT_EQ(params[0].cdata, 1u);
    EXPECT_STREQ(params[1].name, "ravo:format");
    EXPECT_STREQ(params[2].name, "ravo:papertype");
    ASSERT_EQ(params[2].attributeCount, 2u);
    const _tagXmlElemKeyValue* attributes = params[2].attributes;
    EXPECT_STREQ(attributes[0].name, "a"); // in name order
    ASSERT_EQ(params[2].childCount, 1u);
    const _tagXmlElemKeyValue* children = params[2].children;
    EXPECT_STREQ(children[0].value, "x");
    EXPECT_EQ(record.appDataSize, 3u);
    EXPECT_STREQ(record.appDataPath, "/some/file");
    EXPECT_EQ(record.memorySize, 1u);

    CSimpleRequest longService(std::string(300, 's').c_str(), RAVOOP_GET_STATUS, "", 0);
    cmdspec_autoptr refused;
    EXPECT_EQ(longService.get(refused), nullptr);

    CRequest* thin = request.ThinReplication();
    ASSERT_NE(thin, nullptr);
    EXPECT_EQ(thin->getParams().size(), 1u); // the job description only
    delete thin;
}

TEST(RavoFiles, WritesAndReadsRavoFilesThroughTheComponent) {
    const auto folder = freshFolder();
    const std::string path = (folder / "simple.xml").string();
    ASSERT_EQ(generateSimpleRavo("print", "Get<Status>", path.c_str()), 0u);
    std::string service;
    std::string operation;
    ASSERT_EQ(readServiceOperation(path.c_str(), &service, &operation), 0u);
    EXPECT_EQ(service, "print");
    EXPECT_EQ(operation, "Get<Status>");
    EXPECT_EQ(generateSimpleRavo("print", "GetStatus", path.c_str()), 33u);
    EXPECT_EQ(generateSimpleRavo("print", "GetStatus", (folder / "missing/x.xml").c_str()), 31u);
    EXPECT_EQ(generateSimpleRavo(nullptr, "GetStatus", path.c_str()), 1u);

    node_list params;
    ASSERT_EQ(readRavoXml(profileFile("lx-q4", "status.xml").c_str(), &params), 0u);
    ASSERT_GT(params.size(), 10u);
    EXPECT_EQ(params[0].getName(), "ravo:response");
    EXPECT_EQ(params[1].getName(), "ravo:status");
    EXPECT_EQ(params[1].getValue(), "idle");
    const auto size = std::find_if(params.begin(), params.end(), [](const node_t& n) {
        return n.getName() == "ravo:currentpapersize";
    });
    ASSERT_NE(size, params.end());
    EXPECT_EQ(size->getAttr(0), (RavoNameValue{"physicalinputbin", "inputbin_p2"}));
    const auto ink = std::find_if(params.begin(), params.end(), [](const node_t& n) {
        return n.getName() == "ravo:marker_info";
    });
    ASSERT_NE(ink, params.end());
    ASSERT_EQ(ink->getChildCount(), 4u);
    EXPECT_EQ(ink->getChild(0).getChild(5).getName(), "vqz:tca");

    // The simple file has an empty parameter set.
    node_list none;
    EXPECT_EQ(readRavoXml(path.c_str(), &none), 0u);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(readRavoXml((folder / "absent.xml").c_str(), &none), 1u);
    writeFile(folder / "broken.xml", "<cmd><ravo:contents>");
    EXPECT_EQ(readRavoXml((folder / "broken.xml").c_str(), &none), 1u);
    EXPECT_EQ(
        readServiceOperation(profileFile("lx-q4", "identity.txt").c_str(), &service, &operation),
        1u);
    writeFile(folder / "noop.xml", "<cmd><x/></cmd>");
    EXPECT_EQ(readServiceOperation((folder / "noop.xml").c_str(), &service, &operation), 8u);

    CRawRequest raw("print", RAVOOP_GET_STATUS, "ignored", RAVOSEQ_START);
    EXPECT_TRUE(raw.getParams().empty());
    ASSERT_EQ(raw.read(profileFile("lx-k1", "status.xml").c_str()), 0u);
    EXPECT_FALSE(raw.getParams().empty());
}

} // namespace
} // namespace dpplugin::test
