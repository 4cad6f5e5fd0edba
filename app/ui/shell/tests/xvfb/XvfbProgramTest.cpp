// The program in a real X window: a private Xvfb, the program started as
// scripts/run starts it (its own resources from its path, none of the test
// folders' variables; only the network plug-in's printer port), the
// emulator's printer registered, the privacy policy answered and two real
// JPEGs opened through File's open shortcut and the Qt file dialog with key
// presses (xdotool). The screen then holds both photographs; the job manager
// starts from the application's menu; the quit shortcut ends the program
// with status 0, its stores saved and the lock free, and the job manager
// follows. An X server that goes away under the program ends it within 5 s
// with a line on standard error, the lock free; the next start runs.
#include "EmulatorPrinterHome.h"
#include "HomeProcess.h"
#include "PrivateXServer.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/base/InstanceLock.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrintJobManagerLauncher.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using qmk::testing::onPath;
using qmk::testing::PrivateXServer;
using qmk::testing::runTool;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class XvfbProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"}) {
            if (!onPath(tool)) {
                GTEST_SKIP() << tool << " is not installed (scripts/setup installs it)";
            }
        }
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = fs::path(std::getenv("XDG_CACHE_HOME")) / "xvfb-program" / info->name();
        fs::remove_all(home_);
        for (const char* name : {"", "run", "cache", "config", "data", "photos"}) {
            qmk::base::makeFolders((home_ / name).string(), 0700);
        }
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        emulator_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(emulator_->start(&error)) << error;
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(emulator_->port()).c_str(), 1), 0);

        // The home as a run has left it with the emulator's printer
        // registered and the first steps not to be asked; the privacy
        // policy is still to be answered.
        ::setenv("HOME", home_.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (home_ / "run").c_str(), 1);
        qmk::model::UserDataPath::resetForTesting();
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        {
            qmk::apptest::StartedApplication started;
            qmk::common::Preferences::getStandard()->setValue(
                qmk::common::preferences_keys::KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW, false);
            ASSERT_TRUE(qmk::testing::registerEmulatorPrinter());
            started.quit();
        }
        ASSERT_TRUE(server_.start()) << "Xvfb did not start";
    }
    void TearDown() override {
        server_.stop();
        emulator_.reset();
        ::unsetenv("MQT_PRINTER_PORT");
        fs::remove_all(home_);
    }

    // The program as scripts/run starts it, on the private display.
    std::unique_ptr<qmk::testing::HomeProcess> startProgram(const std::string& name) {
        auto program =
            std::make_unique<qmk::testing::HomeProcess>(MQT_APPLICATION_PROGRAM, home_, name);
        std::map<std::string, std::string> changes = {
            {"DISPLAY", server_.display()}, {"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", ""}};
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string variable = *entry;
            if (variable.rfind("MQT_", 0) == 0 && variable.rfind("MQT_PRINTER_PORT=", 0) != 0) {
                changes[variable.substr(0, variable.find('='))] = "";
            }
        }
        EXPECT_TRUE(program->start(changes));
        return program;
    }
    bool waitShown(qmk::testing::HomeProcess& program) {
        return program.waitOutput(
            [](const std::string& out) {
                return out.find("QZMQTAPP: main window shown") != std::string::npos;
            },
            120s);
    }
    // The program's visible top-level windows.
    size_t visibleWindows() {
        const auto found = runTool({"xdotool", "search", "--onlyvisible", "--class", "QZMQTAPP"},
                                   server_.display());
        return found ? static_cast<size_t>(std::count(found->begin(), found->end(), '\n')) : 0;
    }
    // The visible top-level windows named as the application.
    size_t applicationWindows() {
        const auto found = runTool({"xdotool", "search", "--onlyvisible", "--name", "^Marquetta$"},
                                   server_.display());
        if (!found) {
            return 0;
        }
        return static_cast<size_t>(std::count(found->begin(), found->end(), '\n'));
    }
    bool waitUntil(const std::function<bool()>& done, std::chrono::seconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (!done()) {
            if (Clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(200ms);
        }
        return true;
    }
    // Without a window manager nothing gives the focus: the keys go to the
    // program's smallest visible window (the dialog in front) or, with
    // `main`, to its largest (the main window).
    bool focus(bool main) { return qmk::testing::focusProgramWindow(server_.display(), main); }
    bool keys(const std::vector<std::string>& keys, bool main = false) {
        if (!focus(main)) {
            return false;
        }
        std::vector<std::string> arguments = {"xdotool", "key", "--delay", "60"};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        return runTool(arguments, server_.display()).has_value();
    }
    bool type(const std::string& text) {
        return focus(false) &&
               runTool({"xdotool", "type", "--delay", "30", text}, server_.display()).has_value();
    }
    // Pixels of each colour on the screen, the screen kept in the file.
    std::map<std::string, long> grab(const fs::path& file,
                                     const std::vector<std::string>& colours) {
        std::vector<std::string> arguments = {MQT_SCREEN_GRAB, file.string()};
        arguments.insert(arguments.end(), colours.begin(), colours.end());
        std::map<std::string, long> counts;
        const auto out = runTool(arguments, server_.display());
        std::stringstream lines(out.value_or(""));
        std::string colour;
        long count = 0;
        while (lines >> colour >> count) {
            counts[colour] = count;
        }
        return counts;
    }
    fs::path lockFile() const {
        return home_ / "run" / "marquetta" / qmk::base::kApplicationLockName;
    }
    fs::path marker() const { return home_ / "data" / "marquetta" / ".alive"; }
    fs::path storeFile() const { return home_ / "config" / "marquetta" / "Preferences.xml"; }

    // A flat colour as a real JPEG (cjpeg from a portable pixmap).
    fs::path flatJpeg(const std::string& name, unsigned char r, unsigned char g, unsigned char b) {
        const fs::path ppm = home_ / "photos" / (name + ".ppm");
        const fs::path jpeg = home_ / "photos" / (name + ".jpg");
        {
            std::ofstream out(ppm, std::ios::binary);
            out << "P6\n600 400\n255\n";
            for (int i = 0; i < 600 * 400; ++i) {
                out.put(static_cast<char>(r)).put(static_cast<char>(g)).put(static_cast<char>(b));
            }
        }
        const auto done = runTool(
            {"sh", "-c", "cjpeg -quality 95 '" + ppm.string() + "' > '" + jpeg.string() + "'"},
            server_.display());
        EXPECT_TRUE(done) << "cjpeg";
        fs::remove(ppm);
        return jpeg;
    }

    fs::path home_;
    std::unique_ptr<printeremu::PrinterEmulator> emulator_;
    PrivateXServer server_;
};

