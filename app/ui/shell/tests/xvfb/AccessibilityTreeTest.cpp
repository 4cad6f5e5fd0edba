// What a screen reader reads of the program over the accessibility bus, on a
// private Xvfb and D-Bus session: every control in sight in the main window
// and in a dialog opened from it has a role and a name (a pop-up its title
// from the label it is labelled by, its name being its choice), no two
// buttons of a window read alike, and no
// button is named by its glyph alone: a thumbnail's plus and minus read what
// they do, as does the line under the preview, and with a photograph in the
// strip its use count and the page a click focuses are named too.
#include "XvfbRegisteredProgramFixture.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace accessibility_tree {

using namespace std::chrono_literals;

class AccessibilityTreeTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    // The controls in sight in the window of that title that a screen
    // reader cannot name, each "<role> at <x>,<y>".
    std::vector<std::string> unnamedIn(const std::string& window) {
        static const std::set<std::string> kActedOn = {
            "push button", "toggle button", "check box", "radio button", "combo box",
            "text",        "spin button",   "slider",    "list",         "table",
            "tree",        "page tab",      "menu item"};
        std::vector<std::string> unnamed;
        for (const auto& control : accessibleTree()) {
            if (control.window != window || control.rect.width <= 0 ||
                kActedOn.count(control.role) == 0) {
                continue;
            }
            const std::string& name = control.role == "combo box" ? control.label : control.name;
            if (name.empty()) {
                unnamed.push_back(control.role + " at " + std::to_string(control.rect.x) + "," +
                                  std::to_string(control.rect.y));
            }
        }
        return unnamed;
    }
    // The push buttons in sight in the window of that title that read as
    // another one in sight there does, each "<name> at <x>,<y>".
    std::vector<std::string> alikeIn(const std::string& window) {
        std::map<std::string, std::vector<std::string>> byName;
        for (const auto& control : accessibleTree()) {
            if (control.window == window && control.role == "push button" &&
                control.rect.width > 0) {
                byName[control.name].push_back(std::to_string(control.rect.x) + "," +
                                               std::to_string(control.rect.y));
            }
        }
        std::vector<std::string> alike;
        for (const auto& [name, places] : byName) {
            for (const std::string& place : places) {
                if (places.size() > 1) {
                    alike.push_back("\"" + name + "\" at " + place);
                }
            }
        }
        return alike;
    }
    // The roles the windows of that title read as, each window's own object
    // being the one that fills it and is named by its title.
    std::vector<std::string> windowRoles(const std::string& title) {
        std::vector<std::string> roles;
        for (const auto& control : accessibleTree(title)) {
            if (control.window == title && control.name == title && control.rect.width > 0 &&
                control.rect == control.windowRect) {
                roles.push_back(control.role);
            }
        }
        std::sort(roles.begin(), roles.end());
        return roles;
    }
    static std::string listed(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& line : lines) {
            all += "\n  " + line;
        }
        return all;
    }
};

TEST_F(AccessibilityTreeTest, EveryControlOfTheMainWindowAndADialogHasANameAndARole) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    // The main window as it first shows: its menus, the panel's pop-ups,
    // buttons and fields, the tool bar, the strip and the close bars.
    ASSERT_TRUE(waitControl("menu item", "File", "Marquetta"));
    ASSERT_TRUE(waitControl("combo box", "Layout Mode", "Marquetta"));
    ASSERT_TRUE(waitControl("combo box", "Preview Type", "Marquetta"));
    ASSERT_TRUE(waitControl("check box", "Show Settings", "Marquetta"));
    ASSERT_TRUE(waitControl("push button", "Thumbnails at the Left", "Marquetta"));
    const auto inMain = unnamedIn("Marquetta");
    EXPECT_TRUE(inMain.empty()) << "without a name in the main window:" << listed(inMain);

    // A dialog from the panel's button: its table, buttons and their names.
    ASSERT_TRUE(clickControl("push button", "Custom Paper Sizes", "Marquetta"));
    ASSERT_TRUE(waitControl("table", "Paper sizes of your own:", "Custom Paper Sizes"));
    ASSERT_TRUE(waitControl("push button", "OK", "Custom Paper Sizes"));
    const auto inDialog = unnamedIn("Custom Paper Sizes");
    EXPECT_TRUE(inDialog.empty()) << "without a name in the dialog:" << listed(inDialog);
    const auto closeByEscape = [&](const std::string& title) {
        return keys({"Escape"}) && waitGone("^" + title + "$", 30s);
    };
    ASSERT_TRUE(closeByEscape("Custom Paper Sizes"));

    // The preferences' colour page and the print history: no two buttons in
    // sight read alike (each "Choose…" says whose profile it chooses, each
    // "Delete" which list it deletes from).
    ASSERT_TRUE(clickControl("menu item", "File", "Marquetta"));
    ASSERT_TRUE(clickControl("menu item", "Preferences…", "Marquetta"));
    ASSERT_TRUE(clickControl("page tab", "Display and Color", "Preferences"));
    ASSERT_TRUE(waitControl("push button", "RAW development Choose…", "Preferences"));
    const auto inPreferences = alikeIn("Preferences");
    EXPECT_TRUE(inPreferences.empty()) << "read alike in the preferences:" << listed(inPreferences);
    ASSERT_TRUE(closeByEscape("Preferences"));
    ASSERT_TRUE(clickControl("menu item", "Printer", "Marquetta"));
    ASSERT_TRUE(clickControl("menu item", "Print History…", "Marquetta"));
    ASSERT_TRUE(waitControl("push button", "Favorites Delete", "Print History and Favorites"));
    const auto inHistory = alikeIn("Print History and Favorites");
    EXPECT_TRUE(inHistory.empty()) << "read alike in the print history:" << listed(inHistory);
    ASSERT_TRUE(closeByEscape("Print History and Favorites"));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// A photograph opened into the strip: every push button in sight in the
