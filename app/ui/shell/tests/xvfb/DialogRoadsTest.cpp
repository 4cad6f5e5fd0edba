// The program's dialogs as a photographer uses them, on a private Xvfb with
// the emulator's printer registered: pointer and keys only (xdotool), the
// results read from the stores the program writes and from what it shows
// after a restart.
#include "EmulatorPrinterHome.h"
#include "XvfbRegisteredProgramFixture.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DialogRoadsTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    std::optional<std::string> only(const std::string& title) {
        const auto found = windowsNamed(title);
        return found.size() == 1 ? std::optional(found.front()) : std::nullopt;
    }
    bool waitWindow(const std::string& title, std::chrono::seconds timeout = 30s) {
        return waitUntil([&] { return only(title).has_value(); }, timeout);
    }
    bool waitGone(const std::string& title, std::chrono::seconds timeout = 30s) {
        return waitUntil([&] { return windowsNamed(title).empty(); }, timeout);
    }
    std::optional<qmk::testing::ScreenRect> place(const std::string& title) {
        const auto window = only(title);
        return window ? geometry(*window) : std::nullopt;
    }
    // A point of a window, from its top left corner.
    bool clickIn(const std::string& title, long x, long y) {
        const auto at = place(title);
        return at && click(at->x + x, at->y + y);
    }
    // A point of a window, from its lower right corner (a button of the
    // row at the bottom).
    bool clickFromCorner(const std::string& title, long left, long up) {
        const auto at = place(title);
        return at && click(at->x + at->width - left, at->y + at->height - up);
    }
    // The screen kept as a picture; the pixels of the colour (RRGGBB), if
    // one is named.
    long shot(const std::string& name, const std::string& colour = {}) {
        const auto counts =
            grab(screenshots() / ("DialogRoads-" + name + ".png"),
                 colour.empty() ? std::vector<std::string>{} : std::vector<std::string>{colour});
        const auto found = counts.find(colour);
        return found == counts.end() ? 0 : found->second;
    }
    fs::path preferencesFile() const { return home_ / "config" / "marquetta" / "Preferences.xml"; }

    // The program started, its privacy policy answered with Return.
    std::unique_ptr<qmk::testing::HomeProcess> startAnswered(const std::string& name) {
        auto program = startProgram(name);
        EXPECT_TRUE(waitShown(*program)) << program->errors();
        EXPECT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, 30s))
            << "no privacy policy window";
        EXPECT_TRUE(keys({"Return"}));
        EXPECT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s));
        return program;
    }
    // A menu of the menu bar opened from File by `rights` presses of Right
    // (Edit 1 ... Printer 6), then the keys that pick its item.
    bool menuItem(int rights, const std::vector<std::string>& pick) {
        if (!focus(true) || !click(kFileMenuX, kMenuBarY)) {
            return false;
        }
        std::vector<std::string> arguments = {"xdotool", "key", "--delay", "150"};
        for (int i = 0; i < rights; ++i) {
            arguments.push_back("Right");
        }
        arguments.insert(arguments.end(), pick.begin(), pick.end());
        return tool(arguments).has_value();
    }
    // File's last item.
    bool openPreferences() { return menuItem(0, {"Up", "Return"}) && waitWindow("^Preferences$"); }
    // Replaces the text of the field at that point of the window.
    bool retype(const std::string& title, long x, long y, const std::string& text) {
        return clickIn(title, x, y) && keys({"ctrl+a", "BackSpace"}) &&
               (text.empty() || type(text));
    }
    // Every file of the home's user folders, one after the other.
    std::string storedTexts() const {
        std::string all;
        for (const char* folder : {"config", "data"}) {
            for (const auto& entry : fs::recursive_directory_iterator(home_ / folder)) {
                if (entry.is_regular_file()) {
                    all += qmk::testing::readWholeFile(entry.path());
                }
            }
        }
        return all;
    }
    // The value the preference store's file holds for the key.
    std::string preference(const std::string& key) const {
        const std::string text = qmk::testing::readWholeFile(preferencesFile());
        const std::string open = "<" + key + ">";
        const auto from = text.find(open);
        const auto to = from == std::string::npos ? from : text.find("</" + key + ">", from);
        return to == std::string::npos ? std::string("(none)")
                                       : text.substr(from + open.size(), to - from - open.size());
    }
    static constexpr long kFileMenuX = 96;
    static constexpr long kMenuBarY = 9;
    static constexpr int kPrinterMenu = 6;
    // The print settings' Custom Paper Sizes button on the screen; the size
    // list's buttons and first row.
    static constexpr long kCustomPaperSizesX = 1105;
    static constexpr long kCustomPaperSizesY = 182;
    static constexpr long kSizeButtonsX = 416;
    static constexpr long kAddY = 41;
    static constexpr long kEditY = 69;
    static constexpr long kRemoveY = 97;
    static constexpr long kFirstSizeX = 100;
    static constexpr long kFirstSizeY = 60;
    // The layout area's Register Layout button on the screen; the window's
    // Register button.
    static constexpr long kRegisterLayoutX = 772;
    static constexpr long kRegisterLayoutY = 769;
    static constexpr long kRegisterX = 230;
    static constexpr long kRegisterY = 21;
    // The preferences' tabs and the choices' boxes.
    static constexpr long kTabY = 24;
    static constexpr long kChoiceX = 29;
    // Places in the Add Printer and Printer Address windows.
    static constexpr long kSearchTypesX = 75;
    static constexpr long kSearchTypesY = 21;
    static constexpr long kAddressY = 48;
    // A dialog's OK, the last button of its bottom row.
    static constexpr long kOkLeft = 50;
    static constexpr long kOkUp = 22;
    // The colour of the address rule's text.
    static constexpr const char* kRuleColour = "b00020";
};

