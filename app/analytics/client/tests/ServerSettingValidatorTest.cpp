// The server check against rule files served by the recording collector.
#include "qmk/analyticsclient/GAServerSettingValidator.h"

#include <collector/RecordingCollector.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace qmk::common {
namespace {

// address() appends the same path without its leading slash, because the collector's base address
// already ends in one. Change both together, or the validator asks for a file nobody serves.
constexpr char kRulePath[] = "/conf/mqt/mqt_conf.json";

// Pastes the rules in unescaped, as zero or more JSON objects separated by commas. An empty string
// gives "macos":[], a valid file without rules.
std::string ruleFile(const std::string& rules) {
    return R"({"type":[{"disableUsageSurvey":{"macos":[)" + rules + R"(]}}]})";
}

// GoogleTest builds a new fixture for each test, so served answers and recorded requests do not
// carry over from one test to the next.
class ServerSettingValidatorTest : public ::testing::Test {
protected:
    std::string address() const { return collector.baseAddress() + "conf/mqt/mqt_conf.json"; }
    mqt::standins::RecordingCollector collector;
};

TEST_F(ServerSettingValidatorTest, RulesCoverTheUsersTheirRegionsVersionsAndMaximumName) {
    struct Case {
        const char* rules;
        const char* region;
        float os;
        const char* app;
        bool covered;
    };
    const char* jp = R"({"region":["JP"],"osMajorVersion":[],"maxVersionName":""})";
    const char* other = R"({"region":["other"],"osMajorVersion":[],"maxVersionName":""})";
    const char* os1015 = R"({"region":[],"osMajorVersion":[10.15],"maxVersionName":""})";
    // Without the region and version lists this rule covers nobody, although 1.0.0 lies below its
    // maximum. With both lists present but empty, as in upTo160, the maximum alone decides.
    const char* onlyMax = R"({"maxVersionName":"1.6.0"})";
    const char* upTo160 = R"({"region":[],"osMajorVersion":[],"maxVersionName":"1.6.0"})";
    const char* blank = R"({"region":[],"osMajorVersion":[],"maxVersionName":""})";
    // "WW" covers a user whatever the other two fields say: the first rule asks for system 99 and
    // at most 0.0.1, yet covers 13 and 1.6.0. Name parts compare as numbers, so 1.10.0 is above
    // 1.6.0, though it would sort below it as text.
    const Case cases[] = {
        {R"({"region":["WW"],"osMajorVersion":[99],"maxVersionName":"0.0.1"})", "DE", 13.0f,
         "1.6.0", true},
        {jp, "JP", 13.0f, "1.6.0", true},
        {jp, "US", 13.0f, "1.6.0", false},
        {other, "XX", 13.0f, "1.6.0", true},
        {other, "", 13.0f, "1.6.0", true},
        {other, "JP", 13.0f, "1.6.0", false},
        {os1015, "US", 10.15f, "1.6.0", true},
        {os1015, "US", 11.0f, "1.6.0", false},
        {R"({"region":[],"osMajorVersion":["12"],"maxVersionName":""})", "US", 12.0f, "1.6.0",
         true},
        {onlyMax, "US", 13.0f, "1.0.0", false},
        {upTo160, "US", 13.0f, "1.5.9", true},
        {upTo160, "US", 13.0f, "1.6.0", true},
        {upTo160, "US", 13.0f, "1.6.1", false},
        {upTo160, "US", 13.0f, "1.10.0", false},
        {blank, "US", 13.0f, "1.6.0", false},
        {"", "JP", 13.0f, "1.6.0", false},
    };
    for (const Case& c : cases) {
        collector.serve(kRulePath, 200, ruleFile(c.rules));
        // A new validator for each case keeps the access flag of the previous case from satisfying
        // the check below.
        GAServerSettingValidator validator;
        EXPECT_EQ(validator.needDisableUsageSurvey(address(), c.region, c.os, c.app), c.covered)
            << c.rules << " for " << c.region << " " << c.os << " " << c.app;
        // Not being covered is still a successful access. Only this flag tells a real "no" from a
        // file that could not be read.
        EXPECT_TRUE(validator.isSuccessfulLastServerAccess()) << c.rules;
    }
    const auto requests = collector.requests();
    // This must stop the test, since front() on an empty list is undefined.
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().method, "GET");
    EXPECT_EQ(requests.front().path, kRulePath);
}

