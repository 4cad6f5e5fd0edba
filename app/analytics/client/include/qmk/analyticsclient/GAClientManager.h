// The usage-analytics manager of the running application, on the analytics
// client Tallymeter. It decides whether reports may leave the machine: the
// user's consent, a stop list of regions, a switch in the maker's
// configuration file checked at start-up, and on a first start reports held
// back until the user has answered the consent question. The program makes
// one at start-up and installs it with GAManager::setInstance.
//
// No failure of the client or the server check reaches a caller: it is
// logged and the report dropped. Reports may come from any thread;
// construction and the consent answer belong to the main thread, as the
// preference store does.
#pragma once

#include "qmk/analytics/EventBuilderParam.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/analyticsclient/GAClientSettings.h"
#include "qmk/analyticsclient/GASystemVersion.h"
#include "qmk/common/Preferences.h"

#include <atomic>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tallymeter {
class QGAServiceManager;
}

namespace qmk::common {

class GAClientPlatform;

// What the manager is built from; every member has a default for the program.
struct GAClientEnvironment {
    // The client's service manager; null: the process-wide one.
    tallymeter::QGAServiceManager* serviceManager = nullptr;
    // The store of the consent and the server check; null: the standard store.
    Preferences* preferences = nullptr;
    // Null: GAClientSettings::loadInstalled().
    std::optional<GAClientSettings> settings;
    // Null: the program's own name and version.
    std::optional<std::string> appName;
    std::optional<std::string> appVersion;
    std::string osReleasePath = "/etc/os-release";
    // The address of the configuration file is the server's base address and
    // this path.
    std::string configurationPath = "/conf/mqt/mqt_conf.json";
    // Null: the system clock.
    std::function<std::time_t()> now;
};

class GAClientManager final : public GAManager {
public:
    // Keys of the preference store the manager reads and writes.
    static constexpr char kUsePrivacyPolicy[] = "UsePrivacyPolicy";
    static constexpr char kDisableUsageSurvey[] = "DisableUsageSurvey";
    static constexpr char kPrivacyPolicyMenuVisible[] = "PrivacyPolicyMenuVisible";
    static constexpr char kLastAccessDate[] = "LastAccessDate";
    // The keys with their registered defaults, for the preference set-up.
    static Preferences::KeyValues preferenceDefaults();

    // Sets the client up and decides whether reports may leave: holding back
    // on a first start, the region stop list, the server check when it is
    // due (blocking for at most 2.1 seconds), the stored consent.
    explicit GAClientManager(GAClientEnvironment environment = {});
    // Drops whatever is still held back or cached.
    ~GAClientManager() override;
    GAClientManager(const GAClientManager&) = delete;
    GAClientManager& operator=(const GAClientManager&) = delete;

    void recordScreenInfo(const std::string& screenName) override;
    void recordEventInfo(const std::string& action, const std::string& label,
                         std::int64_t value) override;
    void recordTimingInfo(const std::string& category, const std::string& name,
                          std::int64_t milliseconds) override;
    void setParamString(const std::string& event, const std::string& key,
                        const std::string& value) override;
    void setParamNumber(const std::string& event, const std::string& key,
                        std::int64_t value) override;
    void setParamBoolean(const std::string& event, const std::string& key, bool value) override;
    void recordParameterInfo(const std::string& event) override;

    // Reporting is allowed when the user agreed and the server does not stop
    // it. Reports held back since a first start are then sent in their
    // order, or dropped.
    void setLicenseAgreement(bool agreed) override;
    bool isDisabledTrackingForLocale() const override;
    bool isDisabledTrackingForServerSetting() const override;
    std::string osName() const override;
    std::string osVersion() const override;

    void addEventInfoCache(const std::string& action, const std::string& label,
                           std::int64_t value) override;
    void updateEventInfoCacheValue(const std::string& action, std::int64_t value) override;
    bool recordEventInfoCache(const std::string& action) override;

    // True while reports are held back for the consent answer.
    bool isHoldingBack() const;
    const std::string& appName() const { return appName_; }
    const std::string& appVersion() const { return appVersion_; }

private:
    void initialize();
    void createAppInfo();
    void configureDisabledTrackingForLocale();
    void configureDisabledTrackingForServerSetting();
    void setSendInfo(bool on);
    // True when the stored time of the last check cannot be read or lies a
    // week or more back.
    bool updateInfoIfNeed(const std::string& lastAccessDate) const;
    float osMajorVersion() const;
    std::time_t now() const;

    GAClientEnvironment environment_;
    std::unique_ptr<GAClientPlatform> impl_;
    Preferences* preferences_ = nullptr;
    GAClientSettings settings_;
    GASystemVersion systemVersion_;
    std::string appName_;
    std::string appVersion_;
    std::atomic<bool> disabledTrackingForLocale_{false};
    std::atomic<bool> disabledTrackingForServerSetting_{false};
    // Guarded by the platform part's lock.
    std::vector<std::shared_ptr<EventBuilderParam>> eventInfoCache_;
};

} // namespace qmk::common
