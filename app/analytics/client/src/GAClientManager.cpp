/*
 * Decides at start-up whether usage reports may leave the machine, and turns later recording calls
 * into client reports. The constructor runs initialize(), which sets up the platform part, works
 * out the region and server stops and combines them with the stored consent into one on/off
 * switch. Recording methods fill a parameter object, wrap it in a client builder and pass it to
 * the platform part, which sends, holds or drops it. setLicenseAgreement later sets the switch
 * again and ends the hold. Events cached for later sit in a list here but share the platform
 * part's mutex, which is not recursive.
 */
#include "qmk/analyticsclient/GAClientManager.h"

#include "GAClientPlatform.h"

#include "qmk/analytics/ScreenViewBuilderParam.h"
#include "qmk/analytics/TimingBuilderParam.h"
#include "qmk/analyticsclient/GAServerSettingValidator.h"
#include "qmk/common/DateTime.h"
#include "qmk/common/DateTimeUtil.h"
#include "qmk/common/MQTLogger.h"

#include <tallymeter/QGADictionaryBuilder.h>
#include <tallymeter/QGAServiceManager.h>

#include <algorithm>
#include <exception>
#include <utility>

#ifndef MQT_APP_NAME
#error "MQT_APP_NAME names the application"
#endif
#ifndef MQT_APP_VERSION
#error "MQT_APP_VERSION names the application's version"
#endif