// One choice changed on each page of the preferences, OK: the store holds
// the three, and after a restart the window shows them and the store still
// holds them.
TEST_F(DialogRoadsTest, PreferencesChangedOnEachPageAreKeptAfterARestart) {
    const struct {
        long tabX;
        long choiceY;
        const char* key;
    } pages[] = {
        {47, 133, "UnitType"},                        // Millimetres for inches
        {150, 55, "ShowPrintableArea"},               // Show the printable area
        {252, 133, "SlotSizeSettingUseLastSlotSize"}, // Use the last slot size
    };
    const auto program = startAnswered("first");
    std::vector<std::string> before;
    for (const auto& page : pages) {
        before.push_back(preference(page.key));
    }
    ASSERT_TRUE(openPreferences()) << "no Preferences window";
    for (const auto& page : pages) {
        ASSERT_TRUE(clickIn("^Preferences$", page.tabX, kTabY));
        ASSERT_TRUE(clickIn("^Preferences$", kChoiceX, page.choiceY));
        shot(std::string("preferences-") + page.key);
    }
    ASSERT_TRUE(clickFromCorner("^Preferences$", kOkLeft, kOkUp));
    ASSERT_TRUE(waitGone("^Preferences$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    std::vector<std::string> changed;
    for (size_t at = 0; at < std::size(pages); ++at) {
        changed.push_back(preference(pages[at].key));
        EXPECT_NE(changed[at], before[at]) << pages[at].key << " not changed";
    }

    const auto next = startProgram("next");
    ASSERT_TRUE(waitShown(*next)) << next->errors();
    ASSERT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s));
    ASSERT_TRUE(openPreferences()) << "no Preferences window after the restart";
    for (const auto& page : pages) {
        ASSERT_TRUE(clickIn("^Preferences$", page.tabX, kTabY));
        shot(std::string("preferences-restarted-") + page.key);
    }
    ASSERT_TRUE(clickFromCorner("^Preferences$", kOkLeft, kOkUp));
    ASSERT_TRUE(waitGone("^Preferences$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(next->waitExit(60s), 0) << next->errors();
    for (size_t at = 0; at < std::size(pages); ++at) {
        EXPECT_EQ(preference(pages[at].key), changed[at]) << pages[at].key << " not kept";
    }
}

// The address entry from the printer search's type pop-up: a part beyond 255
// keeps the window open on OK (the rule in sight), the address corrected
// closes it.
TEST_F(DialogRoadsTest, ThePrinterAddressRefuses999AndTakesTheAddressCorrected) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(menuItem(kPrinterMenu, {"Return"}));
    ASSERT_TRUE(waitWindow("^Add Printer$")) << "no Add Printer window";
    ASSERT_TRUE(clickIn("^Add Printer$", kSearchTypesX, kSearchTypesY));
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Down", "Return"}));
    ASSERT_TRUE(waitWindow("^Printer Address$")) << "no Printer Address window";
    const std::pair<long, const char*> parts[] = {{73, "999"}, {204, "0"}, {335, "0"}, {465, "1"}};
    for (const auto& [x, part] : parts) {
        ASSERT_TRUE(retype("^Printer Address$", x, kAddressY, part));
    }
    ASSERT_TRUE(keys({"Tab"}));
    ASSERT_TRUE(clickFromCorner("^Printer Address$", kOkLeft, kOkUp));
    ASSERT_TRUE(keys({"Return"}));
    EXPECT_FALSE(waitGone("^Printer Address$", 3s)) << "999 taken as an address part";
    EXPECT_GT(shot("address-999", kRuleColour), 20) << "no rule in sight";
    ASSERT_TRUE(retype("^Printer Address$", 73, kAddressY, "127"));
    ASSERT_TRUE(keys({"Tab"}));
    EXPECT_EQ(shot("address-127", kRuleColour), 0) << "the rule still in sight";
    ASSERT_TRUE(clickFromCorner("^Printer Address$", kOkLeft, kOkUp));
    EXPECT_TRUE(waitGone("^Printer Address$")) << "the corrected address was refused";
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Add Printer$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// Custom paper sizes from the print settings' button: two added, the first
// renamed through Edit, the second removed, OK: the stores hold the renamed
// one only.
TEST_F(DialogRoadsTest, ACustomPaperSizeIsAddedEditedAndRemoved) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(click(kCustomPaperSizesX, kCustomPaperSizesY));
    ASSERT_TRUE(waitWindow("^Custom Paper Sizes$")) << "no Custom Paper Sizes window";
    const auto edit = [&](long buttonY, const std::string& name) {
        ASSERT_TRUE(clickIn("^Custom Paper Sizes$", kSizeButtonsX, buttonY));
        ASSERT_TRUE(waitWindow("^Custom Paper Size$")) << "no Custom Paper Size window";
        ASSERT_TRUE(keys({"ctrl+a", "BackSpace"}));
        ASSERT_TRUE(type(name));
        shot("paper-size-" + name);
        ASSERT_TRUE(keys({"Return"}));
        ASSERT_TRUE(waitGone("^Custom Paper Size$")) << name << " refused";
    };
    edit(kAddY, "Alpha");
    edit(kAddY, "Beta");
    ASSERT_TRUE(clickIn("^Custom Paper Sizes$", kFirstSizeX, kFirstSizeY));
    edit(kEditY, "Gamma");
    ASSERT_TRUE(clickIn("^Custom Paper Sizes$", kFirstSizeX, kFirstSizeY));
    ASSERT_TRUE(keys({"Down"}));
    ASSERT_TRUE(clickIn("^Custom Paper Sizes$", kSizeButtonsX, kRemoveY));
    shot("paper-sizes");
    ASSERT_TRUE(clickFromCorner("^Custom Paper Sizes$", kOkLeft, kOkUp));
    ASSERT_TRUE(waitGone("^Custom Paper Sizes$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    const std::string stored = storedTexts();
    EXPECT_NE(stored.find("Gamma"), std::string::npos) << "the renamed size was not kept";
    EXPECT_EQ(stored.find("Alpha"), std::string::npos) << "the old name was kept";
    EXPECT_EQ(stored.find("Beta"), std::string::npos) << "the removed size was kept";
}

// The layout registered under a name from the layout area's Register Layout
// button: the window lists it and the stores keep it.
TEST_F(DialogRoadsTest, ALayoutIsRegisteredUnderItsName) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(click(kRegisterLayoutX, kRegisterLayoutY));
    ASSERT_TRUE(waitWindow("^Register Layout$")) << "no Register Layout window";
    ASSERT_TRUE(type("Four up"));
    ASSERT_TRUE(clickIn("^Register Layout$", kRegisterX, kRegisterY));
    shot("layout-registered");
    ASSERT_TRUE(clickFromCorner("^Register Layout$", kOkLeft, kOkUp));
    ASSERT_TRUE(waitGone("^Register Layout$"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_NE(storedTexts().find("Four up"), std::string::npos) << "the layout was not kept";
}

// The settings saved as a favourite from the Printer menu, Return on its
// default OK: the stores keep it under its name.
TEST_F(DialogRoadsTest, AFavoriteIsSavedUnderItsName) {
    const auto program = startAnswered("first");
    ASSERT_TRUE(menuItem(kPrinterMenu, {"Down", "Down", "Return"}));
    ASSERT_TRUE(waitWindow("^Save Favorite$")) << "no Save Favorite window";
    ASSERT_TRUE(type("Gallery matte"));
    shot("favorite");
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitGone("^Save Favorite$")) << "the favourite was refused";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_NE(storedTexts().find("Gallery matte"), std::string::npos)
        << "the favourite was not kept";
}

// The settings areas' dialogs, each from its button: shown, photographed and
// closed again by Escape (their Cancel); the program quits cleanly after.
TEST_F(DialogRoadsTest, EachSettingsDialogOpensFromItsButtonAndEscapeCloses) {
    const struct {
        long x;
        long y;
        const char* title;
    } dialogs[] = {
        {772, 210, "^Roll Paper Options$"},
        {1082, 210, "^Print Quality$"},
        {1110, 266, "^Color Rendering$"},
        // The top of its button, at the window's foot.
        {772, 791, "^Registration Marks$"},
    };
    const auto program = startAnswered("first");
    for (const auto& dialog : dialogs) {
        SCOPED_TRACE(dialog.title);
        ASSERT_TRUE(click(dialog.x, dialog.y));
        ASSERT_TRUE(waitWindow(dialog.title)) << "the button opened no window";
        shot(std::string("button-") + std::to_string(dialog.x) + "-" + std::to_string(dialog.y));
        ASSERT_TRUE(keys({"Escape"}));
        ASSERT_TRUE(waitGone(dialog.title)) << "Escape left the window open";
    }
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

} // namespace
