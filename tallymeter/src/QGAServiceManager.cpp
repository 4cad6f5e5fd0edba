// The facade of the analytics client.
#include <tallymeter/QGAServiceManager.h>

#include "Core.h"
#include "LogMacros.h"
#include "Platform.h"
#include "Random.h"

#include <tallymeter/JsonGA4.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>

namespace tallymeter {

namespace detail {

namespace {

// Holds the settings and objects the trackers share, and hands out one tracker per measurement id.
// The process-wide environment can be replaced until its first use, which freezes it; the shared
// manager is then built from it. Each manager owns a Core through a shared pointer, and its
// trackers take that same Core, so clock, archive, user properties and dispatcher are common to
// them. Switches such as opt-out are recorded here and passed on to the dispatcher. App
// information should be in place before trackers are made, because it also sets the session start
// they count from; newTracker fills it in with defaults when app_name is absent.
std::mutex& processMutex() {
    static std::mutex mutex;
    return mutex;
}

// Built on first use, so configure also works while other static objects are still being
// initialised. Writes happen under processMutex and stop once the frozen flag is set.
QGAEnvironment& processEnvironmentStorage() {
    static QGAEnvironment environment;
    return environment;
}

// Guarded by processMutex. It goes from false to true and is not reset, and that one-way step is
// what lets the environment be read without the lock afterwards.
bool& processFrozen() {
    static bool frozen = false;
    return frozen;
}

// An empty path counts as "not configured" and selects the platform's default directory.
std::filesystem::path cachesDirOf(const QGAEnvironment& environment) {
    return environment.cachesDir.empty() ? platform::defaultCachesDir() : environment.cachesDir;
}

} // namespace

// Freezing comes first: the reference is returned without holding the lock, which works because
// configure refuses to write from then on. Even a plain read of the environment therefore ends the
// time in which it can be configured.
const QGAEnvironment& processEnvironment() {
    freezeProcessEnvironment();
    return processEnvironmentStorage();
}

std::filesystem::path processCachesDir() {
    return cachesDirOf(processEnvironment());
}

void freezeProcessEnvironment() {
    std::lock_guard lock(processMutex());
    processFrozen() = true;
}

// The dispatcher gets the clock and archive members, not the environment's values, so a missing
// clock is replaced once for both. It keeps a reference to the archive, which must therefore exist
// before it and outlive it.
Core::Core(const QGAEnvironment& environment)
    : clock(environment.clock ? environment.clock : SystemClock::shared())
    , userDefaults(environment.userDefaults)
    , archive(cachesDirOf(environment))
    , dispatcher(
          std::make_unique<QGARequestService>(clock, archive, environment.collectorAddress)) {}

// Returns a copy made under the lock, so the caller works on a snapshot that later property
// changes do not touch.
ValueMap Core::getUserproperties() const {
    std::lock_guard lock(userPropertiesMutex);
    return userProperties.getDictionary();
}

} // namespace detail

namespace {

const char* yesNo(bool value) {
    return value ? "YES" : "NO";
}

} // namespace

QGAServiceManager::QGAServiceManager(QGAEnvironment environment)
    : core_(std::make_shared<detail::Core>(environment)) {
    // The stored debug preference is read here, at construction; newTracker consults the saved
    // flag and not the store. Without a store or a value the flag keeps its initial state.
    if (core_->userDefaults) {
        if (const auto debug = core_->userDefaults->value("GADebugMode"))
            userDefaultsDebugMode_ = boolValue(*debug);
    }
}

QGAServiceManager::~QGAServiceManager() = default;

// The check and the write share one critical section, so the environment cannot be frozen between
// them. Returns false, leaving the environment as it was, once it has been read.
bool QGAServiceManager::configure(QGAEnvironment environment) {
    std::lock_guard lock(detail::processMutex());
    if (detail::processFrozen())
        return false;
    detail::processEnvironmentStorage() = std::move(environment);
    return true;
}

const QGAEnvironment& QGAServiceManager::processEnvironment() {
    return detail::processEnvironment();
}

QGAServiceManager& QGAServiceManager::getInstance() {
    // The log is made first so that it outlives the manager, which still
    // writes to it while its dispatcher shuts down at exit.
    QGALog::getInstance();
    // Asking for the environment freezes it, so a configure call after the first getInstance
    // returns false.
    static QGAServiceManager instance(detail::processEnvironment());
    return instance;
}

// The comparison decides just whether a line is logged. The value is forwarded on each call, so
// the dispatcher receives it even if the manager's own copy already matches.
void QGAServiceManager::setOptOut(bool optOut) {
    if (optOut_.load() != optOut)
        QGA_INFO("QGAServiceManager::setOptOut",
                 "[QGAServiceManager::setOptOut] : change optout : %s", yesNo(optOut));
    optOut_.store(optOut);
    core_->dispatcher->setOptOut(optOut);
}

void QGAServiceManager::setAgreement(bool agreement) {
    if (agreement_.load() != agreement)
        QGA_INFO("QGAServiceManager::setAgreement",
                 "[QGAServiceManager::setAgreement] : change agreement : %s", yesNo(agreement));
    agreement_.store(agreement);
    core_->dispatcher->setAgreement(agreement);
}

void QGAServiceManager::setDryRun(bool dryRun) {
    if (dryRun_.load() != dryRun)
        QGA_INFO("QGAServiceManager::setDryRun",
                 "[QGAServiceManager::setDryRun] : change dryrun : %s", yesNo(dryRun));
    dryRun_.store(dryRun);
    core_->dispatcher->setDryRun(dryRun);
}

// Exact comparison of doubles is enough here, as a mismatch merely produces a log line; the
// interval is stored and forwarded either way.
void QGAServiceManager::setDispatchInterval(double seconds) {
    if (!(dispatchInterval_.load() == seconds))
        QGA_INFO("QGAServiceManager::setDispatchInterval",
                 "[QGAServiceManager::setDispatchInterval] : change dispatchInterval : %f",
                 seconds);
    dispatchInterval_.store(seconds);
    core_->dispatcher->setDispatchInterval(seconds);
}

void QGAServiceManager::setCustomCachesDir(const std::filesystem::path& folder) {
    core_->archive.setCustomCachesDir(folder);
}

// Returns null when the secret or id is missing or the id does not start with "G-". For an id that
// already has a tracker, that tracker comes back unchanged: the secret, user id and debug mode of
// the new call are ignored until removeTracker is called.
std::shared_ptr<QGATracker>
QGAServiceManager::newTracker(const std::optional<std::string>& apiSecret,
                              const std::optional<std::string>& measurementId,
                              const std::optional<std::string>& userId, bool debugMode) {
    constexpr const char* kFunc = "QGAServiceManager::newTracker";
    if (!apiSecret || !measurementId) {
        QGA_ERROR(kFunc, "[QGAServiceManager::newTracker] parameter error");
        return nullptr;
    }
    // Works on a snapshot, so the properties lock is free again when initAppInfo takes it. This
    // step precedes the format check, so a call refused for its id may still have filled in the
    // app information.
    const ValueMap properties = getUserproperties();
    if (properties.empty() || properties.count("app_name") == 0) {
        QGA_ERROR(kFunc, "[QGAServiceManager::newTracker] call ServiceManager::initAppInfo");
        initAppInfo(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    }
    const std::string& tid = *measurementId;
    // Case-sensitive prefix test. An id shorter than two characters, even an empty one, simply
    // compares unequal and is refused.
    if (tid.compare(0, 2, "G-") != 0) {
        QGA_ERROR(kFunc, "[QGAServiceManager::newTracker] format error tid:%s", tid.c_str());
        return nullptr;
    }
    if (const auto found = trackers_.find(tid); found != trackers_.end()) {
        QGA_INFO(kFunc, "[QGAServiceManager::newTracker] found tracker for tid:%s", tid.c_str());
        return found->second;
    }
    QGA_INFO(kFunc, "[QGAServiceManager::newTracker] create new tracker for tid:%s", tid.c_str());
    auto tracker = std::make_shared<QGATrackerSetter>(tid, core_);
    QGA_INFO(kFunc, "[QGAServiceManager::newTracker] tid:%s", tid.c_str());
    tracker->set(tid, "tid");
    tracker->set(*apiSecret, "api"); // never logged
    if (userId)
        tracker->set(*userId, "user_id");
    // Drawn once per tracker, so its events carry the same session id. Removing the tracker and
    // making it again starts a new one.
    const std::string sessionId = std::to_string(detail::nextRandom());
    QGA_INFO(kFunc, "[QGAServiceManager::newTracker] sessionId:%s", sessionId.c_str());
    tracker->set(sessionId, "session_id");
    // The moment recorded by initAppInfo; the tracker subtracts it from the send time to get the
    // engagement time.
    tracker->setStartSessionTime(startSessionTime_);
    // A stored true overrides the parameter, while a stored false or no value leaves the choice to
    // it. The preference can thus switch debug mode on but not off.
    if (userDefaultsDebugMode_) {
        QGA_INFO(kFunc, "[QGAServiceManager::newTracker] DebugMode from UserDefaults");
        tracker->setDebugMode(true);
    } else {
        QGA_INFO(kFunc, "[QGAServiceManager::newTracker] DebugMode from parameter");
        tracker->setDebugMode(debugMode);
    }
    trackers_[tid] = tracker;
    return tracker;
}

// Drops the manager's reference; a caller still holding the tracker can go on using it. An unknown
// id changes nothing.
void QGAServiceManager::removeTracker(const std::optional<std::string>& measurementId) {
    if (!measurementId) {
        QGA_ERROR("QGAServiceManager::removeTracker",
                  "[QGAServiceManager::removeTracker] mesaurementid is nil");
        return;
    }
    trackers_.erase(*measurementId);
}

void QGAServiceManager::initAppInfo(const std::optional<std::string>& name,
                                    const std::optional<std::string>& id,
                                    const std::optional<std::string>& version,
                                    const std::optional<std::string>& installer) {
    constexpr const char* kFunc = "QGAServiceManager::initAppInfo";
    // Held for the whole update, so getUserproperties cannot return a set with the new name but
    // the old version.
    std::lock_guard lock(core_->userPropertiesMutex);
    QGADictionarySetter& properties = core_->userProperties;

    // A name given by the caller is used as it is; just the program name from the platform goes
    // through the cutting helper.
    const std::string appName =
        name ? *name : QGAUtil::asNecessaryCutString(platform::programName());
    QGA_INFO(kFunc, "[QGAServiceManager::initAppInfo] App name:%s", appName.c_str());
    properties.setStringValue(appName, "app_name");
    // Without an id the key is left alone, so a value from an earlier call stays. The installer
    // below behaves the same way.
    if (id) {
        QGA_INFO(kFunc, "[QGAServiceManager::initAppInfo] id:%s", id->c_str());
        properties.setStringValue(*id, "app_id");
    }
    // No bundle version on this platform: an empty version unless given.
    const std::string appVersion = version ? *version : std::string();
    QGA_INFO(kFunc, "[QGAServiceManager::initAppInfo] version:%s", appVersion.c_str());
    properties.setStringValue(appVersion, "app_version");
    if (installer) {
        QGA_INFO(kFunc, "[QGAServiceManager::initAppInfo] installer id:%s", installer->c_str());
        properties.setStringValue(*installer, "app_installer_id");
    }

    const platform::SystemVersion os = platform::systemVersion();
    // Large enough for the longest case: three 64-bit numbers of up to 20 characters, two dots and
    // the terminator make 63. The buffer is used twice, which works because the first text is
    // copied into osName before the second is written.
    char text[96];
    std::snprintf(text, sizeof text, "%ld.%ld", os.major, os.minor);
    const std::string osName = QGAUtil::asNecessaryCutString(text);
    QGA_INFO(kFunc, "[QGAServiceManager::initAppInfo] opreating_system_name:%s", osName.c_str());
    properties.setStringValue(osName, "operating_system_name");
    std::snprintf(text, sizeof text, "%ld.%ld.%ld", os.major, os.minor, os.patch);
    const std::string osVersion = QGAUtil::asNecessaryCutString(text);
    QGA_INFO(kFunc, "[QGAServiceManager::initAppInfo] operating_system_version:%s",
             osVersion.c_str());
    properties.setStringValue(osVersion, "operating_system_version");

    std::string architecture = "unknown";
    if (const auto machine = platform::machineName())
        architecture = QGAUtil::asNecessaryCutString(*machine);
    else
        QGA_ERROR(kFunc, "The OS architecture could not get, so unknown was set.");
    QGA_INFO(kFunc, "[QGAServiceManager::initAppInfo] os_architecture:%s", architecture.c_str());
    properties.setStringValue(architecture, "os_architecture");

    // Each call moves the session start to the present, so trackers created afterwards count their
    // engagement time from here.
    startSessionTime_ = core_->clock->now();
    QGA_INFO(kFunc, "[QGAServiceManager::initAppInfo] sesion time:%lf", startSessionTime_);
}

// A null pointer is accepted and leaves the properties as they are.
void QGAServiceManager::setUserproperties(const ValueMap* properties) {
    if (!properties)
        return;
    std::lock_guard lock(core_->userPropertiesMutex);
    core_->userProperties.setDictionary(*properties);
}

ValueMap QGAServiceManager::getUserproperties() const {
    return core_->getUserproperties();
}

// The argument must be empty on entry; a region already set is refused with false. True does not
// promise a region, since the platform may have none and the argument then stays empty.
bool QGAServiceManager::getRegion(std::optional<std::string>& region) const {
    if (region) {
        QGA_ERROR("QGAServiceManager::getRegion", "[QGAServiceManager::getRegion] parameter error");
        return false;
    }
    region = platform::localeRegion();
    QGA_ERROR("QGAServiceManager::getRegion", "[QGAServiceManager::getRegion] region:%s",
              region ? region->c_str() : "(null)");
    return true;
}

// Starts one pass and blocks until it completes or the timeout in seconds expires; 0 or less waits
// without limit. The caller is not told which of the two happened.
void QGAServiceManager::dispatch(double timeout) {
    struct Flag {
        std::mutex mutex;
        std::condition_variable changed;
        bool done = false;
    };
    // Shared with the completion, because the pass may finish after a timed-out wait has returned,
    // when a flag on this stack frame would be gone.
    auto flag = std::make_shared<Flag>();
    core_->dispatcher->dispatch([flag] {
        std::lock_guard lock(flag->mutex);
        flag->done = true;
        flag->changed.notify_all();
    });
    // Locked after the pass is started: a completion run on this thread inside the call would
    // otherwise lock the same mutex twice. One that runs before the wait begins is not lost, as
    // the predicate checks done first.
    std::unique_lock lock(flag->mutex);
    if (timeout > 0)
        flag->changed.wait_for(lock, std::chrono::duration<double>(timeout),
                               [&] { return flag->done; });
    else
        flag->changed.wait(lock, [&] { return flag->done; });
}

void QGAServiceManager::clean() {
    core_->dispatcher->cleanAllCaches();
    QGALog::getInstance().clearLogFile();
}

// Falls back to the parent while the save directory does not exist, and to nothing when neither
// does.
std::optional<std::filesystem::path> QGAServiceManager::getSaveDir() const {
    const std::filesystem::path dir = core_->archive.getSaveDir();
    // With an error code the checks do not throw; a path that cannot be examined counts as no
    // directory.
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec))
        return dir;
    if (std::filesystem::is_directory(dir.parent_path(), ec))
        return dir.parent_path();
    return std::nullopt;
}

detail::QGARequestService& QGAServiceManager::requestService() {
    return *core_->dispatcher;
}

} // namespace tallymeter