namespace qmk::common {

namespace {

// The shape in which the time of the last check is stored, in UTC.
constexpr char kLastAccessDatePattern[] = "%Y/%m/%d %H:%M:%S";
// This is 604800 seconds. A check made 604799 seconds ago still counts as fresh, one made 604800
// seconds ago is due.
constexpr std::time_t kCheckInterval = 7 * 24 * 60 * 60;

// Runs one operation of the manager; a failure is logged, never passed on.
template <typename Operation> void guarded(const char* what, Operation&& operation) noexcept {
    // Because the function is noexcept, callers see no exception from the operation; one that
    // throws midway keeps the effects it had until then.
    try {
        operation();
    } catch (const std::exception& error) {
        logger::MQTLogger::getInstance().log("usage analytics: %s failed: %s", what, error.what());
    } catch (...) {
        logger::MQTLogger::getInstance().log("usage analytics: %s failed", what);
    }
}

// The marker for "no data" becomes an empty optional, so the event is built without a value
// instead of reporting the marker number itself.
std::optional<tallymeter::Number> eventValue(std::int64_t value) {
    if (value == EVENT_VALUE_NODATA) {
        return std::nullopt;
    }
    return tallymeter::Number(value);
}

} // namespace

// Consent defaults to true. With these defaults it is therefore the hold set in initialize(), not
// the stored consent, that keeps the reports of a first start back until the user answers.
Preferences::KeyValues GAClientManager::preferenceDefaults() {
    return {
        {kUsePrivacyPolicy, "true"},
        {kDisableUsageSurvey, "false"},
        {kPrivacyPolicyMenuVisible, "true"},
        {kLastAccessDate, ""},
    };
}

GAClientManager::GAClientManager(GAClientEnvironment environment)
    : environment_(std::move(environment)) {
    // If a step before impl_ is made throws, the object still exists with impl_ null; the methods
    // that use impl_ test for that and do nothing. initialize() comes last because it reads the
    // preferences, settings and system version set above it.
    guarded("start-up", [this] {
        preferences_ =
            environment_.preferences ? environment_.preferences : Preferences::getStandard();
        settings_ =
            environment_.settings ? *environment_.settings : GAClientSettings::loadInstalled();
        systemVersion_ = GASystemVersion::fromOsRelease(environment_.osReleasePath);
        impl_ = std::make_unique<GAClientPlatform>(
            environment_.serviceManager ? *environment_.serviceManager
                                        : tallymeter::QGAServiceManager::getInstance());
        initialize();
    });
}

// Defined here because the header only forward-declares GAClientPlatform, and unique_ptr needs the
// complete type to delete it.
GAClientManager::~GAClientManager() = default;

void GAClientManager::initialize() {
    // The hold is set before a tracker exists, so on a first start no report can reach the tracker
    // ahead of the consent answer.
    impl_->setEnableSendReservation(preferences_->isFirstBoot());
    // Must come before the server check, which passes appVersion_ to the rules.
    createAppInfo();
    impl_->initAppInfo(appName_, appVersion_, APP_INSTALLER_ID);
    if (settings_.measurementId.empty() || settings_.apiSecret.empty()) {
        logger::MQTLogger::getInstance().log(
            "usage analytics: off for this run, the analytics settings name no measurement "
            "identifier or API secret");
    } else {
        impl_->newTracker(settings_.apiSecret, settings_.measurementId);
        if (!impl_->hasTracker()) {
            logger::MQTLogger::getInstance().log(
                "usage analytics: off for this run, the client refused the measurement identifier");
        }
    }
    // The region comes first: the server check reads its flag and does not contact the server when
    // the region is stopped.
    configureDisabledTrackingForLocale();
    configureDisabledTrackingForServerSetting();
    // All three conditions must hold: consent stored, region not stopped, server not stopping.
    // Consent true with a server stop gives false, which also makes the platform part discard the
    // client's stored reports.
    const bool consent = preferences_->getBoolValue(kUsePrivacyPolicy);
    setSendInfo(consent && !disabledTrackingForLocale_ ? !disabledTrackingForServerSetting_.load()
                                                       : false);
}

void GAClientManager::createAppInfo() {
    appName_ = environment_.appName.value_or(MQT_APP_NAME);
    appVersion_ = environment_.appVersion.value_or(MQT_APP_VERSION);
}

void GAClientManager::configureDisabledTrackingForLocale() {
    const std::string region = impl_->getRegion();
    // The region is a std::string, so == compares the text and not pointers; upper and lower case
    // differ.
    const bool stopped = std::any_of(GA_STOP_COUNTRIES.begin(), GA_STOP_COUNTRIES.end(),
                                     [&](const char* code) { return region == code; });
    if (stopped) {
        disabledTrackingForLocale_ = true;
    }
}

void GAClientManager::configureDisabledTrackingForServerSetting() {
    // The stored answer of the last successful check stands unless a new check replaces it. The
    // early returns below keep it, except the one for a missing server address.
    disabledTrackingForServerSetting_ = preferences_->getBoolValue(kDisableUsageSurvey);
    const bool firstBoot = preferences_->isFirstBoot();
    const bool menuVisible = preferences_->getBoolValue(kPrivacyPolicyMenuVisible);
    if (!((menuVisible || firstBoot) && !disabledTrackingForLocale_)) {
        return;
    }
    // A first start asks the server whatever the stored consent and time say. Later starts ask
    // only when consent is stored and the last check is due.
    if (!firstBoot) {
        if (!preferences_->getBoolValue(kUsePrivacyPolicy) ||
            !updateInfoIfNeed(preferences_->getStringValue(kLastAccessDate))) {
            return;
        }
    }
    if (settings_.configurationServer.empty()) {
        // No server to ask: the check fails, and nothing is stored.
        disabledTrackingForServerSetting_ = false;
        return;
    }
    GAServerSettingValidator validator;
    std::string address = settings_.configurationServer;
    // Trailing slashes are removed because the default path begins with one; a base address ending
    // in two slashes still gets a single slash before the path.
    while (!address.empty() && address.back() == '/') {
        address.pop_back();
    }
    address += environment_.configurationPath;
    // Blocks the constructing thread until there is an answer or the deadline passes. A failure
    // also answers false, so the result alone cannot tell "no rule matches" from "no answer"; the
    // success flag tested next does.
    disabledTrackingForServerSetting_ = validator.needDisableUsageSurvey(
        address, impl_->getRegion(), osMajorVersion(), appVersion_);
    // Time and answer are stored only after a completed check. After a failure the old time stays,
    // so a check that was due remains due.
    if (validator.isSuccessfulLastServerAccess()) {
        preferences_->setValue(kLastAccessDate, model::DateTime(now()).toUTCTimeString());
        preferences_->setValue(kDisableUsageSurvey, disabledTrackingForServerSetting_.load());
    } else {
        logger::MQTLogger::getInstance().log(
            "usage analytics: the configuration server's rule file could not be read; asked "
            "again at the next start");
    }
}

bool GAClientManager::updateInfoIfNeed(const std::string& lastAccessDate) const {
    std::tm calendar{};
    // An unreadable time counts as due. The text stored after a check must therefore keep matching
    // the pattern, or each start that gets this far would ask the server again.
    if (!model::DateTimeUtil::parseString(lastAccessDate, kLastAccessDatePattern, calendar)) {
        return true;
    }
    const std::time_t last = model::DateTimeUtil::utcToTime(calendar);
    if (last == -1) {
        return true;
    }
    return now() - last >= kCheckInterval;
}

void GAClientManager::setSendInfo(bool on) {
    impl_->setSendInfo(on);
}

float GAClientManager::osMajorVersion() const {
    return systemVersion_.majorNumber();
}

std::time_t GAClientManager::now() const {
    // A clock supplied in the environment serves both the due test and the time that is stored.
    return environment_.now ? environment_.now() : std::time(nullptr);
}

bool GAClientManager::isHoldingBack() const {
    return impl_ && impl_->enableSendReservation();
}

void GAClientManager::recordScreenInfo(const std::string& screenName) {
    guarded("a screen view", [&] {
        if (!impl_) {
            return;
        }
        ScreenViewBuilderParam param;
        param.create(screenName);
        // An empty location is passed as no value rather than as an empty text.
        impl_->send(std::make_unique<tallymeter::QGAScreenViewBuilder>(
            param.screenName,
            param.location.empty() ? std::nullopt : std::optional<std::string>(param.location)));
    });
}

void GAClientManager::recordEventInfo(const std::string& action, const std::string& label,
                                      std::int64_t value) {
    guarded("an event", [&] {
        if (!impl_) {
            return;
        }
        EventBuilderParam param;
        param.create(action, label, value);
        // The builder takes the fields of param, not the arguments, because create may settle them
        // differently, for instance when the action's table fixes the value.
        impl_->send(std::make_unique<tallymeter::QGAEventBuilder>(
            param.category, param.action, param.label, eventValue(param.value)));
    });
}

void GAClientManager::recordTimingInfo(const std::string& category, const std::string& name,
                                       std::int64_t milliseconds) {
    guarded("a timing", [&] {
        if (!impl_) {
            return;
        }
        TimingBuilderParam param;
        param.create(category, name, milliseconds);
        impl_->send(std::make_unique<tallymeter::QGATimingBuilder>(
            param.category, tallymeter::Number(param.value), param.name, param.label));
    });
}

void GAClientManager::setParamString(const std::string& event, const std::string& key,
                                     const std::string& value) {
    guarded("a parameter", [&] {
        if (impl_) {
            // The lambda runs inside setParameter with the platform mutex locked, so it must not
            // call anything that locks that mutex again. Note the builder's argument order: value
            // first, then key.
            impl_->setParameter(event, [&](tallymeter::QGAParameterBuilder& builder) {
                builder.setParamString(value, key);
            });
        }
    });
}

void GAClientManager::setParamNumber(const std::string& event, const std::string& key,
                                     std::int64_t value) {
    guarded("a parameter", [&] {
        if (impl_) {
            impl_->setParameter(event, [&](tallymeter::QGAParameterBuilder& builder) {
                builder.setParamNumber(tallymeter::Number(value), key);
            });
        }
    });
}

void GAClientManager::setParamBoolean(const std::string& event, const std::string& key,
                                      bool value) {
    guarded("a parameter", [&] {
        if (impl_) {
            impl_->setParameter(event, [&](tallymeter::QGAParameterBuilder& builder) {
                builder.setParamBoolean(value, key);
            });
        }
    });
}

void GAClientManager::recordParameterInfo(const std::string& event) {
    guarded("a parameter report", [&] {
        if (impl_) {
            impl_->sendParameterReport(event);
        }
    });
}

void GAClientManager::setLicenseAgreement(bool agreed) {
    guarded("the consent answer", [&] {
        if (!impl_) {
            return;
        }
        // A server stop outweighs the user's yes: agreed true with the server flag set gives
        // false.
        const bool allowed = agreed && !disabledTrackingForServerSetting_;
        setSendInfo(allowed);
        // The switch is set before the hold ends, so released reports meet a client that is
        // already opted in. When nothing was being held back, as on a later change of consent,
        // this call does nothing and only the switch changes.
        impl_->endSendReservation(allowed);
    });
}

bool GAClientManager::isDisabledTrackingForLocale() const {
    return disabledTrackingForLocale_;
}

bool GAClientManager::isDisabledTrackingForServerSetting() const {
    return disabledTrackingForServerSetting_;
}

std::string GAClientManager::osName() const {
    return EVENT_ACTION_MAC;
}

std::string GAClientManager::osVersion() const {
    return systemVersion_.text();
}

void GAClientManager::addEventInfoCache(const std::string& action, const std::string& label,
                                        std::int64_t value) {
    guarded("an event for later", [&] {
        if (!impl_) {
            return;
        }
        auto param = std::make_shared<EventBuilderParam>();
        param->create(action, label, value);
        std::lock_guard lock(impl_->mutex());
        const auto it = std::find_if(eventInfoCache_.begin(), eventInfoCache_.end(),
                                     [&](const auto& entry) { return entry->action == action; });
        // An add that finds its action already cached overwrites that entry in place instead of
        // queuing a duplicate.
        if (it != eventInfoCache_.end()) {
            **it = *param;
        } else {
            eventInfoCache_.push_back(std::move(param));
        }
    });
}

void GAClientManager::updateEventInfoCacheValue(const std::string& action, std::int64_t value) {
    guarded("an event for later", [&] {
        if (!impl_) {
            return;
        }
        std::lock_guard lock(impl_->mutex());
        const auto it = std::find_if(eventInfoCache_.begin(), eventInfoCache_.end(),
                                     [&](const auto& entry) { return entry->action == action; });
        // An action that is not cached is ignored. The label is copied out first because create
        // writes into the very object that holds it.
        if (it != eventInfoCache_.end()) {
            // Rebuilt, so a value the action's table fixes still wins.
            const std::string label = (*it)->label;
            (*it)->create(action, label, value);
        }
    });
}

bool GAClientManager::recordEventInfoCache(const std::string& action) {
    bool found = false;
    guarded("an event for later", [&] {
        if (!impl_) {
            return;
        }
        std::shared_ptr<EventBuilderParam> entry;
        {
            // The inner scope releases the mutex before recordEventInfo is called, whose send
            // locks the same one; holding it across that call would deadlock. The shared pointer
            // keeps the entry alive after it is erased from the list.
            std::lock_guard lock(impl_->mutex());
            const auto it =
                std::find_if(eventInfoCache_.begin(), eventInfoCache_.end(),
                             [&](const auto& cached) { return cached->action == action; });
            if (it == eventInfoCache_.end()) {
                return;
            }
            entry = *it;
            eventInfoCache_.erase(it);
        }
        // True means the entry was taken from the cache, not that a report left: it may still be
        // held back or dropped.
        found = true;
        recordEventInfo(entry->action, entry->label, entry->value);
    });
    return found;
}

} // namespace qmk::common
