// Switching into the gallery wrap under a real pointer and keys: the
// program in a private Xvfb with the emulator's printer registered and one
// real JPEG opened. The Layout Mode pop-up's last entry, Gallery Wrap, asks
// first (the layout's edits are dropped): Escape on the question leaves the
// page as it was, its OK takes the gallery wrap, whose whole preview shows
// on its dark ground; the page's Layout pop-up and orientation leave the
// panel there and come back on the page; a click on one of the wrap's
// preview tabs leaves the keyboard focus where it was. Places come from the screen (the
// preview's colours) and from the panel's layout at the window's first size.
#include "ScreenBlobs.h"
#include "XvfbRegisteredProgramFixture.h"
#include "printeremu/PageFiles.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// A namespace of its own: the Xvfb tests build as one unit.
namespace gallery_wrap_switch {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class GalleryWrapSwitchTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    QImage wrapShot(const std::string& name) {
        const fs::path file = screenshots() / ("GalleryWrapSwitch-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }
    static QRect rectOf(const qmk::testing::ScreenRect& r) {
        return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                     static_cast<int>(r.height));
    }
    // The preview's page part below the gallery wrap's preview types.
    QRect wrapPreview() {
        QRect page = rectOf(pagePart());
        if (const auto types = waitControl({}, "Print Preview", "^Marquetta$")) {
            page.setTop(static_cast<int>(types->rect.y + types->rect.height));
        }
        return page;
    }
    // Pixels of the gallery wrap's dark ground (grey 38) in the preview.
    long darkGround(const std::string& name) {
        const fs::path file = screenshots() / ("GalleryWrapSwitch-" + name + ".png");
        grab(file, {});
        const QImage shot(QString::fromStdString(file.string()));
        long count = 0;
        if (page_.width <= 0) {
            page_ = pagePart();
        }
        const QRect preview = QRect(static_cast<int>(page_.x), static_cast<int>(page_.y),
                                    static_cast<int>(page_.width), static_cast<int>(page_.height))
                                  .intersected(shot.rect());
        for (int y = preview.top(); y <= preview.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
            for (int x = preview.left(); x <= preview.right(); ++x) {
                count += std::abs(qRed(line[x]) - 38) <= 3 && std::abs(qGreen(line[x]) - 38) <= 3 &&
                                 std::abs(qBlue(line[x]) - 38) <= 3
                             ? 1
                             : 0;
            }
        }
        return count;
    }
    // OK on the layout mode's open question, found by its name, by the
    // pointer.
    bool answerOk() { return clickControl("push button", "OK", "^Layout Mode$"); }
    // The program started with its questions answered and a photo opened
    // by its typed name; `windows` is then the count of visible windows.
    // None when it did not start or the file dialog did not take the name.
    std::unique_ptr<qmk::testing::HomeProcess> startWithAPhoto(size_t& windows) {
        const auto photo = flatJpeg("photo", 40, 140, 60);
        auto program = startAnswered("program");
        if (HasFailure()) {
            return nullptr;
        }
        windows = visibleWindows();
        if (!openTyped("\"" + photo.string() + "\"")) {
            ADD_FAILURE() << "the file dialog did not open or take the typed names";
            return nullptr;
        }
        return program;
    }
    // The preview's page part of the screen, found at the first look.
    qmk::testing::ScreenRect page_;
    // Gallery Wrap chosen from the Layout Mode pop-up with the keys: the
    // question shows.
    bool chooseGalleryWrap() {
        const size_t before = visibleWindows();
        return clickControlOpening("combo box", "Layout Mode", "^Marquetta$") &&
               keys({"End", "Return"}) &&
               waitUntil([&] { return visibleWindows() == before + 1; }, 30s);
    }
    // Gallery Wrap chosen the same way, whether the question comes (its OK
    // takes the wrap) or was answered for good; `main` is the count of
    // visible windows without it. True once the wrap's settings show.
    bool switchToGalleryWrap(size_t main) {
        const auto inWrap = [&] {
            return visibleWindows() == main &&
                   !controls("combo box", "Frame Size", "^Marquetta$").empty();
        };
        return clickControlOpening("combo box", "Layout Mode", "^Marquetta$") &&
               keys({"End", "Return"}) &&
               waitUntil([&] { return inWrap() || visibleWindows() == main + 1; }, 30s) &&
               (inWrap() || answerOk()) && waitUntil(inWrap, 30s);
    }
};

TEST_F(GalleryWrapSwitchTest, EscapeOnTheQuestionKeepsTheLayoutAndOkTakesTheWrap) {
    size_t main = 0;
    const auto program = startWithAPhoto(main);
    ASSERT_TRUE(program);
    const long page = darkGround("page");
    ASSERT_LT(page, 20000) << "the page's preview is already dark";

    ASSERT_TRUE(chooseGalleryWrap()) << "no question before the gallery wrap";
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
    // The layout kept: the preview settles without the wrap's dark ground.
    const auto settled =
        waitUntilSettled<long>([&] { return std::optional<long>(darkGround("kept")); }, 30s);
    ASSERT_TRUE(settled);
    EXPECT_LT(*settled, 20000) << "Escape on the question still switched to the gallery wrap";

    ASSERT_TRUE(chooseGalleryWrap()) << "no question the second time";
    // OK, the last button of the question's bottom row.
    ASSERT_TRUE(answerOk()) << "no question with a button";
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
    EXPECT_TRUE(waitUntil([&] { return darkGround("wrap") > 100000; }, 60s))
        << "OK on the question did not switch to the gallery wrap";

    // The photograph dragged from the strip onto the frame: the whole wrap
    // shows it over the frame's face, with no black where the face is.
    // The thumbnail found in the strip by its colour, dropped on the
    // preview's middle.
    const QRect preview = wrapPreview();
    std::optional<QRect> thumbnail;
    ASSERT_TRUE(waitUntil(
        [&] {
            thumbnail =
                qmk::testing::blob(wrapShot("wrap-strip"), rectOf(stripPart()), 20, 20, [](QRgb p) {
                    return qmk::testing::nearRgb(p, 40, 140, 60, 30);
                });
            return thumbnail.has_value();
        },
        30s))
        << "no thumbnail in the strip";
    ASSERT_TRUE(drag(thumbnail->center().x(), thumbnail->center().y(), preview.center().x(),
                     preview.center().y(), 20));
    std::optional<QRect> face;
    EXPECT_TRUE(waitUntil(
        [&] {
            const QImage shot = wrapShot("wrap-photo");
            face = qmk::testing::blob(shot, preview, 100, 100, [](QRgb p) {
                return qmk::testing::nearRgb(p, 40, 140, 60, 30);
            });
            return face.has_value();
        },
        60s))
        << "the whole wrap does not show the photograph";
    ASSERT_TRUE(face);
    const auto black = waitUntilSettled<long>(
        [&] {
            const QImage shot = wrapShot("wrap-photo-settled");
            long count = 0;
            // The face with the band's height above it.
            const QRect around = face->adjusted(0, -face->height() / 4, 0, 0).intersected(preview);
            for (int y = around.top(); y <= around.bottom(); ++y) {
                for (int x = around.left(); x <= around.right(); ++x) {
                    count += qmk::testing::nearRgb(shot.pixel(x, y), 0, 0, 0, 10) ? 1 : 0;
                }
            }
            return std::optional<long>(count);
        },
        30s);
    ASSERT_TRUE(black);
    EXPECT_LT(*black, face->width() * 2) << "a black band lies over the frame's face";
    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();
}

// The 12 x 12 in frame chosen from its pop-up by the pointer on the A4
// sheet the program starts with: the preview's information line says at
// once that the wrap is larger than the paper, long before Print, and the
// print preview says it after the paper's name.
TEST_F(GalleryWrapSwitchTest, AFrameLargerThanThePaperIsSaidAtOnceInThePreview) {
    constexpr const char* kA4 = "A4 210 x 297 mm (8.268 x 11.693)";
    size_t main = 0;
    const auto program = startWithAPhoto(main);
    ASSERT_TRUE(program);
    ASSERT_TRUE(waitControl("combo box", kA4, "^Marquetta$")) << "the sheet is not A4";
    ASSERT_TRUE(chooseGalleryWrap()) << "no question before the gallery wrap";
    ASSERT_TRUE(answerOk());
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));

    ASSERT_TRUE(clickControlOpening("combo box", "Frame Size", "^Marquetta$"));
    ASSERT_TRUE(clickControl("list item", "12 x 12 in"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
    EXPECT_TRUE(waitControl("combo box", "12 x 12 in", "^Marquetta$"));
    const std::string said = "Frame: 12.000 x 12.000 in \u2014 larger than the paper";
    EXPECT_TRUE(waitControl("label", said, "^Marquetta$")) << "the preview does not say so";
    wrapShot("frame-larger-than-paper");

    // The print preview says it as well, after the paper's name.
    ASSERT_TRUE(clickControl("", "Print Preview", "^Marquetta$"));
    EXPECT_TRUE(
        waitControl("label", std::string(kA4) + " \u2014 larger than the paper", "^Marquetta$"))
        << "the print preview does not say so";
    wrapShot("frame-larger-than-paper-print-preview");
    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();
}

// The default 8 x 10 in frame with its sides does not fit the A4 sheet
// the program starts with: the preview's information line says so in the
// gallery wrap chosen before any photo is opened, and reads the same once
// a photo is.
TEST_F(GalleryWrapSwitchTest, TheFrameLargerThanThePaperIsSaidBeforeAPhotoIsOpenedAsAfter) {
    constexpr const char* kA4 = "A4 210 x 297 mm (8.268 x 11.693)";
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const size_t main = visibleWindows();
    ASSERT_TRUE(waitControl("combo box", kA4, "^Marquetta$")) << "the sheet is not A4";
    ASSERT_TRUE(switchToGalleryWrap(main)) << "no gallery wrap";
    EXPECT_TRUE(waitControl("combo box", "8 x 10 in", "^Marquetta$")) << "not the default frame";
    const std::string said = "Frame: 8.000 x 10.000 in \u2014 larger than the paper";
    EXPECT_TRUE(waitControl("label", said, "^Marquetta$"))
        << "the preview does not say so without a photo";
    wrapShot("larger-without-photo");

    const auto photo = flatJpeg("photo", 40, 140, 60);
    ASSERT_TRUE(openTyped("\"" + photo.string() + "\""))
        << "the file dialog did not open or take the typed names";
    const auto line = waitUntilSettled<bool>(
        [&] { return std::optional<bool>(!controls("label", said, "^Marquetta$").empty()); }, 30s);
    ASSERT_TRUE(line);
    EXPECT_TRUE(*line) << "the line reads otherwise with a photo open";
    wrapShot("larger-with-photo");
    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();
}

// A click on either of the wrap's preview tabs shows its preview and, the
// tabs being reached by Tab only, leaves the keyboard focus where it was:
// the Copies field clicked before keeps it, so the next key is typed there
// rather than going to the preview.
TEST_F(GalleryWrapSwitchTest, AClickOnAPreviewTabLeavesTheFocusWhereItWas) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const size_t main = visibleWindows();
    ASSERT_TRUE(switchToGalleryWrap(main)) << "no gallery wrap";
    const auto copiesFocused = [&] {
        const auto copies = controls("text", "Copies", "^Marquetta$");
        return !copies.empty() && copies.front().is("focused");
    };
    ASSERT_TRUE(clickControl("text", "Copies", "^Marquetta$"));
    ASSERT_TRUE(waitUntil(copiesFocused, 30s)) << "a click does not focus the Copies field";

    // Print Preview first (the wrap starts on its whole preview), then back;
    // the information line under the preview tells which one shows: the
    // paper on the print preview, the frame on the whole wrap (the default
    // 8 x 10 in frame does not fit the A4 sheet the program starts with).
    const struct {
        const char* tab;
        const char* shot;
        std::string line;
    } tabs[] = {
        {"Print Preview", "tab-print-preview",
         "A4 210 x 297 mm (8.268 x 11.693) \u2014 larger than the paper"},
        {"Whole Wrap", "tab-whole-wrap", "Frame: 8.000 x 10.000 in \u2014 larger than the paper"},
    };
    for (const auto& [tab, shot, line] : tabs) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(controls("label", line, "^Marquetta$").empty()) << "the preview shows already";
        ASSERT_TRUE(clickControl("", tab, "^Marquetta$"));
        EXPECT_TRUE(waitControl("label", line, "^Marquetta$")) << "the click did not show it";
        wrapShot(shot);
        const auto kept =
            waitUntilSettled<bool>([&] { return std::optional<bool>(copiesFocused()); }, 30s);
        ASSERT_TRUE(kept);
        if (!*kept) {
            std::string focused;
            for (const auto& control : accessibleTree()) {
                if (control.is("focused")) {
                    focused += " " + control.role + " \"" + control.name + "\"";
                }
            }
            ADD_FAILURE() << "the click took the focus from the Copies field to" << focused;
        }
    }
    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();
}

