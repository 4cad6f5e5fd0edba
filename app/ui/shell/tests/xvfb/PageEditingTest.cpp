// Editing the page as a photographer does, on a private Xvfb with the
// emulator's printer registered and real JPEGs of flat colours opened: the
// photographs placed with the strip's plus buttons, a slot pressed in the
// preview, then only the pointer and the keys (xdotool). The Delete key
// removes the selected slot as Edit > Delete does, and Undo and Redo take a
// slot's move back and make it again from the keys and from the Edit menu. Places
// on the screen come from the picture itself (the photographs' colours, the
// white page, the selection's red frame) or from the window's layout at its
// first size, as the other Xvfb tests find them.
#include "ScreenBlobs.h"
#include "XvfbRegisteredProgramFixture.h"
#include "printeremu/PageFiles.h"

#include <QImage>
#include <QLineF>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the Xvfb tests build as one unit.
namespace page_editing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Photo {
    const char* name;
    unsigned char r, g, b;
};
// Flat colours far from the page's white, the selection's red and the
// window's greys.
constexpr Photo kPhotos[] = {{"green", 30, 170, 60},
                             {"blue", 20, 40, 230},
                             {"yellow", 235, 200, 20},
                             {"violet", 150, 40, 200}};

using qmk::testing::blob;
using qmk::testing::nearRgb;

bool near(QRgb pixel, const Photo& photo) {
    return nearRgb(pixel, photo.r, photo.g, photo.b, 24);
}

class PageEditingTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    QImage screen(const std::string& name) {
        const fs::path file = screenshots() / ("PageEditing-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }
    std::optional<QRect> photoOnPage(const QImage& shot, const Photo& photo) {
        // Small enough for an index's photographs.
        return blob(shot, pageArea_, 30, 30, [&](QRgb p) { return near(p, photo); });
    }
    // Waits until the photograph shows on the page (or, with `shown`
    // false, until it no longer does).
    // A photograph's box on a printed page beside another's: the pixels
    // nearer its colour than the other's, away from the white paper.
    static std::optional<QRect> printedBox(const QImage& page, const Photo& photo,
                                           const Photo& other) {
        const auto distance = [](QRgb p, const Photo& of) {
            return std::abs(qRed(p) - of.r) + std::abs(qGreen(p) - of.g) +
                   std::abs(qBlue(p) - of.b);
        };
        return blob(page, page.rect(), 30, 30, [&](QRgb p) {
            return std::min({qRed(p), qGreen(p), qBlue(p)}) < 200 &&
                   distance(p, photo) < distance(p, other);
        });
    }
    bool waitPhoto(const Photo& photo, bool shown, const std::string& name,
                   std::optional<QRect>* place = nullptr) {
        return waitUntil(
            [&] {
                const auto found = photoOnPage(screen(name), photo);
                if (place) {
                    *place = found;
                }
                return found.has_value() == shown;
            },
            30s);
    }

    // The program started past the privacy policy with the photographs
    // (of that size in pixels) opened into the strip; their thumbnails'
    // places, in order.
    std::vector<QRect> startWithPhotos(size_t count, const Photo* photos = kPhotos, int width = 600,
                                       int height = 400) {
        program_ = startAnswered("program");
        findParts();
        // Each photograph through its own Open dialog.
        for (size_t i = 0; i < count; ++i) {
            const Photo& photo = photos[i];
            const size_t before = visibleWindows();
            EXPECT_TRUE(keys({"ctrl+o"}, true));
            EXPECT_TRUE(waitUntil([&] { return visibleWindows() > before; }, 30s))
                << "no file dialog";
            EXPECT_TRUE(type(
                "\"" + flatJpeg(photo.name, photo.r, photo.g, photo.b, width, height).string() +
                "\""));
            EXPECT_TRUE(acceptTypedFile(before));
            EXPECT_TRUE(waitUntil([&] { return visibleWindows() == before; }, 30s));
        }
        std::vector<QRect> thumbnails(count);
        EXPECT_TRUE(waitUntil(
            [&] {
                const QImage shot = screen("opened");
                for (size_t i = 0; i < count; ++i) {
                    const auto place =
                        blob(shot, strip_, 30, 30, [&](QRgb p) { return near(p, photos[i]); });
                    if (!place) {
                        return false;
                    }
                    thumbnails[i] = *place;
                }
                return true;
            },
            60s))
            << "the strip does not show the photographs";
        return thumbnails;
    }
    // The preview's and the strip's parts of the screen.
    void findParts() {
        const auto rect = [](const qmk::testing::ScreenRect& r) {
            return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                         static_cast<int>(r.height));
        };
        pageArea_ = rect(pagePart());
        strip_ = rect(stripPart());
    }
    // Two photographs opened and placed by their pluses on the page layout
    // category's page of two.
    void placeTwoOnThePageLayoutsPage() {
        const std::vector<QRect> thumbnails = startWithPhotos(2);
        ASSERT_FALSE(HasFailure());
        ASSERT_TRUE(choosePageLayoutCategory());
        for (const QRect& thumbnail : thumbnails) {
            ASSERT_TRUE(plus(thumbnail));
        }
    }
    // The Layout Mode pop-up's Page Layout, chosen with the pointer: a page
    // of two slots, drawn upright.
    bool choosePageLayoutCategory() {
        if (!clickControlOpening("combo box", "Layout Mode", "^Marquetta$") ||
            !clickControl("list item", "Page Layout")) {
            return false;
        }
        return waitUntil(
            [&] {
                const auto page = blob(screen("category"), pageArea_, 200, 200,
                                       [](QRgb p) { return nearRgb(p, 255, 255, 255, 2); });
                return page && page->height() > page->width();
            },
            30s);
    }
    // The layout mode chosen from the Layout Mode pop-up with the pointer,
    // a question it raises answered by its last button: true once the
    // pop-up reads the mode.
    bool chooseLayoutMode(const std::string& mode) {
        return choosePopUpEntry("Layout Mode", mode, "^Marquetta$");
    }
    // A press on the slot: the selection's red frame shows.
    bool select(const QRect& slot) {
        return click(slot.center().x(), slot.center().y()) &&
               waitUntil(
                   [&] {
                       return blob(screen("selected"), pageArea_, 1, 1,
                                   [](QRgb p) { return nearRgb(p, 255, 0, 0, 40); })
                           .has_value();
                   },
                   30s);
    }
    // The plus button under a thumbnail.
    bool plus(const QRect& thumbnail) {
        return pressPlusUnder(thumbnail.center().x(), thumbnail.bottom());
    }
    // An item of the Edit menu clicked, the menu opened from its title
    // with the pointer.
    bool editMenu(const std::string& item) {
        return focus(true) && clickControlOpening("menu item", "Edit", "^Marquetta$") &&
               clickControl("menu item", item);
    }
    // The main window's pop-up of that label opened by a click and its entry
    // so many rows below the current one clicked; with `asks`, the question
    // the choice raises answered by its OK (the last button of its bottom
    // row).
    bool choose(const std::string& label, int rowsDown, const std::string& name,
                bool asks = false) {
        const std::vector<std::string> before = windows();
        const auto popUp = waitControl("combo box", label, "^Marquetta$");
        bool open = false;
        for (int attempt = 0; popUp && attempt < 5 && !open; ++attempt) {
            open = click(popUp->rect.centerX(), popUp->rect.centerY()) &&
                   waitUntil([&] { return visibleWindows() > before.size(); }, 5s);
        }
        screen(name + "-open");
        if (!open || !clickEntryFromCurrent(rowsDown)) {
            screen(name + "-not-open");
            return false;
        }
        if (asks) {
            const auto question = newWindowSince(before);
            screen(name + "-question");
            if (!question || !pressLastButton(*question)) {
                return false;
            }
        }
        return waitUntil([&] { return windows() == before; }, 30s);
    }
    // The photographs' places on the page, found by their colours (those
    // of `only` when it names some; the others' places left empty).
    std::optional<std::array<QRect, 4>> placesOnPage(const std::string& name,
                                                     const std::vector<size_t>& only = {}) {
        const QImage shot = screen(name);
        std::array<QRect, 4> places;
        for (size_t i = 0; i < places.size(); ++i) {
            if (!only.empty() && std::find(only.begin(), only.end(), i) == only.end()) {
                continue;
            }
            const auto found = photoOnPage(shot, kPhotos[i]);
            if (!found) {
                return std::nullopt;
            }
            places[i] = *found;
        }
        return places;
    }
    // Waits until the photographs show at these places (within the width
    // of the selection's frame, drawn over a selected slot's edge), as a
    // settled preview draws them.
    bool placedAt(const std::array<QRect, 4>& places, const std::string& name,
                  const std::vector<size_t>& only = {}) {
        return waitUntil(
            [&] {
                const auto found = placesOnPage(name, only);
                if (!found) {
                    lastPlaces_ = "none";
                    return false;
                }
                lastPlaces_.clear();
                for (const QRect& r : *found) {
                    lastPlaces_ += " (" + std::to_string(r.left()) + "," + std::to_string(r.top()) +
                                   ")-(" + std::to_string(r.right()) + "," +
                                   std::to_string(r.bottom()) + ")";
                }
                for (size_t i = 0; i < places.size(); ++i) {
                    if (!only.empty() && std::find(only.begin(), only.end(), i) == only.end()) {
                        continue;
                    }
                    const QRect& a = (*found)[i];
                    const QRect& b = places[i];
                    if (std::abs(a.left() - b.left()) > 3 || std::abs(a.top() - b.top()) > 3 ||
                        std::abs(a.right() - b.right()) > 3 ||
                        std::abs(a.bottom() - b.bottom()) > 3) {
                        return false;
                    }
                }
                return true;
            },
            30s);
    }
    // A menu of the menu bar opened from File by `rights` presses of Right
    // (Edit 1, Layout 2, ...), then the keys that pick its item.
    bool menuItem(int rights, const std::vector<std::string>& pick) {
        if (!focus(true) || !clickControl("menu item", "File", "^Marquetta$")) {
            return false;
        }
        std::vector<std::string> arguments = {"xdotool", "key", "--delay", "150"};
        for (int i = 0; i < rights; ++i) {
            arguments.push_back("Right");
        }
        arguments.insert(arguments.end(), pick.begin(), pick.end());
        return tool(arguments).has_value();
    }
    // Ctrl+P and each window it opens (a question, then the confirmation)
    // taken by Return: the page picture of the job that reached the
    // printer, the `jobs` one; none when no job came.
    std::optional<QImage> printPage(size_t jobs, const std::string& name) {
        const std::vector<std::string> before = windows();
        if (!keys({"ctrl+p"}, true) || !waitUntil([&] { return windows() != before; }, 60s)) {
            return std::nullopt;
        }
        for (int window = 0; window < 3 && windows() != before; ++window) {
            const std::vector<std::string> open = windows();
            screen(name + "-asked-" + std::to_string(window));
            if (!keys({"Return"})) {
                return std::nullopt;
            }
            waitUntil([&] { return windows() != open; }, 30s);
        }
        const std::optional<printeremu::JobRecord> job =
            jobs > 0 ? completedPrintJob(jobs - 1, 120s) : std::nullopt;
        screen(name + "-printed");
        if (!job) {
            return std::nullopt;
        }
        const fs::path pages = home_ / "cache" / ("printed-" + name);
        fs::create_directories(pages);
        std::string error;
        for (const fs::path& file :
             printeremu::writeJobFiles(emulator_->record(), *job, pages, &error)) {
            if (file.extension() == ".png") {
                QImage page(QString::fromStdString(file.string()));
                page.save(QString::fromStdString(
                    (screenshots() / ("PageEditing-" + name + "-page.png")).string()));
                return page;
            }
        }
        return std::nullopt;
    }
    void quit() {
        ASSERT_TRUE(program_);
        ASSERT_FALSE(program_->waitExit(1s).has_value()) << program_->errors();
        EXPECT_EQ(program_->errors().find("Sanitizer"), std::string::npos) << program_->errors();
        ASSERT_TRUE(keys({"ctrl+q"}, true));
        program_->waitExit(60s);
    }

