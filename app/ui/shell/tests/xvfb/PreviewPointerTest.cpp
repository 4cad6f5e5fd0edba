// The preview under a real pointer: the program in a private Xvfb with the
// emulator's printer registered, four real JPEGs opened into the strip, the
// page layout category's page of two slots chosen from its pop-up, then
// only the pointer (xdotool): one photograph placed with its plus button,
// another dragged from the strip onto the empty slot, the pointer moved over
// every slot and out of the preview 200 times, a press on each slot, a slot
// dragged 10 mm, the same slot resized by its corner (the settings panel's
// Top and Width fields read back after each, copied as a user copies them),
// and the floating menu's Rotate. The places come from the screen itself (the photographs'
// flat colours, the white page, the selection's red frame); the program's
// own objects are never called. The program ends with no sanitizer report.
#include "EmulatorPrinterHome.h"
#include "ScreenBlobs.h"
#include "XvfbRegisteredProgramFixture.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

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

bool near(QRgb pixel, const Photo& photo, int tolerance = 24) {
    return std::abs(qRed(pixel) - photo.r) <= tolerance &&
           std::abs(qGreen(pixel) - photo.g) <= tolerance &&
           std::abs(qBlue(pixel) - photo.b) <= tolerance;
}

using qmk::testing::blob;
using qmk::testing::nearRgb;

using qmk::testing::HomeProcess;

// The layout area's Top and Width fields' rows among its length fields.
constexpr size_t kTopRow = 1;
constexpr size_t kWidthRow = 2;

class PreviewPointerTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    QImage screen(const std::string& name) {
        const fs::path file = screenshots() / ("PreviewPointer-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }
    // The photograph's place on the page (above the strip), if shown.
    std::optional<QRect> photoOnPage(const QImage& shot, const Photo& photo) {
        return blob(shot, pageArea_, 60, 60, [&](QRgb p) { return near(p, photo); });
    }
    bool waitPhotoOnPage(const Photo& photo, std::optional<QRect>* place, const std::string& name,
                         std::chrono::seconds timeout = 30s) {
        return waitUntil(
            [&] {
                *place = photoOnPage(screen(name), photo);
                return place->has_value();
            },
            timeout);
    }

    // A landscape photograph of one flat colour under a black band across
    // its top quarter: which way up it is drawn shows on the screen.
    fs::path bandedJpeg(const Photo& photo, int width = 600, int height = 400) {
        const auto ppm = home_ / "photos" / (std::string(photo.name) + ".ppm");
        const auto jpeg = home_ / "photos" / (std::string(photo.name) + ".jpg");
        fs::create_directories(ppm.parent_path());
        {
            std::ofstream out(ppm, std::ios::binary);
            out << "P6\n" << width << " " << height << "\n255\n";
            for (int y = 0; y < height; ++y) {
                const bool band = y < height / 4;
                for (int x = 0; x < width; ++x) {
                    out.put(static_cast<char>(band ? 0 : photo.r))
                        .put(static_cast<char>(band ? 0 : photo.g))
                        .put(static_cast<char>(band ? 0 : photo.b));
                }
            }
        }
        EXPECT_TRUE(tool(
            {"sh", "-c", "cjpeg -quality 95 '" + ppm.string() + "' > '" + jpeg.string() + "'"}));
        fs::remove(ppm);
        return jpeg;
    }
    // Starts the program past the privacy policy and opens the photographs
    // into the strip; their thumbnails' places, in order.
    std::vector<QRect> openIntoStrip(HomeProcess& program, const std::vector<fs::path>& files);

    static QRect rectOf(const qmk::testing::ScreenRect& r) {
        return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                     static_cast<int>(r.height));
    }
    // The strip's part of the screen.
    QRect stripArea() {
        const auto area = placeOf("Thumbnails", "^Marquetta$");
        return area ? rectOf(*area) : QRect();
    }
    // The preview's part of the screen less the info line at its foot.
    QRect pageArea() { return rectOf(pagePart()); }
    // The page layout category from the Layout Mode pop-up.
    bool choosePageLayout() {
        return clickControlOpening("combo box", "Layout Mode", "^Marquetta$") &&
               clickControl("list item", "Page Layout");
    }
    // The plus button under the thumbnail: the strip's nearest below it.
    bool pressPlusUnder(const QRect& thumbnail) {
        std::optional<qmk::testing::AccessibleControl> plus;
        for (const auto& each : controls("push button", kPlusButton, "^Marquetta$")) {
            const auto distance = [&](const qmk::testing::AccessibleControl& button) {
                return std::abs(button.rect.centerX() - thumbnail.center().x()) +
                       std::abs(button.rect.centerY() - thumbnail.bottom());
            };
            if (each.rect.centerY() > thumbnail.bottom() &&
                (!plus || distance(each) < distance(*plus))) {
                plus = each;
            }
        }
        if (!plus) {
            ADD_FAILURE() << "no plus button under the thumbnail";
        }
        return plus && click(plus->rect.centerX(), plus->rect.centerY());
    }
    // A point out of the preview: in the strip, at its left end.
    std::pair<long, long> outOfThePreview() {
        const QRect strip = stripArea();
        return {strip.left() + 5, strip.center().y()};
    }

