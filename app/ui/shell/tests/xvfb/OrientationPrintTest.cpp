// The page's orientation as a photographer switches it and prints it, on a
// private Xvfb with the emulator's printer registered: one real JPEG (a
// green left half, a blue right half) placed on the one-image page of A4
// by its thumbnail's plus button. The page starts lying across, Landscape
// checked, the photograph upright on it. Portrait clicked: the boxes follow,
// the page stands and the photograph turns with it (green above blue), as
// it lies on the sheet. Printed: on the emulator's page the photograph is
// green above blue, its box within a printer dot of the slot the Left, Top,
// Width and Height fields show (the sheet as it stands, so its own
// corner). Landscape clicked: the page lies across again, the photograph
// upright; printed again: the same sheet, the photograph where it was, for
// the orientation is the way the page is read, not where its photographs
// lie. Pointer only, but for the file dialog's typed name, the fields'
// copy and the print's keys.
#include "ScreenBlobs.h"
#include "XvfbRegisteredProgramFixture.h"

#include "printeremu/PageFiles.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

// A namespace of its own: the Xvfb tests build as one unit.
namespace orientation_print {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr unsigned char kGreen[3] = {40, 140, 60};
constexpr unsigned char kBlue[3] = {40, 60, 170};

bool near(QRgb p, const unsigned char (&c)[3]) {
    return std::abs(qRed(p) - c[0]) <= 24 && std::abs(qGreen(p) - c[1]) <= 24 &&
           std::abs(qBlue(p) - c[2]) <= 24;
}

using qmk::testing::bounds;

// Whether the check box whose square is centred at the point shows checked
// (its mark darkens the light square's middle); none where no square is.
std::optional<bool> checked(const QImage& screen, int x, int y) {
    int dark = 0;
    int light = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const QRgb p = screen.pixel(x + dx, y + dy);
            const int l = qGray(p);
            dark += l < 128 ? 1 : 0;
            light += l > 200 ? 1 : 0;
        }
    }
    if (light < 20) {
        return std::nullopt;
    }
    return dark >= 6;
}