    // The preview's part of the screen less its info line, and the strip,
    // found once the program shows.
    QRect pageArea_;
    QRect strip_;
    // The layout area's Width field's row among its length fields in the
    // page layout category; the Left field's.
    static constexpr size_t kLeftRow = 0;
    static constexpr size_t kWidthRow = 2;
    // The Color Mode pop-up's rows from ICC Profile to Grayscale; the wheel
    // turns that bring it in sight.
    static constexpr int kColorModeTurns = 9;
    static constexpr int kGrayscaleRows = 3;

    std::unique_ptr<qmk::testing::HomeProcess> program_;
    // The places `placedAt` saw last, for its failure's message.
    std::string lastPlaces_;
};

// One photograph placed with the plus button on the one-image page, its
// slot pressed: the Delete key removes it as Edit > Delete does (each road
// from a photograph placed afresh; a deletion empties the undo history).
TEST_F(PageEditingTest, TheDeleteKeyRemovesTheSelectedSlotAsEditDeleteDoes) {
    const std::vector<QRect> thumbnails = startWithPhotos(1);
    ASSERT_FALSE(HasFailure());
    const Photo& green = kPhotos[0];
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu ? "Edit > Delete" : "the Delete key");
        const std::string road = fromMenu ? "menu" : "key";
        std::optional<QRect> placed;
        ASSERT_TRUE(plus(thumbnails[0]) && waitPhoto(green, true, "placed-" + road, &placed))
            << "the plus button placed nothing";
        ASSERT_TRUE(select(*placed)) << "the press selected no slot";
        ASSERT_TRUE(fromMenu ? editMenu("Delete") : keys({"Delete"}, true));
        EXPECT_TRUE(waitPhoto(green, false, "deleted-" + road)) << "nothing was removed";
    }
    quit();
}

