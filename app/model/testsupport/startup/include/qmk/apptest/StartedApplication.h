// The application's start-up on Linux as the core has it, for the tests of
// the areas above the core and for the start-up check program, in the
// program's order: the Linux platform services, the instance lock, the
// standard preference store and the crash marker (ApplicationStartup), the
// environment model with the unit and the language the store gives; then,
// when asked, the main model (created, started, and both preference bridges
// run over it). Quitting ends the main model and writes its histories, then
// saves the stores, removes the marker and lets go of the lock. One per
// process.
#pragma once

#include "qmk/common/Environment.h"
#include "qmk/common/LanguageSetting.h"
#include "qmk/common/LaunchAppType.h"
#include "qmk/mediator/ApplicationStartup.h"

#include <functional>
#include <memory>
#include <string>

namespace qmk::model {
class ImageManager;
class MainModel;
} // namespace qmk::model

namespace qmk::apptest {

class StartedApplication {
public:
    // Told each step once it is done, by a short name ("instance lock
    // <path>", "main model", "lock released", ...).
    using StepReport = std::function<void(const std::string&)>;

    // Throws what the start throws (std::runtime_error while another run
    // holds the lock or without a private runtime folder); nothing of the
    // user's stores is read or written then.
    explicit StartedApplication(model::LanguageType defaultLanguage = model::LanguageType::English,
                                model::LaunchAppType launchType = model::LaunchAppType::Files,
                                StepReport report = {});
    ~StartedApplication();
    StartedApplication(const StartedApplication&) = delete;
    StartedApplication& operator=(const StartedApplication&) = delete;

    // The application's main model over the image manager and the
    // environment, as the program makes it: MainModel::create,
    // initializeAtStartup, the stored preferences resolved against its
    // printer, then applied to its print setting. Once; std::logic_error
    // for a second one or after quit.
    std::shared_ptr<model::MainModel>
    startMainModel(const std::shared_ptr<model::ImageManager>& imageManager);

    // With a main model: its image tasks cancelled and waited for,
    // endProcessing, selectHistoryWrite, the model let go of; then every
    // store saved, the marker removed and the lock let go of. Harmless twice.
    void quit();

    model::ApplicationStartup& startup() { return startup_; }
    const std::shared_ptr<model::Environment>& environment() const { return environment_; }
    const std::shared_ptr<model::MainModel>& mainModel() const { return mainModel_; }

private:
    void report(const std::string& step) const;

    StepReport report_;
    model::ApplicationStartup startup_;
    std::shared_ptr<model::Environment> environment_;
    std::shared_ptr<model::MainModel> mainModel_;
};

} // namespace qmk::apptest