// main window has a name with a word in it (a thumbnail's "+" and "-" say
// what they do, their glyphs still shown), and the info line under the
// preview is named, its labels inside it.
TEST_F(AccessibilityTreeTest, NoButtonIsNamedByItsGlyphAndTheInfoLineIsNamed) {
    const auto photo = flatJpeg("green", 30, 170, 60);
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const auto before = windows();
    ASSERT_TRUE(keys({"ctrl+o"}, true));
    ASSERT_TRUE(waitUntil([&] { return windows().size() > before.size(); }, 30s))
        << "no file dialog";
    ASSERT_TRUE(type(photo.string()));
    ASSERT_TRUE(acceptTypedFile(before.size()));
    ASSERT_TRUE(waitUntil([&] { return windows() == before; }, 30s));
    const auto plus = waitControl("push button", kPlusButton, "Marquetta");
    const auto minus = waitControl("push button", "Use Once Less", "Marquetta");
    ASSERT_TRUE(plus && minus);
    const auto strip = placeOf("Thumbnails", "Marquetta");
    ASSERT_TRUE(strip);
    EXPECT_GE(plus->rect.y, strip->y) << "the plus button is not in the strip";
    std::vector<std::string> glyphs;
    for (const auto& control : accessibleTree()) {
        if (control.window == "Marquetta" && control.role == "push button" &&
            control.rect.width > 0 &&
            std::none_of(control.name.begin(), control.name.end(),
                         [](unsigned char c) { return std::isalpha(c) != 0; })) {
            glyphs.push_back("\"" + control.name + "\" at " + std::to_string(control.rect.x) + "," +
                             std::to_string(control.rect.y));
        }
    }
    EXPECT_TRUE(glyphs.empty()) << "named by a glyph alone:" << listed(glyphs);

    // The line under the preview, the roll paper's width in it.
    const auto line = placeOf("Paper Information", "Marquetta");
    const auto preview = placeOf("Preview", "Marquetta");
    ASSERT_TRUE(line && preview);
    EXPECT_EQ(line->y + line->height, preview->y + preview->height)
        << "the info line is not at the preview's foot";
    const auto width = labelsIn(*line);
    EXPECT_TRUE(std::any_of(width.begin(), width.end(), [](const auto& label) {
        return label.name.rfind("Roll paper width: ", 0) == 0;
    })) << "no roll paper width in the info line";

    // With the photograph in the strip every control in sight is named, its
    // use count among them; a click on the page focuses what reads as the
    // preview.
    const auto withPhoto = unnamedIn("Marquetta");
    EXPECT_TRUE(withPhoto.empty()) << "without a name beside a photo:" << listed(withPhoto);
    ASSERT_TRUE(click(preview->x + preview->width / 2, preview->y + preview->height / 2));
    std::optional<qmk::testing::AccessibleControl> focused;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const auto& control : accessibleTree()) {
                if (control.window == "Marquetta" && control.is("focused")) {
                    focused = control;
                    return true;
                }
            }
            return false;
        },
        30s))
        << "nothing has the focus after a click on the page";
    EXPECT_EQ(focused->name, "Preview") << "the focus after a click on the page is a "
                                        << focused->role << " named \"" << focused->name << "\"";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// Every window reads as a window named by its title: the privacy policy,