// The page layout category's page of two, a photograph placed in its top
// slot and the slot dragged down by a quarter of its height: Ctrl+Z takes
// the move back and Ctrl+Shift+Z makes it again, and so do Edit > Undo and
// Edit > Redo from the menu.
TEST_F(PageEditingTest, UndoAndRedoFromTheKeysAndFromTheEditMenuTakeAMoveBackAndMakeItAgain) {
    const std::vector<QRect> thumbnails = startWithPhotos(1);
    ASSERT_FALSE(HasFailure());
    const Photo& green = kPhotos[0];
    ASSERT_TRUE(choosePageLayoutCategory());
    std::optional<QRect> placed;
    ASSERT_TRUE(plus(thumbnails[0]) && waitPhoto(green, true, "placed", &placed));
    // The press of the drag selects the slot (a click just before it would
    // make it a double click, which opens the trimming window).
    const QRect before = *placed;
    const int step = before.height() / 4;
    ASSERT_TRUE(drag(before.center().x(), before.center().y(), before.center().x(),
                     before.center().y() + step, 10));
    const auto at = [&](int top, const std::string& name) {
        return waitUntil(
            [&] {
                const auto found = photoOnPage(screen(name), green);
                return found && std::abs(found->top() - top) <= 2;
            },
            30s);
    };
    ASSERT_TRUE(at(before.top() + step, "moved")) << "the drag did not move the slot";
    const struct {
        const char* name;
        std::function<bool()> undo;
        std::function<bool()> redo;
    } roads[] = {
        {"keys", [&] { return keys({"ctrl+z"}, true); },
         [&] { return keys({"ctrl+shift+z"}, true); }},
        {"menu", [&] { return editMenu("Undo"); }, [&] { return editMenu("Redo"); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        ASSERT_TRUE(road.undo());
        EXPECT_TRUE(at(before.top(), std::string("undone-") + road.name)) << "Undo did nothing";
        ASSERT_TRUE(road.redo());
        EXPECT_TRUE(at(before.top() + step, std::string("redone-") + road.name))
            << "Redo did nothing";
    }

    // A width typed into the panel's Width field (the focus stays in the
    // field), taken back and made again by the keys and from the Edit menu.
    const auto widthNow = [&](const std::string& name) {
        const auto found = photoOnPage(screen(name), green);
        return found ? found->width() : -1;
    };
    const int wide = widthNow("before-typing");
    ASSERT_TRUE(clickLength(kWidthRow) && keys({"ctrl+a"}, true) &&
                tool({"xdotool", "type", "--delay", "40", "3"}).has_value() &&
                tool({"xdotool", "key", "Return"}).has_value());
    ASSERT_TRUE(waitUntil([&] { return widthNow("typed") < wide * 3 / 4; }, 30s))
        << "the typed width did not narrow the slot";
    const int narrow = widthNow("typed");
    const auto widthAt = [&](int width, const std::string& name) {
        return waitUntil([&] { return std::abs(widthNow(name) - width) <= 2; }, 30s);
    };
    // The keys the Edit menu shows work in the field as well: it has nothing
    // of its own left to take back once Return confirmed the width.
    for (const auto& road : roads) {
        SCOPED_TRACE(std::string("typed width, ") + road.name);
        ASSERT_TRUE(road.undo());
        EXPECT_TRUE(widthAt(wide, std::string("typed-undone-") + road.name))
            << "Undo did not take the width back";
        ASSERT_TRUE(road.redo());
        EXPECT_TRUE(widthAt(narrow, std::string("typed-redone-") + road.name))
            << "Redo did not make the width again";
    }
    quit();
}

// Escape belongs to the window it is pressed in. Both slots of a page
// selected (Ctrl+A), Escape in Confirm Printing closes it and leaves both
// selected; Escape in the main window then deselects them, one slot
// staying the current one. The selection is read from its red frames,
// drawn while the pointer is over the preview.
TEST_F(PageEditingTest, EscapeInConfirmPrintingLeavesTheSelectionAndInTheWindowDeselects) {
    ASSERT_NO_FATAL_FAILURE(placeTwoOnThePageLayoutsPage());
    const std::vector<size_t> both = {0, 1};
    std::optional<std::array<QRect, 4>> places;
    ASSERT_TRUE(
        waitUntil([&] { return (places = placesOnPage("escape-placed", both)).has_value(); }, 60s))
        << "the two photographs are not on the page";
    // The slots framed in red: the red along each photograph's edges.
    const auto framed = [&](const std::string& name) {
        const QImage shot = screen(name);
        std::vector<bool> frames;
        for (size_t i : both) {
            const QRect ring = (*places)[i].adjusted(-4, -4, 4, 4);
            long red = 0;
            for (int y = ring.top(); y <= ring.bottom(); ++y) {
                for (int x = ring.left(); x <= ring.right(); ++x) {
                    const bool edge =
                        std::abs(x - ring.left()) < 8 || std::abs(x - ring.right()) < 8 ||
                        std::abs(y - ring.top()) < 8 || std::abs(y - ring.bottom()) < 8;
                    red += edge && nearRgb(shot.pixel(x, y), 255, 0, 0, 60) ? 1 : 0;
                }
            }
            frames.push_back(red > ring.width());
        }
        return frames;
    };
    const auto settlesAt = [&](const std::vector<bool>& expected, const std::string& name) {
        return waitUntil([&] { return framed(name) == expected; }, 30s);
    };
    ASSERT_TRUE(keys({"ctrl+a"}, true));
    ASSERT_TRUE(hoverNearTop({}, "Preview", "^Marquetta$", 4));
    ASSERT_TRUE(settlesAt({true, true}, "escape-all-selected")) << "Ctrl+A did not select both";

    const std::vector<std::string> before = windows();
    ASSERT_TRUE(keys({"ctrl+p"}, true));
    ASSERT_TRUE(waitUntil([&] { return !windowsNamed("^Confirm Printing$").empty(); }, 60s))
        << "no print confirmation";
    screen("escape-confirm");
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitUntil([&] { return windows() == before; }, 30s)) << "Escape left it open";
    // The pointer over the preview again, where the frames are drawn.
    ASSERT_TRUE(hoverNearTop({}, "Preview", "^Marquetta$", 8));
    const auto kept = waitUntilSettled<std::vector<bool>>(
        [&] { return std::optional<std::vector<bool>>(framed("escape-confirm-closed")); }, 30s);
    ASSERT_TRUE(kept);
    EXPECT_EQ(*kept, (std::vector<bool>{true, true}))
        << "Escape in Confirm Printing reached the main window's selection";

    ASSERT_TRUE(keys({"Escape"}, true));
    EXPECT_TRUE(waitUntil(
        [&] {
            const std::vector<bool> frames = framed("escape-deselected");
            return std::count(frames.begin(), frames.end(), true) == 1;
        },
        30s))
        << "Escape in the main window did not leave one slot alone selected";
    ASSERT_FALSE(program_->waitExit(1s).has_value()) << program_->errors();
}

// The editing road end to end by the pointer and the keys: "4 Images"
// registered as a layout of its own (Register Layout, its name typed), four
// photographs placed in it; the Color Mode changed to Grayscale and
// back, the layout kept; a slot turned by Layout > Rotate Right and dragged
// past the sheet's left edge, kept touching the sheet at its edge; the move
// taken back and made again by Ctrl+Z and Ctrl+Shift+Z and by Edit > Undo
// and Edit > Redo; a photograph removed by the Delete key and another by
// Edit > Delete (a deletion cannot be undone: it clears the history); the
// page printed from there (asked first that part of it will not print); Index
// Layout lays the others out anew on the sheet, and its print's page
// picture holds them where the preview shows them; millimetres chosen in
// Preferences, which say that a new unit is used from the next start; the
// next start shows the panel's lengths in millimetres.
TEST_F(PageEditingTest, TheEditingRoadFromFourPhotographsToMillimetresAtTheNextStart) {
    const std::vector<QRect> thumbnails = startWithPhotos(4);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(choosePageLayoutCategory());
    ASSERT_TRUE(choose("Layout", 1, "four-images", true)) << "no 4 Images";
    // The page of four registered under a name of its own by the layout
    // area's Register Layout (the name typed, Register, OK): the page keeps
    // it, and the photographs go into it.
    {
        const auto panel = inSettingsPanel();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(wheelDown(panel->first, panel->second, kColorModeTurns));
        const std::vector<std::string> before = windows();
        ASSERT_TRUE(clickControl("push button", "Register Layout", "^Marquetta$"));
        ASSERT_TRUE(waitWindow("^Register Layout$", 30s)) << "no Register Layout window";
        ASSERT_TRUE(type("Quad"));
        ASSERT_TRUE(keys({"Tab", "space"}));
        screen("register-layout-registered");
        ASSERT_TRUE(clickControl("push button", "OK", "^Register Layout$"));
        ASSERT_TRUE(waitUntil([&] { return windows() == before; }, 30s))
            << "the Register Layout window stayed";
        screen("register-layout-done");
        ASSERT_TRUE(wheelUp(panel->first, panel->second, kColorModeTurns));
    }
    for (const QRect& thumbnail : thumbnails) {
        ASSERT_TRUE(plus(thumbnail));
    }
    std::array<QRect, 4> places;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto found = placesOnPage("four-placed");
            if (found) {
                places = *found;
            }
            return found.has_value();
        },
        60s))
        << "the four photographs are not on the page";
    ASSERT_TRUE(placedAt(places, "four-settled"));
    const auto sheetNow = [&](const std::string& name) {
        return blob(screen(name), pageArea_, 100, 100,
                    [](QRgb p) { return nearRgb(p, 255, 255, 255, 2); });
    };
    const auto sheet = sheetNow("sheet");
    ASSERT_TRUE(sheet) << "no sheet in the preview";

    // Grayscale and back to ICC Profile: the layout stays as it was.
    {
        // A point of the settings panel, right of its close bar.
        const auto bar = waitControl("check box", "Show Settings", "^Marquetta$");
        ASSERT_TRUE(bar);
        const long left = bar->rect.x + bar->rect.width;
        const long right = bar->windowRect.x + bar->windowRect.width;
        ASSERT_TRUE(
            wheelDown(left + (right - left) / 2, bar->windowRect.centerY(), kColorModeTurns));
    }
    ASSERT_TRUE(choose("Color Mode", kGrayscaleRows, "grayscale"));
    EXPECT_TRUE(waitUntil([&] { return !placesOnPage("grayscale").has_value(); }, 30s))
        << "Grayscale left the colours";
    ASSERT_TRUE(choose("Color Mode", -kGrayscaleRows, "icc-profile"));
    EXPECT_TRUE(placedAt(places, "colour-mode-back")) << "the Color Mode changed the layout";

    // The violet slot turned and dragged far past the sheet's left edge: it
    // stays on the sheet, at its edge.
    const Photo& violet = kPhotos[3];
    ASSERT_TRUE(select(places[3])) << "the press selected no slot";
    ASSERT_TRUE(menuItem(2, {"Down", "Down", "Return"})) << "no Layout > Rotate Right";
    std::optional<QRect> turned;
    ASSERT_TRUE(waitUntil(
        [&] {
            turned = photoOnPage(screen("rotated"), violet);
            return turned && turned->height() > turned->width();
        },
        30s))
        << "Rotate Right did not turn the slot";
    EXPECT_TRUE(sheet->contains(*turned)) << "the turned slot left the sheet";
    // Dragged to the preview's left edge: the slot's middle beyond the sheet.
    const auto preview = placeOf("Preview", "^Marquetta$");
    ASSERT_TRUE(preview);
    ASSERT_TRUE(
        drag(turned->center().x(), turned->center().y(), preview->x + 1, turned->center().y(), 20));
    // Its place once moved and two pictures agree: a picture taken while the
    // preview still redraws the drag shows the slot on its way.
    std::optional<QRect> atEdge;
    std::optional<QRect> seen;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto now = photoOnPage(screen("at-edge"), violet);
            const bool moved = now && now->left() < turned->left() - turned->width() / 2;
            const bool settled = moved && seen && *now == *seen;
            seen = now;
            if (settled) {
                atEdge = now;
            }
            return settled;
        },
        30s))
        << "the drag did not move the slot";
    // A slot may run past the paper's edge but never leave it: its printed
    // part (drawn bright) starts at the printable area's left edge, a few
    // points in from the sheet's.
    EXPECT_LE(std::abs(atEdge->left() - sheet->left()), sheet->width() / 50)
        << "the slot left the sheet's edge";
    EXPECT_TRUE(sheet->intersects(*atEdge)) << "the slot was moved off the sheet";
    const auto violetAt = [&](const QRect& place, const std::string& name) {
        return waitUntil(
            [&] {
                const auto found = photoOnPage(screen(name), violet);
                return found && std::abs(found->left() - place.left()) <= 1 &&
                       std::abs(found->top() - place.top()) <= 1;
            },
            30s);
    };
    ASSERT_TRUE(keys({"ctrl+z"}, true));
    EXPECT_TRUE(violetAt(*turned, "move-undone-keys")) << "Ctrl+Z did not take the move back";
    ASSERT_TRUE(keys({"ctrl+shift+z"}, true));
    EXPECT_TRUE(violetAt(*atEdge, "move-redone-keys")) << "Ctrl+Shift+Z did not make it again";
    ASSERT_TRUE(editMenu("Undo"));
    EXPECT_TRUE(violetAt(*turned, "move-undone-menu")) << "Edit > Undo did not take it back";
    ASSERT_TRUE(editMenu("Redo"));
    EXPECT_TRUE(violetAt(*atEdge, "move-redone-menu")) << "Edit > Redo did not make it again";
    // Its place at the edge once two pictures agree (the preview redraws
    // its photographs one after the other).
    std::optional<QRect> previous;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto now = photoOnPage(screen("at-edge-settled"), violet);
            const bool settled = now && previous && *now == *previous;
            previous = now;
            return settled;
        },
        30s));
    places[3] = *previous;

    // A photograph removed by the Delete key, another by Edit > Delete.
    for (const size_t photo : {size_t{0}, size_t{1}}) {
        const bool fromMenu = photo == 1;
        const std::string road = fromMenu ? "menu" : "key";
        ASSERT_TRUE(select(places[photo]));
        ASSERT_TRUE(fromMenu ? editMenu("Delete") : keys({"Delete"}, true));
        EXPECT_TRUE(waitPhoto(kPhotos[photo], false, "road-deleted-" + road))
            << "the " << road << " removed nothing";
    }
    const std::vector<size_t> kept = {2, 3};
    ASSERT_TRUE(placedAt(places, "road-kept", kept))
        << "a deletion moved the other photographs:" << lastPlaces_;

    // Printed from there: the question that part of the slot at the edge
    // will not be printed, then the confirmation, and the job goes.
    {
        const auto page = printPage(1, "edge-print");
        ASSERT_TRUE(page) << "the print sent no job";
    }

    // Index Layout, where the layout offers it (its question and its rows
    // and columns as they come): the photographs laid out anew, on the
    // sheet. (A new layout type clears the undo history, as a deletion does.)
    {
        const std::vector<std::string> before = windows();
        ASSERT_TRUE(clickControl("push button", "Index Layout", "^Marquetta$"));
        ASSERT_TRUE(waitUntil([&] { return windows() != before; }, 30s))
            << "Index Layout asked nothing";
        screen("index-layout-question");
        // Its question, then its rows and columns, each taken by Return.
        for (int window = 0; window < 3 && windows() != before; ++window) {
            const std::vector<std::string> open = windows();
            ASSERT_TRUE(keys({"Return"}));
            waitUntil([&] { return windows() != open; }, 30s);
            screen("index-layout-answered-" + std::to_string(window));
        }
        const bool answered = windows() == before;
        ASSERT_TRUE(answered) << "the question stayed";
    }
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto found = placesOnPage("index-layout", kept);
            const auto nowSheet = sheetNow("index-layout-sheet");
            if (!found || !nowSheet) {
                return false;
            }
            bool moved = false;
            for (const size_t i : kept) {
                if (!nowSheet->contains((*found)[i])) {
                    return false;
                }
                moved = moved || (*found)[i] != places[i];
            }
            return moved;
        },
        30s))
        << "Index Layout did not lay the photographs out on the sheet";

    // Printed: the page picture holds the kept photographs where the preview
    // shows them on the sheet, in their sizes. A page lying across on an
    // upright sheet is shown turned a quarter to the left, as the sheet is
    // held to look at it; the sheet comes out upright.
    {
        const auto shown = placesOnPage("index-before-print", kept);
        const auto shownSheet = sheetNow("index-print-sheet");
        ASSERT_TRUE(shown && shownSheet);
        const auto page = printPage(2, "index-print");
        ASSERT_TRUE(page) << "the index's print sent no job";
        const bool turned =
            (shownSheet->width() > shownSheet->height()) != (page->width() > page->height());
        for (const size_t i : kept) {
            SCOPED_TRACE(kPhotos[i].name);
            const Photo& other = kPhotos[i == kept.front() ? kept.back() : kept.front()];
            const auto printed = printedBox(*page, kPhotos[i], other);
            ASSERT_TRUE(printed) << "not on the printed page";
            // Both boxes as parts of their sheet, the printed one seen as
            // the preview holds the sheet.
            const double w = page->width(), h = page->height();
            const QRectF onPrint =
                turned ? QRectF(printed->top() / h, 1.0 - (printed->right() + 1) / w,
                                printed->height() / h, printed->width() / w)
                       : QRectF(printed->left() / w, printed->top() / h, printed->width() / w,
                                printed->height() / h);
            const QRect& seen = (*shown)[i];
            const QRectF onPreview((seen.left() - shownSheet->left()) / double(shownSheet->width()),
                                   (seen.top() - shownSheet->top()) / double(shownSheet->height()),
                                   seen.width() / double(shownSheet->width()),
                                   seen.height() / double(shownSheet->height()));
            EXPECT_NEAR(onPrint.left(), onPreview.left(), 0.015);
            EXPECT_NEAR(onPrint.top(), onPreview.top(), 0.015);
            EXPECT_NEAR(onPrint.width(), onPreview.width(), 0.015);
            EXPECT_NEAR(onPrint.height(), onPreview.height(), 0.015);
        }
    }

    // Millimetres chosen in Preferences: the page says that a new unit is
    // used from the next start.
    ASSERT_TRUE(menuItem(0, {"Up", "Return"}));
    ASSERT_TRUE(waitWindow("^Preferences$", 30s)) << "no Preferences window";
    ASSERT_TRUE(keys({"alt+p", "alt+e"}));
    screen("preferences-millimetres");
    ASSERT_TRUE(clickControl("push button", "OK", "^Preferences$"));
    ASSERT_TRUE(waitGone("^Preferences$", 30s));

    quit();

    // The next start shows the panel's lengths in millimetres: two
    // decimals, where inches show three (the page as it was left).
    program_ = startProgram("millimetres");
    ASSERT_TRUE(waitShown(*program_)) << program_->errors();
    ASSERT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s));
    std::string left;
    EXPECT_TRUE(waitUntil(
        [&] {
            left = copyLength(kLeftRow);
            const auto point = left.find_first_of(".,");
            return point != std::string::npos && left.size() - point - 1 == 2;
        },
        30s))
        << "the Left field shows \"" << left << "\", not millimetres";
    screen("millimetres-restarted");
    quit();
}

