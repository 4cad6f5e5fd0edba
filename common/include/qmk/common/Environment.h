// The application environment: the facts of this run that do not change once
// known (how the program was launched, the host application and its
// version, the program's folder, the language, the display unit, the decimal
// separator and the decimals lengths show). They exist twice: as process-wide
// values that static members read from anywhere (also before any model
// exists), and as the observable properties of the one environment model
// that start-up creates and the presentation layer observes.
//
// Each process value is fixed by its first setting: the environment's stores
// (and the storeProcess… members) keep the first value of a process and
// ignore later ones, while the setters still announce them.
#pragma once

#include "qmk/common/EnvironmentBase.h"
#include "qmk/common/FloatingPointType.h"
#include "qmk/common/LanguageSetting.h"
#include "qmk/common/LaunchAppType.h"
#include "qmk/common/UnitType.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class Environment : public EnvironmentBase {
public:
    // The environment model. Its initialisation detects the decimal
    // separator of the user's locale, stores it, and takes over the process
    // launch kind.
    static std::shared_ptr<Environment> create();

    // ---- process-wide values ----

    // Stores the program's path, the launch kind, the host type and the
    // host's version, and derives the working folder. The launch kind and
    // the host type keep their first value.
    static void initializeApplicationInfos(const std::string& executablePath,
                                           LaunchAppType launchType, PluginAppType pluginType,
                                           int32_t majorVersion, int32_t minorVersion);
    // Files opened directly until start-up stores a launch kind.
    static LaunchAppType launchAppType();
    // This program alone until start-up stores a host type.
    static PluginAppType pluginAppType();
    // The launching host's version; 0 until start-up stores it.
    static int32_t launchAppMajorVersion();
    static int32_t launchAppMinorVersion();
    static const std::string& executablePath();
    // The executable's path up to its last "/"; empty when it has none.
    static const std::string& workingDirPath();
    // True once an environment model has been created.
    static bool isArchitectureX64();

    // English until the environment model stores a language.
    static LanguageType languageType();
    // Empty until the environment model stores one.
    static const std::string& languageID();

    // Millimetres until start-up stores a unit.
    static UnitType unitType();
    // True only for unit type 1 (millimetres).
    static bool isMetric();
    // The period until start-up stores a separator.
    static FloatingPointType floatingPointType();
    static bool isFloatingPoint();
    // The separator text: "." for type 1, "," for any other type.
    static const std::string& getFloatingPointType();
    // The decimals a length shows: 2 in millimetres, 3 in any other unit
    // (set when the environment's unit changes); 2 until then.
    static int32_t getNumberOfDecimals();

    // The separator type of a locale's decimal separator (its first three
    // bytes are read): 2 for ",", 1 for "." and for any other separator.
    static FloatingPointType floatingPointTypeOf(const std::string& separator);

    // Store the process value on the first call; later calls change nothing.
    // Return whether this call stored it.
    static bool storeProcessUnitType(UnitType type);
    static bool storeProcessFloatingPointType(FloatingPointType type);
    static bool storeProcessLaunchAppType(LaunchAppType type);
    static bool storeProcessPluginAppType(PluginAppType type);
    static bool storeProcessLanguageType(LanguageType type);
    static bool storeProcessLanguageID(const std::string& id);

    // Back to the values before start-up, so tests do not depend on their
    // order. Never called by the application.
    static void resetProcessValuesForTesting();

    // ---- the model's stores: the first value of the process only ----
    void setForSelfCurrentLanguageType(LanguageType value) override;
    void setForSelfCurrentLanguageID(std::string value) override;
    void setForSelfCurrentUnitType(UnitType value) override;
    void setForSelfCurrentFloatingPointType(FloatingPointType value) override;

protected:
    void initialize() override;
    void onCurrentUnitTypeChanged() override;

private:
    // Asks the locale for its decimal separator and stores its type.
    void checkCurrentFloatingPointType();
};

} // namespace qmk::model