// the preferences and the program's other dialogs as dialogs, the main
// window and the print job manager's as frames, each window of plain
// widgets as the toolkit's own dialogs do, its keys still its own (Escape
// closes the preferences, Return answers the privacy policy).
TEST_F(AccessibilityTreeTest, EveryWindowReadsAsADialogOrAFrameNamedByItsTitle) {
    const auto program = startProgram("program");
    ASSERT_TRUE(waitShown(*program)) << program->errors();
    ASSERT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, 30s))
        << "no privacy policy window";
    const std::vector<std::string> policyAndMain = {"dialog", "frame"};
    std::vector<std::string> roles;
    EXPECT_TRUE(waitUntil([&] { return (roles = windowRoles("Marquetta")) == policyAndMain; }, 30s))
        << "the privacy policy and the main window read as" << listed(roles);
    ASSERT_TRUE(keys({"Return"}));
    ASSERT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s));

    const struct {
        const char* title;
        std::vector<std::pair<std::string, std::string>> opening; // role, name in the main window
        const char* role;
    } kWindows[] = {
        {"Preferences", {{"menu item", "File"}, {"menu item", "Preferences…"}}, "dialog"},
        {"Custom Paper Sizes", {{"push button", "Custom Paper Sizes"}}, "dialog"},
        {"Print Quality", {{"push button", "Print Quality"}}, "dialog"},
    };
    for (const auto& window : kWindows) {
        SCOPED_TRACE(window.title);
        for (const auto& [role, name] : window.opening) {
            ASSERT_TRUE(clickControl(role, name, "Marquetta"));
        }
        EXPECT_TRUE(waitUntil(
            [&] {
                return (roles = windowRoles(window.title)) == std::vector<std::string>{window.role};
            },
            30s))
            << "it reads as" << listed(roles);
        ASSERT_TRUE(keys({"Escape"}));
        ASSERT_TRUE(waitGone("^" + std::string(window.title) + "$", 30s));
    }

    // The job manager from the application's menu (its second item).
    ASSERT_TRUE(focus(true));
    ASSERT_TRUE(clickControlOpening("menu item", "Marquetta", "^Marquetta$")) << "no menu";
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "100", "Down", "Down", "Return"}));
    EXPECT_TRUE(waitUntil(
        [&] {
            return (roles = windowRoles("Print Job Manager")) == std::vector<std::string>{"frame"};
        },
        60s))
        << "the job manager's window reads as" << listed(roles);
    ASSERT_TRUE(focus(true));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The preferences' colour page: a profile's label that shows nothing reads