// Two photographs on the page layout category's page of two, the first one
// selected: the panel says that its corrections apply to every photo on the
// page, and the Brightness slider moved by its keys brightens both, in the
// preview and on the printed page (the emulator's page picture).
TEST_F(PageEditingTest, BrightnessWithOnePhotoSelectedBrightensEveryPhotoOnThePrintedPage) {
    ASSERT_NO_FATAL_FAILURE(placeTwoOnThePageLayoutsPage());
    const std::vector<size_t> both = {0, 1};
    std::array<QRect, 4> places;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto found = placesOnPage("correction-placed", both);
            if (found) {
                places = *found;
            }
            return found.has_value();
        },
        60s))
        << "the two photographs are not on the page";
    ASSERT_TRUE(placedAt(places, "correction-settled", both));
    // The mean of the channels inside a box (its edges left out).
    const auto level = [](const QImage& image, const QRect& box) {
        const QRect inner =
            box.adjusted(box.width() / 5, box.height() / 5, -box.width() / 5, -box.height() / 5);
        double sum = 0;
        long count = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QRgb p = image.pixel(x, y);
                sum += qRed(p) + qGreen(p) + qBlue(p);
                ++count;
            }
        }
        return count ? sum / (3.0 * count) : 0.0;
    };
    const QImage plainShot = screen("correction-plain");
    const auto plainPage = printPage(1, "correction-plain");
    ASSERT_TRUE(plainPage) << "the plain print sent no job";
    // Each photograph's box on the plain page picture: the pixels nearer its
    // colour than the other's, away from the white paper.
    std::array<QRect, 2> printed;
    for (const size_t i : both) {
        const Photo& photo = kPhotos[i];
        const auto found = printedBox(*plainPage, photo, kPhotos[1 - i]);
        ASSERT_TRUE(found) << photo.name << " not on the printed page";
        printed[i] = *found;
    }

    // One photograph selected; the panel turned to its corrections.
    ASSERT_TRUE(select(places[0]));
    const auto panel = inSettingsPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(wheelDown(panel->first, panel->second, 60));
    EXPECT_TRUE(waitControl("label", "Applies to every photo on every page.", "^Marquetta$"))
        << "the panel does not say where its corrections apply";
    // The slider's handle sits at its middle (0): a press there takes the
    // focus and leaves the value; Page Up twice raises it.
    const auto slider = waitControl("slider", "Brightness", "^Marquetta$");
    ASSERT_TRUE(slider);
    ASSERT_TRUE(click(slider->rect.centerX(), slider->rect.centerY()));
    ASSERT_TRUE(tool({"xdotool", "key", "--delay", "150", "Prior", "Prior"}));
    std::array<double, 2> brighter{};
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage shot = screen("correction-brighter");
            bool all = true;
            for (const size_t i : both) {
                brighter[i] = level(shot, places[i]);
                all = all && brighter[i] > level(plainShot, places[i]) + 8;
            }
            return all;
        },
        60s))
        << "the preview shows " << level(plainShot, places[0]) << " and "
        << level(plainShot, places[1]) << " as " << brighter[0] << " and " << brighter[1];

    const auto brighterPage = printPage(2, "correction-brighter");
    ASSERT_TRUE(brighterPage) << "the corrected print sent no job";
    ASSERT_EQ(brighterPage->size(), plainPage->size());
    for (const size_t i : both) {
        EXPECT_GT(level(*brighterPage, printed[i]), level(*plainPage, printed[i]) + 8)
            << kPhotos[i].name << " is not brighter on the printed page";
    }
    quit();
}

