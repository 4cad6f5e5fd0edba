// The application environment's process-wide values: the display unit and
// the decimal separator that lengths and number texts depend on, and the
// kind of launch and host application that decide where images come from.
// Each is fixed once at start-up: only the first value stored in a process
// counts.
#pragma once

#include "qmk/common/FloatingPointType.h"
#include "qmk/common/UnitType.h"

#include <cstdint>
#include <string>

namespace qmk::model {

// Who launched the program.
enum class LaunchAppType : int32_t {
    RawDevelopmentHost = 0,
    LightroomFolder = 1,
    Photoshop = 2,
    Files = 3,
};

// The host application the images come from: 0 this program alone, 1 the
// RAW-development application, 2 Photoshop, 3 Photoshop Lightroom, 4
// Photoshop Elements.
enum class PluginAppType : int32_t {
    Marquetta = 0,
    RawDevelopmentHost = 1,
    Photoshop = 2,
    PhotoshopLightroom = 3,
    PhotoshopElements = 4,
};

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

    // Files opened directly until start-up stores a launch kind.
    static LaunchAppType launchAppType();
    // This program alone until start-up stores a host type.
    static PluginAppType pluginAppType();

    // Store the process value on the first call; later calls change nothing.
    // Return whether this call stored it.
    static bool storeProcessUnitType(UnitType type);
    static bool storeProcessFloatingPointType(FloatingPointType type);
    static bool storeProcessLaunchAppType(LaunchAppType type);
    static bool storeProcessPluginAppType(PluginAppType type);

    // Back to the values before start-up, so tests do not depend on their
    // order. Never called by the application.
    static void resetProcessValuesForTesting();
};

} // namespace qmk::model