    // The preview's part of the screen: left of the settings panel, above
    // the strip; set once the page is seen.
    QRect pageArea_;
};

std::vector<QRect> PreviewPointerTest::openIntoStrip(HomeProcess& program,
                                                     const std::vector<fs::path>& files) {
    std::string names;
    for (const auto& file : files) {
        names += (names.empty() ? "\"" : " \"") + file.string() + "\"";
    }
    EXPECT_TRUE(waitShown(program)) << program.errors();
    EXPECT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, 30s))
        << "no privacy policy window";
    EXPECT_TRUE(keys({"Return"}));
    EXPECT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s));
    EXPECT_TRUE(openTyped(names)) << "the file dialog did not open or take the typed names";

    // The thumbnails in the strip below the preview.
    const QRect strip = stripArea();
    std::vector<QRect> thumbnails(files.size());
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage shot = screen("opened");
            for (size_t i = 0; i < files.size(); ++i) {
                const auto place =
                    blob(shot, strip, 30, 30, [&](QRgb p) { return near(p, kPhotos[i]); });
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

} // namespace

namespace {

TEST_F(PreviewPointerTest, EveryMouseRoadOfThePreviewWithTheRealPointer) {
    std::string names;
    for (const auto& photo : kPhotos) {
        names += (names.empty() ? "\"" : " \"") +
                 flatJpeg(photo.name, photo.r, photo.g, photo.b).string() + "\"";
    }
    const Photo& green = kPhotos[0];
    const Photo& blue = kPhotos[1];
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(openTyped(names)) << "the file dialog did not open or take the typed names";

    // The four thumbnails in the strip below the preview.
    const QRect strip = stripArea();
    std::vector<QRect> thumbnails(4);
    ASSERT_TRUE(waitUntil(
        [&] {
            const QImage shot = screen("opened");
            for (size_t i = 0; i < 4; ++i) {
                const auto place =
                    blob(shot, strip, 30, 30, [&](QRgb p) { return near(p, kPhotos[i]); });
                if (!place) {
                    return false;
                }
                thumbnails[i] = *place;
            }
            return true;
        },
        60s))
        << "the strip does not show the four photographs";

    // The page layout category from its pop-up: a page of two slots.
    pageArea_ = pageArea();
    ASSERT_TRUE(choosePageLayout());
    std::optional<QRect> page;
    ASSERT_TRUE(waitUntil(
        [&] {
            page = blob(screen("category"), pageArea_, 200, 200,
                        [](QRgb p) { return nearRgb(p, 255, 255, 255, 2); });
            return page && page->height() > page->width();
        },
        30s))
        << "no portrait page of the page layout category";
    // A4: 210 mm across the page.
    const double pixelsPerMm = page->width() / 210.0;

    // The first photograph placed with its plus button (the top slot), the
    // second dragged from the strip onto the empty bottom slot.
    ASSERT_TRUE(pressPlusUnder(thumbnails[0]));
    std::optional<QRect> top;
    ASSERT_TRUE(waitPhotoOnPage(green, &top, "placed")) << "the plus button placed nothing";
    const QPoint emptySlot(page->center().x(), page->top() + page->height() * 3 / 4);
    ASSERT_TRUE(drag(thumbnails[1].center().x(), thumbnails[1].center().y(), emptySlot.x(),
                     emptySlot.y(), 20));
    std::optional<QRect> bottom;
    ASSERT_TRUE(waitPhotoOnPage(blue, &bottom, "dropped"))
        << "the thumbnail dragged onto the empty slot did not fill it";
    EXPECT_GT(bottom->top(), top->bottom());

    // Over every slot and out of the preview, 200 times: no loop, no crash.
    const auto out = outOfThePreview();
    const auto hoverStart = Clock::now();
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(moveTo(top->center().x(), top->center().y()));
        ASSERT_TRUE(moveTo(bottom->center().x(), bottom->center().y()));
        ASSERT_TRUE(moveTo(out.first, out.second));
    }
    const auto hoverTime = Clock::now() - hoverStart;
    std::cout << "600 pointer moves over the preview took "
              << std::chrono::duration_cast<std::chrono::milliseconds>(hoverTime).count()
              << " ms\n";
    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();