// Two square photographs on the page layout category's page of two, fitted
// inside their wide slots; both selected (a press on one, a Shift press on
// the other), the floating menu's Fit inside switched off: both fill their
// slots, in the preview and on the printed page, and the switch opens no
// window (an Open dialog would take the keys that follow). Ctrl+Z fits them
// inside again and Ctrl+Shift+Z fills them once more.
TEST_F(PageEditingTest, FitInsideSwitchedOffForTwoSelectedSlotsFillsBothAndOpensNoWindow) {
    static constexpr Photo kSquares[] = {{"green-square", 30, 170, 60},
                                         {"blue-square", 20, 40, 230}};
    const std::vector<QRect> thumbnails = startWithPhotos(2, kSquares, 400, 400);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(choosePageLayoutCategory());
    for (const QRect& thumbnail : thumbnails) {
        ASSERT_TRUE(plus(thumbnail));
    }
    // Each photograph's box on the page, while both show.
    const auto boxes = [&](const std::string& name) {
        const QImage shot = screen(name);
        std::array<QRect, 2> found;
        for (size_t i = 0; i < found.size(); ++i) {
            const auto place = photoOnPage(shot, kSquares[i]);
            if (!place) {
                return std::optional<std::array<QRect, 2>>();
            }
            found[i] = *place;
        }
        return std::optional(found);
    };
    // Fitted inside, a square photograph draws square; filling a wide slot,
    // it draws as wide as the slot.
    const auto wide = [](const QRect& box) { return box.width() > box.height() * 5 / 4; };
    const auto square = [](const QRect& box) {
        return std::abs(box.width() - box.height()) <= box.height() / 10;
    };
    const auto bothAre = [&](const std::function<bool(const QRect&)>& shape,
                             const std::string& name) {
        return waitUntil(
            [&] {
                const auto found = boxes(name);
                return found && shape((*found)[0]) && shape((*found)[1]);
            },
            30s);
    };
    ASSERT_TRUE(bothAre(square, "inscribe-placed")) << "the photographs are not fitted inside";
    const auto places = boxes("inscribe-places");
    ASSERT_TRUE(places);

    ASSERT_TRUE(select((*places)[0]));
    ASSERT_TRUE(moveTo((*places)[1].center().x(), (*places)[1].center().y()));
    ASSERT_TRUE(tool({"xdotool", "keydown", "shift", "click", "1", "keyup", "shift"}));
    // Trim is for one slot: disabled once both are selected.
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto trim = controls("push button", "Trim", "^Marquetta$");
            return !trim.empty() && !trim.front().is("enabled");
        },
        30s))
        << "the second slot did not join the selection";
    const auto fitInside = waitControl("check box", "Fit inside", "^Marquetta$");
    ASSERT_TRUE(fitInside);
    ASSERT_TRUE(fitInside->is("checked"));
    const std::vector<std::string> before = windows();
    ASSERT_TRUE(clickControl("check box", "Fit inside", "^Marquetta$"));
    EXPECT_TRUE(bothAre(wide, "inscribe-off")) << "Fit inside switched off filled no slot";
    EXPECT_EQ(windows(), before) << "switching Fit inside opened a window";

    ASSERT_TRUE(keys({"ctrl+z"}, true));
    EXPECT_TRUE(bothAre(square, "inscribe-undone")) << "Ctrl+Z did not fit them inside again";
    ASSERT_TRUE(keys({"ctrl+shift+z"}, true));
    EXPECT_TRUE(bothAre(wide, "inscribe-redone")) << "Ctrl+Shift+Z did not fill them again";

    const auto page = printPage(1, "inscribe-off");
    ASSERT_TRUE(page) << "the print sent no job";
    for (size_t i = 0; i < 2; ++i) {
        const Photo& photo = kSquares[i];
        const auto printed = printedBox(*page, photo, kSquares[1 - i]);
        ASSERT_TRUE(printed) << photo.name << " not on the printed page";
        EXPECT_TRUE(wide(*printed))
            << photo.name << " does not fill its slot on the printed page: " << printed->width()
            << "x" << printed->height();
    }
    quit();
}

