// The paper source and borderless printing as a photographer chooses them,
// on a private Xvfb with the emulator's roll printer registered and a real
// JPEG placed on the one-image page: "Cut Sheet" chosen in the settings
// area's Paper Source pop-up (the message that the roll paper functions are
// off answered) prints from the sheet feeder on the A4 sheet within the
// printer's border; a roll chosen again opens the Roll Paper Options window,
// and on A3, which the roll prints borderless, Borderless Printing checked
// takes the photo information ticked before out of offer and prints the
// photograph over the whole sheet, its edges inked. The cut
// sheet is printed twice over by the copies typed beside the printer and its
// Print… button. Pointer only, but for the file dialog's typed name, the
// copies and the print's keys.
#include "PhotoPrintFixture.h"

#include "printeremu/PageFiles.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the Xvfb tests build as one unit.
namespace paper_source_print {

using namespace std::chrono_literals;

class PaperSourcePrintTest : public qmk::testing::PhotoPrintFixture {
protected:
    PaperSourcePrintTest()
        : PhotoPrintFixture("PaperSourcePrint") {}
    // The entry of that name chosen in the settings area's pop-up of that
    // label: true once its list has closed again and `opens` windows the
    // choice opens have shown.
    bool choose(const std::string& popUp, const std::string& entry, size_t opens = 0) {
        const size_t shown = visibleWindows();
        return clickControlOpening("combo box", popUp, "^Marquetta$") &&
               clickControl("list item", entry) &&
               waitUntil([&] { return visibleWindows() == shown + opens; }, 30s);
    }
    // The window shown since `before` (a message, the roll's options)
    // closed by its last button: true once it has gone.
    bool answer(const std::vector<std::string>& before) {
        const auto window = newWindowSince(before);
        return window && pressLastButton(*window) &&
               waitUntil(
                   [&] {
                       const auto now = windows();
                       return std::find(now.begin(), now.end(), *window) == now.end();
                   },
                   30s);
    }
    // The page printed with the keys (or the Print… button beside the
    // copies) and confirmed with Return: the job the printer completed
    // after `seen`, its page kept beside the screen pictures.
    std::optional<printeremu::JobRecord> printed(size_t seen, const std::string& name,
                                                 bool byButton = false) {
        const bool asked = byButton ? clickControl("push button", "Print…", "^Marquetta$")
                                    : keys({"ctrl+p"}, true);
        if (!asked || !waitWindow("^Confirm Printing$", 60s)) {
            return std::nullopt;
        }
        screen(name + "-confirmation");
        if (!keys({"Return"})) {
            return std::nullopt;
        }
        const auto job = completedPrintJob(seen, 180s);
        if (job && !job->stream.pages.empty()) {
            const auto settings = jobSettings(*job);
            const auto& page = job->stream.pages.front();
            std::string error;
            printeremu::writePagePng(page, screenshots() / ("PaperSourcePrint-" + name + ".png"),
                                     &error, printeremu::sheetOf(page, settings),
                                     printeremu::placementOf(page, settings));
        }
        return job;
    }
    // Whether the sheet's dot at (x, y) is inked: the page placed on it.
    static bool inked(const printeremu::PageImage& page, const printeremu::PagePlacement& at,
                      int64_t x, int64_t y) {
        const int64_t px = x - at.left;
        const int64_t py = y - at.top;
        if (px < 0 || py < 0) {
            return false;
        }
        const double white = page.white();
        for (unsigned c = 0; c < 3; ++c) {
            if (page.sample(static_cast<uint32_t>(px), static_cast<uint32_t>(py), c) <
                0.9 * white) {
                return true;
            }
        }
        return false;
    }
    struct Sheet {
        printeremu::JobSettings settings;
        printeremu::PaperSides sides;
        printeremu::PagePlacement at;
    };
    Sheet sheetOf(const printeremu::JobRecord& job) {
        Sheet sheet;
        sheet.settings = jobSettings(job);
        const auto& page = job.stream.pages.front();
        sheet.sides = printeremu::sheetOf(page, sheet.settings);
        sheet.at = printeremu::placementOf(page, sheet.settings);
        return sheet;
    }
};

TEST_F(PaperSourcePrintTest, TheCutSheetChosenPrintsFromTheSheetFeederOnTheSheet) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(placePhoto());
    // The printer's first source is its first roll.
    EXPECT_TRUE(waitControl("combo box", "Roll Paper 1", "^Marquetta$"));

    const auto before = windows();
    ASSERT_TRUE(choose("Paper Source", "Cut Sheet", 1));
    // Leaving the roll says that its functions are off here.
    ASSERT_TRUE(answer(before)) << "no message on leaving the roll";
    EXPECT_TRUE(waitControl("combo box", "Cut Sheet", "^Marquetta$")) << "the choice is not shown";
    screen("cut-sheet-chosen");