TEST_F(ServerSettingValidatorTest, BadAnswersAndBadFilesAnswerNoAsAFailedAccess) {
    struct Case {
        int status;
        const char* body;
    };
    // The 404 carries well-formed JSON, so a readable body does not make up for the status. One
    // wrong type fails the whole file: the last rule is for US while JP is asked about, yet its
    // null still counts as a failed access.
    const Case cases[] = {
        {404, R"({"type":[{"disableUsageSurvey":{"macos":[{"region":["WW"]}]}}]})"},
        {500, ""},
        {200, "not json at all"},
        {200, R"({"type":[{"disableUsageSurvey":{"macos":"WW"}}]})"},
        {200, R"({"type":[{"disableUsageSurvey":{"windows":[]}}]})"},
        {200, R"([{"type":[]}])"},
        {200, R"({"type":[{"disableUsageSurvey":{"macos":[{"region":[81]}]}}]})"},
        {200, R"({"type":[{"disableUsageSurvey":{"macos":[{"region":"JP"}]}}]})"},
        {200, R"({"type":[{"disableUsageSurvey":{"macos":[{"maxVersionName":160}]}}]})"},
        {200,
         R"({"type":[{"disableUsageSurvey":{"macos":[{"region":["US"],"osMajorVersion":[null]}]}}]})"},
    };
    for (const Case& c : cases) {
        collector.serve(kRulePath, c.status, c.body);
        GAServerSettingValidator validator;
        EXPECT_FALSE(validator.needDisableUsageSurvey(address(), "JP", 13.0f, "1.6.0")) << c.body;
        EXPECT_FALSE(validator.isSuccessfulLastServerAccess()) << c.status << " " << c.body;
    }
}

// A rule file is a few hundred bytes seven containers deep: a body past
// 64 KiB, or nesting past the layout (the server's file can be anything), is
// refused as a failed access, and the check never runs out of stack.
TEST_F(ServerSettingValidatorTest, ABodyTooLongOrNestedTooDeepIsAFailedAccess) {
    // The brackets balance, so nested(3) is [[[]]] and the text stays valid JSON. A refusal is
    // then due to depth or length, not to syntax.
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    const std::string japan =
        ruleFile(R"({"region":["JP"],"osMajorVersion":[],"maxVersionName":""})");
    // The spaces go in before the last brace, where JSON allows them, and bring the body to
    // exactly the given size. The size must not be below that of the unpadded body, or the
    // unsigned subtraction wraps.
    const auto padded = [&](std::size_t size) {
        std::string body = japan;
        body.insert(body.size() - 1, size - body.size(), ' ');
        return body;
    };
    std::ifstream seed(std::string(std::getenv("MQT_SOURCE_DIR")) +
                       "/app/analytics/client/fuzz/corpus/fuzz_analytics_rule_file/"
                       "nested-arrays-20000.json");
    const std::string seeded((std::istreambuf_iterator<char>(seed)), {});
    // A file that failed to open reads as an empty string, which is not JSON either. Without this
    // check the 20,000 deep case could pass without testing depth.
    ASSERT_GT(seeded.size(), 40000u);
    struct Case {
        std::string name;
        std::string body;
        bool read;
    };
    // 30,000 levels take 60,000 brackets, which with the wrapper stays under 64 KiB, so depth is
    // what refuses them; 100,000 levels exceed the size limit as well. The sibling case shows that
    // depth counts outside the rules too.
    const Case cases[] = {
        {"the layout's depth", japan, true},
        {"64 KiB", padded(GAServerSettingValidator::kMaxBodySize), true},
        {"64 KiB + 1", padded(GAServerSettingValidator::kMaxBodySize + 1), false},
        {"a rule's list one deeper", ruleFile(R"({"region":[["JP"]]})"), false},
        {"10 deep", ruleFile(R"({"region":)" + nested(10) + "}"), false},
        {"a sibling 100 deep",
         R"({"other":)" + nested(100) + R"(,"type":[{"disableUsageSurvey":{"macos":[]}}]})", false},
        {"20,000 deep", seeded, false},
        {"30,000 deep", ruleFile(nested(30000)), false},
        {"100,000 deep", ruleFile(nested(100000)), false},
        {"cut in half", japan.substr(0, japan.size() / 2), false},
    };
    for (const Case& c : cases) {
        collector.serve(kRulePath, 200, c.body);
        GAServerSettingValidator validator;
        EXPECT_EQ(validator.needDisableUsageSurvey(address(), "JP", 13.0f, "1.6.0"), c.read)
            << c.name;
        EXPECT_EQ(validator.isSuccessfulLastServerAccess(), c.read) << c.name;
        // The same bodies without a server: nullopt stands for an unreadable file, and a readable
        // one answers true here because its rule covers JP.
        EXPECT_EQ(GAServerSettingValidator::checkRuleFile(c.body, "JP", 13.0f, "1.6.0"),
                  c.read ? std::optional<bool>(true) : std::nullopt)
            << c.name;
    }
}

