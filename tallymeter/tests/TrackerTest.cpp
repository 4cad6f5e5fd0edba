// Trackers: token bucket, sampling, the fields they add and the size check.
#include "ManagerFixture.h"

#include <tallymeter/JsonGA4.h>

namespace tallymeter::test {

namespace {

class TrackerTest : public ManagerTest {
protected:
    void SetUp() override {
        // The base class goes first, because makeManager relies on what it prepares.
        ManagerTest::SetUp();
        manager = makeManager();
        tracker =
            manager->newTracker(std::string("secret"), std::string(kTid), std::nullopt, false);
        ASSERT_TRUE(tracker);
    }
    // Sends one report with the dispatcher opted in and returns its body.
    std::string sentBody(const ValueMap& report) {
        manager->setOptOut(false);
        // Counting relative to the entries already stored lets one test call this several times.
        const auto before = stored().size();
        EXPECT_TRUE(tracker->send(&report, nullptr));
        manager->requestService().waitUntilQueued();
        const auto entries = stored();
        EXPECT_EQ(entries.size(), before + 1);
        // EXPECT_EQ does not end the function, so the list may be empty here, and back() on an
        // empty list is undefined.
        return entries.empty() ? std::string() : entries.back().at("payload");
    }

    // Members are destroyed in reverse order, so the tracker reference goes before the manager.
    std::unique_ptr<QGAServiceManager> manager;
    std::shared_ptr<QGATracker> tracker;
};

// A client identifier whose hash modulo 10000 is `remainder`.
std::string clientIdWithRemainder(std::uint64_t remainder) {
    // Tries numbers in turn until one fits. An even hash hits a given remainder about once in
    // 10000 tries, so a million are ample.
    char text[32];
    for (int i = 0; i < 1000000; ++i) {
        std::snprintf(text, sizeof text, "%010d.%010d", i, 7);
        // The tracker hashes the identifier in its JSON form, so the double quotes have to be part
        // of the hashed text.
        if (QGAUtil::hashWithString("\"" + std::string(text) + "\"") % 10000 == remainder)
            return text;
    }
    ADD_FAILURE() << "no identifier found";
    return {};
}

} // namespace

TEST_F(TrackerTest, TokenBucketPassesFiftyNineThenOneEveryTwoSeconds) {
    const ValueMap report = event("l");
    for (int i = 0; i < 59; ++i)
        ASSERT_TRUE(tracker->send(&report, nullptr)) << i;
    // The clock has not moved since the first send, so nothing has been refilled.
    EXPECT_FALSE(tracker->send(&report, nullptr));
    EXPECT_TRUE(logged("drop send request by token bucket algorithm"));
    // Two seconds are worth one token: the next send passes and the one after it is dropped again.
    clock->advance(2.0);
    EXPECT_TRUE(tracker->send(&report, nullptr));
    EXPECT_FALSE(tracker->send(&report, nullptr));
}

TEST_F(TrackerTest, AFullBucketIsNotRefilledSoItsFirstRefillIsCapped) {
    QGATokenBucket bucket(60, 0.5, clock);
    clock->advance(60);
    clearLog();
    EXPECT_TRUE(bucket.consume(1)); // full: no refill, 59 left
    // 60 seconds at 0.5 tokens a second give 30; 59 + 30 = 89 is cut to 60, and taking one leaves
    // 59. Without the cap 88 would be left.
    EXPECT_TRUE(bucket.consume(1)); // refills the whole 60 s, capped at 60: 59 left
    const std::string log = logText();
    const std::string line = "tokens = 59.000000";
    ASSERT_NE(log.find(line), std::string::npos);
    // Differing first and last positions prove that the line was written at least twice, once for
    // each consume.
    EXPECT_NE(log.find(line), log.rfind(line));
}

TEST_F(TrackerTest, SamplingByTheHashOfTheClientIdentifier) {
    const ValueMap report = event("l");
    tracker->setSampleRate(100);
    EXPECT_TRUE(tracker->send(&report, nullptr));
    EXPECT_FALSE(logged("cid = ")); // no hash at 100

    tracker->setSampleRate(0);
    EXPECT_FALSE(tracker->send(&report, nullptr));
    EXPECT_TRUE(logged("SampleOut"));

    tracker->setSampleRate(50);
    // The rate of 50 lets remainders below 5000 through, so 4999 is the last one sent and 5000 the
    // first one dropped. Changing the store between sends is enough, as the tracker reads the
    // identifier anew for each.
    store->setValue("UserUUID", clientIdWithRemainder(4999));
    EXPECT_TRUE(tracker->send(&report, nullptr));
    store->setValue("UserUUID", clientIdWithRemainder(5000));
    EXPECT_FALSE(tracker->send(&report, nullptr));
}

TEST_F(TrackerTest, EngagementTimeCountsFromTheSessionStart) {
    auto params = [](const std::string& body) {
        return nlohmann::json::parse(body)["events"][0]["params"];
    };
    // No time has passed since the session began, yet the field reads 1 and not 0.
    EXPECT_EQ(params(sentBody(event("a")))["engagement_time_msec"], "1");
    clock->advance(90.7);
    const auto later = params(sentBody(event("b")));
    // 90.7 seconds are written as whole milliseconds, and as a string.
    EXPECT_EQ(later["engagement_time_msec"], "90700");
    EXPECT_EQ(later["session_id"], tracker->gaParam().at("session_id"));
    EXPECT_FALSE(later.contains("debug_mode"));
}

TEST_F(TrackerTest, TheBodyCarriesTheCommonFieldsAndUserProperties) {
    ValueMap report = event("a");
    report["session_id"] = "\"mine\""; // replaced by the tracker's
    const auto json = nlohmann::json::parse(sentBody(report));
    // The clock's 1700000000 seconds in microseconds, hence the six further zeros, again as a
    // string.
    EXPECT_EQ(json["timestamp_micros"], "1700000000000000");
    EXPECT_EQ(json["non_personalized_ads"], true);
    EXPECT_EQ(json["client_id"], store->text("UserUUID"));
    EXPECT_EQ(json["events"][0]["params"]["session_id"], tracker->gaParam().at("session_id"));
    // Each user property is an object of its own with the text under "value".
    const auto& up = json["user_properties"];
    EXPECT_EQ(up["app_name"]["value"], "Marquetta");
    EXPECT_EQ(up["app_version"]["value"], "1.6.0");
    EXPECT_EQ(up["os_timezone"]["value"], "UTC");
    EXPECT_EQ(up["display_resolution"]["value"], "0x0");
    EXPECT_TRUE(up.contains("operating_system_version") && up.contains("os_architecture"));
}

TEST_F(TrackerTest, AStoredClientIdentifierIsKeptOnlyWhenWellFormed) {
    const ValueMap report = event("a");
    // Five characters are not the expected length, so a new identifier is made, of ten characters,
    // a dot and ten more, and is saved to the store.
    store->setValue("UserUUID", std::string("12345"));
    tracker->send(&report, nullptr);
    const std::string made = store->text("UserUUID");
    EXPECT_EQ(made.size(), 21u);
    EXPECT_EQ(made[10], '.');
    EXPECT_GE(store->synchronizedCount(), 1);

    // This one has the right length of 21, and the x where a made identifier has its dot does not
    // get it replaced.
    store->setValue("UserUUID", std::string("0123456789x0123456789"));
    tracker->send(&report, nullptr);
    EXPECT_EQ(store->text("UserUUID"), "0123456789x0123456789");
}

TEST_F(TrackerTest, ClientAndSessionIdentifiersOfClientsStartedTogetherDiffer) {
    const ValueMap report = event("a");
    tracker->send(&report, nullptr);
    // A store and a folder of its own keep the second client from picking up the first one's
    // identifier. The clock is shared on purpose: identifiers drawn from the time alone would come
    // out equal.
    auto otherStore = std::make_shared<MapStore>();
    QGAEnvironment environment;
    environment.userDefaults = otherStore;
    environment.clock = clock;
    environment.cachesDir = dir / "other";
    QGAServiceManager other(environment);
    auto otherTracker = other.newTracker(std::string("s"), std::string(kTid), std::nullopt, false);
    otherTracker->send(&report, nullptr);

    const std::string id = store->text("UserUUID");
    EXPECT_NE(id, otherStore->text("UserUUID"));
    EXPECT_NE(tracker->gaParam().at("session_id"), otherTracker->gaParam().at("session_id"));
    // Compares the ten digits before the dot as numbers, so leading zeros cannot hide a match.
    EXPECT_NE(std::stoll(id.substr(0, 10)), std::stoll(tracker->gaParam().at("session_id")));
}

TEST_F(TrackerTest, TheBodyMayHoldAtMost133120CodeUnits) {
    // A body measured once, then padded to the limit exactly: the fields the
    // tracker adds keep their lengths while the clock stands still. Each
    // parameter "pNNNN":"<100 letters>" and its comma take 111 units.
    const auto bodyWith = [](int parameters, std::size_t fillerKey, std::size_t fillerValue) {
        QGAParameterBuilder p;
        p.setParamString(std::string("ua_event"), std::string("name"));
        // Numbering from 1000 keeps each name at four digits, so that all these parameters have
        // the same length.
        for (int i = 0; i < parameters; ++i)
            p.setParamString(std::string(100, 'v'), "p" + std::to_string(1000 + i));
        // The key is the letter z and fillerKey - 1 further letters, fillerKey in all, so it must
        // be at least 1.
        p.setParamString(std::string(fillerValue, 'f'), "z" + std::string(fillerKey - 1, 'k'));
        return p.build();
    };
    // Measured with a filler key of 5 and a value of 1; the sums below add to these two lengths.
    const std::size_t base = sentBody(bodyWith(0, 5, 1)).size();
    const int parameters = static_cast<int>((133120 - base) / 111);
    const std::size_t rest = (133120 - base) % 111;
    // The rest, 0 to 110, goes into the filler value up to 100 letters and beyond that into its
    // key. A rest of 105 gives a key of 5 + 6 = 11 and a value of 1 + 105 - 6 = 100, which adds 6
    // + 99 = 105 units.
    const std::size_t key = rest > 99 ? 5 + rest - 99 : 5;
    const std::size_t value = 1 + rest - (key - 5);
    EXPECT_EQ(sentBody(bodyWith(parameters, key, value)).size(), 133120u);

    // One letter more makes 133121 units, the number expected in the log. It is sent directly,
    // because sentBody expects success.
    const ValueMap over = bodyWith(parameters, key, value + 1);
    EXPECT_FALSE(tracker->send(&over, nullptr));
    EXPECT_TRUE(logged("makeJsonPayload size over :133121"));
}

TEST_F(TrackerTest, ANullReportIsRefused) {
    EXPECT_FALSE(tracker->send(nullptr, nullptr));
    EXPECT_TRUE(logged("[QGATracker::send] override is nil"));
}

} // namespace tallymeter::test
