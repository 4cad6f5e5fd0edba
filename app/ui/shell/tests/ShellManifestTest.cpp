// What the shell's code fixes of its resources: the "IDS_" keys of the shell
// and its window controllers, and every key the program's sources name, are
// in the English table, and every interface file builds with the outlets,
// images and key paths its controllers use.
#include "ShellTestModels.h"

#include "qmk/base/StringTable.h"
#include "qmk/common/StringUtil.h"
#include "qmk/platform/qt/ApplicationImages.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/MainWindowInterfaces.h"
#include "qmk/ui/shell/PreferencesInterfaces.h"
#include "qmk/ui/shell/QMKApplicationDelegate.h"
#include "qmk/ui/shell/UiFactory.h"

#include <QMessageBox>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace qmk::ui {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The keys of the shell and of the window controllers; later controllers
// add theirs.
constexpr const char* kShellKeys[] = {
    "IDS_ANY_OK",
    "IDS_DLG_ABOUT_VERSION",
    "IDS_MAIN_APPNAME",
    "IDS_MAIN_MENU_ABOUT",
    "IDS_MAIN_MENU_HELP",
    "IDS_MAIN_MENU_PRINTJOBMANAGER",
    "IDS_MAIN_MENU_PRIVACYPOLICY",
    "IDS_MAIN_MENU_QUIT",
    "IDS_MAIN_RCLICKMENU_DELETE",
    "IDS_MESSAGE_ERR_ERROR_OCCURRED",
    "IDS_PRINTERSEARCH_PROGRESS",
    "IDS_PRINT_COPY_COUNT",
    "IDS_QMDLG_MESSAGE_ERR_ALREADY_LAUNCH",
    "IDS_QMDLG_MESSAGE_ERR_OTHERUSER_LAUNCH",
    // The colour settings panel, the tool bar and the pattern print window.
    "IDS_MAIN_CORRECTION_RESET",
    "IDS_MAIN_CORRECTION_APPLIES_TO_EVERY_IMAGE",
    "IDS_DLG_CORRECTION_NO_HRP_IMAGE",
    "IDS_MAIN_CORRECTION_HIGHLIGHT",
    "IDS_MAIN_CORRECTION_SHADOW",
    "IDS_MAIN_CORRECTION_DARKER_TONE",
    "IDS_MAIN_CORRECTION_TONECURVE_RESET",
    "IDS_MAIN_CORRECTION_TONECURVE_LOAD",
    "IDS_MAIN_CORRECTION_TONECURVE_SAVE",
    "IDS_MAIN_CORRECTION_PATTERN_PRINT",
    "IDS_MAINMENU_PREVIEW_FIT",
    "IDS_DLG_PATTERNPRINT_TITLE",
    "IDS_DLG_PATTERNPRINT_PRINT",
    "IDS_DLG_PATTERNPRINT_RESET",
    "IDS_PRINTSETTINGINFO_BRIGHTNESS_CONTRAST_TITLE",
};

TEST(ShellManifest, EveryKeyOfTheShellIsInTheEnglishTable) {
    const std::string folder = platform::applicationStringsFolder();
    ASSERT_FALSE(folder.empty());
    const auto table = base::StringTable::readFile(folder + "/en.strings");
    EXPECT_TRUE(table.refusedLines().empty());
    for (const char* key : kShellKeys) {
        EXPECT_NE(table.find(key), nullptr) << key;
    }
    // The preferences, privacy-policy and progress windows' texts.
    for (const char* key : PreferencesInterfaces::textKeys()) {
        EXPECT_NE(table.find(key), nullptr) << key;
    }
    // The main window's own interfaces' texts.
    for (const char* key : MainWindowInterfaces::textKeys()) {
        EXPECT_NE(table.find(key), nullptr) << key;
    }
}

// Every "IDS_" literal of the program's sources under app/ and common/, test
// code left out, as the build lists them (SourceStringKeys.cmake).
constexpr const char* kSourceKeys[] = {
#include "SourceStringKeys.inc"
};