    // Two copies typed beside the printer (none is held at one), printed
    // by the Print… button there.
    const auto copies = waitControl("text", "Copies", "^Marquetta$");
    ASSERT_TRUE(copies) << "no Copies field";
    for (const auto& [typed, shown] : {std::pair{"0", "1"}, std::pair{"2", "2"}}) {
        ASSERT_TRUE(click(copies->rect.centerX(), copies->rect.centerY()) &&
                    keys({"ctrl+a"}, true) && type(typed) && keys({"Tab"}, true));
        EXPECT_EQ(copyField(copies->rect.centerX(), copies->rect.centerY()), shown) << typed;
    }

    const auto job = printed(0, "cut-sheet-page", true);
    ASSERT_TRUE(job) << "the print did not reach the printer\n" << program->errors();
    ASSERT_TRUE(job->stream.ok) << job->stream.failure;
    ASSERT_EQ(job->stream.pages.size(), 1u);
    const auto& page = job->stream.pages.front();
    ASSERT_GT(page.resolution, 0u);
    const Sheet sheet = sheetOf(*job);
    EXPECT_EQ(sheet.settings.inputBin, "inputbin_p1");
    EXPECT_EQ(sheet.settings.copies, 2u);
    EXPECT_EQ(sheet.settings.paper, "iso_a4_210x297mm");
    // The A4 sheet standing, the print within the sheet feeder's border.
    const double dots = page.resolution / 2540.0;
    EXPECT_NEAR(sheet.sides.width, 21000 * dots, 2.0);
    EXPECT_NEAR(sheet.sides.height, 29700 * dots, 2.0);
    EXPECT_GT(sheet.settings.printAreaLeft, 0);
    EXPECT_GT(sheet.settings.printAreaTop, 0);
    EXPECT_FALSE(inked(page, sheet.at, 0, 0));
    EXPECT_TRUE(inked(page, sheet.at, sheet.sides.width / 2, sheet.sides.height / 2));

    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

TEST_F(PaperSourcePrintTest, ARollChosenOpensItsOptionsAndBorderlessPrintsToTheSheetsEdges) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(placePhoto());

    // Roll Paper 2 chosen: the Roll Paper Options window opens; OK.
    const auto before = windows();
    ASSERT_TRUE(choose("Paper Source", "Roll Paper 2", 1));
    ASSERT_TRUE(waitWindow("^Roll Paper Options$", 30s))
        << "choosing a roll opens no Roll Paper Options window";
    screen("roll-options");
    ASSERT_TRUE(answer(before));

    // The photo information ticked first: a page with borders prints it.
    const auto box = [&](const char* name, const char* state) {
        const auto found = controls("check box", name, "^Marquetta$");
        return !found.empty() && found.front().is(state);
    };
    ASSERT_TRUE(turnPanelTo("check box", "Photo Information"));
    ASSERT_TRUE(clickControl("check box", "Photo Information", "^Marquetta$"));
    ASSERT_TRUE(waitUntil([&] { return box("Photo Information", "checked"); }, 30s));
    ASSERT_TRUE(turnPanelTo("combo box", "Paper Size"));

    // A3, which the roll prints borderless, and Borderless Printing checked.
    ASSERT_TRUE(choose("Paper Size", "A3 297 x 420 mm (11.693 x 16.535)"));
    ASSERT_TRUE(clickControl("check box", "Borderless Printing", "^Marquetta$"));
    EXPECT_TRUE(waitUntil([&] { return box("Borderless Printing", "checked"); }, 30s))
        << "Borderless Printing is not checked";
    // A borderless page has no margin for texts: the photo information is
    // not offered (its choice kept for a page with borders).
    EXPECT_TRUE(waitUntil([&] { return !box("Photo Information", "enabled"); }, 30s))
        << "the photo information is still offered on a borderless page";
    EXPECT_TRUE(box("Photo Information", "checked"));
    screen("borderless-checked");

    const auto job = printed(0, "borderless-page");
    ASSERT_TRUE(job) << "the print did not reach the printer\n" << program->errors();
    ASSERT_TRUE(job->stream.ok) << job->stream.failure;
    ASSERT_EQ(job->stream.pages.size(), 1u);
    const auto& page = job->stream.pages.front();
    const Sheet sheet = sheetOf(*job);
    EXPECT_EQ(sheet.settings.inputBin, "inputbin_p3");
    // The print runs over the sheet's edges: every edge of the sheet inked.
    EXPECT_LE(sheet.settings.printAreaLeft, 0);
    EXPECT_LE(sheet.settings.printAreaTop, 0);
    const int64_t right = static_cast<int64_t>(sheet.sides.width) - 1;
    const int64_t bottom = static_cast<int64_t>(sheet.sides.height) - 1;
    ASSERT_GT(right, 0);
    ASSERT_GT(bottom, 0);
    for (const auto& [x, y] : {std::pair<int64_t, int64_t>{0, 0},
                               {right, 0},
                               {0, bottom},
                               {right, bottom},
                               {right / 2, 0},
                               {0, bottom / 2}}) {
        EXPECT_TRUE(inked(page, sheet.at, x, y))
            << "the sheet's dot " << x << "," << y << " is blank on " << sheet.sides.width << " x "
            << sheet.sides.height;
    }

    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

} // namespace paper_source_print