// One photograph placed on the one-image page, its slot pressed: the
// floating menu's Open Image… opens the Open dialog, and the file chosen
// there takes the slot's place of the one before, in the preview and on the
// printed page; the strip holds both.
TEST_F(PageEditingTest, OpenImageOnTheFloatingMenuPutsTheChosenFileIntoTheSelectedSlot) {
    const std::vector<QRect> thumbnails = startWithPhotos(1);
    ASSERT_FALSE(HasFailure());
    const Photo& green = kPhotos[0];
    const Photo& blue = kPhotos[1];
    std::optional<QRect> placed;
    ASSERT_TRUE(plus(thumbnails[0]) && waitPhoto(green, true, "open-image-placed", &placed));
    ASSERT_TRUE(select(*placed));
    const size_t before = visibleWindows();
    ASSERT_TRUE(clickControl("push button", "Open Image…", "^Marquetta$"))
        << "the floating menu shows no Open Image…";
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > before; }, 30s)) << "no Open dialog";
    ASSERT_TRUE(type("\"" + flatJpeg(blue.name, blue.r, blue.g, blue.b).string() + "\""));
    ASSERT_TRUE(acceptTypedFile(before));
    EXPECT_TRUE(waitPhoto(blue, true, "open-image-opened")) << "the chosen file is not on the page";
    EXPECT_TRUE(waitPhoto(green, false, "open-image-replaced")) << "the slot kept its photograph";
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage shot = screen("open-image-strip");
            return blob(shot, strip_, 30, 30, [&](QRgb p) { return near(p, green); }) &&
                   blob(shot, strip_, 30, 30, [&](QRgb p) { return near(p, blue); });
        },
        30s))
        << "the strip does not hold both photographs";

    const auto page = printPage(1, "open-image");
    ASSERT_TRUE(page) << "the print sent no job";
    EXPECT_TRUE(blob(*page, page->rect(), 30, 30, [&](QRgb p) { return near(p, blue); }))
        << "the chosen file is not on the printed page";
    EXPECT_FALSE(blob(*page, page->rect(), 30, 30, [&](QRgb p) { return near(p, green); }))
        << "the photograph it replaced printed";
    quit();
}

