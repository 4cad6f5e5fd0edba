// The launch data the application reads from its command line: only "/LR"
// as the one argument before a folder starts on that folder; anything else
// is a stand-alone start with no folder.
#include "qmk/ui/shell/QMKApplicationDelegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qmk::model::LaunchAppType;
using qmk::ui::QMKApplicationDelegate;

TEST(ApplicationLaunchArguments, OnlyLightroomsOneFolderArgumentStartsOnAFolder) {
    const struct {
        std::vector<std::string> arguments;
        LaunchAppType type;
        std::string folder;
    } cases[] = {
        {{"QZMQTAPP", "/LR", "/home/u/export"}, LaunchAppType::LightroomFolder, "/home/u/export"},
        {{"QZMQTAPP"}, LaunchAppType::Files, ""},
        {{}, LaunchAppType::Files, ""},
        {{"QZMQTAPP", "/LR"}, LaunchAppType::Files, ""},
        {{"QZMQTAPP", "/LR", "/a", "/b"}, LaunchAppType::Files, ""},
        {{"QZMQTAPP", "/home/u/export", "/LR"}, LaunchAppType::Files, ""},
        {{"QZMQTAPP", "/PS", "/home/u/export"}, LaunchAppType::Files, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.arguments));
        const auto launch = QMKApplicationDelegate::launchArguments(c.arguments);
        EXPECT_EQ(launch.type, c.type);
        EXPECT_EQ(launch.folder, c.folder);
    }
}

} // namespace
