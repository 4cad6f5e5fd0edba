// The main window and the job manager's window together on a private Xvfb,
// driven by the pointer and the keys only: the job manager started from the
// application's menu opens clear of the main window's menu bar and leaves
// the keys with the main window, so that the quit shortcut typed next ends
// the program (status 0, the lock free), the job manager following.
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

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class SettingsPanelTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    fs::path lockFile() const {
        return home_ / "run" / "marquetta" / qmk::base::kApplicationLockName;
    }
};

TEST_F(SettingsPanelTest, TheJobManagersWindowLeavesTheMenuBarAndTheKeysAndCtrlQQuits) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const auto mains = windowsNamed("^Marquetta$");
    ASSERT_EQ(mains.size(), 1U);
    const std::optional<qmk::testing::ScreenRect> main = geometry(mains.front());
    ASSERT_TRUE(main);

    // The job manager from the application's menu: a click on the menu bar's
    // first entry, its second item.
    ASSERT_TRUE(focus(true));
    const size_t withoutMenu = visibleWindows();
    ASSERT_TRUE(click(main->x + 30, main->y + 9));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > withoutMenu; }, 30s)) << "no menu";
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Down", "Return"}));
    ASSERT_TRUE(waitUntil([] { return dp::print::PrintJobManagerLauncher::isRunning(); }, 30s))
        << "the job manager did not start";
    std::vector<std::string> managers;
    ASSERT_TRUE(waitUntil(
        [&] {
            managers = windowsNamed("^Print Job Manager$");
            return !managers.empty();
        },
        30s))
        << "the job manager's window did not show";
    const std::optional<qmk::testing::ScreenRect> manager = geometry(managers.front());
    ASSERT_TRUE(manager);
    // Below the main window's menu bar.
    EXPECT_GE(manager->y, main->y + 40) << "the job manager's window covers the menu bar";

    // The keys as they are: no window is given the focus first.
    ASSERT_TRUE(tool({"xdotool", "key", "ctrl+q"}));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_FALSE(qmk::base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_TRUE(waitUntil([] { return !dp::print::PrintJobManagerLauncher::isRunning(); }, 60s))
        << "the job manager stayed after the program";
}

} // namespace
