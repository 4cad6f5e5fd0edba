// The application program as a process in a home of each test's own,
// offscreen: it holds the instance lock while its main window is shown, a
// second start hands over and ends without a window of its own, a stop
// signal quits it with every store saved and the lock and the crash marker
// gone, a killed run does not keep the next one from starting, and a start
// without resources or display ends before the lock. A first start asks its
// questions in dialogs, and a stop signal quits with one open, answered as
// its close box answers; the other cases start in a home a run has left
// with the emulator's printer registered and the first start's questions
// answered.
#include "EmulatorPrinterHome.h"
#include "HomeProcess.h"
#include "InstanceChannel.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/base/InstanceLock.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using qmk::testing::readWholeFile;

constexpr const char* kShown = "QZMQTAPP: main window shown";
constexpr const char* kModalShown = "QZMQTAPP: modal window shown";
constexpr const char* kStopping = "QZMQTAPP: stop signal: closing the open windows and quitting";

// The program with the test's folder as its user's folders and no resource
// folder from the test's environment: it finds its own from its path.
class ProgramProcess : public qmk::testing::HomeProcess {
public:
    ProgramProcess(const fs::path& home, const std::string& name)
        : HomeProcess(MQT_APPLICATION_PROGRAM, home, name) {}

    bool start(std::map<std::string, std::string> changes = {}) {
        changes.emplace("MQT_RESOURCE_DIR", "");
        return HomeProcess::start(changes);
    }
    // True once it told that its main window is shown; false when it ended
    // first.
    bool waitShown() {
        return waitOutput(
            [](const std::string& out) { return out.find(kShown) != std::string::npos; }, 60s);
    }
};

class ApplicationProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(std::getenv("XDG_CACHE_HOME")) / "application-program" / info->name();
        fs::remove_all(home_);
        for (const char* name : {"", "run", "cache", "config", "data"}) {
            qmk::base::makeFolders((home_ / name).string(), 0700);
        }
    }
    void TearDown() override {
        emulator_.reset();
        ::unsetenv("MQT_PRINTER_PORT");
        fs::remove_all(home_);
    }

    // The home as a run has left it that registered the emulator's printer
    // and answered the first start's questions: the privacy policy seen and
    // the first steps not to be asked again.
    // The emulator runs in this process until the test ends; the program
    // finds it on the port the variable names.
    void prepareAnsweredHome() {
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        emulator_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(emulator_->start(&error)) << error;
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(emulator_->port()).c_str(), 1), 0);

        // This process's stores are the home's, as the program's will be.
        ::setenv("HOME", home_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home_ / "run").c_str(), 1);
        qmk::model::UserDataPath::resetForTesting();
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        qmk::apptest::StartedApplication started;
        qmk::common::Preferences* store = qmk::common::Preferences::getStandard();
        ASSERT_NE(store, nullptr);
        store->setValue(qmk::common::preferences_keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW, false);
        store->setValue(qmk::common::preferences_keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION,
                        qmk::model::PreferencesSetup::PREFERENCES_VERSION);
        ASSERT_TRUE(qmk::testing::registerEmulatorPrinter());
        started.quit();
    }

    fs::path lockFile() const {
        return home_ / "run" / "marquetta" / qmk::base::kApplicationLockName;
    }
    fs::path storeFile() const { return home_ / "config" / "marquetta" / "Preferences.xml"; }
    fs::path marker() const { return home_ / "data" / "marquetta" / ".alive"; }

    fs::path home_;
    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
};

TEST_F(ApplicationProgramTest, HoldsTheLockWhileShownHandsASecondStartOverAndQuitsOnSigterm) {
    ASSERT_NO_FATAL_FAILURE(prepareAnsweredHome());
    ProgramProcess first(home_, "first");
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitShown()) << first.errors();
    EXPECT_TRUE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_TRUE(fs::exists(marker()));

    ProgramProcess second(home_, "second");
    ASSERT_TRUE(second.start());
    EXPECT_EQ(second.waitExit(60s), 1) << second.errors();
    EXPECT_NE(second.errors().find("Marquetta is already running."), std::string::npos)
        << second.errors();
    EXPECT_EQ(second.output().find(kShown), std::string::npos);
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(fs::exists(marker())) << "the second start leaves the first one's marker";

    first.kill(SIGTERM);
    EXPECT_EQ(first.waitExit(60s), 0) << first.errors();
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
    EXPECT_NE(readWholeFile(storeFile()).find("<PreferencesVersion>"), std::string::npos);
}

// The usage reports' HTTP library and the some twenty libraries it brings
// are loaded with the first report sent, libtiff and its codecs' libraries
// with the first TIFF opened, not at the start; no cryptography library
// at all.
TEST_F(ApplicationProgramTest, ShowsItsMainWindowWithoutLoadingTheHttpLibrary) {
    ASSERT_NO_FATAL_FAILURE(prepareAnsweredHome());
    ProgramProcess program(home_, "program");
    ASSERT_TRUE(program.start());
    ASSERT_TRUE(program.waitShown()) << program.errors();
    const std::string maps = readWholeFile("/proc/" + std::to_string(program.pid()) + "/maps");
    ASSERT_NE(maps.find("QZMQTAPP"), std::string::npos);
    for (const char* library : {"libcurl", "libcrypto", "libtiff"}) {
        EXPECT_EQ(maps.find(library), std::string::npos) << library;
    }
    program.kill(SIGTERM);
    EXPECT_EQ(program.waitExit(60s), 0) << program.errors();
}

