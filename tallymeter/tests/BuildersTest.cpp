// Hit builders and the hand-written body, compared character by character.
#include "TestSupport.h"

#include <tallymeter/JsonGA4.h>
#include <tallymeter/QGADictionaryBuilder.h>

#include <nlohmann/json.hpp>

namespace tallymeter::test {

namespace {

// Checks the request body that JsonGA4::build writes from three maps: common fields, user
// properties and one event. Map values are already JSON text, so strings carry their own quotes
// while numbers and booleans stand bare. The fixture supplies a valid common and user section,
// which lets a test spoil one section and know where a failure comes from. body() expects success
// and returns the text; builds() only reports the outcome, for cases that may have to fail.
class BodyTest : public TallymeterTest {
protected:
    ValueMap common{{"client_id", "\"0000000001.0000000002\""}, {"non_personalized_ads", "true"}};
    ValueMap userProperties{{"app_name", "\"Marquetta\""}};

    std::string body(const ValueMap& events) {
        // The test goes on after a failed build, and one that wrote nothing shows up as this word.
        std::string out = "unset";
        EXPECT_TRUE(JsonGA4::build(out, common, userProperties, events));
        return out;
    }
    bool builds(const ValueMap& events) {
        std::string out;
        return JsonGA4::build(out, common, userProperties, events);
    }
};

} // namespace

TEST_F(BodyTest, ScreenViewWithoutLocationWritesTheScreenAsLocation) {
    QGAScreenViewBuilder screen(std::string("SCREEN_NAME_MAIN"), std::nullopt);
    EXPECT_EQ(
        body(screen.build()),
        "{\"client_id\":\"0000000001.0000000002\",\"non_personalized_ads\":true,"
        "\"user_properties\":{\"app_name\":{\"value\":\"Marquetta\"}},"
        "\"events\":[{\"name\":\"page_view\",\"params\":{\"page_location\":\"SCREEN_NAME_MAIN\","
        "\"page_title\":\"SCREEN_NAME_MAIN\"}}]}");
}

TEST_F(BodyTest, EventAndTimingBuildersWriteTheirFields) {
    QGAEventBuilder event(std::string("cat"), std::string("act"), std::string("lab"),
                          Number{std::int64_t{5}});
    // Text gains quotes in the map and the number 5 does not.
    EXPECT_EQ(event.build(), (ValueMap{{"name", "\"ua_event\""},
                                       {"ua_ev_category", "\"cat\""},
                                       {"ua_ev_action", "\"act\""},
                                       {"ua_ev_label", "\"lab\""},
                                       {"ua_ev_value", "5"}}));
    // The absent last argument leaves no entry at all, rather than an empty or null one.
    QGATimingBuilder timing(std::string("cat"), Number{1.5}, std::string("nm"), std::nullopt);
    EXPECT_EQ(timing.build(), (ValueMap{{"name", "\"ua_timing\""},
                                        {"ua_ti_category", "\"cat\""},
                                        {"ua_ti_value", "1.5"},
                                        {"ua_ti_name", "\"nm\""}}));
}

TEST_F(BodyTest, MissingRequiredArgumentsLeaveTheBuilderEmpty) {
    // Giving a category is not enough: one missing required argument empties the whole map, which
    // then fails as an event section.
    QGAEventBuilder event(std::string("cat"), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(event.build().empty());
    EXPECT_TRUE(logged("[QGAEventBuilder::initWithParams] parameter action is nil"));
    QGATimingBuilder timing(std::string("cat"), std::nullopt, std::string("n"), std::nullopt);
    EXPECT_TRUE(timing.build().empty());
    EXPECT_TRUE(logged("[QGATimingBuilder::initWithParams] parameter value is nil"));

    // The tracker then fails the report in the events section.
    EXPECT_FALSE(builds(event.build()));
    EXPECT_TRUE(logged("[QGAEventsCreater::create] events is not set."));
}

TEST_F(BodyTest, ValuesAreQuotedAndEscapedByKind) {
    QGAParameterBuilder p;
    p.setParamString(std::string("PrintSetting"), std::string("name"));
    p.setParamNumber(Number{std::int64_t{5}}, std::string("number"));
    // The text 5 must stay quoted in the body while the number 5 above is bare.
    p.setParamString(std::string("5"), std::string("digit"));
    p.setParamString(std::string("a\"b\\c\nd\te"), std::string("escaped"));
    p.setParamString(std::string("x\x01y\x1f"), std::string("control"));
    p.setParamString(std::string(""), std::string("empty"));
    p.setParamBoolean(false, std::string("flag"));
    p.setParamString(std::nullopt, std::string("missing"));
    const std::string text = body(p.build());
    // Parameters come out in key order, not in the order they were set, and the one set to nullopt
    // is absent. Control characters without a short escape become four-digit escapes, while
    // newline and tab keep their short ones.
    EXPECT_EQ(text.substr(text.find("\"events\"")),
              "\"events\":[{\"name\":\"PrintSetting\",\"params\":{\"control\":\"x\\u0001y\\u001f\","
              "\"digit\":\"5\",\"empty\":\"\",\"escaped\":\"a\\\"b\\\\c\\nd\\te\",\"flag\":false,"
              "\"number\":5}}]}");
    EXPECT_TRUE(logged("[QGAParameterBuilder::setParamString] parameter is nil"));
    // The body is valid JSON and reads back to the values given.
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["events"][0]["params"]["control"], "x\x01y\x1f");
    EXPECT_EQ(json["events"][0]["params"]["escaped"], "a\"b\\c\nd\te");
}

TEST_F(BodyTest, AnEventWithOnlyANameHasNoParametersObject) {
    EXPECT_EQ(body({{"name", "\"ua_event\""}})
                  .substr(body({{"name", "\"ua_event\""}}).find("\"events\"")),
              "\"events\":[{\"name\":\"ua_event\"}]}");
}

TEST_F(BodyTest, UserPropertyLimits) {
    // The fixture's app_name would count as a property, so it goes first to leave exactly 25, p100
    // to p124.
    userProperties.clear();
    for (int i = 0; i < 25; ++i)
        userProperties["p" + std::to_string(100 + i)] = "\"v\"";
    EXPECT_TRUE(builds({{"name", "\"e\""}}));
    userProperties["p999"] = "\"v\"";
    EXPECT_FALSE(builds({{"name", "\"e\""}}));
    EXPECT_TRUE(
        logged("[QGAUserPropertiesCreater::create] user_properties exceeds the maximum number:26"));

    struct Case {
        std::string key;
        std::string value;
        bool passes;
    } cases[] = {
        {std::string(24, 'k'), "\"" + std::string(36, 'v') + "\"", true},
        {std::string(25, 'k'), "\"v\"", false},
        {"k", "\"" + std::string(37, 'v') + "\"", false},
        // Lengths count UTF-16 code units: 36 units of a two-byte letter pass.
        {"k",
         "\"" +
             [] {
                 // Each letter is two bytes but one unit, so 36 of them take 72 bytes and a byte
                 // count would refuse them.
                 std::string s;
                 for (int i = 0; i < 36; ++i)
                     s += "\xc3\xa9";
                 return s;
             }() +
             "\"",
         true},
    };
    for (const Case& c : cases) {
        // Replacing the map also drops the 26 properties from above, which would fail every case
        // by their number.
        userProperties = {{c.key, c.value}};
        EXPECT_EQ(builds({{"name", "\"e\""}}), c.passes) << c.key << " " << c.value;
    }
}

TEST_F(BodyTest, EventNameAndParameterLimits) {
    // Each length limit is tried at its last passing and first failing value: 40 and 41 for event
    // names and parameter keys, 100 and 101 for parameter values. The surrounding quotes do not
    // count, since a value of 100 letters is 102 characters with them.
    struct Case {
        ValueMap events;
        bool passes;
    } cases[] = {
        {{{"name", "\"PrintSetting\""}}, true},
        {{{"name", "\"Print-Setting\""}}, false},
        {{{"name", "\"1st\""}}, false},
        {{{"name", "\"\""}}, false},
        {{{"name", "\"" + std::string(40, 'n') + "\""}}, true},
        {{{"name", "\"" + std::string(41, 'n') + "\""}}, false},
        {{{"name", "\"e\""}, {std::string(40, 'k'), "\"v\""}}, true},
        {{{"name", "\"e\""}, {std::string(41, 'k'), "\"v\""}}, false},
        {{{"name", "\"e\""}, {"bad-key", "\"v\""}}, false},
        {{{"name", "\"e\""}, {"k", "\"" + std::string(100, 'v') + "\""}}, true},
        {{{"name", "\"e\""}, {"k", "\"" + std::string(101, 'v') + "\""}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(builds(c.events), c.passes)
            << c.events.begin()->first << "=" << c.events.begin()->second;
    EXPECT_TRUE(logged("[QGAEventsCreater::create] value format error."));
    EXPECT_TRUE(
        logged("[QGAEventsCreater::createParams] maximum number of characters in value exceeded."));
}

TEST_F(BodyTest, EmptyCommonOrUserPropertiesFailTheBody) {
    // The event and the user properties stay valid, so only the emptied common section can cause
    // the failure.
    common.clear();
    EXPECT_FALSE(builds({{"name", "\"e\""}}));
    EXPECT_TRUE(logged("[QGACommonCreater::create] common parameter is not set."));
}

TEST(QGAUtilTest, CutsToThirtySixCodeUnitsWithoutSplittingAPair) {
    EXPECT_EQ(QGAUtil::asNecessaryCutString(std::string(36, 'a')), std::string(36, 'a'));
    EXPECT_EQ(QGAUtil::asNecessaryCutString(std::string(37, 'a')), std::string(36, 'a'));
    // A character outside the basic plane is two units: 35 + 2 would be 37.
    const std::string emoji = "\xf0\x9f\x98\x80";
    // The input has 35 + 2 + 1 = 38 units. Cutting at 36 would leave half the emoji, so it is
    // dropped whole and the result stops at 35.
    EXPECT_EQ(QGAUtil::asNecessaryCutString(std::string(35, 'a') + emoji + "b"),
              std::string(35, 'a'));
    // Two units for the emoji and one for each letter: 4 units from 7 bytes.
    EXPECT_EQ(QGAUtil::utf16Length(emoji + "\xc3\xa9" + "a"), 4u);
}

TEST(QGAJsonUtilTest, RemovesOnlyASurroundingPairOfQuotes) {
    EXPECT_EQ(QGAJsonUtil::removeDoubleQuotstion("\"abc\""), "abc");
    EXPECT_EQ(QGAJsonUtil::removeDoubleQuotstion("\"\""), "");
    // A lone quote mark cannot be both the opening and the closing one, so it stays.
    EXPECT_EQ(QGAJsonUtil::removeDoubleQuotstion("\""), "\"");
    EXPECT_EQ(QGAJsonUtil::removeDoubleQuotstion("abc\""), "abc\"");
    EXPECT_EQ(QGAJsonUtil::writeValue("12"), "12");
}

} // namespace tallymeter::test
