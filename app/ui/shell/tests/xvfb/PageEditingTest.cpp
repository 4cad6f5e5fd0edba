// Editing the page as a photographer does, on a private Xvfb with the
// emulator's printer registered and real JPEGs of flat colours opened: the
// photographs placed with the strip's plus buttons, a slot pressed in the
// preview, then only the pointer and the keys (xdotool). The Delete key
// removes the selected slot as Edit > Delete does, and Undo and Redo take a
// slot's move back and make it again from the keys and from the Edit menu. Places
// on the screen come from the picture itself (the photographs' colours, the
// white page, the selection's red frame) or from the window's layout at its
// first size, as the other Xvfb tests find them.
#include "XvfbRegisteredProgramFixture.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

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

bool nearRgb(QRgb pixel, int r, int g, int b, int tolerance) {
    return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
           std::abs(qBlue(pixel) - b) <= tolerance;
}
bool near(QRgb pixel, const Photo& photo) {
    return nearRgb(pixel, photo.r, photo.g, photo.b, 24);
}

// The bounds of the rows and columns within `area` that hold at least so
// many pixels that match.
std::optional<QRect> blob(const QImage& screen, const QRect& area, int leastInRow,
                          int leastInColumn, const std::function<bool(QRgb)>& match) {
    std::vector<int> rows(static_cast<size_t>(screen.height()), 0);
    std::vector<int> columns(static_cast<size_t>(screen.width()), 0);
    const QRect within = area.intersected(screen.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x) {
            if (match(line[x])) {
                ++rows[static_cast<size_t>(y)];
                ++columns[static_cast<size_t>(x)];
            }
        }
    }
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        if (rows[static_cast<size_t>(y)] >= leastInRow) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    for (int x = within.left(); x <= within.right(); ++x) {
        if (columns[static_cast<size_t>(x)] >= leastInColumn) {
            left = left < 0 ? x : left;
            right = x;
        }
    }
    if (top < 0 || left < 0) {
        return std::nullopt;
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

class PageEditingTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    QImage screen(const std::string& name) {
        const fs::path file = screenshots() / ("PageEditing-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }
    std::optional<QRect> photoOnPage(const QImage& shot, const Photo& photo) {
        return blob(shot, kPageArea, 60, 60, [&](QRgb p) { return near(p, photo); });
    }
    // Waits until the photograph shows on the page (or, with `shown`
    // false, until it no longer does).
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
    // opened into the strip; their thumbnails' places, in order.
    std::vector<QRect> startWithPhotos(size_t count) {
        std::string names;
        for (size_t i = 0; i < count; ++i) {
            const Photo& photo = kPhotos[i];
            names += (names.empty() ? "\"" : " \"") +
                     flatJpeg(photo.name, photo.r, photo.g, photo.b).string() + "\"";
        }
        program_ = startAnswered("program");
        const size_t before = visibleWindows();
        EXPECT_TRUE(keys({"ctrl+o"}, true));
        EXPECT_TRUE(waitUntil([&] { return visibleWindows() > before; }, 30s)) << "no file dialog";
        EXPECT_TRUE(type(names));
        EXPECT_TRUE(keys({"Return"}));
        EXPECT_TRUE(waitUntil([&] { return visibleWindows() == before; }, 30s));
        std::vector<QRect> thumbnails(count);
        EXPECT_TRUE(waitUntil(
            [&] {
                const QImage shot = screen("opened");
                for (size_t i = 0; i < count; ++i) {
                    const auto place =
                        blob(shot, kStrip, 30, 30, [&](QRgb p) { return near(p, kPhotos[i]); });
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
    // The Layout Mode pop-up's Page Layout (its second entry), chosen with
    // the pointer: a page of two slots, drawn upright.
    bool choosePageLayoutCategory() {
        if (!clickOpening(kLayoutModeX, kLayoutModeY) ||
            !click(kLayoutModeX - 21, kLayoutModeY + 22)) {
            return false;
        }
        return waitUntil(
            [&] {
                const auto page = blob(screen("category"), kPageArea, 200, 200,
                                       [](QRgb p) { return nearRgb(p, 255, 255, 255, 2); });
                return page && page->height() > page->width();
            },
            30s);
    }
    // A press on the slot: the selection's red frame shows.
    bool select(const QRect& slot) {
        return click(slot.center().x(), slot.center().y()) &&
               waitUntil(
                   [&] {
                       return blob(screen("selected"), kPageArea, 1, 1,
                                   [](QRgb p) { return nearRgb(p, 255, 0, 0, 40); })
                           .has_value();
                   },
                   30s);
    }
    // The plus button under a thumbnail.
    bool plus(const QRect& thumbnail) {
        return click(thumbnail.center().x() + 32, thumbnail.bottom() + 47);
    }
    // An item of the Edit menu clicked, the menu opened from its title
    // with the pointer (its rows at the window's first size).
    bool editMenu(long itemY) {
        return focus(true) && clickOpening(kEditMenuX, kMenuBarY) && click(kEditItemX, itemY);
    }
    void quit() {
        ASSERT_TRUE(program_);
        ASSERT_FALSE(program_->waitExit(1s).has_value()) << program_->errors();
        EXPECT_EQ(program_->errors().find("Sanitizer"), std::string::npos) << program_->errors();
        ASSERT_TRUE(keys({"ctrl+q"}, true));
        program_->waitExit(60s);
    }

    // The preview's part of the screen (left of the settings panel, above
    // the strip), the strip, and the menu bar's File title.
    static inline const QRect kPageArea{0, 20, 720, 540};
    static inline const QRect kStrip{0, 610, 1060, 290};
    // The layout area's Width field in the page layout category.
    static constexpr long kFieldX = 935;
    static constexpr long kWidthFieldY = 506;
    static constexpr long kLayoutModeX = 1135;
    static constexpr long kLayoutModeY = 86;
    static constexpr long kEditMenuX = 133;
    static constexpr long kMenuBarY = 9;
    static constexpr long kEditItemX = 170;
    static constexpr long kUndoY = 30;
    static constexpr long kRedoY = 51;
    static constexpr long kDeleteY = 119;

    std::unique_ptr<qmk::testing::HomeProcess> program_;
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
        ASSERT_TRUE(fromMenu ? editMenu(kDeleteY) : keys({"Delete"}, true));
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
        {"menu", [&] { return editMenu(kUndoY); }, [&] { return editMenu(kRedoY); }},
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
    // field), taken back and made again from the Edit menu.
    const auto widthNow = [&](const std::string& name) {
        const auto found = photoOnPage(screen(name), green);
        return found ? found->width() : -1;
    };
    const int wide = widthNow("before-typing");
    ASSERT_TRUE(click(kFieldX, kWidthFieldY) && keys({"ctrl+a"}, true) &&
                tool({"xdotool", "type", "--delay", "40", "3"}).has_value() &&
                tool({"xdotool", "key", "Return"}).has_value());
    ASSERT_TRUE(waitUntil([&] { return widthNow("typed") < wide * 3 / 4; }, 30s))
        << "the typed width did not narrow the slot";
    const int narrow = widthNow("typed");
    ASSERT_TRUE(editMenu(kUndoY));
    EXPECT_TRUE(waitUntil([&] { return std::abs(widthNow("typed-undone") - wide) <= 2; }, 30s))
        << "Edit > Undo did not take the width back";
    ASSERT_TRUE(editMenu(kRedoY));
    EXPECT_TRUE(waitUntil([&] { return std::abs(widthNow("typed-redone") - narrow) <= 2; }, 30s))
        << "Edit > Redo did not make the width again";
    quit();
}

} // namespace page_editing