TEST_F(ServerSettingValidatorTest, AnEmptyRuleListIsASuccessfulAccessThatStopsNobody) {
    collector.serve(kRulePath, 200, ruleFile(""));
    GAServerSettingValidator validator;
    // An empty "macos" list is readable, unlike a missing one, which the bad files above count as
    // a failure.
    EXPECT_FALSE(validator.needDisableUsageSurvey(address(), "JP", 13.0f, "1.6.0"));
    EXPECT_TRUE(validator.isSuccessfulLastServerAccess());
}

TEST_F(ServerSettingValidatorTest, ADroppedConnectionOrAPlainAddressElsewhereFails) {
    collector.dropConnections();
    GAServerSettingValidator dropped;
    EXPECT_FALSE(
        dropped.needDisableUsageSurvey(collector.baseAddress() + "other", "JP", 13.0f, "1.6.0"));
    EXPECT_FALSE(dropped.isSuccessfulLastServerAccess());

    // Plain http goes only to a loopback host; nothing is sent elsewhere.
    GAServerSettingValidator plain;
    // Names under .invalid are reserved and do not resolve, so the test cannot reach a real host.
    EXPECT_FALSE(plain.needDisableUsageSurvey("http://example.invalid/conf/mqt/mqt_conf.json", "JP",
                                              13.0f, "1.6.0"));
    EXPECT_FALSE(plain.isSuccessfulLastServerAccess());
}

TEST_F(ServerSettingValidatorTest, AServerSlowerThanTheDeadlineAnswersNoInTime) {
    // The rule names every region, so a "no" here comes from giving up. Waiting out the 8 second
    // delay would also break the 6 second bound below.
    collector.serve(kRulePath, 200, ruleFile(R"({"region":["WW"]})"), 8.0);
    const auto start = std::chrono::steady_clock::now();
    GAServerSettingValidator validator;
    EXPECT_FALSE(validator.needDisableUsageSurvey(address(), "JP", 13.0f, "1.6.0"));
    EXPECT_FALSE(validator.isSuccessfulLastServerAccess());
    // Well short of the server's delay: the validator gave up at its deadline.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
}

// "other" is also the word a rule uses for such users, which is why the rule for "other" above
// covers both "XX" and an empty region.
TEST(GAServerSettingValidator, NamesCodesOutsideTheRegionTableOther) {
    EXPECT_EQ(GAServerSettingValidator::getRegionName("JP"), "JP");
    EXPECT_EQ(GAServerSettingValidator::getRegionName("KP"), "KP");
    EXPECT_EQ(GAServerSettingValidator::getRegionName("XX"), "other");
    EXPECT_EQ(GAServerSettingValidator::getRegionName(""), "other");
}

} // namespace
} // namespace qmk::common
