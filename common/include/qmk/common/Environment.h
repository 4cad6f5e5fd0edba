// The application environment's process-wide values that lengths and number
// texts depend on: the display unit and the decimal separator. Each is fixed
// once at start-up: only the first value stored in a process counts.
#pragma once

#include "qmk/common/FloatingPointType.h"
#include "qmk/common/UnitType.h"

#include <string>

namespace qmk::model {

class Environment {
public:
    // Millimetres until start-up stores a unit.
    static UnitType unitType();
    // True only for unit type 1 (millimetres).
    static bool isMetric();
    // The period until start-up stores a separator.
    static FloatingPointType floatingPointType();
    static bool isFloatingPoint();
    // The separator text: "." for type 1, "," for any other type.
    static const std::string& getFloatingPointType();

    // Store the process value on the first call; later calls change nothing.
    // Return whether this call stored it.
    static bool storeProcessUnitType(UnitType type);
    static bool storeProcessFloatingPointType(FloatingPointType type);

    // Back to the values before start-up, so tests do not depend on their
    // order. Never called by the application.
    static void resetProcessValuesForTesting();
};

} // namespace qmk::model
