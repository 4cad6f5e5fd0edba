// The application's standard preference store: its 72 keys with their
// defaults, registered and loaded once at start-up ("Preferences.xml" in the
// preference stores' folder). A store that carries no valid version, or one
// written by a later version, is reset to the defaults; a run whose store
// was not written by this version, or whose privacy policy was not confirmed
// for it while usage surveys are on, is marked as a first boot. Main thread
// only.
#pragma once

#include "qmk/common/LanguageSetting.h"

namespace qmk::model {

class IPreferencesModel;

class PreferencesSetup {
public:
    // The version this program writes into the store.
    static constexpr const char* PREFERENCES_VERSION = "1.6.0";

    // Installs the bridges (PreferencesEntry), registers and loads the
    // standard store and applies the version and first-run rules.
    // "Language" defaults to the given type, "UnitType" to 1 (millimetres)
    // under a metric locale, else 2 (inches). Once per process: a second call
    // throws std::invalid_argument and changes nothing.
    static void setUp(LanguageType defaultLanguage);

    // Without roll paper in the current print setting, the preview type goes
    // back to 0. Nothing else is touched.
    static void resolvePreferencesFrom(const IPreferencesModel& mainModel);
    // Pushes the stored print preferences into the current print setting.
    static void applyPreferencesTo(IPreferencesModel& mainModel);

    // True when all seven confirm-dialog flags are on.
    static bool showsAllConfirmDialogs();
    // Turns the seven confirm-dialog flags back on.
    static void resetAllShowConfirmDialogFlags();
};

} // namespace qmk::model