// A mid-tone photograph's Pattern Print at the Large step, opened from the
// colour panel's button and the step chosen from its pop-up with the
// pointer: on the screen, each cell around the centre differs from it by a
// step a photographer sees.
TEST_F(PageEditingTest, PatternPrintsLargeStepShowsEachCellAVisibleStepFromTheCentre) {
    static constexpr Photo kMidTone[] = {{"midtone", 140, 120, 100}};
    const std::vector<QRect> thumbnails = startWithPhotos(1, kMidTone);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(plus(thumbnails.front()));
    ASSERT_TRUE(waitPhoto(kMidTone[0], true, "pattern-placed"));
    const auto panel = inSettingsPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(wheelDown(panel->first, panel->second, 60));
    ASSERT_TRUE(clickControlOpening("push button", "Pattern Print…", "^Marquetta$"));
    const auto opened = waitControl("combo box", "Step between patterns", "Pattern Print");
    ASSERT_TRUE(opened);
    // Centred over the main window at the size it shows at: its settings'
    // pop-ups take their entries' widths as they show, and a window centred
    // before it grew to them would stand right of the middle.
    const auto owner = waitControl("push button", "Pattern Print…", "^Marquetta$");
    ASSERT_TRUE(owner);
    const auto centreOf = [](const auto& r) {
        return QPoint(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
    };
    const QPoint offset = centreOf(opened->windowRect) - centreOf(owner->windowRect);
    EXPECT_LE(std::abs(offset.x()), 12) << "the window stands " << offset.x() << " px right";
    EXPECT_LE(std::abs(offset.y()), 24) << "the window stands " << offset.y() << " px low";
    // At the size its settings ask for where the screen has room: the
    // colour settings' tone curve pop-up shows inside it, not scrolled away
    // below its bottom.
    const auto curve = waitControl("combo box", "RGB", "Pattern Print");
    ASSERT_TRUE(curve);
    EXPECT_LE(curve->rect.y + curve->rect.height, opened->windowRect.y + opened->windowRect.height)
        << "the tone curve's pop-up at " << curve->rect.y << " below the window's "
        << opened->windowRect.y << " + " << opened->windowRect.height;
    ASSERT_TRUE(clickControlOpening("combo box", "Step between patterns", "Pattern Print"));
    ASSERT_TRUE(clickControl("list item", "Large"));
    ASSERT_TRUE(
        waitUntil([&] { return !controls("combo box", "Large", "Pattern Print").empty(); }, 30s));
    // The preview, found as a screen reader finds it: the cells are looked
    // for in its picture alone.
    const auto preview = waitControl("filler", "Preview", "Pattern Print");
    ASSERT_TRUE(preview);
    const QRect previewSide(static_cast<int>(preview->rect.x), static_cast<int>(preview->rect.y),
                            static_cast<int>(preview->rect.width),
                            static_cast<int>(preview->rect.height));

    // The cells: the pieces of the photograph's colours on the preview's
    // white sheet, each with its mean colour.
    struct Cell {
        QRect place;
        std::array<double, 3> rgb;
    };
    const auto cellsOf = [&](const QImage& shot) {
        std::vector<Cell> cells;
        const auto sheet =
            blob(shot, previewSide, 150, 150, [](QRgb p) { return nearRgb(p, 255, 255, 255, 2); });
        if (!sheet) {
            return cells;
        }
        const auto inCell = [&](int x, int y) {
            return sheet->contains(x, y) && nearRgb(shot.pixel(x, y), 140, 120, 100, 45);
        };
        std::vector<bool> seen(static_cast<size_t>(shot.width() * shot.height()), false);
        for (int y = sheet->top(); y <= sheet->bottom(); ++y) {
            for (int x = sheet->left(); x <= sheet->right(); ++x) {
                if (seen[static_cast<size_t>(y * shot.width() + x)] || !inCell(x, y)) {
                    continue;
                }
                // The piece this pixel belongs to, found row by row.
                std::vector<QPoint> todo = {QPoint(x, y)};
                seen[static_cast<size_t>(y * shot.width() + x)] = true;
                QRect place(x, y, 1, 1);
                while (!todo.empty()) {
                    const QPoint at = todo.back();
                    todo.pop_back();
                    place = place.united(QRect(at, at));
                    for (const QPoint step :
                         {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                        const QPoint next = at + step;
                        const auto index = static_cast<size_t>(next.y() * shot.width() + next.x());
                        if (next.x() >= 0 && next.y() >= 0 && next.x() < shot.width() &&
                            next.y() < shot.height() && !seen[index] &&
                            inCell(next.x(), next.y())) {
                            seen[index] = true;
                            todo.push_back(next);
                        }
                    }
                }
                if (place.width() < 20 || place.height() < 20) {
                    continue;
                }
                const QRect inner = place.adjusted(place.width() / 4, place.height() / 4,
                                                   -place.width() / 4, -place.height() / 4);
                std::array<double, 3> sum{};
                long count = 0;
                for (int v = inner.top(); v <= inner.bottom(); ++v) {
                    for (int u = inner.left(); u <= inner.right(); ++u) {
                        const QRgb p = shot.pixel(u, v);
                        sum[0] += qRed(p);
                        sum[1] += qGreen(p);
                        sum[2] += qBlue(p);
                        ++count;
                    }
                }
                for (double& c : sum) {
                    c /= static_cast<double>(std::max(count, 1L));
                }
                cells.push_back({place, sum});
            }
        }
        return cells;
    };
    std::vector<Cell> cells;
    std::string seen;
    // The pattern's seven cells in all directions, the centre the one
    // nearest their middle; each other cell a step from it.
    const bool apart = waitUntil(
        [&] {
            cells = cellsOf(screen("pattern-large"));
            seen = std::to_string(cells.size()) + " cells";
            if (cells.size() != 7) {
                return false;
            }
            QPointF middle;
            for (const Cell& cell : cells) {
                middle += QPointF(cell.place.center()) / 7.0;
            }
            const auto centre =
                std::min_element(cells.begin(), cells.end(), [&](const Cell& a, const Cell& b) {
                    return QLineF(a.place.center(), middle).length() <
                           QLineF(b.place.center(), middle).length();
                });
            double smallest = 255;
            for (const Cell& cell : cells) {
                if (&cell == &*centre) {
                    continue;
                }
                double change = 0;
                for (size_t c = 0; c < 3; ++c) {
                    change = std::max(change, std::abs(cell.rgb[c] - centre->rgb[c]));
                }
                smallest = std::min(smallest, change);
            }
            seen += ", the nearest " + std::to_string(smallest) + " levels from the centre";
            return smallest > 10;
        },
        60s);
    EXPECT_TRUE(apart) << seen;
    // Its Cancel on the screen, below the settings.
    ASSERT_TRUE(clickControl("push button", "Cancel", "Pattern Print"));
    ASSERT_TRUE(
        waitUntil([&] { return controls("push button", "Cancel", "Pattern Print").empty(); }, 30s));
    quit();
}

// The menus keep the font they are sized for once the Pattern Print window
// has drawn its page and closed: each item of the Help menu, opened from its
// title with the pointer, shows the same pixels inside its place (as the
// screen reader gives it) as before the window opened. A larger font in the
// same place would cut the item's text ("Instr…tions"). On A3 the pattern
// page's texts are 12 pt, as many points as the menus' font has pixels.
TEST_F(PageEditingTest, MenusKeepTheirFontAfterThePatternPrintWindowCloses) {
    static constexpr Photo kMidTone[] = {{"midtone", 140, 120, 100}};
    constexpr const char* kA3 = "A3 297 x 420 mm (11.693 x 16.535)";
    const std::vector<QRect> thumbnails = startWithPhotos(1, kMidTone);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(clickControlOpening("combo box", "Paper Size", "^Marquetta$"));
    ASSERT_TRUE(clickControl("list item", kA3));
    ASSERT_TRUE(waitControl("combo box", kA3, "^Marquetta$")) << "the sheet is not A3";
    ASSERT_TRUE(plus(thumbnails.front()));
    ASSERT_TRUE(waitPhoto(kMidTone[0], true, "menu-font-placed"));
    static constexpr const char* kItems[] = {"Instructions", "Privacy Policy"};
    // The items' pictures, the menu closed again by Escape.
    const auto helpItems = [&](const std::string& name) {
        std::vector<QImage> items;
        EXPECT_TRUE(focus(true) && clickControlOpening("menu item", "Help", "^Marquetta$"));
        std::vector<QRect> places;
        for (const char* item : kItems) {
            const auto control = waitControl("menu item", item);
            if (!control) {
                return items;
            }
            places.emplace_back(
                static_cast<int>(control->rect.x), static_cast<int>(control->rect.y),
                static_cast<int>(control->rect.width), static_cast<int>(control->rect.height));
        }
        const QImage shot = screen(name);
        for (const QRect& place : places) {
            items.push_back(shot.copy(place));
        }
        EXPECT_TRUE(keys({"Escape"}));
        EXPECT_TRUE(waitUntil([&] { return controls("menu item", kItems[0]).empty(); }, 30s));
        return items;
    };
    const std::vector<QImage> before = helpItems("menu-font-before");
    ASSERT_EQ(before.size(), std::size(kItems));

    const auto panel = inSettingsPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(wheelDown(panel->first, panel->second, 60));
    ASSERT_TRUE(clickControlOpening("push button", "Pattern Print…", "^Marquetta$"));
    const auto window = waitControl("combo box", "Step between patterns", "Pattern Print");
    ASSERT_TRUE(window);
    const QRect frame(
        static_cast<int>(window->windowRect.x), static_cast<int>(window->windowRect.y),
        static_cast<int>(window->windowRect.width), static_cast<int>(window->windowRect.height));
    // The page drawn: the photograph's cells on the preview's white sheet,
    // the window's picture the same in two looks in a row.
    ASSERT_TRUE(waitUntilSettled<QImage>(
        [&]() -> std::optional<QImage> {
            const QImage shot = screen("menu-font-pattern").copy(frame);
            const bool drawn = blob(shot, shot.rect(), 20, 20, [](QRgb p) {
                                   return nearRgb(p, 140, 120, 100, 45);
                               }).has_value();
            return drawn ? std::optional(shot) : std::nullopt;
        },
        60s))
        << "the pattern page was not drawn";
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(
        waitUntil([&] { return controls("push button", "Cancel", "Pattern Print").empty(); }, 30s))
        << "Escape left the Pattern Print window open";

    const std::vector<QImage> after = helpItems("menu-font-after");
    ASSERT_EQ(after.size(), std::size(kItems));
    for (size_t i = 0; i < std::size(kItems); ++i) {
        EXPECT_TRUE(after[i] == before[i])
            << "\"" << kItems[i]
            << "\" is drawn otherwise than before (see PageEditing-menu-font-*)";
    }
    quit();
}

// Index Layout is offered where the layout list offers the index layout:
// in Page Layout, and neither in Standard nor in Free Layout (where it
// would lay an index out beyond the paper). Read as a screen reader reads
// the settings panel, each mode chosen with the pointer.
TEST_F(PageEditingTest, IndexLayoutIsOfferedInPageLayoutAndNotInStandardOrFreeLayout) {
    program_ = startAnswered("program");
    const struct {
        const char* mode;
        bool offered;
    } kModes[] = {
        {"Page Layout", true}, {"Free Layout", false}, {"Standard", false}, {"Page Layout", true}};
    for (const auto& each : kModes) {
        SCOPED_TRACE(each.mode);
        ASSERT_TRUE(chooseLayoutMode(each.mode));
        screen(std::string("mode-") + each.mode);
        // Two looks alike: the panel has taken the mode. The button may lie
        // below what the panel shows.
        const auto shown = waitUntilSettled<bool>(
            [&]() -> std::optional<bool> { return present("push button", "Index Layout"); }, 30s);
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, each.offered);
    }
    quit();
}

// Free Layout nests the photographs on the roll: the panel's Paper Size
// gives its place to the Roll Paper Width, which reads the roll in use and
// takes another of the printer's rolls from its list by the pointer and the
// keys; back in Standard the paper size shows again as it was, the roll
// width gone. Read as a screen reader reads the settings panel.
TEST_F(PageEditingTest, FreeLayoutShowsTheRollPaperWidthInPlaceOfThePaperSize) {
    program_ = startAnswered("program");
    const auto paper = waitControl("combo box", "Paper Size", "^Marquetta$");
    ASSERT_TRUE(paper) << "no Paper Size on the page";
    ASSERT_FALSE(paper->name.empty());
    const auto shown = [&](const std::string& name) {
        return !controls("combo box", name, "^Marquetta$").empty();
    };
    EXPECT_FALSE(shown("Roll Paper Width"));

    ASSERT_TRUE(chooseLayoutMode("Free Layout"));
    EXPECT_TRUE(waitUntil([&] { return shown("Roll Paper Width") && !shown("Paper Size"); }, 30s))
        << "Free Layout does not show the roll paper width in the paper size's place";
    screen("free-layout-roll-width");
    const auto roll = waitControl("combo box", "Roll Paper Width", "^Marquetta$");
    ASSERT_TRUE(roll);
    EXPECT_FALSE(roll->name.empty()) << "the roll paper width reads no roll";
    // The list opened by the pointer offers the printer's rolls; its last
    // one taken with the keys is the roll the pop-up then reads.
    ASSERT_TRUE(clickControlOpening("combo box", "Roll Paper Width", "^Marquetta$"));
    std::vector<std::string> rolls;
    ASSERT_TRUE(waitUntil(
        [&] {
            rolls.clear();
            for (const auto& control : accessibleTree()) {
                if (control.role == "list item" && !control.name.empty() &&
                    control.rect.width > 0) {
                    rolls.push_back(control.name);
                }
            }
            return !rolls.empty();
        },
        30s))
        << "the roll paper width offers no roll";
    screen("free-layout-roll-list");
    ASSERT_TRUE(keys({"End", "Return"}));
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto now = controls("combo box", "Roll Paper Width", "^Marquetta$");
            return !now.empty() && now.front().name == rolls.back();
        },
        30s))
        << "the roll taken from the list is not the one the pop-up reads: " << rolls.back();

    ASSERT_TRUE(chooseLayoutMode("Standard"));
    EXPECT_TRUE(waitUntil([&] { return shown("Paper Size") && !shown("Roll Paper Width"); }, 30s))
        << "the paper size did not come back in Standard";
    const auto back = waitControl("combo box", "Paper Size", "^Marquetta$");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, paper->name);
    screen("standard-paper-size-back");
    quit();
}

