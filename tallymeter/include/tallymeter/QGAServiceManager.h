// The facade of the analytics client: settings, application information and
// one tracker per measurement identifier.
#pragma once

#include <tallymeter/Clock.h>
#include <tallymeter/KeyValueStore.h>
#include <tallymeter/QGADictionaryBuilder.h>
#include <tallymeter/QGATracker.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tallymeter {

namespace detail {
class QGARequestService;
}

// What the application hands the library.
struct QGAEnvironment {
    // Holds "UserUUID", "GADebugMode" and "GALogLevel"; without it no client
    // identifier is kept and the log stays silent.
    std::shared_ptr<KeyValueStore> userDefaults;
    // The time source of trackers, the token bucket and the dispatch timer;
    // the system clock when not given.
    std::shared_ptr<Clock> clock;
    // The folder that holds the queue folder "qgaQueueDat" and the log folder
    // "Logs"; $XDG_CACHE_HOME/marquetta when not given.
    std::filesystem::path cachesDir;
    // The collector's base address, to which "mp/collect" is added; it must
    // be https (plain http only for a loopback host). A default when empty.
    std::string collectorAddress;
};

class QGAServiceManager {
public:
    // An instance of its own, with its own dispatcher and queue; the
    // application uses getInstance.
    explicit QGAServiceManager(QGAEnvironment environment = {});
    ~QGAServiceManager();
    QGAServiceManager(const QGAServiceManager&) = delete;
    QGAServiceManager& operator=(const QGAServiceManager&) = delete;

    // Sets the process environment; false (and no change) once the
    // process-wide manager or log exists.
    static bool configure(QGAEnvironment environment);
    static const QGAEnvironment& processEnvironment();
    // The process-wide manager, made on first use from the process environment.
    static QGAServiceManager& getInstance();

    void setOptOut(bool optOut);
    bool optOut() const { return optOut_.load(); }
    void setAgreement(bool agreement);
    bool agreement() const { return agreement_.load(); }
    void setDryRun(bool dryRun);
    bool dryRun() const { return dryRun_.load(); }
    void setDispatchInterval(double seconds);
    double dispatchInterval() const { return dispatchInterval_.load(); }
    // Only the first non-empty folder takes effect.
    void setCustomCachesDir(const std::filesystem::path& folder);

    // The tracker of `measurementId` (made on first call), or null when an
    // argument is missing or the identifier does not begin with "G-".
    std::shared_ptr<QGATracker> newTracker(const std::optional<std::string>& apiSecret,
                                           const std::optional<std::string>& measurementId,
                                           const std::optional<std::string>& userId,
                                           bool debugMode);
    void removeTracker(const std::optional<std::string>& measurementId);

    // Sets the application's user properties and starts a new session.
    void initAppInfo(const std::optional<std::string>& name, const std::optional<std::string>& id,
                     const std::optional<std::string>& version,
                     const std::optional<std::string>& installer);
    // Merges value texts into the user properties; null is ignored.
    void setUserproperties(const ValueMap* properties);
    ValueMap getUserproperties() const;

    // The current locale's country code into `region`, which must hold nothing.
    bool getRegion(std::optional<std::string>& region) const;
    // Runs one dispatch pass and waits until it completes or `timeout`
    // seconds pass (0 or less: until it completes).
    void dispatch(double timeout);
    // Deletes every stored report file and the log file.
    void clean();
    // The queue folder, else its parent, else nothing.
    std::optional<std::filesystem::path> getSaveDir() const;

    double startSessionTime() const { return startSessionTime_; }
    bool userDefaultsDebugMode() const { return userDefaultsDebugMode_; }
    // The dispatcher, for tests and diagnostics.
    detail::QGARequestService& requestService();

private:
    std::shared_ptr<detail::Core> core_;
    std::atomic<bool> optOut_{true};
    std::atomic<bool> dryRun_{false};
    std::atomic<double> dispatchInterval_{120.0};
    std::atomic<bool> agreement_{false};
    std::map<std::string, std::shared_ptr<QGATrackerSetter>> trackers_;
    double startSessionTime_ = 0;
    bool userDefaultsDebugMode_ = false;
};

} // namespace tallymeter