// A box in printer dots on the sheet, right and bottom past the last dot.
struct Box {
    double left = 1e9;
    double top = 1e9;
    double right = -1;
    double bottom = -1;
    bool empty() const { return right < 0; }
    void add(double x, double y) {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.left << "," << b.top << " to " << b.right << "," << b.bottom;
}

struct PrintedHalves {
    Box green;
    Box blue;
};
// The photograph's halves on a printed page, in dots from the sheet's
// corner: a dot is green or blue by which of its channels stands out. A
// row adds its first and last dot of each half to the boxes, which is what
// adding each of its dots gives.
PrintedHalves halvesOn(const printeremu::PageImage& page, const printeremu::PagePlacement& at) {
    PrintedHalves found;
    const double scale = 255.0 / page.white();
    const size_t rowSamples = static_cast<size_t>(page.width) * 3;
    if (page.samples.size() < rowSamples * page.height) {
        return found;
    }
    for (uint32_t y = 0; y < page.height; ++y) {
        const uint16_t* rgb = page.samples.data() + rowSamples * y;
        long firstGreen = -1;
        long lastGreen = -1;
        long firstBlue = -1;
        long lastBlue = -1;
        for (long x = 0; x < static_cast<long>(page.width); ++x, rgb += 3) {
            const double r = rgb[0] * scale;
            const double g = rgb[1] * scale;
            const double b = rgb[2] * scale;
            if (g > r + 40 && g > b + 20) {
                firstGreen = firstGreen < 0 ? x : firstGreen;
                lastGreen = x;
            } else if (b > r + 40 && b > g + 40) {
                firstBlue = firstBlue < 0 ? x : firstBlue;
                lastBlue = x;
            }
        }
        const double sy = static_cast<double>(y) + at.top;
        if (firstGreen >= 0) {
            found.green.add(static_cast<double>(firstGreen) + at.left, sy);
            found.green.add(static_cast<double>(lastGreen) + at.left, sy);
        }
        if (firstBlue >= 0) {
            found.blue.add(static_cast<double>(firstBlue) + at.left, sy);
            found.blue.add(static_cast<double>(lastBlue) + at.left, sy);
        }
    }
    return found;
}

class OrientationPrintTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    QImage screen(const std::string& name) {
        const fs::path file = screenshots() / ("OrientationPrint-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }

    // The page and the photograph as the preview draws them, and the boxes.
    struct Shown {
        std::optional<QRect> page;
        std::optional<QRect> green;
        std::optional<QRect> blue;
        std::optional<bool> portrait;
        std::optional<bool> landscape;
        bool standing() const { return page && page->height() > page->width(); }
        bool lying() const { return page && page->width() > page->height(); }
        // The halves side by side, green left: the photograph upright.
        bool upright() const {
            return green && blue && green->right() < blue->left() &&
                   std::abs(green->center().y() - blue->center().y()) <= 3;
        }
        // Green above blue: the photograph turned a quarter to the right.
        bool greenAbove() const {
            return green && blue && green->bottom() < blue->top() &&
                   std::abs(green->center().x() - blue->center().x()) <= 3;
        }
        // Blue above green: the photograph turned a quarter to the left.
        bool greenBelow() const {
            return green && blue && blue->bottom() < green->top() &&
                   std::abs(green->center().x() - blue->center().x()) <= 3;
        }
    };
    Shown see(const std::string& name) {
        const QImage shot = screen(name);
        Shown shown;
        shown.page = bounds(shot, pageArea_, 2000, [](QRgb p) { return p == qRgb(255, 255, 255); });
        shown.green = bounds(shot, pageArea_, 2000, [](QRgb p) { return near(p, kGreen); });
        shown.blue = bounds(shot, pageArea_, 2000, [](QRgb p) { return near(p, kBlue); });
        const auto atSquare = [&](const QRect& box) -> std::optional<bool> {
            const auto square = qmk::testing::checkSquareMiddle(shot, box);
            return square ? checked(shot, square->x(), square->y()) : std::nullopt;
        };
        shown.portrait = atSquare(portrait_);
        shown.landscape = atSquare(landscape_);
        return shown;
    }
    bool waitShows(const std::string& name, const std::function<bool(const Shown&)>& wanted) {
        Shown shown;
        const bool agreed = waitUntil(
            [&] {
                shown = see(name);
                return wanted(shown);
            },
            30s);
        if (!agreed) {
            const auto state = [](const std::optional<bool>& box) {
                return !box ? "not there" : *box ? "checked" : "clear";
            };
            ADD_FAILURE() << name << ": Portrait " << state(shown.portrait) << ", Landscape "
                          << state(shown.landscape) << ", page "
                          << (shown.page ? shown.page->width() : 0) << " x "
                          << (shown.page ? shown.page->height() : 0) << ", photograph "
                          << (shown.upright()      ? "upright"
                              : shown.greenAbove() ? "green above blue"
                              : shown.greenBelow() ? "green below blue"
                                                   : "otherwise");
        }
        return agreed;
    }
    // The preview's page part, the strip and the orientation boxes as the
    // accessibility tree places them.
    void findParts() {
        const auto rectOf = [](const qmk::testing::ScreenRect& r) {
            return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                         static_cast<int>(r.height));
        };
        pageArea_ = rectOf(pagePart());
        strip_ = rectOf(stripPart());
        const auto box = [&](const char* name) {
            const auto found = waitControl("check box", name, "^Marquetta$");
            return found ? rectOf(found->rect) : QRect();
        };
        portrait_ = box("Portrait");
        landscape_ = box("Landscape");
    }
    // A length field's value in inches (the field of that row: Left, Top,
    // Width, Height), copied as a user copies it.
    std::optional<double> inches(size_t y) {
        const std::string text = copyLength(y);
        try {
            size_t used = 0;
            const double value = std::stod(text, &used);
            return used > 0 ? std::optional(value) : std::nullopt;
        } catch (...) {
            ADD_FAILURE() << "the field at " << y << " holds '" << text << "'";
            return std::nullopt;
        }
    }
    // The next completed print job after `seen`, its page kept as a picture.
    std::optional<printeremu::JobRecord> printed(size_t seen, const std::string& name) {
        const size_t shown = visibleWindows();
        if (!keys({"ctrl+p"}, true) || !waitUntil([&] { return visibleWindows() > shown; }, 60s) ||
            !keys({"Return"})) {
            return std::nullopt;
        }
        const std::optional<printeremu::JobRecord> job = completedPrintJob(seen, 180s);
        if (job && !job->stream.pages.empty()) {
            const auto settings = jobSettings(*job);
            const auto& page = job->stream.pages.front();
            std::string error;
            printeremu::writePagePng(page, screenshots() / ("OrientationPrint-" + name + ".png"),
                                     &error, printeremu::sheetOf(page, settings),
                                     printeremu::placementOf(page, settings));
        }
        return job;
    }

