// The core's part of the application's start and quit: the instance lock
// first, then the standard preference store and the crash marker; at quit
// every store saved, the marker removed and the lock let go of, in that
// order. The main model joins between start and quit. Main thread only.
#pragma once

#include "qmk/common/LanguageSetting.h"
#include "qmk/mediator/ApplicationLock.h"
#include "qmk/mediator/CrushReporter.h"

#include <memory>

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
    // Saves every preference store, removes the crash marker and lets go of
    // the lock; harmless twice.
    void quit();

    bool isStarted() const { return started_; }
    const ApplicationLock& lock() const { return lock_; }
    // The crash marker of this run, null outside start and quit.
    CrushReporter* crushReporter() const { return crushReporter_.get(); }

private:
    ApplicationLock lock_;
    std::unique_ptr<CrushReporter> crushReporter_;
    bool started_ = false;
};

} // namespace qmk::model