TEST_F(ApplicationProgramTest, ASecondStartHandsItsHostTextToTheRunningInstanceAndTouchesNoStore) {
    // The test stands for the running instance: it holds the lock and
    // listens on the instance socket.
    qmk::base::makeFolders(lockFile().parent_path().string(), 0700);
    qmk::base::InstanceLock lock;
    ASSERT_EQ(lock.take(lockFile().string()), qmk::base::InstanceLock::Result::Taken);
    dp::InstanceChannel channel;
    ASSERT_TRUE(channel.listen((lockFile().parent_path() / "Marquetta.socket").string()));

    ProgramProcess second(home_, "second");
    second.setArguments({"--handoff", "/PS host-1"});
    ASSERT_TRUE(second.start());
    pollfd waiting = {channel.fd(), POLLIN, 0};
    ASSERT_EQ(::poll(&waiting, 1, 60'000), 1) << second.errors();
    EXPECT_EQ(channel.serveOne(10s), std::optional<std::string>("--handoff /PS host-1"));
    EXPECT_EQ(second.waitExit(60s), 1) << second.errors();
    EXPECT_NE(second.errors().find("Marquetta is already running."), std::string::npos)
        << second.errors();
    EXPECT_FALSE(fs::exists(storeFile()));
    EXPECT_FALSE(fs::exists(marker()));
}

TEST_F(ApplicationProgramTest, StartsAgainAfterItWasKilledAndQuitsOnSigint) {
    ASSERT_NO_FATAL_FAILURE(prepareAnsweredHome());
    ProgramProcess killed(home_, "killed");
    ASSERT_TRUE(killed.start());
    ASSERT_TRUE(killed.waitShown()) << killed.errors();
    killed.kill(SIGKILL);
    ASSERT_EQ(killed.waitExit(60s), -1);
    EXPECT_TRUE(fs::exists(marker())) << "a killed run leaves its crash marker";

    ProgramProcess next(home_, "next");
    ASSERT_TRUE(next.start());
    ASSERT_TRUE(next.waitShown()) << next.errors();
    EXPECT_TRUE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    next.kill(SIGINT);
    EXPECT_EQ(next.waitExit(60s), 0) << next.errors();
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
}

TEST_F(ApplicationProgramTest, AFirstStartAsksInADialogAndAStopSignalQuitsWithItOpen) {
    // Nothing answered: the main window's first showing opens the privacy
    // policy, and the questions after it, modally.
    ProgramProcess first(home_, "first");
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(first.waitShown()) << first.errors();
    ASSERT_TRUE(first.waitOutput(
        [](const std::string& out) { return out.find(kModalShown) != std::string::npos; }, 60s))
        << first.errors();
    first.kill(SIGTERM);
    EXPECT_EQ(first.waitExit(60s), 0) << "quit with a dialog open: " << first.errors();
    EXPECT_NE(first.errors().find(kStopping), std::string::npos) << first.errors();
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
    // The policy's close box declines, as its Cancel does: nothing agreed to
    // on the user's behalf.
    const std::string store = readWholeFile(storeFile());
    EXPECT_NE(store.find("<PreferencesVersion>"), std::string::npos);
    EXPECT_NE(store.find("<UsePrivacyPolicy>false</UsePrivacyPolicy>"), std::string::npos) << store;
}

TEST_F(ApplicationProgramTest, EndsBeforeTheLockWithoutResourcesOrDisplay) {
    const fs::path noResources = home_ / "empty-share";
    fs::create_directories(noResources);
    // The program's own texts, but not the built-in colour profiles.
    const fs::path noProfiles = home_ / "share-without-profiles";
    fs::create_directories(noProfiles);
    fs::copy(fs::path(std::getenv("MQT_BUILD_DIR")) / "share" / "marquetta" / "QZMQTAPP",
             noProfiles / "QZMQTAPP", fs::copy_options::recursive);
    const struct {
        const char* name;
        std::map<std::string, std::string> changes;
        const char* message;
    } cases[] = {
        {"no-resources", {{"MQT_RESOURCE_DIR", noResources.string()}}, "share/marquetta"},
        {"no-profiles",
         {{"MQT_RESOURCE_DIR", noProfiles.string()}},
         "ICC/QZMQTSRGB.ICC is missing"},
        {"no-display",
         {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
         "no display"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramProcess program(home_, c.name);
        ASSERT_TRUE(program.start(c.changes));
        EXPECT_EQ(program.waitExit(60s), 1);
        EXPECT_NE(program.errors().find(c.message), std::string::npos) << program.errors();
        EXPECT_FALSE(fs::exists(lockFile()));
        EXPECT_FALSE(fs::exists(storeFile()));
        EXPECT_FALSE(fs::exists(marker()));
    }
}

} // namespace
