// The environment's process-wide values and its model.
#include "qmk/common/Environment.h"

#include "qmk/common/LocaleUtil.h"

#include <utility>

namespace qmk::model {

namespace {

// Written during start-up on the main thread only.
struct ProcessValues {
    // Readers get these defaults until something is stored. The flag beside a value, not the value
    // itself, records the store, so storing a value equal to its default uses up the one chance
    // too.
    UnitType unitType = UnitType::Metric;
    bool unitTypeStored = false;
    FloatingPointType floatingPointType = FloatingPointType::Period;
    bool floatingPointTypeStored = false;
    LaunchAppType launchAppType = LaunchAppType::Files;
    bool launchAppTypeStored = false;
    PluginAppType pluginAppType = PluginAppType::Marquetta;
    bool pluginAppTypeStored = false;
    LanguageType languageType = LanguageType::English;
    bool languageTypeStored = false;
    std::string languageID;
    bool languageIDStored = false;
    // Has no flag: onCurrentUnitTypeChanged() may rewrite it again and again, with 2 for metric
    // and 3 otherwise.
    int32_t numberOfDecimals = 2;
    std::string executablePath;
    std::string workingDirPath;
    int32_t launchAppMajorVersion = 0;
    int32_t launchAppMinorVersion = 0;
    bool architectureX64 = false;
};

// Stores value into slot on the first call only.
template <class T> bool storeOnce(T& slot, bool& stored, T value) {
    // A refused value leaves slot as it was, and false tells the caller to leave its own copy
    // alone as well. Storing the same value twice is refused too.
    if (stored) {
        return false;
    }
    slot = std::move(value);
    stored = true;
    return true;
}

// The function-local static is built on the first call, so the values are ready whichever code
// asks first. All Environment objects share this one set.
ProcessValues& processValues() {
    static ProcessValues values;
    return values;
}

} // namespace

std::shared_ptr<Environment> Environment::create() {
    return createInstance<Environment, EnvironmentBase>();
}

// The launch type is read from the process values, so it must be stored before this runs to reach
// the model; otherwise the default, Files, is set.
void Environment::initialize() {
    EnvironmentBase::initialize();
    processValues().architectureX64 = true;
    checkCurrentFloatingPointType();
    setLaunchType(launchAppType());
}

void Environment::checkCurrentFloatingPointType() {
    setCurrentFloatingPointType(floatingPointTypeOf(common::LocaleUtil::decimalSeparator()));
}

// Comma needs the separator to be exactly one comma: "," gives Comma, while ".", ", " or an empty
// string gives Period.
FloatingPointType Environment::floatingPointTypeOf(const std::string& separator) {
    const std::string head = separator.substr(0, 3);
    return head == "," ? FloatingPointType::Comma : FloatingPointType::Period;
}

// The process value decides: the model's own value follows on the first store alone, so a later
// call, on this or another Environment object, changes neither.
void Environment::setForSelfCurrentLanguageType(LanguageType value) {
    if (storeProcessLanguageType(value)) {
        EnvironmentBase::setForSelfCurrentLanguageType(value);
    }
}

void Environment::setForSelfCurrentLanguageID(std::string value) {
    if (storeProcessLanguageID(value)) {
        // Moved from only here, after the store above has taken its copy.
        EnvironmentBase::setForSelfCurrentLanguageID(std::move(value));
    }
}

void Environment::setForSelfCurrentUnitType(UnitType value) {
    if (storeProcessUnitType(value)) {
        EnvironmentBase::setForSelfCurrentUnitType(value);
    }
}

void Environment::setForSelfCurrentFloatingPointType(FloatingPointType value) {
    if (storeProcessFloatingPointType(value)) {
        EnvironmentBase::setForSelfCurrentFloatingPointType(value);
    }
}

void Environment::onCurrentUnitTypeChanged() {
    // unitType() reads the process value, so the new type must be stored before this runs.
    // storeProcessUnitType() by itself leaves the number of decimals as it is.
    processValues().numberOfDecimals = unitType() == UnitType::Metric ? 2 : 3;
}

// Can be called again: paths and version numbers are replaced by each call, while the two types
// keep what was stored first.
void Environment::initializeApplicationInfos(const std::string& executablePath,
                                             LaunchAppType launchType, PluginAppType pluginType,
                                             int32_t majorVersion, int32_t minorVersion) {
    ProcessValues& values = processValues();
    values.executablePath = executablePath;
    const size_t slash = executablePath.find_last_of('/');
    if (slash == std::string::npos) {
        values.workingDirPath.clear();
    } else {
        // "/opt/app/tool" gives "/opt/app". For "/tool" the part before the slash is empty, so the
        // root is written out; a bare "tool" leaves the folder empty.
        values.workingDirPath = slash == 0 ? "/" : executablePath.substr(0, slash);
    }
    storeProcessLaunchAppType(launchType);
    storeProcessPluginAppType(pluginType);
    values.launchAppMajorVersion = majorVersion;
    values.launchAppMinorVersion = minorVersion;
}

LaunchAppType Environment::launchAppType() {
    return processValues().launchAppType;
}

PluginAppType Environment::pluginAppType() {
    return processValues().pluginAppType;
}

int32_t Environment::launchAppMajorVersion() {
    return processValues().launchAppMajorVersion;
}

int32_t Environment::launchAppMinorVersion() {
    return processValues().launchAppMinorVersion;
}

// The reference is to the shared string itself, so a caller that holds on to it sees the next
// initializeApplicationInfos() change it.
const std::string& Environment::executablePath() {
    return processValues().executablePath;
}

const std::string& Environment::workingDirPath() {
    return processValues().workingDirPath;
}

bool Environment::isArchitectureX64() {
    return processValues().architectureX64;
}

LanguageType Environment::languageType() {
    return processValues().languageType;
}

const std::string& Environment::languageID() {
    return processValues().languageID;
}

UnitType Environment::unitType() {
    return processValues().unitType;
}

bool Environment::isMetric() {
    return unitType() == UnitType::Metric;
}

FloatingPointType Environment::floatingPointType() {
    return processValues().floatingPointType;
}

bool Environment::isFloatingPoint() {
    return floatingPointType() == FloatingPointType::Period;
}

const std::string& Environment::getFloatingPointType() {
    // Static strings keep the returned reference valid after the call; which of them is returned
    // is decided anew each time.
    static const std::string period = ".";
    static const std::string comma = ",";
    return isFloatingPoint() ? period : comma;
}

int32_t Environment::getNumberOfDecimals() {
    return processValues().numberOfDecimals;
}

bool Environment::storeProcessUnitType(UnitType type) {
    ProcessValues& values = processValues();
    return storeOnce(values.unitType, values.unitTypeStored, type);
}

bool Environment::storeProcessFloatingPointType(FloatingPointType type) {
    ProcessValues& values = processValues();
    return storeOnce(values.floatingPointType, values.floatingPointTypeStored, type);
}

bool Environment::storeProcessLaunchAppType(LaunchAppType type) {
    ProcessValues& values = processValues();
    return storeOnce(values.launchAppType, values.launchAppTypeStored, type);
}

bool Environment::storeProcessPluginAppType(PluginAppType type) {
    ProcessValues& values = processValues();
    return storeOnce(values.pluginAppType, values.pluginAppTypeStored, type);
}

bool Environment::storeProcessLanguageType(LanguageType type) {
    ProcessValues& values = processValues();
    return storeOnce(values.languageType, values.languageTypeStored, type);
}

// An empty ID counts as stored as well, since the flag is what blocks the next call.
bool Environment::storeProcessLanguageID(const std::string& id) {
    ProcessValues& values = processValues();
    return storeOnce(values.languageID, values.languageIDStored, id);
}

void Environment::resetProcessValuesForTesting() {
    // The fresh struct clears the flags together with the values, so each can be stored again.
    // Environment objects that already exist keep what their models hold.
    processValues() = ProcessValues{};
}

} // namespace qmk::model