    // The selection's frame: the bounds of the red outline and handles
    // around the slot pressed (its foot may lie under the floating menu).
    const auto frameOf = [&](const std::string& name) {
        return blob(screen(name), pageArea_, 1, 1,
                    [](QRgb p) { return nearRgb(p, 255, 0, 0, 40); });
    };
    std::optional<QRect> frame;
    for (const QRect& slot : {*bottom, *top}) {
        ASSERT_TRUE(click(slot.center().x(), slot.center().y()));
        ASSERT_TRUE(waitUntil(
            [&] {
                frame = frameOf("selected");
                return frame && frame->contains(slot.center()) &&
                       std::abs(frame->top() - slot.top()) < 8;
            },
            30s))
            << "the press selected no slot";
    }

    // The panel's fields of the selected slot, read as a user copies them:
    // Top and Width, in inches.
    const auto field = [&](size_t row) {
        try {
            return std::stod(copyLength(row));
        } catch (const std::exception&) {
            return -1000.0;
        }
    };
    const auto fieldNear = [&](size_t row, double wanted, double* seen) {
        return waitUntil(
            [&] {
                *seen = field(row);
                return std::abs(*seen - wanted) <= 0.04;
            },
            30s);
    };
    const double topBefore = field(kTopRow);
    const double widthBefore = field(kWidthRow);
    ASSERT_GT(topBefore, 0) << "the Top field holds no length";
    ASSERT_GT(widthBefore, 0) << "the Width field holds no length";

    // The top slot dragged 10 mm up: the frame's top 10 mm higher, its
    // width kept (its foot is not compared: the floating menu may cover it
    // at another height after the move).
    const int tenMm = static_cast<int>(std::lround(10 * pixelsPerMm));
    const QRect before10 = *frame;
    ASSERT_TRUE(drag(top->center().x(), top->center().y(), top->center().x(),
                     top->center().y() - tenMm, 10));
    EXPECT_TRUE(waitUntil(
        [&] {
            frame = frameOf("moved");
            return frame && std::abs(frame->top() - (before10.top() - tenMm)) <= 2 &&
                   std::abs(frame->width() - before10.width()) <= 2;
        },
        30s))
        << "frame top " << (frame ? frame->top() : -1) << " wanted " << before10.top() - tenMm
        << ", width " << (frame ? frame->width() : -1) << " wanted " << before10.width();
    double seen = 0;
    EXPECT_TRUE(fieldNear(kTopRow, topBefore - 10 / 25.4, &seen))
        << "Top shows " << seen << " after the move from " << topBefore;