// The gallery wrap has no layout of its own: the panel's Layout pop-up and
// the page orientation, which would offer the page's stale layouts and set
// nothing, are not shown there; back in Standard (chosen by the pointer and
// the keys) they show the page's layout and orientation as before, on the
// same paper.
TEST_F(GalleryWrapSwitchTest, TheLayoutAndTheOrientationLeaveThePanelInTheWrapAndComeBack) {
    size_t main = 0;
    const auto program = startWithAPhoto(main);
    ASSERT_TRUE(program);
    const auto layout = waitControl("combo box", "Layout", "^Marquetta$");
    ASSERT_TRUE(layout) << "no Layout pop-up on the page";
    const auto portrait = waitControl("check box", "Portrait", "^Marquetta$");
    ASSERT_TRUE(portrait);
    const bool wasPortrait = portrait->is("checked");
    const auto paper = waitControl("combo box", "Paper Size", "^Marquetta$");
    ASSERT_TRUE(paper);
    const auto shown = [&](const std::string& role, const std::string& name) {
        return !controls(role, name, "^Marquetta$").empty();
    };
    wrapShot("page-layout");

    ASSERT_TRUE(chooseGalleryWrap()) << "no question before the gallery wrap";
    ASSERT_TRUE(answerOk());
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
    ASSERT_TRUE(waitControl("combo box", "Frame Size", "^Marquetta$")) << "no gallery wrap";
    EXPECT_TRUE(waitUntil(
        [&] {
            return !shown("combo box", "Layout") && !shown("check box", "Portrait") &&
                   !shown("check box", "Landscape");
        },
        30s))
        << "the page's Layout pop-up or orientation shows in the gallery wrap";
    EXPECT_TRUE(waitControl("check box", "Registration Marks", "^Marquetta$"))
        << "the wrap's own layout controls went too";
    wrapShot("no-page-layout");

    // Standard again: the Layout Mode pop-up's first entry, its question
    // answered with OK.
    const size_t before = visibleWindows();
    ASSERT_TRUE(clickControlOpening("combo box", "Layout Mode", "^Marquetta$"));
    ASSERT_TRUE(keys({"Home", "Return"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == before + 1; }, 30s))
        << "no question before leaving the gallery wrap";
    ASSERT_TRUE(answerOk());
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
    const auto back = waitControl("combo box", "Layout", "^Marquetta$");
    ASSERT_TRUE(back) << "the Layout pop-up did not come back on the page";
    EXPECT_EQ(back->name, layout->name);
    const auto portraitBack = waitControl("check box", "Portrait", "^Marquetta$");
    ASSERT_TRUE(portraitBack);
    EXPECT_EQ(portraitBack->is("checked"), wasPortrait);
    EXPECT_TRUE(waitControl("check box", "Landscape", "^Marquetta$"));
    const auto paperBack = waitControl("combo box", "Paper Size", "^Marquetta$");
    ASSERT_TRUE(paperBack);
    EXPECT_EQ(paperBack->name, paper->name);
    wrapShot("page-layout-back");
    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();
}