// Keys the sources name only as the start of keys they complete at run time,
// with the completions the program makes: the prefix itself is never looked
// up, the completions are.
struct RunTimeKeyPrefix {
    const char* prefix;
    std::vector<std::string> completions;
};
const RunTimeKeyPrefix kRunTimeKeyPrefixes[] = {
    // The text slot's custom print quality: the quality level 1 to 5.
    {"IDS_PRINT_STRING_QUALITY",
     {"IDS_PRINT_STRING_QUALITY1", "IDS_PRINT_STRING_QUALITY2", "IDS_PRINT_STRING_QUALITY3",
      "IDS_PRINT_STRING_QUALITY4", "IDS_PRINT_STRING_QUALITY5"}},
};

TEST(ShellManifest, EveryKeyTheProgramsSourcesNameIsInTheEnglishTable) {
    const std::string folder = platform::applicationStringsFolder();
    ASSERT_FALSE(folder.empty());
    const auto table = base::StringTable::readFile(folder + "/en.strings");
    ASSERT_TRUE(table.refusedLines().empty());
    ASSERT_NE(table.find("IDS_MAIN_APPNAME"), nullptr) << folder << " holds no English table";
    const std::set<std::string> sourceKeys(std::begin(kSourceKeys), std::end(kSourceKeys));
    // Keys of the shell, of a presentation model and of the core: a list
    // without them was not gathered from the sources.
    for (const char* key : {"IDS_MAIN_APPNAME", "IDS_PRIVACYPOLICY_MESSAGE", "IDS_ANY_DELIMITER"}) {
        ASSERT_EQ(sourceKeys.count(key), 1u) << key;
    }
    std::set<std::string> prefixes;
    for (const RunTimeKeyPrefix& entry : kRunTimeKeyPrefixes) {
        // A prefix the sources no longer name is no longer to be excused.
        EXPECT_EQ(sourceKeys.count(entry.prefix), 1u) << entry.prefix;
        prefixes.insert(entry.prefix);
        for (const std::string& key : entry.completions) {
            EXPECT_NE(table.find(key), nullptr) << key << " (completed at run time)";
        }
    }
    for (const std::string& key : sourceKeys) {
        if (prefixes.count(key) == 0) {
            EXPECT_NE(table.find(key), nullptr) << key << " is named by the sources";
        }
    }
}

