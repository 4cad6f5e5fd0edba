// A tracker: token bucket, sampling, the Measurement Protocol fields and the
// hand-over of the body to the dispatcher.
#include <tallymeter/QGATracker.h>

#include "Core.h"
#include "LogMacros.h"
#include "Platform.h"
#include "Random.h"

#include <tallymeter/Clock.h>
#include <tallymeter/JsonGA4.h>

#include <cmath>
#include <cstdio>

namespace tallymeter {

namespace {

// Turns an event into a JSON body and hands it to the dispatcher. A send pays a token, builds the
// common fields, decides on sampling, then adds event fields and user properties, and checks the
// size of the finished body before passing it on. The client id links these steps: it is kept in
// the key-value store, written into the common fields and hashed for sampling. Clock, store, user
// properties and dispatcher come from the Core shared with the manager, while the token bucket and
// parameters belong to the tracker.
constexpr double kBucketCapacity = 60.0;
// Tokens per second: sustained sending settles at one event every two seconds, and an empty bucket
// needs 120 seconds to fill.
constexpr double kBucketFillRate = 0.5;
constexpr std::size_t kMaxPayloadLength = 133120; // 130 KiB in UTF-16 code units

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Ten digits, any one character, ten digits.
bool isUsableClientId(const std::string& id) {
    // 21 bytes is the shortest possible id: ten digits, a one-byte separator, ten digits. It also
    // keeps the index arithmetic below from going under zero.
    if (id.size() < 21)
        return false;
    for (std::size_t i = 0; i < 10; ++i) {
        if (!isDigit(id[i]) || !isDigit(id[id.size() - 10 + i]))
            return false;
    }
    // Whatever lies between the digit groups must be one UTF-16 unit, not one byte. A two-byte "é"
    // is accepted, while an emoji outside the basic plane counts as two and is not.
    const std::string middle = id.substr(10, id.size() - 20);
    return QGAUtil::utf16Length(middle) == 1;
}

// Zero padding gives the shape isUsableClientId expects: 42 and 7 become "0000000042.0000000007".
// This relies on the random numbers not being negative, since a minus sign would take a digit's
// place and the id would be replaced on the next send.
std::string makeClientId() {
    char text[32];
    const std::int32_t a = detail::nextRandom();
    const std::int32_t b = detail::nextRandom();
    std::snprintf(text, sizeof text, "%010d.%010d", a, b);
    return text;
}

} // namespace

// The bucket starts full. The time stamp is read through the member clock_, because the parameter
// may have been moved from by then.
QGATokenBucket::QGATokenBucket(double capacity, double fillRate, std::shared_ptr<Clock> clock)
    : clock_(clock ? std::move(clock) : SystemClock::shared())
    , capacity_(capacity)
    , tokens_(capacity)
    , fillRate_(fillRate)
    , timeStamp_(clock_->now()) {}

// The caller must hold mutex_. Credit is computed on demand from the elapsed time, without a
// timer: ten seconds at 0.5 add 5 tokens, and the balance is capped at the capacity.
double QGATokenBucket::refill() {
    if (tokens_ < capacity_) {
        const double now = clock_->now();
        tokens_ = std::min(capacity_, tokens_ + fillRate_ * (now - timeStamp_));
        timeStamp_ = now;
    }
    return tokens_;
}

double QGATokenBucket::getTokens() {
    std::lock_guard lock(mutex_);
    return refill();
}

// Takes the whole cost or nothing; a refusal leaves the balance untouched apart from the refill.
bool QGATokenBucket::consume(double tokens) {
    bool taken = false;
    double left = 0;
    {
        // The balance is copied out so that the log call below runs without the lock.
        std::lock_guard lock(mutex_);
        // The comparison is strict: something must be left after paying. With a cost of 1, a
        // balance of 1.5 is enough and exactly 1 is not, so a full bucket of 60 allows 59 sends at
        // one instant.
        if (refill() - tokens > 0) {
            tokens_ -= tokens;
            taken = true;
        }
        left = tokens_;
    }
    QGA_VERBOSE("QGATokenBucket::consume", "tokens = %f", left);
    return taken;
}

// The bucket runs on the Core's clock, so a clock supplied through the environment drives
// refilling as well as the event times.
QGATracker::QGATracker(std::string tid, std::shared_ptr<detail::Core> core)
    : tid_(std::move(tid))
    , core_(std::move(core))
    , tokenBucket_(kBucketCapacity, kBucketFillRate, core_->clock) {}

QGATracker::~QGATracker() = default;

// True means the body was handed to the dispatcher, not that it was delivered. addUserProperties
// may be null; a null event is refused.
bool QGATracker::send(const ValueMap* event, const ValueMap* addUserProperties) {
    constexpr const char* kFunc = "QGATracker::send";
    // Paid before anything else is checked, so a null event, a sampled-out event or an oversized
    // body still uses up a token.
    if (!tokenBucket_.consume(1.0)) {
        QGA_INFO(kFunc, "drop send request by token bucket algorithm");
        return false;
    }
    if (!event) {
        QGA_INFO(kFunc, "[QGATracker::send] override is nil");
        return false;
    }
    // Read once, so that the time stamp and the engagement time of an event refer to the same
    // moment.
    const double now = core_->clock->now();

    QGADictionarySetter common;
    setCommonDictionary(common, gaParam_, now);
    // Has to follow setCommonDictionary, which supplies the client id that sampling hashes.
    // Deciding here spares the rest of the work for dropped events.
    if (isSampleOut(gaParam_, common.getDictionary())) {
        QGA_WARNING(kFunc, "SampleOut");
        return false;
    }

    QGADictionarySetter events;
    events.setDictionary(*event);
    setEventsDictionary(events, gaParam_, now, debugMode_, startSessionTime_);

    QGADictionarySetter userProperties;
    setUserPropertiesDictionary(userProperties, addUserProperties);

    std::string payload;
    if (!JsonGA4::build(payload, common.getDictionary(), userProperties.getDictionary(),
                        events.getDictionary())) {
        QGA_INFO(kFunc, "[QGATracker::send] json build failed");
        return false;
    }
    const std::size_t length = QGAUtil::utf16Length(payload);
    // The limit itself is allowed: a body of 133120 units passes, one of 133121 is dropped.
    if (length > kMaxPayloadLength) {
        QGA_INFO(kFunc, "makeJsonPayload size over :%zu", length);
        return false;
    }
    QGA_INFO(kFunc, "[QGATracker::send] json build successful payload:%s", payload.c_str());
    const auto api = gaParam_.find("api");
    // The id comes from tid_, fixed at construction, so changing the "tid" parameter does not
    // redirect reports. A missing secret is passed as an empty string.
    core_->dispatcher->sendPayload(payload, tid_,
                                   api == gaParam_.end() ? std::string() : api->second);
    return true;
}

// Returns true when the event is to be dropped. A rate of 0 or less drops everything and 100 or
// more keeps everything, both without looking at the client id.
bool QGATracker::isSampleOut(const std::map<std::string, std::string>& gaParam,
                             const ValueMap& common) const {
    const double rate = sampleRate();
    if (rate <= 0)
        return true;
    if (rate >= 100)
        return false;
    auto cid = common.find("client_id");
    // There is no client id in the common fields when no key-value store exists; the tracker's own
    // parameter is tried next. With neither, the event is kept.
    if (cid == common.end()) {
        cid = gaParam.find("client_id");
        if (cid == gaParam.end())
            return false;
    }
    const std::uint64_t hash = QGAUtil::hashWithString(cid->second);
    QGA_INFO("QGATracker::isSampleOut", "cid = %s, hash = %llu", cid->second.c_str(),
             static_cast<unsigned long long>(hash));
    // The hash picks one of 10000 slots, which gives steps of 0.01 percent. At a rate of 25 the
    // bound is 2500: slot 2499 is sent, slot 2500 dropped. The result depends on the id, so at a
    // fixed rate a client is either wholly in or wholly out.
    return static_cast<double>(hash % 10000) >= rate * 100;
}

void QGATracker::setCommonDictionary(QGADictionarySetter& setter,
                                     const std::map<std::string, std::string>& gaParam,
                                     double unixtime) const {
    constexpr const char* kFunc = "QGATracker::setCommonDictionary";
    // Without a store no client id is made up, since it could not be kept from one send to the
    // next.
    if (KeyValueStore* defaults = core_->userDefaults.get()) {
        std::string clientId;
        if (const auto stored = defaults->value("UserUUID")) {
            // A stored value that is not a string is treated like a missing one: clientId stays
            // empty, fails the check below and is replaced.
            if (const std::string* text = std::get_if<std::string>(&*stored))
                clientId = *text;
        }
        if (!isUsableClientId(clientId)) {
            clientId = makeClientId();
            // Written back so that later sends find the same id; a fresh id each time would make
            // one client look like many and upset the sampling.
            defaults->setValue("UserUUID", clientId);
            defaults->synchronize();
        }
        QGA_INFO(kFunc, "[QGATracker::setCommonDictionary] client_id:%s", clientId.c_str());
        setter.setStringValue(clientId, "client_id");
    }
    if (const auto userId = gaParam.find("user_id"); userId != gaParam.end()) {
        QGA_INFO(kFunc, "[QGATracker::setCommonDictionary] user_id:%s", userId->second.c_str());
        setter.setStringValue(userId->second, "user_id");
    }
    // Present-day times are about 1.7e15 microseconds, below the 2^53 up to which a double holds
    // whole numbers exactly. For example, 1700000000.25 s gives 1700000000250000.
    const auto micros = static_cast<unsigned long long>(std::floor(unixtime * 1000000.0));
    QGA_INFO(kFunc, "[QGATracker::setCommonDictionary] timestamp_micros:%llu", micros);
    setter.setStringValue(std::to_string(micros), "timestamp_micros");
    QGA_INFO(kFunc, "[QGATracker::setCommonDictionary] non_personalized_ads:true");
    setter.setBoolValue(true, "non_personalized_ads");
}

void QGATracker::setEventsDictionary(QGADictionarySetter& setter,
                                     const std::map<std::string, std::string>& gaParam,
                                     double unixtime, bool debugMode, double startSessionTime) {
    constexpr const char* kFunc = "QGATracker::setEventsDictionary";
    if (const auto session = gaParam.find("session_id"); session != gaParam.end()) {
        QGA_INFO(kFunc, "[QGATracker::setEventsDictionary] session_id:%s", session->second.c_str());
        setter.setStringValue(session->second, "session_id");
    }
    QGA_INFO(kFunc, "[QGATracker::setEventsDictionary] debug_mode:%s",
             debugMode ? "true" : "false");
    // The key is left out when debug mode is off; it is not sent as false.
    if (debugMode)
        setter.setBoolValue(true, "debug_mode");
    // Whole milliseconds since the session start; at least 1. Rounded to a
    // microsecond first, so that 90.7 s are 90700 ms and not 90699.
    const double micros = std::round((unixtime - startSessionTime) * 1000000.0);
    const double millis = std::floor(micros / 1000.0);
    // A start time in the future gives a negative value, which also becomes 1. Testing before the
    // cast matters, as converting a negative double to an unsigned type is undefined. An event 0.4
    // ms after the start is floored to 0 and reported as 1.
    const unsigned long long engagement =
        millis < 1 ? 1ULL : static_cast<unsigned long long>(millis);
    const std::string text = std::to_string(engagement);
    QGA_INFO(kFunc, "[QGATracker::setEventsDictionary] engagement_time_msec:%s", text.c_str());
    setter.setStringValue(text, "engagement_time_msec");
}

void QGATracker::setUserPropertiesDictionary(QGADictionarySetter& setter,
                                             const ValueMap* add) const {
    constexpr const char* kFunc = "QGATracker::setUserPropertiesDictionary";
    // Fetched anew for each event, so properties changed on the manager also reach trackers that
    // already exist.
    setter.setDictionary(core_->getUserproperties());
    const std::string language = QGAUtil::asNecessaryCutString(platform::localeIdentifier());
    QGA_INFO(kFunc, "[QGATracker::setUserPropertiesDictionary] language:%s", language.c_str());
    setter.setStringValue(language, "language");
    // A library without a window system has no main screen.
    const std::string resolution = "0x0";
    QGA_INFO(kFunc, "[QGATracker::setUserPropertiesDictionary] display_resolution:%s",
             resolution.c_str());
    setter.setStringValue(resolution, "display_resolution");
    const std::string timeZone = QGAUtil::asNecessaryCutString(platform::timeZoneName());
    QGA_INFO(kFunc, "[QGATracker::setUserPropertiesDictionary] os_timezone:%s", timeZone.c_str());
    setter.setStringValue(timeZone, "os_timezone");
    // The caller's additions are applied last, after the shared properties and the platform
    // values.
    if (add) {
        setter.setDictionary(*add);
        QGA_INFO(kFunc, "[QGATracker::setUserPropertiesDictionary] merged adduserproperties");
    }
}

QGATrackerSetter::QGATrackerSetter(std::string tid, std::shared_ptr<detail::Core> core)
    : QGATracker(std::move(tid), std::move(core)) {}

// No value removes the key, whereas an empty string is stored as a value. Removing "user_id"
// therefore leaves that field out of later events.
void QGATrackerSetter::set(const std::optional<std::string>& value, const std::string& key) {
    if (value)
        gaParam_[key] = *value;
    else
        gaParam_.erase(key);
}

} // namespace tallymeter