    // Its top-left corner dragged 10 mm in and down: the slot 10 mm
    // narrower, its right edge kept, its top lower (the corner keeps the
    // slot's proportions).
    const QRect beforeResize = *frame;
    ASSERT_TRUE(drag(beforeResize.left() + 1, beforeResize.top() + 1,
                     beforeResize.left() + 1 + tenMm, beforeResize.top() + 1 + tenMm, 10));
    EXPECT_TRUE(waitUntil(
        [&] {
            frame = frameOf("resized");
            return frame && std::abs(frame->left() - (beforeResize.left() + tenMm)) <= 2 &&
                   frame->top() > beforeResize.top() &&
                   frame->top() <= beforeResize.top() + tenMm + 2 &&
                   std::abs(frame->right() - beforeResize.right()) <= 2;
        },
        30s))
        << "frame " << (frame ? frame->left() : -1) << ", " << (frame ? frame->top() : -1) << " to "
        << (frame ? frame->right() : -1) << " from " << beforeResize.left() << ", "
        << beforeResize.top() << " to " << beforeResize.right();
    EXPECT_TRUE(fieldNear(kWidthRow, widthBefore - 10 / 25.4, &seen))
        << "Width shows " << seen << " after the resize from " << widthBefore;

    // The floating menu's Rotate: the menu is the light bar at the slot's
    // foot, Rotate one of its buttons, found by its name.
    std::optional<QRect> photo;
    ASSERT_TRUE(waitPhotoOnPage(green, &photo, "before-rotate"));
    const double wideBefore = static_cast<double>(photo->width()) / photo->height();
    // Only the preview's part: the settings panel's buttons are as light.
    const QRect previewOnly = pageArea_;
    const auto menu = blob(screen("menu"), previewOnly, 300, 10,
                           [](QRgb p) { return nearRgb(p, 239, 239, 239, 6); });
    ASSERT_TRUE(menu) << "no floating menu";
    ASSERT_TRUE(clickControl("push button", "Rotate", "^Marquetta$"));
    EXPECT_TRUE(waitUntil(
        [&] {
            photo = photoOnPage(screen("rotated"), green);
            return photo &&
                   (static_cast<double>(photo->width()) / photo->height() < 1) != (wideBefore < 1);
        },
        30s))
        << "Rotate did not turn the slot's photograph";

    ASSERT_FALSE(program->waitExit(1s).has_value());
    EXPECT_EQ(program->errors().find("Sanitizer"), std::string::npos) << program->errors();
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    program->waitExit(60s);
}

