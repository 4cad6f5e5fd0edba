// Process-wide unit and decimal separator of the environment.
#include "qmk/common/Environment.h"

namespace qmk::model {

namespace {

// Written during start-up on the main thread only.
struct ProcessValues {
    UnitType unitType = UnitType::Metric;
    bool unitTypeStored = false;
    FloatingPointType floatingPointType = FloatingPointType::Period;
    bool floatingPointTypeStored = false;
};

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

void Environment::resetProcessValuesForTesting() {
    processValues() = ProcessValues{};
}

} // namespace qmk::model
