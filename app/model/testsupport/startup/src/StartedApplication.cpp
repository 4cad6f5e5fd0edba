// StartedApplication: the start-up steps in the application's order.
#include "qmk/apptest/StartedApplication.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include <filesystem>
#include <system_error>

namespace qmk::apptest {

namespace {

std::string executablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

} // namespace

StartedApplication::StartedApplication(model::LanguageType defaultLanguage,
                                       model::LaunchAppType launchType) {
    platform::installLinuxPlatformServices();
    startup_.start(defaultLanguage);

    model::Environment::initializeApplicationInfos(executablePath(), launchType,
                                                   model::PluginAppType::Marquetta, 0, 0);
    common::Preferences* store = common::Preferences::getStandard();
    store->setValue(common::preferences_keys::KEY_LANGUAGE, static_cast<int>(defaultLanguage));
    environment_ = model::Environment::create();
    environment_->setCurrentLanguageType(defaultLanguage);
    environment_->setCurrentUnitType(
        store->getIntValue(common::preferences_keys::KEY_UNIT_TYPE) == 1 ? model::UnitType::Metric
                                                                         : model::UnitType::Inch);
}

StartedApplication::~StartedApplication() {
    quit();
}

void StartedApplication::quit() {
    startup_.quit();
}

} // namespace qmk::apptest
