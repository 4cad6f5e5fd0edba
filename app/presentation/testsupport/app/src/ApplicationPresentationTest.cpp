/*
 * Surrounds one test with a whole application and takes it apart again. SetUp redirects the
 * environment, copies the resources, starts the emulator and registers its printer, so that a
 * later startApplication finds all of it in place. startApplication fills startup and app,
 * openMainWindow works on app, and exitApplication empties both in the opposite order. Environment
 * values go through one saved list, which TearDown plays back after the application and the
 * emulator are gone. The printer store is shared by the tests of a process, so the printers are
 * cleared at both ends of each test.
 */
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/mediator/PreferencesEntry.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrinterManager.h"
#include "dp/testsupport/EmulatorPrinter.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace qmk::presentationtest {

namespace {

namespace fs = std::filesystem;

// The printer library keeps its printer store in the folder of its first
// use: one per test process, removed when the process ends.
class AppPrinterStoreFolder : public ::testing::Environment {
public:
    // The name is worked out at the first call and kept, so a later change of XDG_CACHE_HOME does
    // not move the folder. With the cache at /tmp/c and process 4211 it is
    // /tmp/c/presentation-printers-4211; without the variable it lies under the current folder.
    // The process number keeps test programs running side by side apart.
    static const std::string& path() {
        static const std::string folder = [] {
            const char* cache = std::getenv("XDG_CACHE_HOME");
            return (fs::path(cache ? cache : ".") /
                    ("presentation-printers-" + std::to_string(::getpid())))
                .string();
        }();
        return folder;
    }
    void TearDown() override { fs::remove_all(path()); }
};

::testing::Environment* const appPrinterStoreFolder =
    ::testing::AddGlobalTestEnvironment(new AppPrinterStoreFolder);

} // namespace

// Constructor and destructor are defined here because the header only declares PrinterEmulator,
// and the unique_ptr to it needs the complete type to destroy it.
ApplicationPresentationTest::ApplicationPresentationTest() = default;
ApplicationPresentationTest::~ApplicationPresentationTest() = default;

