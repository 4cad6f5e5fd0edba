// The thumbnail strip under a real pointer: the program in a private Xvfb
// with the emulator's printer registered and twelve real JPEGs of flat
// colours opened, more than the strip shows at once. The strip opens at its
// start (the first photograph shown, the last not); the wheel carries it to
// its end and back, and so does the knob of its scroll bar, at whose end the last photograph's plus
// button shows whole and places the photograph on the page; the bar's arrow folds the strip to its
// bar and opens it again. Places come from the screen itself (the photographs' colours); the
// program's own objects are never called.
#include "ScreenBlobs.h"
#include "XvfbRegisteredProgramFixture.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the Xvfb tests build as one unit.
namespace thumbnail_strip {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Photo {
    const char* name;
    int r, g, b;
};
// Flat colours far apart, and far from the window's greys and the page's
// white.
constexpr std::array<Photo, 12> kPhotos = {{{"p00-green", 30, 170, 60},
                                            {"p01-blue", 20, 40, 230},
                                            {"p02-yellow", 235, 200, 20},
                                            {"p03-violet", 150, 40, 200},
                                            {"p04-red", 220, 30, 30},
                                            {"p05-cyan", 20, 200, 210},
                                            {"p06-orange", 240, 120, 10},
                                            {"p07-pink", 240, 110, 190},
                                            {"p08-olive", 120, 120, 0},
                                            {"p09-navy", 10, 10, 110},
                                            {"p10-teal", 0, 120, 110},
                                            {"p11-lime", 170, 240, 60}}};

bool near(QRgb pixel, const Photo& photo, int tolerance = 16) {
    return std::abs(qRed(pixel) - photo.r) <= tolerance &&
           std::abs(qGreen(pixel) - photo.g) <= tolerance &&
           std::abs(qBlue(pixel) - photo.b) <= tolerance;
}

// The bounds of the photograph's colour within the area, when at least so
// many pixels of a row and of a column have it.
std::optional<QRect> blob(const QImage& screen, const QRect& area, const Photo& photo, int least) {
    return qmk::testing::blob(screen, area, least, least,
                              [&](QRgb pixel) { return near(pixel, photo); });
}

class ThumbnailStripTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    QImage screen(const std::string& name) {
        const fs::path file = screenshots() / ("ThumbnailStrip-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }
    static QRect rectOf(const qmk::testing::ScreenRect& r) {
        return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                     static_cast<int>(r.height));
    }
    int knobY_ = -1;
};

TEST_F(ThumbnailStripTest, TheStripScrollsFromItsStartToItsEndAndFoldsToItsBar) {
    std::string names;
    for (const Photo& photo : kPhotos) {
        const auto file =
            flatJpeg(photo.name, static_cast<unsigned char>(photo.r),
                     static_cast<unsigned char>(photo.g), static_cast<unsigned char>(photo.b));
        names += (names.empty() ? "\"" : " \"") + file.string() + "\"";
    }
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(openTyped(names)) << "the file dialog did not open or take the typed names";

    // The strip below the preview: the first photograph's thumbnail shows
    // once the twelve are in, the last one's not yet.
    const QRect stripArea = rectOf(stripPart());
    const QRect pageArea = rectOf(pagePart());
    std::optional<QRect> first;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QImage shot = screen("opened");
            first = blob(shot, stripArea, kPhotos.front(), 20);
            return first && blob(shot, stripArea, kPhotos[1], 20);
        },
        60s))
        << "the strip does not open at its start";
    EXPECT_FALSE(blob(screen("opened"), stripArea, kPhotos.back(), 20))
        << "the strip shows its end at its start";
    // The wheel turned down over the thumbnails carries the strip to its
    // end; turned up, back to its start.
    ASSERT_TRUE(wheelDown(first->center().x(), first->center().y(), 40));
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage shot = screen("wheeled-down");
            return blob(shot, stripArea, kPhotos.back(), 20) &&
                   !blob(shot, stripArea, kPhotos.front(), 20);
        },
        30s))
        << "the wheel does not scroll the strip";
    ASSERT_TRUE(wheelUp(first->center().x(), first->center().y(), 40));
    EXPECT_TRUE(waitUntil(
        [&] {
            const auto back = blob(screen("wheeled-up"), stripArea, kPhotos.front(), 20);
            return back && *back == *first;
        },
        30s))
        << "the wheel turned up does not bring the strip's start back";
    // The strip's scroll bar below the thumbnails, as the accessibility
    // tree places it: the row of it in which one long run stands out of the
    // rest (its knob), the runs' ends from the bar's left end. At the start
    // the knob lies at the bar's left end and leaves the bar's right part
    // free.
    std::optional<QRect> bar;
    waitUntil(
        [&] {
            for (const auto& each : accessibleTree()) {
                if (each.role == "scroll bar" && each.window == "Marquetta" &&
                    each.rect.width > each.rect.height && stripArea.contains(rectOf(each.rect))) {
                    bar = rectOf(each.rect);
                }
            }
            return bar.has_value();
        },
        30s);
    ASSERT_TRUE(bar) << "no scroll bar across the strip";
    const auto knobOf = [&](const QImage& shot) -> std::optional<std::pair<int, int>> {
        for (int y = bar->top(); y <= std::min(shot.height() - 1, bar->bottom()); ++y) {
            int darkest = 255, lightest = 0;
            for (int x = bar->left(); x <= bar->right(); ++x) {
                darkest = std::min(darkest, qGray(shot.pixel(x, y)));
                lightest = std::max(lightest, qGray(shot.pixel(x, y)));
            }
            if (lightest - darkest < 50) {
                continue;
            }
            const int middle = (lightest + darkest) / 2;
            std::vector<std::pair<int, int>> runs;
            for (int x = bar->left(); x <= bar->right() && x < shot.width(); ++x) {
                if (qGray(shot.pixel(x, y)) > middle) {
                    const int along = x - bar->left();
                    if (runs.empty() || runs.back().second != along - 1) {
                        runs.emplace_back(along, along);
                    } else {
                        runs.back().second = along;
                    }
                }
            }
            std::vector<std::pair<int, int>> longRuns;
            for (const auto& run : runs) {
                if (run.second - run.first >= 100) {
                    longRuns.push_back(run);
                }
            }
            if (longRuns.size() == 1) {
                knobY_ = y;
                return longRuns.front();
            }
        }
        return std::nullopt;
    };
    const auto atStart = knobOf(screen("opened-bar"));
    ASSERT_TRUE(atStart) << "no scroll bar with a knob under the strip";
    EXPECT_LT(atStart->first, 40) << "the knob does not lie at the bar's start";
    EXPECT_LT(atStart->second, 600) << "the knob is not told from the bar it runs in";
    const int barY = knobY_;
    // The knob dragged to the bar's right end.
    ASSERT_TRUE(
        drag(bar->left() + (atStart->first + atStart->second) / 2, barY, bar->right(), barY, 20));
    std::optional<QRect> last;
    waitUntil(
        [&] {
            last = blob(screen("scrolled"), stripArea, kPhotos.back(), 20);
            return last.has_value();
        },
        20s);
    ASSERT_TRUE(last) << "the knob at the bar's end does not show the strip's end";
    EXPECT_FALSE(blob(screen("end"), stripArea, kPhotos.front(), 20))
        << "the strip's start still shows at its end";
    const auto atEnd = knobOf(screen("end-bar"));
    ASSERT_TRUE(atEnd) << "no knob at the strip's end";
    EXPECT_GT(atEnd->first, atStart->first + 100) << "the knob stays at the bar's start";

    // The fold bar lies just above the thumbnails, its arrow a light glyph
    // at its right end: the arrow folds the strip (no thumbnail shows) and,
    // pressed again where the folded bar has it, opens it.
    // The lowest light glyph in the area, the right part of the bar (its
    // check box as the accessibility tree places it).
    const auto arrowIn = [&](const QImage& shot, const QRect& area) -> std::optional<QPoint> {
        long sx = 0, sy = 0, n = 0;
        const QRect within = area.intersected(shot.rect());
        int lowest = -1;
        for (int y = within.top(); y <= within.bottom(); ++y) {
            for (int x = within.left(); x <= within.right(); ++x) {
                if (qGray(shot.pixel(x, y)) > 150) {
                    lowest = y;
                }
            }
        }
        for (int y = std::max(within.top(), lowest - 8); lowest >= 0 && y <= lowest; ++y) {
            for (int x = within.left(); x <= within.right(); ++x) {
                if (qGray(shot.pixel(x, y)) > 150) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        }
        if (n < 4) {
            return std::nullopt;
        }
        return QPoint(static_cast<int>(sx / n), static_cast<int>(sy / n));
    };
    const auto foldBar = [&]() -> std::optional<QRect> {
        const auto box = waitControl("check box", "Show Thumbnails", "^Marquetta$");
        if (!box) {
            return std::nullopt;
        }
        const QRect all = rectOf(box->rect);
        return QRect(all.center().x(), all.top(), all.right() - all.center().x() + 1, all.height());
    };
    const auto openBar = foldBar();
    ASSERT_TRUE(openBar) << "no fold bar over the strip";
    const auto arrow = arrowIn(screen("before-fold"), *openBar);
    ASSERT_TRUE(arrow) << "no arrow on the strip's bar";
    ASSERT_TRUE(click(arrow->x(), arrow->y()));
    EXPECT_TRUE(waitUntil(
        [&] { return !blob(screen("folded"), stripArea, kPhotos.back(), 20).has_value(); }, 30s))
        << "the arrow does not fold the strip";
    // The bar where the folded strip leaves it, once it has stopped moving.
    const auto foldedBar = waitUntilSettled<QRect>(foldBar, 30s);
    ASSERT_TRUE(foldedBar) << "the fold bar does not settle";
    const auto folded = arrowIn(screen("folded-bar"), *foldedBar);
    ASSERT_TRUE(folded) << "no arrow on the folded bar";
    ASSERT_TRUE(click(folded->x(), folded->y()));
    EXPECT_TRUE(waitUntil(
        [&] {
            last = blob(screen("unfolded"), stripArea, kPhotos.back(), 20);
            return last.has_value();
        },
        30s))
        << "the arrow does not open the strip again";
    ASSERT_TRUE(last);

    // The last thumbnail's plus button, right of its count field under the
    // picture, places the photograph on the page: it is there whole (as
    // wide as high, not cut off by the strip's end).
    std::optional<qmk::testing::AccessibleControl> plus;
    for (const auto& each : controls("push button", kPlusButton, "^Marquetta$")) {
        const auto distance = [&](const qmk::testing::AccessibleControl& button) {
            return std::abs(button.rect.centerX() - last->center().x()) +
                   std::abs(button.rect.centerY() - last->bottom());
        };
        if (each.rect.centerY() > last->bottom() && (!plus || distance(each) < distance(*plus))) {
            plus = each;
        }
    }
    ASSERT_TRUE(plus) << "no plus button under the last thumbnail";
    EXPECT_EQ(plus->rect.width, plus->rect.height) << "the last plus button is cut off";
    ASSERT_TRUE(click(plus->rect.centerX(), plus->rect.centerY()));
    EXPECT_TRUE(waitUntil(
        [&] { return blob(screen("placed"), pageArea, kPhotos.back(), 60).has_value(); }, 30s))
        << "the last thumbnail's plus button is not there to press";
    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();
}

} // namespace thumbnail_strip
