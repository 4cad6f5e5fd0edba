// The print quality a photographer chooses, kept: on a private Xvfb with the
// emulator's printer registered and a real JPEG placed on the page, the
// settings panel's Print Quality button opens the quality window, a click on
// "Quality Level 3" and OK choose it; the window opened again shows Level 3
// chosen, and the print reaches the printer at that quality (the job's text
// file, written as the emulator program writes it, says quality=3). The
// settings area's Print Quality pop-up lists the qualities by the names the
// printer gives them, and the row clicked there is printed as well. Pointer
// only, but for the file dialog's typed name and the print's keys.
#include "PhotoPrintFixture.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the Xvfb tests build as one unit.
namespace print_quality {

using namespace std::chrono_literals;

class PrintQualityTest : public qmk::testing::PhotoPrintFixture {
protected:
    PrintQualityTest()
        : PhotoPrintFixture("PrintQuality") {}

    std::optional<qmk::testing::ScreenRect> qualityWindow() {
        const auto found = windowsNamed("^Print Quality$");
        return found.size() == 1 ? geometry(found.front()) : std::nullopt;
    }
    // The quality window opened by the panel's button.
    std::optional<qmk::testing::ScreenRect> openQualityWindow(const std::string& name) {
        std::optional<qmk::testing::ScreenRect> window;
        for (int attempt = 0; attempt < 5 && !window; ++attempt) {
            if (!clickControl("push button", "Print Quality", "^Marquetta$")) {
                return std::nullopt;
            }
            waitUntil([&] { return (window = qualityWindow()).has_value(); }, 10s);
        }
        // A window just shown may still move: its place once it keeps it.
        waitUntil(
            [&] {
                const auto now = qualityWindow();
                const bool settled = now && window && now->x == window->x && now->y == window->y;
                window = now;
                return settled;
            },
            10s);
        screen(name);
        return window;
    }
    // The row of the quality table drawn as chosen (the selection's dark
    // ground behind its text), from the window's picture.
    std::optional<int> chosenRow(const qmk::testing::ScreenRect& window, const std::string& name) {
        const auto rows = levelRows(window);
        const QImage shot = screen(name);
        std::optional<int> chosen;
        for (int row = 0; row < kLevels && row < static_cast<int>(rows.size()); ++row) {
            const QRect& at = rows[static_cast<size_t>(row)];
            const int y = at.center().y();
            int selected = 0;
            for (int x = at.left(); x <= at.right(); ++x) {
                const QRgb p = shot.pixel(x, y);
                selected += qBlue(p) > 140 && qRed(p) < 120 ? 1 : 0;
            }
            if (selected > 60) {
                chosen = row;
            }
        }
        return chosen;
    }
    bool okIn(const qmk::testing::ScreenRect& window) {
        const auto ok = lastButtonOf(window);
        return ok && click(ok->rect.centerX(), ok->rect.centerY()) &&
               waitUntil([&] { return !qualityWindow().has_value(); }, 30s);
    }
    // The quality table's rows in the window, top to bottom: the span of
    // each row's cells.
    std::vector<QRect> levelRows(const qmk::testing::ScreenRect& window) {
        std::vector<QRect> rows;
        waitUntil(
            [&] {
                rows.clear();
                for (const auto& cell : controlsOf("table cell", window)) {
                    const QRect at(static_cast<int>(cell.rect.x), static_cast<int>(cell.rect.y),
                                   static_cast<int>(cell.rect.width),
                                   static_cast<int>(cell.rect.height));
                    const auto same = std::find_if(rows.begin(), rows.end(), [&](const QRect& r) {
                        return std::abs(r.center().y() - at.center().y()) <= 2;
                    });
                    if (same == rows.end()) {
                        rows.push_back(at);
                    } else {
                        *same |= at;
                    }
                }
                std::sort(rows.begin(), rows.end(),
                          [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
                return rows.size() >= static_cast<size_t>(kLevels);
            },
            30s);
        return rows;
    }

    // The quality table's levels.
    static constexpr int kLevels = 5;
};

TEST_F(PrintQualityTest, LevelThreeChosenIsShownAgainAndPrinted) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(placePhoto());

    // Level 2 is the printer's default; Level 3 clicked, OK.
    auto window = openQualityWindow("opened-first");
    ASSERT_TRUE(window) << "no Print Quality window";
    EXPECT_EQ(chosenRow(*window, "first"), 1);
    // Level 3's row, the third.
    const auto rows = levelRows(*window);
    ASSERT_GE(rows.size(), 3U) << "the quality table shows no third row";
    ASSERT_TRUE(click(rows[2].center().x(), rows[2].center().y()));
    EXPECT_EQ(chosenRow(*window, "level-3-clicked"), 2);
    ASSERT_TRUE(okIn(*window)) << "the window stays after OK";

    // Opened again: Level 3 is the one chosen. OK keeps it.
    window = openQualityWindow("opened-again");
    ASSERT_TRUE(window) << "no Print Quality window the second time";
    EXPECT_EQ(chosenRow(*window, "again"), 2) << "the window does not show Level 3";
    ASSERT_TRUE(okIn(*window));

    // The print: its job is at Level 3.
    std::string text;
    ASSERT_NO_FATAL_FAILURE(printedJobText(*program, &text));
    EXPECT_NE(text.find("\nquality=3\n"), std::string::npos) << text;
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The settings area's Print Quality pop-up lists the qualities the printer
// names after their classes (on the emulator's four-tank printer: Highest,
// Fine, Standard), shows the default one chosen, and a row clicked is the
// quality the job is printed at.
TEST_F(PrintQualityTest, ThePopUpListsTheNamedQualitiesAndTheRowClickedIsPrinted) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(placePhoto());

    const size_t main = visibleWindows();
    EXPECT_TRUE(waitControl("combo box", "Fine", "^Marquetta$")) << "not the default quality";
    ASSERT_TRUE(clickControlOpening("combo box", "Print Quality", "^Marquetta$"));
    screen("pop-up-open");
    std::vector<std::string> rows;
    waitUntil(
        [&] {
            rows.clear();
            for (const auto& control : accessibleTree()) {
                if (control.role == "list item" && control.rect.width > 0) {
                    rows.push_back(control.name);
                }
            }
            return rows.size() >= 3;
        },
        30s);
    EXPECT_EQ(rows, (std::vector<std::string>{"Highest", "Fine", "Standard"}));
    ASSERT_TRUE(clickControl("list item", "Standard"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
    EXPECT_TRUE(waitControl("combo box", "Standard", "^Marquetta$")) << "the choice is not shown";
    screen("standard-chosen");

    std::string text;
    ASSERT_NO_FATAL_FAILURE(printedJobText(*program, &text));
    EXPECT_NE(text.find("\nquality=3\n"), std::string::npos) << text;
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// After a print with the photo information on (whose history row has the
// longest name, "Align Photo Information with Header and Footer"),
// Printer > Print History… opens the history window at its first size, and
// every row of its Basic Settings table shows its value whole: as a screen
// reader reads them, each cell in sight lies whole across the table (its
// part in sight as wide as the cell, so nothing of it is scrolled away to
// the right), and on the screen the text drawn in each value cell leaves
// the cell's last column and last row of pixels clear (a line cut by the
// column's edge or by the row's foot reaches them).
TEST_F(PrintQualityTest, ThePrintHistoryShowsEverySettingsValueWhole) {
    constexpr const char* kTitle = "^Print History and Favorites$";
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(placePhoto());
    // The text settings near the settings panel's foot, turned into sight.
    const auto panel = inSettingsPanel();
    ASSERT_TRUE(panel);
    for (int turns = 0;
         turns < 20 && controls("check box", "Photo Information", "^Marquetta$").empty(); ++turns) {
        ASSERT_TRUE(wheelDown(panel->first, panel->second, 3));
    }
    ASSERT_TRUE(clickControl("check box", "Photo Information", "^Marquetta$"));
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto box = controls("check box", "Photo Information", "^Marquetta$");
            return !box.empty() && box.front().is("checked");
        },
        30s))
        << "the photo information is not on";
    std::string text;
    ASSERT_NO_FATAL_FAILURE(printedJobText(*program, &text));

    ASSERT_TRUE(clickControlOpening("menu item", "Printer", "^Marquetta$"));
    ASSERT_TRUE(clickControl("menu item", "Print History…"));
    ASSERT_TRUE(waitWindow(kTitle, 30s)) << "no Print History window";
    const auto table = waitControl("table", "Basic Settings", kTitle);
    ASSERT_TRUE(table) << "no Basic Settings table";
    const QRect tableRect(static_cast<int>(table->rect.x), static_cast<int>(table->rect.y),
                          static_cast<int>(table->rect.width),
                          static_cast<int>(table->rect.height));
    // The table's cells in sight, once the history's rows have filled it
    // (the printer's row among them).
    using Cells = std::vector<qmk::testing::AccessibleControl>;
    const Cells cells = waitUntilSettled<Cells>(
                            [&]() -> std::optional<Cells> {
                                std::vector<qmk::testing::AccessibleControl> found;
                                bool printer = false;
                                for (auto& control : accessibleTree(kTitle)) {
                                    const QPoint middle(static_cast<int>(control.rect.centerX()),
                                                        static_cast<int>(control.rect.centerY()));
                                    if (control.role == "table cell" && control.rect.width > 0 &&
                                        control.rect.height > 0 && tableRect.contains(middle)) {
                                        printer = printer || control.name == "Printer";
                                        found.push_back(std::move(control));
                                    }
                                }
                                return printer ? std::optional(found) : std::nullopt;
                            },
                            60s)
                            .value_or(Cells{});
    ASSERT_FALSE(cells.empty()) << "the Basic Settings table shows no printer row";
    const QImage shot = screen("history-window");
    size_t values = 0;
    for (const auto& cell : cells) {
        EXPECT_EQ(cell.rect.x, cell.extents.x) << "\"" << cell.name << "\" is cut on the left";
        EXPECT_EQ(cell.rect.width, cell.extents.width)
            << "\"" << cell.name << "\" is cut on the right: " << cell.rect.width << " of "
            << cell.extents.width << " px in sight";
        // A value cell: right of another cell of its row. Only a row in
        // sight to its foot is read for ink.
        const bool value =
            std::any_of(cells.begin(), cells.end(), [&](const qmk::testing::AccessibleControl& o) {
                return o.rect.y == cell.rect.y && o.rect.x < cell.rect.x;
            });
        if (!value || cell.rect.height != cell.extents.height || cell.name.empty()) {
            continue;
        }
        ++values;
        const QRect at(static_cast<int>(cell.rect.x), static_cast<int>(cell.rect.y),
                       static_cast<int>(cell.rect.width), static_cast<int>(cell.rect.height));
        const auto ink = qmk::testing::bounds(shot, at, 1, [](QRgb p) { return qGray(p) < 140; });
        ASSERT_TRUE(ink) << "\"" << cell.name << "\" is not drawn";
        EXPECT_LT(ink->right(), at.right()) << "\"" << cell.name << "\" runs into its cell's edge";
        EXPECT_LT(ink->bottom(), at.bottom())
            << "\"" << cell.name << "\" runs out of its row's foot";
    }
    EXPECT_GE(values, 4U) << "fewer than four values in sight";

    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone(kTitle, 30s));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

} // namespace print_quality