// The landscape variant of A4 chosen from the paper pop-up and the page of
// four from the layout pop-up, then the strip's plus buttons pressed in the
// strip's order: the page is drawn lying across as the status line names
// it, the photographs fill it row by row from the top left, each drawn the
// right way up (its black band along its top edge). The pointer then runs
// over the four slots and out 100 times and presses each slot: the page
// stays as drawn and the selection's frame follows the press.
TEST_F(PreviewPointerTest, ALandscapePaperOfFourSlotsFillsInReadingOrderWithUprightPhotos) {
    std::vector<fs::path> files;
    for (const auto& photo : kPhotos) {
        files.push_back(bandedJpeg(photo));
    }
    const auto program = startProgram("program");
    const std::vector<QRect> thumbnails = openIntoStrip(*program, files);
    ASSERT_FALSE(HasFailure());

    // The page layout category, the paper after A4 (its landscape variant)
    // and the entry after the page of two in the layout pop-up (the page of
    // four), each chosen with the pointer and the arrow keys.
    pageArea_ = pageArea();
    ASSERT_TRUE(choosePageLayout());
    const auto whitePage = [&](const std::string& name) {
        return blob(screen(name), pageArea_, 200, 200,
                    [](QRgb p) { return nearRgb(p, 255, 255, 255, 2); });
    };
    ASSERT_TRUE(waitUntil([&] { return whitePage("category").has_value(); }, 30s));
    ASSERT_TRUE(clickControlOpening("combo box", "Paper Size", "^Marquetta$"));
    ASSERT_TRUE(keys({"Down", "Return"}));
    std::optional<QRect> page;
    EXPECT_TRUE(waitUntil(
        [&] {
            page = whitePage("landscape-paper");
            return page && page->width() > page->height();
        },
        30s))
        << "the landscape paper is not drawn lying across";
    ASSERT_TRUE(clickControlOpening("combo box", "Layout", "^Marquetta$"));
    ASSERT_TRUE(keys({"Down", "Return"}));
    // The question whether the layout applies to every page: its OK.
    // It is placed over the main window before it maps, so it stays put.
    ASSERT_TRUE(waitUntil([&] { return applicationWindows() >= 2; }, 30s)) << "no question";
    const auto ok = frontmostLastButton();
    ASSERT_TRUE(ok) << "the question has no button";
    ASSERT_TRUE(click(ok->rect.centerX(), ok->rect.centerY()));
    ASSERT_TRUE(waitUntil([&] { return applicationWindows() == 1; }, 30s));

    std::vector<QRect> placed(4);
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(pressPlusUnder(thumbnails[i]));
        std::optional<QRect> place;
        ASSERT_TRUE(waitPhotoOnPage(kPhotos[i], &place, "plus-" + std::to_string(i)))
            << kPhotos[i].name << " not placed";
        placed[i] = *place;
    }
    const QImage shot = screen("four-placed");
    page = blob(shot, pageArea_, 200, 200, [](QRgb p) { return nearRgb(p, 255, 255, 255, 2); });
    ASSERT_TRUE(page);
    EXPECT_GT(page->width(), page->height()) << "the page is not drawn lying across";
    // Two by two from the top left, row by row.
    EXPECT_LT(placed[0].right(), placed[1].left());
    EXPECT_LT(std::abs(placed[0].top() - placed[1].top()), 8);
    EXPECT_LT(placed[0].bottom(), placed[2].top());
    EXPECT_LT(placed[2].right(), placed[3].left());
    EXPECT_LT(std::abs(placed[2].top() - placed[3].top()), 8);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(kPhotos[i].name);
        const QRect& r = placed[i];
        EXPECT_GT(r.width(), r.height()) << "drawn standing";
        const auto black = [&](int x, int y) { return nearRgb(shot.pixel(x, y), 0, 0, 0, 40); };
        EXPECT_TRUE(black(r.center().x(), r.top() - 6)) << "no band along its top";
        EXPECT_FALSE(black(r.left() - 6, r.center().y())) << "the band along its left";
        EXPECT_FALSE(black(r.right() + 6, r.center().y())) << "the band along its right";
    }

    // Over each of the four slots and out of the preview, 200 times: no
    // loop, no crash, and the page stays as it was drawn.
    const auto out = outOfThePreview();
    const auto hoverStart = Clock::now();
    for (int round = 0; round < 200; ++round) {
        for (const QRect& r : placed) {
            ASSERT_TRUE(moveTo(r.center().x(), r.center().y()));
        }
        ASSERT_TRUE(moveTo(out.first, out.second));
    }
    std::cout
        << "1000 pointer moves over the page of four took "
        << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - hoverStart).count()
        << " ms\n";
    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();
    const QImage afterHover = screen("four-hovered");
    for (size_t i = 0; i < 4; ++i) {
        const auto place = photoOnPage(afterHover, kPhotos[i]);
        ASSERT_TRUE(place) << kPhotos[i].name << " gone after the hover rounds";
        EXPECT_LE((place->topLeft() - placed[i].topLeft()).manhattanLength(), 2)
            << kPhotos[i].name << " moved by the hover rounds";
    }
    // A press on each slot in turn: the selection's red frame follows.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(kPhotos[i].name);
        const QRect& r = placed[i];
        ASSERT_TRUE(click(r.center().x(), r.center().y()));
        std::optional<QRect> frame;
        EXPECT_TRUE(waitUntil(
            [&] {
                frame = blob(screen("four-selected"), pageArea_, 1, 1,
                             [](QRgb p) { return nearRgb(p, 255, 0, 0, 40); });
                return frame && frame->contains(r.center()) && frame->width() < r.width() * 3 / 2;
            },
            30s))
            << "the selection's frame is not around the slot pressed";
    }

    ASSERT_FALSE(program->waitExit(1s).has_value());
    EXPECT_EQ(program->errors().find("Sanitizer"), std::string::npos) << program->errors();
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    program->waitExit(60s);
}

