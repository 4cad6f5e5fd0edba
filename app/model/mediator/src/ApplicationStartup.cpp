// ApplicationStartup: the lock, the stores and the crash marker in order.
#include "qmk/mediator/ApplicationStartup.h"

#include "qmk/common/PreferencesSaving.h"
#include "qmk/mediator/PreferencesSetup.h"

#include <stdexcept>

namespace qmk::model {

ApplicationStartup::~ApplicationStartup() {
    quit();
}

void ApplicationStartup::start(LanguageType defaultLanguage) {
    if (started_) {
        throw std::logic_error("The application has been started already.");
    }
    lock_.acquire();
    try {
        PreferencesSetup::setUp(defaultLanguage);
    } catch (...) {
        lock_.release();
        throw;
    }
    crushReporter_ = std::make_unique<CrushReporter>();
    started_ = true;
}

std::vector<common::PreferencesSaveFailure> ApplicationStartup::quit() {
    if (!started_) {
        return {};
    }
    started_ = false;
    std::vector<common::PreferencesSaveFailure> failed = common::saveAllPreferences();
    while (!failed.empty() && saveFailureHandler_ && saveFailureHandler_(failed)) {
        failed = common::saveAllPreferences();
    }
    crushReporter_.reset();
    lock_.release();
    return failed;
}

} // namespace qmk::model
