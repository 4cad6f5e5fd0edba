// The manager's side of the analytics client: the client's service manager,
// the tracker, the reports held back until the user has answered the consent
// question and the parameter reports being collected. Every object of the
// client library lives here, so the manager and its callers deal only in
// texts and numbers. Safe for concurrent callers: one lock guards the
// held-back list and the parameter reports, and is held while a report is
// built and handed to the tracker.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace tallymeter {
class QGADictionaryBuilder;
class QGAParameterBuilder;
class QGAServiceManager;
class QGATracker;
} // namespace tallymeter

namespace qmk::common {

class GAClientPlatform {
public:
    explicit GAClientPlatform(tallymeter::QGAServiceManager& serviceManager);
    ~GAClientPlatform();
    GAClientPlatform(const GAClientPlatform&) = delete;
    GAClientPlatform& operator=(const GAClientPlatform&) = delete;

    tallymeter::QGAServiceManager& serviceManager() { return serviceManager_; }
    bool hasTracker() const;
    std::mutex& mutex() { return mutex_; }

    // True while reports are held back.
    bool enableSendReservation() const;
    void setEnableSendReservation(bool hold);
    // Ends holding back: the held reports go to the tracker in the order of
    // recording when `send` is true and are dropped otherwise. False (and
    // nothing done) when reports were not held back.
    bool endSendReservation(bool send);
    std::size_t heldBackCount() const;

    // Without a tracker nothing happens; while holding back the report is
    // kept; otherwise it is built and handed to the tracker.
    void send(std::unique_ptr<tallymeter::QGADictionaryBuilder> builder);

    void initAppInfo(const std::string& name, const std::string& version,
                     const std::string& installer);
    // Keeps the tracker the client makes (none when it refuses the settings).
    void newTracker(const std::string& apiSecret, const std::string& measurementId);
    // The country code of the user's locale; empty when it has none.
    std::string getRegion() const;
    // On: not opted out, agreement given. Off: opted out, agreement taken
    // back, the client's stored reports discarded.
    void setSendInfo(bool on);

    // Applies `set` to the report collected under `name`, made on first use;
    // a name other than the three parameter-report names is ignored.
    void setParameter(const std::string& name,
                      const std::function<void(tallymeter::QGAParameterBuilder&)>& set);
    // Sends the report collected under `name` when it holds a parameter
    // besides its name, and starts a new one; otherwise keeps it.
    void sendParameterReport(const std::string& name);

private:
    void sendLocked(std::unique_ptr<tallymeter::QGADictionaryBuilder> builder);
    tallymeter::QGAParameterBuilder* parameterBuilderLocked(const std::string& name);

    tallymeter::QGAServiceManager& serviceManager_;
    std::shared_ptr<tallymeter::QGATracker> tracker_;
    mutable std::mutex mutex_;
    bool enableSendReservation_ = false;
    std::vector<std::unique_ptr<tallymeter::QGADictionaryBuilder>> sendReservationInfo_;
    std::map<std::string, std::unique_ptr<tallymeter::QGAParameterBuilder>> parameterBuilders_;
};

} // namespace qmk::common
