// The core's part of the application's start and quit: the instance lock
// first, then the standard preference store and the crash marker; at quit
// every store saved, the marker removed and the lock let go of, in that
// order. The main model joins between start and quit. Main thread only.
#pragma once

#include "qmk/common/LanguageSetting.h"
#include "qmk/common/PreferencesSaving.h"
#include "qmk/mediator/ApplicationLock.h"
#include "qmk/mediator/CrushReporter.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qmk::model {

class ApplicationStartup {
public:
    ApplicationStartup() = default;
    ApplicationStartup(const ApplicationStartup&) = delete;
    ApplicationStartup& operator=(const ApplicationStartup&) = delete;
    // Quits when started and not yet quit.
    ~ApplicationStartup();

    // Takes the instance lock, sets up the preference stores
    // (PreferencesSetup::setUp) and makes the crash marker. A start the lock
    // refuses throws its std::runtime_error before any store is read or
    // written; a second start throws std::logic_error.
    void start(LanguageType defaultLanguage);
    // Told, at quit, the stores that could not be saved (they are still in
    // memory); true to save them again (once the user made room), false to
    // end without them.
    using SaveFailureHandler =
        std::function<bool(const std::vector<common::PreferencesSaveFailure>&)>;
    void setSaveFailureHandler(SaveFailureHandler handler) {
        saveFailureHandler_ = std::move(handler);
    }
    // Saves every preference store (while a store fails, the handler is
    // asked and may have them saved again), removes the crash marker and
    // lets go of the lock; harmless twice. The stores that were not saved
    // in the end; none after a second quit.
    std::vector<common::PreferencesSaveFailure> quit();

    bool isStarted() const { return started_; }
    const ApplicationLock& lock() const { return lock_; }
    // The crash marker of this run, null outside start and quit.
    CrushReporter* crushReporter() const { return crushReporter_.get(); }

private:
    ApplicationLock lock_;
    std::unique_ptr<CrushReporter> crushReporter_;
    bool started_ = false;
    SaveFailureHandler saveFailureHandler_;
};

} // namespace qmk::model