// The one-image page (a landscape page) on the upright A4 sheet, as the
// program starts: landscape photographs dragged from the strip and dropped
// on the page's slot, dropped beside it (on the white margin: a page of its
// own with a slot of the photo's size) and placed with the plus button each
// come out upright, drawn lying across with the black band along the top.
TEST_F(PreviewPointerTest, APhotoDroppedOnTheOneImagePageComesOutUprightAsThePlusButtonPlacesIt) {
    const std::vector<fs::path> files = {bandedJpeg(kPhotos[0]), bandedJpeg(kPhotos[1]),
                                         bandedJpeg(kPhotos[2])};
    const auto program = startProgram("program");
    const std::vector<QRect> thumbnails = openIntoStrip(*program, files);
    ASSERT_FALSE(HasFailure());

    pageArea_ = pageArea();
    std::optional<QRect> page;
    ASSERT_TRUE(waitUntil(
        [&] {
            page = blob(screen("one-image"), pageArea_, 200, 200,
                        [](QRgb p) { return nearRgb(p, 255, 255, 255, 2); });
            return page && page->width() > page->height();
        },
        30s))
        << "the page of one is not drawn lying across";

    const auto upright = [&](const QImage& shot, const QRect& r) {
        const auto black = [&](int x, int y) { return nearRgb(shot.pixel(x, y), 0, 0, 0, 40); };
        EXPECT_GT(r.width(), r.height()) << "drawn standing";
        EXPECT_TRUE(black(r.center().x(), r.top() - 6)) << "no band along its top";
        EXPECT_FALSE(black(r.left() - 6, r.center().y())) << "the band along its left";
        EXPECT_FALSE(black(r.right() + 6, r.center().y())) << "the band along its right";
    };
    const struct {
        const char* name;
        QPoint drop; // none: the plus button
    } roads[] = {{"dropped-on-the-slot", page->center()},
                 {"dropped-beside-the-slot", QPoint(page->center().x(), page->top() + 8)},
                 {"plus", QPoint()}};
    for (size_t i = 0; i < std::size(roads); ++i) {
        SCOPED_TRACE(roads[i].name);
        const QRect& thumbnail = thumbnails[i];
        if (roads[i].drop.isNull()) {
            ASSERT_TRUE(pressPlusUnder(thumbnail));
        } else {
            ASSERT_TRUE(drag(thumbnail.center().x(), thumbnail.center().y(), roads[i].drop.x(),
                             roads[i].drop.y(), 20));
        }
        const std::string name = std::string("one-") + roads[i].name;
        std::optional<QRect> placed;
        ASSERT_TRUE(waitPhotoOnPage(kPhotos[i], &placed, name)) << "not on the page";
        upright(screen(name), *placed);
    }

    ASSERT_FALSE(program->waitExit(1s).has_value());
    EXPECT_EQ(program->errors().find("Sanitizer"), std::string::npos) << program->errors();
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    program->waitExit(60s);
}

} // namespace
