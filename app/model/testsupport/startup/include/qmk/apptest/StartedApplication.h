// The application's start-up on Linux as far as the core has it, for the
// tests of the areas above the core and for the start-up check program:
// the Linux platform services, the instance lock, the standard preference
// store and the crash marker (ApplicationStartup), then the environment
// model with the unit and the language the store gives. Quitting saves the
// stores, removes the marker and lets go of the lock. One per process.
#pragma once

#include "qmk/common/Environment.h"
#include "qmk/common/LanguageSetting.h"
#include "qmk/common/LaunchAppType.h"
#include "qmk/mediator/ApplicationStartup.h"

#include <memory>

namespace qmk::apptest {

class StartedApplication {
public:
    // Throws what the start throws (std::runtime_error while another run
    // holds the lock or without a private runtime folder); nothing of the
    // user's stores is read or written then.
    explicit StartedApplication(model::LanguageType defaultLanguage = model::LanguageType::English,
                                model::LaunchAppType launchType = model::LaunchAppType::Files);
    ~StartedApplication();
    StartedApplication(const StartedApplication&) = delete;
    StartedApplication& operator=(const StartedApplication&) = delete;

    void quit();

    model::ApplicationStartup& startup() { return startup_; }
    const std::shared_ptr<model::Environment>& environment() const { return environment_; }

private:
    model::ApplicationStartup startup_;
    std::shared_ptr<model::Environment> environment_;
};

} // namespace qmk::apptest