    // The photograph opened by its typed name in the file dialog and placed
    // once by the plus button under its thumbnail.
    void openAndPlace(const fs::path& photo) {
        ASSERT_TRUE(openTyped(photo.string()))
            << "the file dialog did not open or take the typed names";
        std::optional<QRect> thumbnail;
        ASSERT_TRUE(waitUntil(
            [&] {
                return (thumbnail =
                            bounds(screen("opened"), strip_, 400,
                                   [](QRgb p) { return near(p, kGreen) || near(p, kBlue); }))
                    .has_value();
            },
            60s))
            << "the strip does not show the photograph";
        ASSERT_TRUE(pressPlusUnder(thumbnail->center().x(), thumbnail->bottom()));
    }
    // The slot as the Left, Top, Width and Height fields give it, in inches.
    std::optional<Box> fieldsBox() {
        const auto left = inches(kLeftY);
        const auto top = inches(kTopY);
        const auto width = inches(kWidthY);
        const auto height = inches(kHeightY);
        if (!left || !top || !width || !height) {
            return std::nullopt;
        }
        return Box{*left, *top, *left + *width, *top + *height};
    }
    // How the photograph's halves lie on the printed sheet.
    enum class Halves { SideBySide, GreenAbove };
    // The job's one page: on that paper, the photograph's halves lying so,
    // its box within a printer dot of the slot (in inches on the sheet,
    // from its corner) and the slot's own rounding (`rounding` inches more).
    void checkPage(const printeremu::JobRecord& job, const std::string& paper,
                   const Box& slotInches, double rounding, Halves lie) {
        ASSERT_TRUE(job.stream.ok) << job.stream.failure;
        ASSERT_EQ(job.stream.pages.size(), 1u);
        const auto& page = job.stream.pages.front();
        ASSERT_GT(page.resolution, 0u);
        const auto settings = jobSettings(job);
        EXPECT_EQ(settings.paper, paper);
        const PrintedHalves halves = halvesOn(page, printeremu::placementOf(page, settings));
        ASSERT_FALSE(halves.green.empty() || halves.blue.empty()) << "no photograph printed";
        Box photoBox;
        if (lie == Halves::GreenAbove) {
            EXPECT_LE(halves.green.bottom, halves.blue.top + 2)
                << "green " << halves.green << ", blue " << halves.blue;
            EXPECT_NEAR(halves.green.left, halves.blue.left, 2.0);
            EXPECT_NEAR(halves.green.right, halves.blue.right, 2.0);
            photoBox =
                Box{halves.green.left, halves.green.top, halves.blue.right, halves.blue.bottom};
        } else {
            EXPECT_LE(halves.green.right, halves.blue.left + 2)
                << "green " << halves.green << ", blue " << halves.blue;
            EXPECT_NEAR(halves.green.top, halves.blue.top, 2.0);
            EXPECT_NEAR(halves.green.bottom, halves.blue.bottom, 2.0);
            photoBox =
                Box{halves.green.left, halves.green.top, halves.blue.right, halves.blue.bottom};
        }
        // The fields round to a thousandth of an inch (0.3 of a dot at 600
        // dots an inch either way): a dot of the printer and that.
        const double dots = page.resolution;
        const double tolerance = 1.0 + (0.0005 + rounding) * dots;
        const Box slot{slotInches.left * dots, slotInches.top * dots, slotInches.right * dots,
                       slotInches.bottom * dots};
        EXPECT_NEAR(photoBox.left, slot.left, tolerance) << photoBox << " laid out " << slot;
        EXPECT_NEAR(photoBox.top, slot.top, tolerance) << photoBox << " laid out " << slot;
        EXPECT_NEAR(photoBox.right, slot.right, tolerance) << photoBox << " laid out " << slot;
        EXPECT_NEAR(photoBox.bottom, slot.bottom, tolerance) << photoBox << " laid out " << slot;
    }

