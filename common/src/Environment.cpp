// Process-wide unit, decimal separator, launch kind and host type of the
// environment.
#include "qmk/common/Environment.h"

namespace qmk::model {

namespace {

// Written during start-up on the main thread only.
struct ProcessValues {
    UnitType unitType = UnitType::Metric;
    bool unitTypeStored = false;
    FloatingPointType floatingPointType = FloatingPointType::Period;
    bool floatingPointTypeStored = false;
    LaunchAppType launchAppType = LaunchAppType::Files;
    bool launchAppTypeStored = false;
    PluginAppType pluginAppType = PluginAppType::Marquetta;
    bool pluginAppTypeStored = false;
};

// Stores value into slot on the first call only.
template <class T> bool storeOnce(T& slot, bool& stored, T value) {
    if (stored) {
        return false;
    }
    slot = value;
    stored = true;
    return true;
}

ProcessValues& processValues() {
    static ProcessValues values;
    return values;
}

} // namespace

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
    static const std::string period = ".";
    static const std::string comma = ",";
    return isFloatingPoint() ? period : comma;
}

bool Environment::storeProcessUnitType(UnitType type) {
    ProcessValues& values = processValues();
    if (values.unitTypeStored) {
        return false;
    }
    values.unitType = type;
    values.unitTypeStored = true;
    return true;
}

bool Environment::storeProcessFloatingPointType(FloatingPointType type) {
    ProcessValues& values = processValues();
    if (values.floatingPointTypeStored) {
        return false;
    }
    values.floatingPointType = type;
    values.floatingPointTypeStored = true;
    return true;
}

LaunchAppType Environment::launchAppType() {
    return processValues().launchAppType;
}

PluginAppType Environment::pluginAppType() {
    return processValues().pluginAppType;
}

bool Environment::storeProcessLaunchAppType(LaunchAppType type) {
    ProcessValues& values = processValues();
    return storeOnce(values.launchAppType, values.launchAppTypeStored, type);
}

bool Environment::storeProcessPluginAppType(PluginAppType type) {
    ProcessValues& values = processValues();
    return storeOnce(values.pluginAppType, values.pluginAppTypeStored, type);
}

void Environment::resetProcessValuesForTesting() {
    processValues() = ProcessValues{};
}

} // namespace qmk::model
