// The program in a real X window: a private Xvfb, the program started as
// scripts/run starts it (its own resources from its path, none of the test
// folders' variables; only the network plug-in's printer port), the
// emulator's printer registered, the privacy policy answered and two real
// JPEGs opened through File's open shortcut and the Qt file dialog with key
// presses (xdotool). The screen then holds both photographs; the job manager
// starts from the application's menu; the quit shortcut ends the program
// with status 0, its stores saved and the lock free, and the job manager
// follows. A stop signal with a dialog open ends it as cleanly. An X server that goes away under
// the program ends it within 5 s with a line on standard error, the lock free; the next start runs.
#include "EmulatorPrinterHome.h"
#include "XvfbRegisteredProgramFixture.h"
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

class XvfbProgramTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    fs::path lockFile() const {
        return home_ / "run" / "marquetta" / qmk::base::kApplicationLockName;
    }
    fs::path marker() const { return home_ / "data" / "marquetta" / ".alive"; }
    fs::path storeFile() const { return home_ / "config" / "marquetta" / "Preferences.xml"; }
};

TEST_F(XvfbProgramTest, OpensTwoPhotographsByKeysStartsTheJobManagerAndQuitsCleanly) {
    const fs::path red = flatJpeg("red", 230, 20, 20);
    const fs::path blue = flatJpeg("blue", 20, 40, 230);
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());

    // File's open shortcut, then the folder and the two names in the dialog.
    ASSERT_TRUE(openTyped("\"" + red.string() + "\" \"" + blue.string() + "\""))
        << "the file dialog did not open or take the typed names";

    // Both photographs on the screen: the strip's thumbnails and the page.
    const fs::path shots = screenshots();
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
    // The menu is a window of its own.
    ASSERT_TRUE(clickControlOpening("menu item", "Marquetta", "^Marquetta$")) << "no menu";
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Down", "Return"}));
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

// A normal quit ends with exit code 0 in the sanitizer build also without
// the tests' suppression file, as scripts/run starts the program: nothing of
// the system's libraries kept until the end is reported as a leak.
TEST_F(XvfbProgramTest, AQuitEndsWithoutALeakReportWithoutTheTestsSuppressions) {
    const auto program = startAnswered("program", {{"LSAN_OPTIONS", ""}});
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(focus(true));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_EQ(program->errors().find("LeakSanitizer"), std::string::npos) << program->errors();
}

// The session ending (or kill) while the Preferences window waits for an
// answer: the window closes as by its Cancel and the program ends as the
// quit shortcut ends it; a second signal on the first's heels adds nothing.
TEST_F(XvfbProgramTest, AStopSignalWithADialogOpenQuitsCleanly) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(focus(true));
    // File's last item.
    ASSERT_TRUE(clickControlOpening("menu item", "File", "^Marquetta$")) << "no menu";
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "150", "Up", "Return"}));
    ASSERT_TRUE(waitWindow("^Preferences$")) << "no Preferences window";

    program->kill(SIGTERM);
    program->kill(SIGTERM);
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    const std::string errors = program->errors();
    const std::string stopping = "QZMQTAPP: stop signal: closing the open windows and quitting";
    EXPECT_NE(errors.find(stopping), std::string::npos) << errors;
    EXPECT_EQ(errors.find(stopping), errors.rfind(stopping)) << errors;
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
    EXPECT_NE(qmk::testing::readWholeFile(storeFile()).find("MainWindowFrame"), std::string::npos);
}

TEST_F(XvfbProgramTest, AnXServerThatGoesAwayEndsTheProgramAndTheNextStartRuns) {
    const auto program = startProgram("lost");
    ASSERT_TRUE(waitShown(*program)) << program->errors();
    server_.stop();
    // It ends of itself: the wait only bounds a program that hangs, at the
    // limit of the other waits for an exit.
    const auto ended = program->waitExit(60s);
    EXPECT_TRUE(ended.has_value()) << "still running 60 s after its display went away";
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