void ApplicationPresentationTest::SetUp() {
    // Has to come before XDG_CACHE_HOME is redirected below: this call fixes the store's folder
    // while the variable still has the process's own value, not a folder that belongs to one test.
    AppPrinterStoreFolder::path();
    const fs::path home = harness.folder();
    setEnvironment("XDG_DATA_HOME", AppPrinterStoreFolder::path());
    setEnvironment("XDG_CONFIG_HOME", (home / "config").string());
    setEnvironment("XDG_CACHE_HOME", (home / "cache").string());
    model::UserDataPath::resetForTesting();

    // The shipped resources the build copied.
    if (const char* shipped = std::getenv("MQT_RESOURCE_DIR")) {
        fs::copy(shipped, resourceFolder(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    // A failed ASSERT leaves only this function. Googletest then skips the test body but still
    // calls TearDown, which therefore has to cope with a missing emulator, app or startup.
    ASSERT_TRUE(dp::LanguageSetting::initialize());
    std::string error;
    auto profile = printeremu::Profile::load("lx-q4", &error);
    ASSERT_TRUE(profile) << error;
    emulator_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
    ASSERT_TRUE(emulator_->start(&error)) << error;
    // The port is read from the running emulator, so this follows start.
    ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(emulator_->port()).c_str(), 1), 0);
    // An earlier test of this process may have left printers in the shared store; the emulator's
    // printer must be the only one.
    removeRegisteredPrinters();
    registerEmulatorPrinter();

    // onWindow replaces the script of a class, so a test that sets its own after SetUp overrides
    // this one.
    harness.onWindow("PrivacyPolicyWindowPresentationModel", [](WindowRun& run) {
        run.as<view_model::PrivacyPolicyWindowPresentationModel>()->ok();
    });
}

void ApplicationPresentationTest::setEnvironment(const char* name, const std::string& value) {
    // Only the first setting of a name is saved. If a variable was unset and a test sets it to a
    // and then to b, the list holds one entry without a value, and TearDown unsets it.
    const bool saved = std::any_of(savedEnvironment_.begin(), savedEnvironment_.end(),
                                   [name](const auto& entry) { return entry.first == name; });
    if (!saved) {
        const char* before = std::getenv(name);
        // The old value is copied into a string before setenv runs, since setenv may invalidate
        // the pointer getenv returned.
        savedEnvironment_.emplace_back(name,
                                       before ? std::optional<std::string>(before) : std::nullopt);
    }
    ::setenv(name, value.c_str(), 1);
}

void ApplicationPresentationTest::TearDown() {
    // The application goes first, while its printer, emulator and folders still exist. A derived
    // fixture may already have ended it; the call then only repeats the resets.
    exitApplication();
    removeRegisteredPrinters();
    emulator_.reset();
    ::unsetenv("MQT_PRINTER_PORT");
    for (const auto& [name, value] : savedEnvironment_) {
        if (value) {
            ::setenv(name.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }
    savedEnvironment_.clear();
    model::UserDataPath::resetForTesting();
}

bool ApplicationPresentationTest::startApplication(model::LaunchAppType launchType,
                                                   const std::string& folder, void* hostConnection,
                                                   const std::string& executablePath) {
    // The startup object is kept in the fixture because exitApplication must call its quit after
    // the model has gone.
    startup = std::make_unique<model::ApplicationStartup>();
    startup->start(model::LanguageType::English);
    // Written between the two start steps, so the model's startup already sees false. A true that
    // a test stored before this call is overwritten; it has to be set afterwards.
    if (common::Preferences* store = common::Preferences::getStandard()) {
        store->setValue(common::preferences_keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW, false);
    }
    app = std::make_shared<view_model::ApplicationPresentationModel>();
    app->setSelfPointer(app);
    view_model::ApplicationPresentationModelBase::setUpInstance(app);
    if (workWhileMainModelIsMade) {
        // The exchange empties the member, so the work belongs to this start alone and a second
        // start in the same test runs without it.
        app->setWorkWhileMainModelIsMade(std::exchange(workWhileMainModelIsMade, {}));
    }
    return app->startup(executablePath, launchType, model::PrintMode::Normal, hostConnection,
                        folder, startup->crushReporter());
}

std::shared_ptr<view_model::MainWindowPresentationModel>
ApplicationPresentationTest::openMainWindow() {
    if (!app) {
        ADD_FAILURE() << "The application has not been started";
        return nullptr;
    }
    app->openMainWindow();
    // This shared pointer keeps the window's model alive through the three calls below, even if
    // one of them closes the window.
    const auto window = app->getMainWindow();
    if (!window) {
        return nullptr;
    }
    window->windowLoaded();
    window->windowShowedFirstTime();
    window->contentRendered();
    // Asked for again instead of returning the local pointer, so that a window closed during the
    // calls above comes back as null.
    return app->getMainWindow();
}

void ApplicationPresentationTest::exitApplication() {
    // Both halves are guarded, so this may be called twice, after a failed start or without any
    // start. The resets at the end run in every case.
    if (app) {
        app->closeMainWindow();
        // Cancelling comes before the wait to keep it short. The wait's result is not looked at:
        // after 60 seconds the exit goes on regardless.
        app->cancelImageTaskAll();
        // As the program quits: the image tasks end before the model lets go
        // of the image source they read.
        platform::MainLoop::instance().runUntil([&] { return !app->isBusy(); },
                                                std::chrono::seconds(60));
        app->onExit();
        app.reset();
    }
    if (startup) {
        startup->quit();
        startup.reset();
    }
    model::GWImageSplit::resetPresetImageSplitsForTesting();
    model::GWFrameSize::resetPresetFrameSizesForTesting();
    model::PreferencesEntry::resetForTesting();
    model::Environment::resetProcessValuesForTesting();
    common::Preferences::resetRegistryForTesting();
}

common::Preferences&
ApplicationPresentationTest::readStandardStore(const common::Preferences::KeyValues& defaults) {
    // The registry is emptied first, so the values come from the file and not from a store still
    // in memory.
    common::Preferences::resetRegistryForTesting();
    common::Preferences::initialize(model::UserDataPath::gePreferencesDirPath(),
                                    model::UserDataPath::gePreferencesStandardName());
    return *common::Preferences::registerAndLoadStandard(defaults);
}

void ApplicationPresentationTest::clearHome() {
    // Only folders below the harness's own are removed. XDG_DATA_HOME points to the process-wide
    // printer folder instead, which is why the printers survive. A folder that does not exist is
    // no error.
    for (const char* sub : {"config", "data"}) {
        fs::remove_all(fs::path(harness.folder()) / sub);
    }
}

void ApplicationPresentationTest::removeRegisteredPrinters() {
    auto& store = dp::print::PrinterManager::instance();
    // The list shrinks with each removal, so index 0 is removed until none is left; an index
    // counting up would skip every second printer.
    while (store.numOfPrinters() > 0) {
        store.removePrinter(0);
    }
}

void ApplicationPresentationTest::registerEmulatorPrinter() {
    model::PrinterInfoManager registry;
    const auto p = emulatortest::emulatorRollPrinter();
    // The emulator's printer is handed over as a discovery result, field by field, so it enters
    // the registry as a found printer would. The two callbacks are left empty.
    const auto info = registry.createAdditionalPrinterInfo(
        dp::discovery::PrinterInfo(p.printerName(), p.printerName(), p.serialNo(), p.portName(),
                                   p.friendlyName(), p.driverVersion(), p.isWlan(), p.isV4addr(),
                                   p.portType(), p.locationId(), p.nicIndex(), p.deviceIds()),
        [](bool*) {}, [](unsigned char, unsigned char) {});
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(registry.addPrinter(info), 0u);
}

void ApplicationPresentationTest::stopEmulator() {
    // The registered printer and MQT_PRINTER_PORT stay as they are, so the application still knows
    // a printer, but nothing answers for it.
    emulator_.reset();
}

std::string ApplicationPresentationTest::resourceFolder() const {
    return harness.folder() + "/resources";
}

std::string ApplicationPresentationTest::standardStoreFile() const {
    return model::UserDataPath::gePreferencesDirPath() + "/" +
           model::UserDataPath::gePreferencesStandardName() + ".xml";
}

} // namespace qmk::presentationtest
