// ApplicationStartup: the lock, the stores and the crash marker in order.
#include "qmk/mediator/ApplicationStartup.h"

#include "qmk/common/Preferences.h"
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

void ApplicationStartup::quit() {
    if (!started_) {
        return;
    }
    started_ = false;
    common::Preferences::saveAll();
    crushReporter_.reset();
    lock_.release();
}

} // namespace qmk::model
