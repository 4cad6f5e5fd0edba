// StartedApplication: the start-up steps in the application's order.
#include "qmk/apptest/StartedApplication.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/print/PrintSettingPreferences.h"
#include "qmk/image/ImageManager.h"
#include "qmk/mediator/PreferencesEntry.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/userdata/UserDataPath.h"

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace qmk::apptest {

namespace {

// Uses the error_code overload, so a link that can't be read gives an empty string instead of an
// exception.
std::string executablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

} // namespace

// If a step here throws, the destructor does not run and so neither does quit(); only the members
// already built are destroyed.
StartedApplication::StartedApplication(model::LanguageType defaultLanguage,
                                       model::LaunchAppType launchType, StepReport report)
    : report_(std::move(report)) {
    platform::installLinuxPlatformServices();
    // The parameter named report hides the member function and has been moved from, so each call
    // in this constructor needs this->.
    this->report("platform services");
    startup_.start(defaultLanguage);
    this->report("instance lock " + startup_.lock().path());
    this->report("preferences " + model::UserDataPath::gePreferencesDirPath() + "/" +
                 model::UserDataPath::gePreferencesStandardName() + ".xml");
    if (const model::CrushReporter* marker = startup_.crushReporter()) {
        this->report("crash marker " + marker->alivingFilePath());
    }

    model::Environment::initializeApplicationInfos(executablePath(), launchType,
                                                   model::PluginAppType::Marquetta, 0, 0);
    common::Preferences* store = common::Preferences::getStandard();
    store->setValue(common::preferences_keys::KEY_LANGUAGE, static_cast<int>(defaultLanguage));
    environment_ = model::Environment::create();
    environment_->setCurrentLanguageType(defaultLanguage);
    // Only a stored 1 selects Metric; 0, 2 or anything else gives Inch.
    environment_->setCurrentUnitType(
        store->getIntValue(common::preferences_keys::KEY_UNIT_TYPE) == 1 ? model::UnitType::Metric
                                                                         : model::UnitType::Inch);
    this->report("environment");
}

StartedApplication::~StartedApplication() {
    // The step callback can still be called from here, so whatever it refers to must outlive this
    // object.
    quit();
}

std::shared_ptr<model::MainModel>
StartedApplication::startMainModel(const std::shared_ptr<model::ImageManager>& imageManager) {
    // quit() clears mainModel_, so after it only the isStarted() test refuses a new model.
    if (mainModel_ || !startup_.isStarted()) {
        throw std::logic_error("the main model is started once, before quit");
    }
    // Held in the member before the later steps run: if one of them throws, a retry is refused and
    // quit() still ends this model.
    mainModel_ = model::MainModel::create(model::ImageCacheSystemID::Main, nullptr, nullptr,
                                          model::PrintMode::Normal, imageManager, environment_);
    report("main model");
    mainModel_->initializeAtStartup();
    report("initialized at start-up");
    // The stored preferences made consistent with the printer, then pushed
    // into its print setting.
    model::ModelPreferences preferences(*mainModel_);
    model::PreferencesEntry::resolvePreferencesFrom(preferences);
    report("preferences resolved");
    model::PreferencesEntry::applyPreferencesTo(preferences);
    report("preferences applied");
    return mainModel_;
}

// Each half has its own guard, so quitting without a main model, or a second time, skips what does
// not apply.
void StartedApplication::quit() {
    if (mainModel_) {
        // As the program quits: the image tasks end before the model ends.
        mainModel_->cancelImageTaskAll();
        platform::MainLoop::instance().runUntil([this] { return !mainModel_->isBusy(); },
                                                std::chrono::seconds(60));
        mainModel_->endProcessing();
        report("end processing");
        // Has to come before startup_.quit(), which saves the stores and releases the lock.
        mainModel_->selectHistoryWrite();
        report("histories written");
        // Drops only this object's reference; a caller that kept the pointer from startMainModel
        // keeps the model alive.
        mainModel_.reset();
    }
    if (startup_.isStarted()) {
        // One call does all three steps reported below, so those lines appear together once it has
        // returned.
        startup_.quit();
        report("preferences saved");
        report("crash marker removed");
        report("lock released");
    }
}

void StartedApplication::report(const std::string& step) const {
    // Calling an empty std::function throws, and the default StepReport is empty.
    if (report_) {
        report_(step);
    }
}

} // namespace qmk::apptest
