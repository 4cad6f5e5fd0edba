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

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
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
    // Marquetta > Print Job Manager: a click on the menu bar's first entry,
    // its second item.
    bool chooseJobManager() {
        return focus(true) && clickControlOpening("menu item", "Marquetta", "^Marquetta$") &&
               tool({"xdotool", "key", "--delay", "100", "Down", "Down", "Return"}).has_value();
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
    ASSERT_TRUE(clickControlOpening("menu item", "Marquetta", "^Marquetta$")) << "no menu";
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

// The job manager chosen from the menu opens whole on the screen and on top
// of the main window; the main window raised over it, the menu brings it
// forward again.
TEST_F(SettingsPanelTest, TheJobManagersWindowOpensWholeOnTheScreenAndTheMenuRaisesIt) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const auto mains = windowsNamed("^Marquetta$");
    ASSERT_EQ(mains.size(), 1U);
    const std::optional<qmk::testing::ScreenRect> main = geometry(mains.front());
    ASSERT_TRUE(main);
    ASSERT_TRUE(chooseJobManager());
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
    std::stringstream display(tool({"xdotool", "getdisplaygeometry"}).value_or(""));
    long screenWidth = 0;
    long screenHeight = 0;
    display >> screenWidth >> screenHeight;
    ASSERT_GT(screenWidth, 0);
    EXPECT_GE(manager->x, 0);
    EXPECT_GE(manager->y, 0);
    EXPECT_LE(manager->x + manager->width, screenWidth) << "the window reaches beyond the right";
    EXPECT_LE(manager->y + manager->height, screenHeight) << "the window reaches below the screen";
    EXPECT_TRUE(waitUntil([&] { return above(managers.front(), mains.front()); }, 30s))
        << "the job manager's window opened behind the main window";

    // The manager raises its window just after showing it; on a loaded
    // machine that can land after a first raise of the main window, so the
    // main window is raised again until it lies on top, as a photographer
    // clicks it once more.
    ASSERT_TRUE(waitUntil(
        [&] {
            return tool({"xdotool", "windowraise", mains.front()}).has_value() &&
                   above(mains.front(), managers.front());
        },
        30s));
    ASSERT_TRUE(chooseJobManager());
    EXPECT_TRUE(waitUntil([&] { return above(managers.front(), mains.front()); }, 30s))
        << "the menu did not bring the job manager's window forward";
    EXPECT_EQ(windowsNamed("^Print Job Manager$").size(), 1U) << "a second window opened";

    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_TRUE(waitUntil([] { return !dp::print::PrintJobManagerLauncher::isRunning(); }, 60s));
}

} // namespace