// The texts the program fills with values, with the number of values their
// callers pass: through the resource manager (the positional or plain
// placeholders) or through the string utility's format (positional only).
enum class Filler { ResourceManager, Format };
struct FilledText {
    const char* key;
    Filler filler;
    int values;
};
constexpr FilledText kFilledTexts[] = {
    {"IDS_ANY_DELIMITER", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_FAVORITE_UNREADABLE", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_FAVORITE_LIST_UNREADABLE", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_PRINTHISTORY_UNREADABLE", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_PRINTHISTORY_LIST_UNREADABLE", Filler::ResourceManager, 1},
    {"IDS_CUSTOMPAPERSETTINGS_RANGE", Filler::ResourceManager, 2},
    {"IDS_MAIN_LAYOUT_LENGTH", Filler::ResourceManager, 3},
    {"IDS_MAIN_LAYOUT_MARGIN_TOP", Filler::ResourceManager, 1},
    {"IDS_MAIN_LAYOUT_IMAGESIZE_WIDTH", Filler::ResourceManager, 1},
    {"IDS_MAIN_LAYOUT_PAGEGRID_ROWS", Filler::ResourceManager, 2},
    {"IDS_MAIN_FRAME_THICKNESS_PRESET", Filler::ResourceManager, 2},
    {"IDS_PAPERINFO_PAPERTYPE", Filler::ResourceManager, 1},
    {"IDS_MYSETTINGS_AUTO", Filler::ResourceManager, 1},
    {"IDS_MYSETTINGS_TONECURVE_POINT", Filler::ResourceManager, 2},
    {"IDS_PRINTSETTINGINFO_HIGHLIGHT_SHADOW", Filler::ResourceManager, 2},
    {"IDS_PRINT_MSG_PRINT_ONLY_CURRENTIMAGE", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_ERR_OVER_IMAGESLOT_COUNT", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_FAVORITES_SAME_NAME", Filler::ResourceManager, 1},
    {"IDS_GUIDEPAGENAVIGATION_MSG_NEEDNAVIGATION", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_MODE_CHANGE", Filler::ResourceManager, 1},
    {"IDS_MESSAGE_WARNING_MODE_END", Filler::ResourceManager, 1},
    {"IDS_ANY_LENGTH", Filler::Format, 2},
    {"IDS_ANY_SIZE", Filler::Format, 3},
    {"IDS_MAIN_LAYOUT_LENGTH", Filler::Format, 3},
    {"IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE", Filler::Format, 2},
    {"IDS_CUSTOM_FRAME_THICKNESS_SETTING", Filler::Format, 1},
    {"IDS_FRAME_FOLDING_AMOUNT_SETTING", Filler::Format, 1},
    {"IDS_PREVIEW_FRAME_SIZE", Filler::Format, 1},
    {"IDS_PREVIEW_FRAME_SPACE", Filler::Format, 1},
    {"IDS_PREVIEW_FINISHED_SIZE", Filler::Format, 2},
    {"IDS_PRINT_PAGE_COUNT", Filler::Format, 2},
};

TEST(ShellManifest, EveryFilledTextShowsEachValueItsCallersPassAndNoPlaceholder) {
    const auto table =
        base::StringTable::readFile(platform::applicationStringsFolder() + "/en.strings");
    for (const FilledText& entry : kFilledTexts) {
        SCOPED_TRACE(entry.key);
        const std::string* text = table.find(entry.key);
        ASSERT_NE(text, nullptr);
        std::vector<std::string> values;
        for (int i = 1; i <= entry.values; ++i) {
            values.push_back("<value " + std::to_string(i) + ">");
        }
        values.resize(4);
        const std::string shown =
            entry.filler == Filler::Format
                ? model::StringUtil::formatWithParams(*text, values[0], values[1], values[2],
                                                      values[3])
                : platform::fillPositionalParameters(
                      *text,
                      std::vector<std::string>(values.begin(), values.begin() + entry.values));
        for (int i = 0; i < entry.values; ++i) {
            EXPECT_THAT(shown, HasSubstr(values[static_cast<size_t>(i)]));
        }
        EXPECT_THAT(shown, Not(HasSubstr("%@")));
        EXPECT_THAT(shown, Not(HasSubstr("$@")));
    }
}

TEST(ShellManifest, EveryInterfaceBuildsWithItsOutletsImagesAndKeyPaths) {
    shelltest::shellTestApplication();
    const auto& interfaces = UiFactory::shared().interfaces();
    ASSERT_TRUE(UiFactory::shared().contains("ConfirmWindow"));
    for (const auto& interface : interfaces) {
        SCOPED_TRACE(interface.name);
        const std::unique_ptr<QWidget> root = UiFactory::shared().load(interface.name);
        ASSERT_NE(root, nullptr);
        for (const auto& outlet : interface.outlets) {
            EXPECT_NE(UiFactory::outlet<QWidget>(root.get(), outlet.c_str()), nullptr) << outlet;
        }
        for (const auto& image : interface.images) {
            EXPECT_FALSE(platform::ApplicationImages::path(image).isEmpty()) << image;
        }
        const auto bindings = WidgetBinding::bindingsIn(root.get());
        EXPECT_TRUE(bindings.empty() || interface.viewModelKeys);
        for (WidgetBinding* binding : bindings) {
            const std::string& path = binding->keyPathBinding().keyPath();
            const std::string first = path.substr(0, path.find('.'));
            EXPECT_TRUE(interface.viewModelKeys && interface.viewModelKeys->find(first)) << path;
        }
    }
    EXPECT_EQ(UiFactory::shared().load("NoSuchWindow"), nullptr);
}

TEST(ShellManifest, TheAboutBoxShowsTheApplicationsIconNameAndVersionWithOneButton) {
    shelltest::shellTestApplication();
    platform::installResourceStrings();
    EXPECT_FALSE(platform::ApplicationImages::path("AppIcon").isEmpty());
    const auto about = QMKApplicationDelegate::makeAboutBox(nullptr);
    EXPECT_EQ(about->iconPixmap().size(), QSize(64, 64));
    EXPECT_EQ(about->text(), QString::fromStdString(platform::resourceString("IDS_MAIN_APPNAME")));
    EXPECT_TRUE(about->informativeText().contains(QStringLiteral("Version " MQT_TEST_APP_VERSION)))
        << about->informativeText().toStdString();
    EXPECT_EQ(about->buttons().size(), 1);
}

} // namespace
} // namespace qmk::ui
