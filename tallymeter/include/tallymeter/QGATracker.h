// A tracker sends the reports of one measurement identifier: token bucket,
// client sampling, the Measurement Protocol fields and the size check.
#pragma once

#include <tallymeter/QGADictionaryBuilder.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace tallymeter {

class Clock;
class QGADictionarySetter;
namespace detail {
struct Core;
}

// Tokens refilled at a fixed rate up to a capacity; the clock is the library's.
class QGATokenBucket {
public:
    QGATokenBucket(double capacity, double fillRate, std::shared_ptr<Clock> clock);
    // Takes `tokens` when more than that many are available (strictly).
    bool consume(double tokens);
    // The tokens available after refilling; a full bucket is not refilled, so
    // its time stamp stays at the last refill.
    double getTokens();

private:
    double refill();

    std::shared_ptr<Clock> clock_;
    std::mutex mutex_;
    double capacity_;
    double tokens_;
    double fillRate_;
    double timeStamp_;
};

class QGATracker {
public:
    virtual ~QGATracker();
    QGATracker(const QGATracker&) = delete;
    QGATracker& operator=(const QGATracker&) = delete;

    const std::string& tid() const { return tid_; }

    // Hands one report to the dispatcher: `event` is a builder's map (null is
    // refused), `addUserProperties` extra user properties or null. False when
    // the report was dropped here; the dispatcher may still drop it.
    bool send(const ValueMap* event, const ValueMap* addUserProperties);

    void setSampleRate(double percent) { sampleRate_.store(percent); }
    double sampleRate() const { return sampleRate_.load(); }
    // True when the report must not go: by the rate and the hash of the
    // client identifier of `common`, else of `gaParam`.
    bool isSampleOut(const std::map<std::string, std::string>& gaParam,
                     const ValueMap& common) const;

    // The common fields: client identifier, user identifier, time stamp and
    // "non_personalized_ads".
    void setCommonDictionary(QGADictionarySetter& setter,
                             const std::map<std::string, std::string>& gaParam,
                             double unixtime) const;
    // The session fields of the event: "session_id", "debug_mode" and
    // "engagement_time_msec".
    static void setEventsDictionary(QGADictionarySetter& setter,
                                    const std::map<std::string, std::string>& gaParam,
                                    double unixtime, bool debugMode, double startSessionTime);
    // The application's user properties, the platform's and `add` last.
    void setUserPropertiesDictionary(QGADictionarySetter& setter, const ValueMap* add) const;

    const std::map<std::string, std::string>& gaParam() const { return gaParam_; }
    double startSessionTime() const { return startSessionTime_; }
    bool debugMode() const { return debugMode_; }
    QGATokenBucket& tokenBucket() { return tokenBucket_; }

protected:
    QGATracker(std::string tid, std::shared_ptr<detail::Core> core);

    std::string tid_;
    std::map<std::string, std::string> gaParam_;
    std::shared_ptr<detail::Core> core_;
    QGATokenBucket tokenBucket_;
    std::atomic<double> sampleRate_{100.0};
    double startSessionTime_ = 0;
    bool debugMode_ = false;
};

// The tracker with the writing access its service manager uses.
class QGATrackerSetter : public QGATracker {
public:
    QGATrackerSetter(std::string tid, std::shared_ptr<detail::Core> core);
    // Stores a plain string in the parameter map; no value removes the key.
    void set(const std::optional<std::string>& value, const std::string& key);
    void setStartSessionTime(double seconds) { startSessionTime_ = seconds; }
    void setDebugMode(bool on) { debugMode_ = on; }
};

} // namespace tallymeter