    // The preview above its bar, the strip, the orientation boxes (pressed
    // at their middles, read at their squares), found once the program
    // shows; the standard category's Left, Top, Width and Height fields' rows.
    QRect pageArea_;
    QRect strip_;
    QRect portrait_;
    QRect landscape_;
    // The print job manager's window, which opens after a print over the
    // lower part of the screen, starts below this row: the orientation boxes
    // are clicked above it.
    static constexpr long kClearOfTheJobManager = 480;
    static constexpr size_t kLeftY = 0;
    static constexpr size_t kTopY = 1;
    static constexpr size_t kWidthY = 2;
    static constexpr size_t kHeightY = 3;
};

TEST_F(OrientationPrintTest, PortraitTurnsThePageOnScreenAndThePrintIsTheSheetAsItStands) {
    const fs::path photo = halvesJpeg("halves", kGreen, kBlue);
    const auto program = startAnswered("program");
    ASSERT_TRUE(turnPanelTo("check box", "Landscape", kClearOfTheJobManager));
    findParts();
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(openAndPlace(photo));

    // The one-image page: lying across, Landscape checked, upright photo.
    ASSERT_TRUE(waitShows("landscape-first", [](const Shown& s) {
        return s.landscape == true && s.portrait == false && s.lying() && s.upright();
    }));

    ASSERT_TRUE(click(portrait_.center().x(), portrait_.center().y()));
    ASSERT_TRUE(waitShows("portrait-clicked", [](const Shown& s) {
        return s.portrait == true && s.landscape == false && s.standing() && s.greenAbove();
    }));
    // The slot as the standing page shows it: the sheet's own corner.
    const auto slot = fieldsBox();
    ASSERT_TRUE(slot);

    const auto first = printed(0, "portrait-page");
    ASSERT_TRUE(first) << "the print did not reach the printer\n" << program->errors();
    // Green above blue, as the standing page shows it.
    checkPage(*first, "iso_a4_210x297mm", *slot, 0.0, Halves::GreenAbove);

    // Landscape again: the page lies across and the photograph is upright;
    // the sheet it prints is the same.
    ASSERT_TRUE(click(landscape_.center().x(), landscape_.center().y()));
    ASSERT_TRUE(waitShows("landscape-clicked", [](const Shown& s) {
        return s.landscape == true && s.portrait == false && s.lying() && s.upright();
    }));
    const auto second = printed(1, "landscape-page");
    ASSERT_TRUE(second) << "the second print did not reach the printer\n" << program->errors();
    checkPage(*second, "iso_a4_210x297mm", *slot, 0.0, Halves::GreenAbove);

    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// A4 (Landscape), the sheet the roll printer lists lying across, chosen in
// the Paper Size pop-up under the one-image page: the page lies across as
// the sheet does, Landscape checked, the photograph upright. Portrait clicked: the boxes follow,
// the page stands, the photograph turned with it (green below blue), and the fields give the slot
// as the standing page shows it. Printed: a user size of the turned A4, the photograph upright on
// it where the standing page's fields put it once the page is turned back to the sheet. Landscape
// clicked: the page lies across again; printed again: the same sheet, the photograph within a dot
// of the lying page's fields.
TEST_F(OrientationPrintTest, OnTheSheetLyingAcrossTheBoxesShowThePageAndPortraitStandsIt) {
    const fs::path photo = halvesJpeg("halves", kGreen, kBlue);
    const auto program = startAnswered("program");
    ASSERT_TRUE(turnPanelTo("check box", "Landscape", kClearOfTheJobManager));
    findParts();
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(openAndPlace(photo));
    ASSERT_TRUE(
        waitShows("upright-sheet", [](const Shown& s) { return s.lying() && s.upright(); }));

    // A4 (Landscape): the entry under A4 in the Paper Size pop-up.
    const size_t shown = visibleWindows();
    ASSERT_TRUE(clickControl("combo box", "Paper Size", "^Marquetta$"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > shown; }, 30s)) << "no paper list";
    ASSERT_TRUE(clickEntryFromCurrent(1));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == shown; }, 30s));

    ASSERT_TRUE(waitShows("across-landscape", [](const Shown& s) {
        return s.landscape == true && s.portrait == false && s.lying() && s.upright();
    }));
    const auto lying = fieldsBox();
    ASSERT_TRUE(lying);

    ASSERT_TRUE(click(portrait_.center().x(), portrait_.center().y()));
    ASSERT_TRUE(waitShows("across-portrait", [](const Shown& s) {
        return s.portrait == true && s.landscape == false && s.standing() && s.greenBelow();
    }));
    // The standing page is the sheet turned a quarter to the left: its left
    // edge is the sheet's top, its top the sheet's right edge.
    const auto standing = fieldsBox();
    ASSERT_TRUE(standing);
    constexpr double kSheetWidth = 297.0 / 25.4;
    const Box onSheet{kSheetWidth - standing->bottom, standing->left, kSheetWidth - standing->top,
                      standing->right};
    EXPECT_NEAR(onSheet.left, lying->left, 0.002);
    EXPECT_NEAR(onSheet.top, lying->top, 0.002);
    EXPECT_NEAR(onSheet.right, lying->right, 0.002);
    EXPECT_NEAR(onSheet.bottom, lying->bottom, 0.002);
    const auto first = printed(0, "across-portrait-page");
    ASSERT_TRUE(first) << "the print did not reach the printer\n" << program->errors();
    // Each side of the slot on the sheet comes of two fields' rounding.
    checkPage(*first, "UserDefinitionSize", onSheet, 0.0005, Halves::SideBySide);

    ASSERT_TRUE(click(landscape_.center().x(), landscape_.center().y()));
    ASSERT_TRUE(waitShows("across-landscape-again", [](const Shown& s) {
        return s.landscape == true && s.portrait == false && s.lying() && s.upright();
    }));
    const auto second = printed(1, "across-landscape-page");
    ASSERT_TRUE(second) << "the second print did not reach the printer\n" << program->errors();
    checkPage(*second, "UserDefinitionSize", *lying, 0.0, Halves::SideBySide);

    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

} // namespace orientation_print