// Free Layout begins with no photograph on its page: the slot fields show
// no place and no size, and a number typed into Left by the keys gives way
// to them again when the edit ends, as does a step of its plus button.
TEST_F(PageEditingTest, OnAPageWithoutASlotANumberTypedIntoLeftGivesWayToNoPlace) {
    program_ = startAnswered("program");
    ASSERT_TRUE(chooseLayoutMode("Free Layout"));
    const std::string zero = "0.000";
    ASSERT_TRUE(waitUntil([&] { return copyLength(0) == zero; }, 30s))
        << "Left reads " << copyLength(0) << " on an empty page";
    ASSERT_TRUE(clickLength(0));
    ASSERT_TRUE(keys({"ctrl+a", "BackSpace"}, true));
    ASSERT_TRUE(tool({"xdotool", "type", "--delay", "40", "--", "5"}));
    ASSERT_TRUE(tool({"xdotool", "key", "Tab"}));
    std::string left;
    EXPECT_TRUE(waitUntil([&] { return (left = copyLength(0)) == zero; }, 30s))
        << "Left reads " << left << " after 5 was typed with no slot";
    ASSERT_TRUE(clickControl("push button", "Left +", "^Marquetta$"));
    EXPECT_TRUE(waitUntil([&] { return (left = copyLength(0)) == zero; }, 30s))
        << "Left reads " << left << " after its plus button with no slot";
    quit();
}

} // namespace page_editing