// The gallery wrap's areas need a wider settings panel: its divider moves
// left to show them whole, and comes back where it was at the start once
// Standard is chosen again by the pointer and the keys.
TEST_F(GalleryWrapSwitchTest, TheSettingsPanelComesBackToItsWidthAfterTheWrap) {
    size_t main = 0;
    const auto program = startWithAPhoto(main);
    ASSERT_TRUE(program);
    // Where the close bar in front of the panel is, once it stays.
    const auto barAt = [&] {
        return waitUntilSettled<long>(
            [&]() -> std::optional<long> {
                const auto bar = waitControl("check box", "Show Settings", "^Marquetta$");
                return bar ? std::optional<long>(bar->rect.x) : std::nullopt;
            },
            30s);
    };
    const auto first = barAt();
    ASSERT_TRUE(first) << "no close bar";
    wrapShot("panel-standard");

    ASSERT_TRUE(chooseGalleryWrap()) << "no question before the gallery wrap";
    ASSERT_TRUE(answerOk());
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
    ASSERT_TRUE(waitControl("combo box", "Frame Size", "^Marquetta$")) << "no gallery wrap";
    const auto wrap = barAt();
    ASSERT_TRUE(wrap);
    wrapShot("panel-wrap");
    ASSERT_LT(*wrap, *first) << "the gallery wrap's panel is no wider";

    const size_t before = visibleWindows();
    ASSERT_TRUE(clickControlOpening("combo box", "Layout Mode", "^Marquetta$"));
    ASSERT_TRUE(keys({"Home", "Return"}));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == before + 1; }, 30s))
        << "no question before leaving the gallery wrap";
    ASSERT_TRUE(answerOk());
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
    ASSERT_TRUE(waitControl("combo box", "Layout", "^Marquetta$")) << "not back on the page";
    const auto back = barAt();
    ASSERT_TRUE(back);
    wrapShot("panel-standard-again");
    EXPECT_EQ(*back, *first) << "the panel stays as wide as in the gallery wrap";
    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();
}

