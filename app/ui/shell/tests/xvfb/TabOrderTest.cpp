// Tab and Shift+Tab in the dialogs, keys only: the program in a private Xvfb
// with the emulator's printer registered tells each focus change on its
// output (MQT_LOG_FOCUS), naming the control and its place in its window;
// the test follows the focus by those lines.
#include "XvfbRegisteredProgramFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

// A namespace of its own: the Xvfb tests build as one unit.
namespace tab_order {

using namespace std::chrono_literals;

// A control that took the focus, as the program told it.
struct Stop {
    std::string window;
    std::string name;
    long x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Stop& other) const {
        return window == other.window && name == other.name && x == other.x && y == other.y;
    }
    long middleY() const { return y + height / 2; }
    std::string text() const { return name + " at " + std::to_string(x) + "," + std::to_string(y); }
};

// The last "focus" line the output holds past `from`.
std::optional<Stop> lastStop(const std::string& output, size_t from) {
    const std::string mark = "QZMQTAPP: focus ";
    const size_t at = output.rfind(mark);
    if (at == std::string::npos || at < from) {
        return std::nullopt;
    }
    const size_t end = output.find('\n', at);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    const std::string line = output.substr(at + mark.size(), end - at - mark.size());
    const size_t bar = line.find('|');
    if (bar == std::string::npos) {
        return std::nullopt;
    }
    Stop stop;
    stop.window = line.substr(0, bar);
    std::istringstream rest(line.substr(bar + 1));
    if (!(rest >> stop.name >> stop.x >> stop.y >> stop.width >> stop.height)) {
        return std::nullopt;
    }
    return stop;
}

// A list the focus reached: its place ("<window title>|<control>"), its
// current row then and its count of rows.
struct ListSeen {
    std::string place;
    int row = -1;
    int rows = 0;
};

// The lists the output past `from` tells of, each once.
std::vector<ListSeen> listsSeen(const std::string& output, size_t from) {
    const std::string mark = "QZMQTAPP: list ";
    std::vector<ListSeen> lists;
    for (size_t at = output.find(mark, from); at != std::string::npos;
         at = output.find(mark, at + 1)) {
        const size_t end = output.find('\n', at);
        std::string line = output.substr(at + mark.size(), end - at - mark.size());
        ListSeen list;
        const size_t rows = line.rfind(' ');
        const size_t row = rows == std::string::npos ? rows : line.rfind(' ', rows - 1);
        if (row == std::string::npos) {
            continue;
        }
        list.place = line.substr(0, row);
        list.row = std::stoi(line.substr(row + 1, rows - row - 1));
        list.rows = std::stoi(line.substr(rows + 1));
        if (std::none_of(lists.begin(), lists.end(),
                         [&](const ListSeen& seen) { return seen.place == list.place; })) {
            lists.push_back(list);
        }
    }
    return lists;
}

// Whether `next` comes after `stop` in reading order: in a lower row, or in
// the same row (its middle within the other's height) further right.
bool readsAfter(const Stop& stop, const Stop& next) {
    const bool sameRow = next.middleY() >= stop.y && next.middleY() <= stop.y + stop.height;
    return sameRow ? next.x > stop.x : next.middleY() > stop.y + stop.height;
}

class TabOrderTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    // Presses the key and waits for the focus line it brings.
    std::optional<Stop> press(const std::string& key, bool main = false) {
        const size_t from = program_->output().size();
        if (!keys({key}, main)) {
            return std::nullopt;
        }
        std::optional<Stop> stop;
        program_->waitOutput(
            [&](const std::string& output) { return (stop = lastStop(output, from)).has_value(); },
            20s);
        return stop;
    }
    // The stops Tab (or Shift+Tab) goes through from the focus until it
    // comes back to the first one, that one last; empty if it never does.
    std::vector<Stop> cycle(const std::string& key) {
        const auto first = press(key);
        if (!first) {
            return {};
        }
        std::vector<Stop> stops = {*first};
        for (int i = 0; i < 80; ++i) {
            const auto next = press(key);
            if (!next) {
                return {};
            }
            stops.push_back(*next);
            if (*next == *first) {
                return stops;
            }
        }
        return {};
    }
    // Tab in the main window until its control of that name has the focus.
    bool tabToMain(const std::string& name) {
        for (int i = 0; i < 200; ++i) {
            const auto stop = press("Tab", true);
            if (!stop) {
                return false;
            }
            if (stop->name == name) {
                return true;
            }
        }
        return false;
    }
    // Tab goes through the dialog's stops in reading order, each once, back
    // to the first; Shift+Tab goes the same way backwards; in each list of
    // more than one row an arrow key moves the current row.
    void checkDialog(const std::string& title) {
        SCOPED_TRACE(title);
        const size_t from = program_->output().size();
        const auto forward = cycle("Tab");
        ASSERT_GE(forward.size(), 3U) << "Tab does not come back to where it began:\n"
                                      << program_->output().substr(from);
        EXPECT_EQ(forward[0].window, title);
        // The dialog with the focus back on its first stop, kept as a picture.
        grab(screenshots() / ("TabOrder-" + title + ".png"), {});
        // The first stop read again at the end: one wrap from the last
        // control to the first, every other step reads on.
        int wraps = 0;
        for (size_t i = 1; i + 1 < forward.size(); ++i) {
            EXPECT_EQ(forward[i].window, forward[0].window);
            if (!readsAfter(forward[i - 1], forward[i])) {
                ++wraps;
                EXPECT_EQ(wraps, 1) << forward[i - 1].text() << " then " << forward[i].text();
            }
        }
        const auto backward = cycle("shift+Tab");
        ASSERT_EQ(backward.size(), forward.size()) << "Shift+Tab stops at other controls";
        // From the stop Tab ended on, Shift+Tab goes back through the others.
        for (size_t i = 0; i + 1 < forward.size(); ++i) {
            EXPECT_EQ(backward[i], forward[forward.size() - 2 - (i % (forward.size() - 1))])
                << "step " << i << ": " << backward[i].text();
        }
        for (const ListSeen& seen : listsSeen(program_->output(), from)) {
            SCOPED_TRACE(seen.place);
            const std::string name = seen.place.substr(seen.place.find('|') + 1);
            bool reached = false;
            size_t reachedAt = 0;
            for (int i = 0; i < 80 && !reached; ++i) {
                reachedAt = program_->output().size();
                const auto stop = press("Tab");
                ASSERT_TRUE(stop);
                reached = stop->name == name;
            }
            ASSERT_TRUE(reached);
            // The list as the focus found it now (an arrow in another list
            // may have changed what it shows).
            const auto now = listsSeen(program_->output(), reachedAt);
            ASSERT_FALSE(now.empty());
            const ListSeen& list = now.front();
            if (list.rows < 2) {
                continue;
            }
            // Down from a row above the last (or from none); Up from the
            // last. The current row moves (the Open dialog's list may hold
            // its folder as current, a row of another level).
            const bool down = list.row < list.rows - 1;
            const size_t before = program_->output().size();
            ASSERT_TRUE(keys({down ? "Down" : "Up"}));
            const std::string told = "QZMQTAPP: row " + list.place + " ";
            EXPECT_TRUE(program_->waitOutput(
                [&](const std::string& output) {
                    return output.find(told, before) != std::string::npos;
                },
                20s))
                << (down ? "Down" : "Up") << " did not move the list from row " << list.row << "\n"
                << program_->output().substr(from);
        }
    }
    std::unique_ptr<qmk::testing::HomeProcess> program_;
};

TEST_F(TabOrderTest, TabGoesThroughEachDialogInReadingOrderAndShiftTabBack) {
    program_ = startAnswered("program", {{"MQT_LOG_FOCUS", "1"}});
    ASSERT_FALSE(HasFailure());
    const size_t mainOnly = visibleWindows();
    const auto opened = [&] { return waitUntil([&] { return visibleWindows() > mainOnly; }, 30s); };
    const auto closed = [&] {
        return keys({"Escape"}) && waitUntil([&] { return visibleWindows() == mainOnly; }, 30s);
    };

    ASSERT_TRUE(keys({"ctrl+o"}, true));
    ASSERT_TRUE(opened()) << "no Open dialog";
    checkDialog("Open");
    ASSERT_TRUE(closed());

    // The dialogs of the menus, each by its keys: Alt takes the menu bar to
    // its first menu (the application's), Right to the menu, Down opens it.
    // The privacy policy (Help) bears the program's name.
    struct MenuDialog {
        const char* title;
        int rights;
        std::vector<std::string> pick;
    };
    const MenuDialog menuDialogs[] = {
        {"Preferences", 1, {"Down", "Up", "Return"}},
        {"Add Printer", 7, {"Down", "Return"}},
        {"Remove Printers", 7, {"Down", "Down", "Return"}},
        {"Save Favorite", 7, {"Down", "Down", "Down", "Return"}},
        {"Print History and Favorites", 7, {"Down", "Down", "Down", "Down", "Return"}},
        {"Marquetta", 8, {"Down", "Down", "Return"}},
    };
    for (const MenuDialog& dialog : menuDialogs) {
        std::vector<std::string> menu(static_cast<size_t>(dialog.rights), "Right");
        menu.insert(menu.end(), dialog.pick.begin(), dialog.pick.end());
        ASSERT_TRUE(keys({"alt"}, true) && keys(menu, true)) << dialog.title;
        ASSERT_TRUE(opened()) << dialog.title << " did not open";
        checkDialog(dialog.title);
        ASSERT_TRUE(closed()) << dialog.title;
    }

    // The settings panel's dialogs, each from its button reached by Tab.
    struct ButtonDialog {
        const char* button;
        const char* title;
    };
    const ButtonDialog buttonDialogs[] = {
        {"openRollPaperOptionWindowButton", "Roll Paper Options"},
        {"openCustomPrintQualityWindowButton", "Print Quality"},
        {"openSelectMediaTypeWindowButton", "Media Type by Input Bin"},
        {"openRegistrationMarksWindowButton", "Registration Marks"},
        {"openPaperSizeSettingWindowButton", "Custom Paper Sizes"},
        {"openCrpSettingWindowButton", "Color Rendering"},
        {"openLayoutRegisterWindowButton", "Register Layout"},
    };
    for (const ButtonDialog& dialog : buttonDialogs) {
        ASSERT_TRUE(tabToMain(dialog.button)) << dialog.button;
        ASSERT_TRUE(keys({"space"}, true));
        ASSERT_TRUE(opened()) << dialog.button << " opened nothing";
        checkDialog(dialog.title);
        ASSERT_TRUE(closed()) << dialog.title;
    }
}

} // namespace tab_order
