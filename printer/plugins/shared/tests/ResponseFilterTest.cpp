// The response filters over responses built by hand, and the raw writer.
#include "dp/plugin/shared/ResponseFilter.h"
#include "dp/plugin/shared/RawFilter.h"

#include "Support.h"

#include <cstring>
#include <sys/stat.h>

namespace dpplugin::test {
namespace {

// Responses the test owns; a filter borrows them for its lifetime.
class Responses {
public:
    explicit Responses(size_t count)
        : specs_(count) {
        for (auto& spec : specs_)
            std::memset(static_cast<void*>(&spec), 0, sizeof spec);
    }
    ~Responses() {
        for (auto& spec : specs_)
            parser_.DeleteNode(spec.params, spec.paramCount);
    }
    void setParams(size_t index, const ppcKeyValueList& params) {
        specs_[index].params = parser_.CreateNode(params);
        specs_[index].paramCount = static_cast<uint32_t>(params.size());
    }
    _tagXmlElemKeyValue* param(size_t index, uint32_t i) { return &specs_[index].params[i]; }
    void setData(size_t index, uint8_t* data, uint32_t size) {
        specs_[index].appData = data;
        specs_[index].appDataSize = size;
    }
    _tagCmdSpec* data() { return specs_.data(); }
    uint32_t size() const { return static_cast<uint32_t>(specs_.size()); }
    const CPipicoKeyValueParser& parser() const { return parser_; }

private:
    CPipicoKeyValueParser parser_;
    std::vector<_tagCmdSpec> specs_;
};

// A filter over borrowed responses, unlinked before it goes.
struct Borrowing : CDataSizeFilter {
    Borrowing(Responses& responses) { linkResponse(responses.data(), responses.size(), nullptr); }
    ~Borrowing() override { unlinkResponse(); }
};

TEST(ResponseFilter, ReadsTheResultWithoutRegardToCase) {
    struct Case {
        const char* response;
        uint32_t result;
    };
    for (const Case& c :
         {Case{"ok", 0}, Case{"OK", 0}, Case{"ng", 1}, Case{"busy", 2}, Case{nullptr, 3}}) {
        SCOPED_TRACE(c.response != nullptr ? c.response : "none");
        Responses responses(1);
        if (c.response != nullptr)
            responses.setParams(
                0, {{"ravo:status", {"idle", false}}, {"ravo:response", {c.response, false}}});
        else
            responses.setParams(0, {{"ravo:status", {"idle", false}}});
        Borrowing filter(responses);
        EXPECT_EQ(filter.getResult(), c.result);
    }
    CResponseFilter empty;
    EXPECT_EQ(empty.getResult(), 3u);
    const _tagXmlElemKeyValue* found = nullptr;
    EXPECT_EQ(empty.findFirstNode(&found, "ravo:response", nullptr, nullptr), kFilterNoResponse);
}

TEST(ResponseFilter, MapsTheRefusalReason) {
    struct Case {
        const char* detail;
        uint32_t result;
    };
    for (const Case& c :
         {Case{"suspended", 20}, Case{"", 15}, Case{nullptr, 15}, Case{"NOTSUPPORTSERVICE", 25},
          Case{"IllegalJobID", 23}, Case{"ShuttingDown", 29}, Case{"SomethingNew", 1}}) {
        SCOPED_TRACE(c.detail != nullptr ? c.detail : "none");
        Responses responses(1);
        ppcKeyValueList params{{"ravo:response", {"NG", false}}};
        if (c.detail != nullptr)
            params.push_back({"ravo:response_detail", {c.detail, false}});
        responses.setParams(0, params);
        Borrowing filter(responses);
        EXPECT_EQ(filter.getDetailError(), c.result);
    }
}

TEST(ResponseFilter, FindsElementsByAttributeAndJoinsApplicationData) {
    Responses responses(3);
    responses.setParams(0, {{"ravo:response", {"OK", false}},
                            {"ravo:currentpapersize", {"a4", false}},
                            {"ravo:currentpapersize", {"a3", false}},
                            {"ravo:datasize", {"", false}}});
    responses.parser().SetAttribute(responses.param(0, 1),
                                    {{"physicalinputbin", {"sheet", false}}});
    responses.parser().SetAttribute(responses.param(0, 2),
                                    {{"physicalinputbin", {"roll1", false}}});
    responses.setParams(2, {{"ravo:jobID", {"00001234", false}}});
    uint8_t first[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    uint8_t third[5] = {11, 12, 13, 14, 15};
    responses.setData(0, first, sizeof first);
    responses.setData(2, third, sizeof third);

    Borrowing filter(responses);
    EXPECT_STREQ(filter.getValueOf("ravo:currentpapersize", "physicalinputbin", "roll1"), "a3");
    EXPECT_STREQ(filter.getValueOf("ravo:currentpapersize", nullptr, nullptr), "a4");
    EXPECT_EQ(filter.getValueOf("ravo:currentpapersize", "physicalinputbin", "ROLL1"), nullptr);
    EXPECT_STREQ(filter.getJobId(), "00001234"); // found in a later response
    EXPECT_STREQ(filter.findFirstAttr(responses.param(0, 2), "physicalinputbin"), "roll1");

    uint32_t size = 0;
    uint8_t* joined = filter.getJoinedAppData(&size);
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(size, 15u);
    for (uint8_t i = 0; i < 15; ++i)
        EXPECT_EQ(joined[i], i + 1);
    std::free(joined);

    // The data size of a transfer: empty here, missing elsewhere.
    std::string text;
    EXPECT_EQ(filter.get(&text), 11u);
    Responses sized(1);
    sized.setParams(0, {{"ravo:datasize", {"4096", false}}});
    Borrowing sizeFilter(sized);
    EXPECT_EQ(sizeFilter.get(&text), 0u);
    EXPECT_EQ(text, "4096");
    Responses none(1);
    none.setParams(0, {{"ravo:response", {"OK", false}}});
    Borrowing noneFilter(none);
    EXPECT_EQ(noneFilter.get(&text), 10u);

    ASSERT_EQ(filter.memorizeParamSet(), 0u);
    ASSERT_NE(filter.getMemorizedParamSet(), nullptr);
    EXPECT_EQ(filter.getMemorizedParamSet()->size(), 4u);
    const auto parents = filter.buildReverseNodeMap();
    EXPECT_EQ(parents.size(), 5u);
    EXPECT_EQ(parents.at(responses.param(0, 0)), nullptr);
}

TEST(ResponseFilter, RefersToAnotherFiltersResponses) {
    Responses responses(1);
    responses.setParams(0, {{"ravo:status", {"sleep", false}}});
    Borrowing owner(responses);
    CResponseFilter other;
    other.refer(&owner);
    EXPECT_EQ(other.getResponseCount(), 1u);
    EXPECT_STREQ(other.getValueOf("ravo:status", nullptr, nullptr), "sleep");
    other.refer(nullptr);
    EXPECT_EQ(other.getResponseCount(), 0u);
    EXPECT_FALSE(other.setOwnerOfSession(true)); // no manager to own
}

TEST(ResponseWriter, WritesOnlyNewFilesInExistingFolders) {
    const auto folder = freshFolder();
    writeFile(folder / "existing.xml", "keep");
    CResponseWriter writer;
    const uint8_t bytes[] = {'<', 'a', '/', '>'};
    EXPECT_EQ(writer.write((folder / "existing.xml").c_str(), bytes, sizeof bytes), 33u);
    EXPECT_EQ(readFile(folder / "existing.xml"), "keep");
    EXPECT_EQ(writer.write((folder / "missing/new.xml").c_str(), bytes, sizeof bytes), 31u);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_EQ(writer.write(nullptr, bytes, sizeof bytes), 6u);
    EXPECT_EQ(writer.write((folder / "new.xml").c_str(), nullptr, 0), 6u);
    ASSERT_EQ(writer.write((folder / "new.xml").c_str(), bytes, sizeof bytes), 0u);
    EXPECT_EQ(readFile(folder / "new.xml"), "<a/>");
    // A link in the file's place is never written through.
    std::filesystem::create_symlink(folder / "target.xml", folder / "link.xml");
    EXPECT_EQ(writer.write((folder / "link.xml").c_str(), bytes, sizeof bytes), 33u);
    EXPECT_FALSE(std::filesystem::exists(folder / "target.xml"));
}

} // namespace
} // namespace dpplugin::test