// The red, the blue and the black of a row, in pixels.
struct RowSpans {
    long red = 0;
    long blue = 0;
    long black = 0;
    double redShare() const { return red + blue > 0 ? double(red) / double(red + blue) : 0.0; }
    bool operator==(const RowSpans&) const = default;
};

RowSpans spansOf(int from, int to, const std::function<void(int, int&, int&, int&)>& rgbAt) {
    RowSpans spans;
    for (int x = from; x < to; ++x) {
        int r = 0, g = 0, b = 0;
        rgbAt(x, r, g, b);
        spans.red += r > g + 80 && r > b + 80 ? 1 : 0;
        spans.blue += b > r + 80 && b > g + 40 ? 1 : 0;
        spans.black += r < 40 && g < 40 && b < 40 ? 1 : 0;
    }
    return spans;
}

// A tall photo, red on its left half and blue on its right, on the default
// 8 x 10 in frame with mirrored sides on A3, as a photographer takes it:
// the print preview shows the wrap with the halves meeting at the face's
// middle and no black, and the page the emulator's printer rebuilt from the
// print (ctrl+p, OK) shows the halves shared the same way.
TEST_F(GalleryWrapSwitchTest, ThePrintPreviewAndThePrintShowTheTallPhotoCentredOnTheFace) {
    constexpr const char* kA3 = "A3 297 x 420 mm (11.693 x 16.535)";
    const unsigned char red[3] = {220, 30, 30};
    const unsigned char blue[3] = {30, 30, 220};
    const auto photo = halvesJpeg("tall", red, blue, 400, 600);
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const size_t main = visibleWindows();
    ASSERT_TRUE(openTyped("\"" + photo.string() + "\""))
        << "the file dialog did not open or take the typed names";
    ASSERT_TRUE(chooseGalleryWrap()) << "no question before the gallery wrap";
    ASSERT_TRUE(answerOk());
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == main; }, 30s));
    ASSERT_TRUE(clickControlOpening("combo box", "Paper Size", "^Marquetta$"));
    ASSERT_TRUE(clickControl("list item", kA3));
    ASSERT_TRUE(waitControl("combo box", kA3, "^Marquetta$")) << "the sheet is not A3";
    ASSERT_TRUE(clickControl("", "Print Preview", "^Marquetta$"));

    // The halves on the preview's row through the wrap's middle.
    const QRect preview = wrapPreview();
    const auto shown = waitUntilSettled<RowSpans>(
        [&]() -> std::optional<RowSpans> {
            const QImage shot = wrapShot("tall-print-preview");
            const auto wrap = qmk::testing::blob(shot, preview, 20, 20, [](QRgb p) {
                return qRed(p) > qGreen(p) + 80 || qBlue(p) > qRed(p) + 80;
            });
            if (!wrap) {
                return std::nullopt;
            }
            const int y = wrap->center().y();
            return spansOf(preview.left(), preview.right(), [&](int x, int& r, int& g, int& b) {
                const QRgb p = shot.pixel(x, y);
                r = qRed(p);
                g = qGreen(p);
                b = qBlue(p);
            });
        },
        60s);
    ASSERT_TRUE(shown) << "the print preview does not show the photo";
    ASSERT_GT(shown->red + shown->blue, 100);
    EXPECT_EQ(shown->black, 0) << "black beside the photo in the print preview";
    EXPECT_NEAR(shown->red, shown->blue, 3) << "the halves do not meet at the face's middle";

    // Printed: the page's middle row shares the halves alike.
    const size_t shownWindows = visibleWindows();
    ASSERT_TRUE(keys({"ctrl+p"}, true));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > shownWindows; }, 60s));
    ASSERT_TRUE(keys({"Return"}));
    const std::optional<printeremu::JobRecord> job = completedPrintJob(0, 180s);
    ASSERT_TRUE(job) << "the print did not reach the printer\n" << program->errors();
    ASSERT_TRUE(job->stream.ok) << job->stream.failure;
    ASSERT_EQ(job->stream.pages.size(), 1u);
    const auto& page = job->stream.pages.front();
    {
        std::string error;
        const auto settings = jobSettings(*job);
        EXPECT_EQ(settings.paper, "iso_a3_297x420mm");
        printeremu::writePagePng(page, screenshots() / "GalleryWrapSwitch-tall-page.png", &error,
                                 printeremu::sheetOf(page, settings),
                                 printeremu::placementOf(page, settings));
    }
    // The row through the printed wrap's middle.
    int top = -1;
    int bottom = -1;
    for (uint32_t y = 0; y < page.height; ++y) {
        const uint32_t x = page.width / 2;
        const bool ink = page.sample(x, y, 0) < page.white() * 7 / 8 ||
                         page.sample(x, y, 2) < page.white() * 7 / 8;
        if (ink) {
            top = top < 0 ? static_cast<int>(y) : top;
            bottom = static_cast<int>(y);
        }
    }
    ASSERT_GE(top, 0) << "nothing printed";
    const auto row = static_cast<uint32_t>((top + bottom) / 2);
    const RowSpans printed =
        spansOf(0, static_cast<int>(page.width), [&](int x, int& r, int& g, int& b) {
            const auto at = [&](unsigned c) {
                return page.sample(static_cast<uint32_t>(x), row, c) * 255 / page.white();
            };
            r = at(0);
            g = at(1);
            b = at(2);
        });
    ASSERT_GT(printed.red + printed.blue, 1000);
    EXPECT_EQ(printed.black, 0);
    EXPECT_NEAR(printed.redShare(), 0.5, 0.01)
        << printed.red << " red, " << printed.blue << " blue";
    EXPECT_NEAR(printed.redShare(), shown->redShare(), 0.02)
        << "the print shares the halves otherwise than its preview";
    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();
}

} // namespace gallery_wrap_switch