// nothing (not the title of the group around it, "Display color matching",
// as if it were the group, nor is it labelled by it); with a display
// profile chosen for the RAW development it reads the profile's file name,
// as it shows it.
TEST_F(AccessibilityTreeTest, AProfileLabelReadsTheProfileItShowsAndNothingWithoutOne) {
    const std::filesystem::path profile = home_ / "StudioDisplay.icc";
    cmsHPROFILE sRGB = cmsCreate_sRGBProfile();
    ASSERT_NE(sRGB, nullptr);
    ASSERT_TRUE(cmsSaveProfileToFile(sRGB, profile.c_str()));
    cmsCloseProfile(sRGB);
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(clickControl("menu item", "File", "Marquetta"));
    ASSERT_TRUE(clickControl("menu item", "Preferences…", "Marquetta"));
    ASSERT_TRUE(clickControl("page tab", "Display and Color", "Preferences"));
    ASSERT_TRUE(waitControl("push button", "RAW development Choose…", "Preferences"));
    // The labels that read as that name, or as labelled by it where they
    // read nothing or the profile.
    const auto labelsNamed = [&](const std::string& name) {
        std::vector<std::string> found;
        for (const auto& control : accessibleTree("Preferences")) {
            const bool value = control.name.empty() || control.name == "StudioDisplay.icc";
            if (control.role == "label" &&
                (control.name == name || (value && control.label == name))) {
                found.push_back(std::to_string(control.rect.x) + "," +
                                std::to_string(control.rect.y));
            }
        }
        return found;
    };
    const auto asGroup = labelsNamed("Display color matching");
    EXPECT_TRUE(asGroup.empty()) << "labels read as their group's title at:" << listed(asGroup);

    const size_t before = visibleWindows();
    ASSERT_TRUE(clickControlOpening("combo box", "RAW development:", "Preferences"));
    ASSERT_TRUE(clickControl("list item", "Monitor Profile"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > before; }, 30s)) << "no file dialog";
    ASSERT_TRUE(type(profile.string()));
    ASSERT_TRUE(acceptTypedFile(before));
    const auto choose = waitControl("push button", "RAW development Choose…", "Preferences");
    ASSERT_TRUE(choose);
    std::vector<std::string> named;
    ASSERT_TRUE(waitUntil([&] { return !(named = labelsNamed("StudioDisplay.icc")).empty(); }, 30s))
        << "no label reads the profile chosen";
    ASSERT_EQ(named.size(), 1u) << listed(named);
    EXPECT_TRUE(labelsNamed("Display color matching").empty());
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Preferences$", 30s));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The Print Quality window: the levels the printer offers read as enabled,
// those it does not (the emulator's levels 4 and 5, greyed) as disabled, and
// a click on one of them leaves the level chosen where it was.
TEST_F(AccessibilityTreeTest, ThePrintQualityLevelsThePrinterDoesNotOfferReadAsDisabled) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(clickControl("push button", "Print Quality", "Marquetta"));
    ASSERT_TRUE(waitControl("table", "Choose the print quality:", "Print Quality"));
    const auto cells = [&] {
        std::map<std::string, qmk::testing::AccessibleControl> byName;
        for (const auto& control : accessibleTree("Print Quality")) {
            if (control.role == "table cell") {
                byName.emplace(control.name, control);
            }
        }
        return byName;
    };
    std::map<std::string, qmk::testing::AccessibleControl> shown;
    ASSERT_TRUE(waitUntil([&] { return (shown = cells()).size() >= 10; }, 30s))
        << "the table shows " << shown.size() << " cells";
    const struct {
        const char* cell;
        bool offered;
    } kLevels[] = {{"1", true},  {"Highest", true},          {"3", true},
                   {"4", false}, {"Quality Level 4", false}, {"5", false}};
    for (const auto& level : kLevels) {
        ASSERT_EQ(shown.count(level.cell), 1u) << "no cell " << level.cell;
        EXPECT_EQ(shown.at(level.cell).is("enabled"), level.offered)
            << level.cell << " reads as " << shown.at(level.cell).states;
    }
    std::string chosen;
    for (const auto& [name, control] : shown) {
        if (control.is("selected")) {
            chosen += name + " ";
        }
    }
    ASSERT_FALSE(chosen.empty()) << "no level chosen";
    ASSERT_TRUE(clickControl("table cell", "Quality Level 4", "Print Quality"));
    ASSERT_TRUE(clickControl("table cell", "Quality Level 4", "Print Quality"));
    std::string after;
    for (const auto& [name, control] : cells()) {
        if (control.is("selected")) {
            after += name + " ";
        }
    }
    EXPECT_EQ(after, chosen) << "a click on a level not offered changed the choice";
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Print Quality$", 30s));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The tool bar's Page Orientation pop-up shows pictures only: its entries
// read the orientation each stands for, and the one not chosen, chosen with
// the pointer, reads as chosen when the list opens again.
TEST_F(AccessibilityTreeTest, ThePageOrientationPicturesReadTheirOrientationAndTheOneChosen) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    // The open list's entries by name, with the one it reads as chosen.
    std::vector<std::string> entries;
    std::string chosen;
    const auto openList = [&] {
        return clickControlOpening("combo box", "Page Orientation", "^Marquetta$") &&
               waitUntil(
                   [&] {
                       entries.clear();
                       chosen.clear();
                       for (const auto& control : accessibleTree()) {
                           if (control.role == "list item" && control.rect.width > 0) {
                               entries.push_back(control.name);
                               if (control.is("selected")) {
                                   chosen = control.name;
                               }
                           }
                       }
                       std::sort(entries.begin(), entries.end());
                       return entries == std::vector<std::string>{"Landscape", "Portrait"} &&
                              !chosen.empty();
                   },
                   30s);
    };
    ASSERT_TRUE(openList()) << "the open list reads" << listed(entries) << ", chosen " << chosen;
    const std::string other = chosen == "Portrait" ? "Landscape" : "Portrait";
    ASSERT_TRUE(clickControl("list item", other));
    ASSERT_TRUE(waitUntil([&] { return controls("list item", other).empty(); }, 30s))
        << "the list stayed open";
    ASSERT_TRUE(openList()) << "the list reads" << listed(entries);
    EXPECT_EQ(chosen, other);
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

} // namespace accessibility_tree