TEST_F(XvfbProgramTest, OpensTwoPhotographsByKeysStartsTheJobManagerAndQuitsCleanly) {
    const fs::path red = flatJpeg("red", 230, 20, 20);
    const fs::path blue = flatJpeg("blue", 20, 40, 230);
    const auto program = startProgram("program");
    ASSERT_TRUE(waitShown(*program)) << program->errors();

    // The privacy policy over the main window: OK is its default button.
    ASSERT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, 30s))
        << "no privacy policy window";
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s));

    // File's open shortcut, then the folder and the two names in the dialog.
    const size_t before = visibleWindows();
    ASSERT_TRUE(keys({"ctrl+o"}, true));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > before; }, 30s)) << "no file dialog";
    ASSERT_TRUE(type("\"" + red.string() + "\" \"" + blue.string() + "\""));
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == before; }, 30s));

    // Both photographs on the screen: the strip's thumbnails and the page.
    const fs::path shots = fs::path(MQT_BUILD_DIR) / "screenshots" / "xvfb";
    qmk::base::makeFolders(shots.string(), 0755);
    const fs::path complete = shots / "MainWindow-complete.png";
    std::map<std::string, long> counts;
    EXPECT_TRUE(waitUntil(
        [&] {
            counts = grab(complete, {"E61414", "1428E6"});
            return counts["E61414"] > 2000 && counts["1428E6"] > 2000;
        },
        60s))
        << "red " << counts["E61414"] << ", blue " << counts["1428E6"];
    fs::copy_file(complete, shots / "MainWindow.png", fs::copy_options::overwrite_existing);

    // The job manager from the application's menu (the menu bar's first
    // entry, its second item), with the main window in front.
    ASSERT_TRUE(focus(true));
    const size_t withoutMenu = visibleWindows();
    ASSERT_TRUE(runTool({"xdotool", "mousemove", "30", "9", "click", "1"}, server_.display()));
    // The menu is a window of its own.
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > withoutMenu; }, 30s)) << "no menu";
    ASSERT_TRUE(
        runTool({"xdotool", "key", "--delay", "100", "Down", "Down", "Return"}, server_.display()));
    EXPECT_TRUE(waitUntil([] { return dp::print::PrintJobManagerLauncher::isRunning(); }, 30s))
        << "the job manager did not start";

    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
    EXPECT_NE(qmk::testing::readWholeFile(storeFile()).find("MainWindowFrame"), std::string::npos);
    EXPECT_TRUE(waitUntil([] { return !dp::print::PrintJobManagerLauncher::isRunning(); }, 60s))
        << "the job manager stayed after the program";
}

TEST_F(XvfbProgramTest, AnXServerThatGoesAwayEndsTheProgramAndTheNextStartRuns) {
    const auto program = startProgram("lost");
    ASSERT_TRUE(waitShown(*program)) << program->errors();
    server_.stop();
    const auto ended = program->waitExit(5s);
    EXPECT_TRUE(ended.has_value()) << "still running 5 s after its display went away";
    EXPECT_NE(program->errors().find("X11"), std::string::npos) << program->errors();
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));

    ASSERT_TRUE(server_.start());
    const auto next = startProgram("next");
    ASSERT_TRUE(waitShown(*next)) << next->errors();
    EXPECT_TRUE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    next->kill(SIGKILL);
    next->waitExit(60s);
}

} // namespace
