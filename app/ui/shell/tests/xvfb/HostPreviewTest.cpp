// A photograph the RAW-development host hands over, marked for HDR print, on
// a private Xvfb: the program started as the host starts it (the stand-in
// host of standins/rwlhost over the real host wire), with the emulator's
// printer registered. With the pointer only (xdotool) HDR print is switched
// on in the colour management area, its question agreed to, the correction
// settings opened and their Preview clicked: the HRP preview shows the
// host's photograph, read back from the screen.
#include "XvfbRegisteredProgramFixture.h"
#include "rwlhost/standin/RawHostStandIn.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class HostPreviewTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    std::optional<qmk::testing::ScreenRect> place(const std::string& title) {
        const auto window = only(title);
        return window ? geometry(*window) : std::nullopt;
    }
    QImage screen(const std::string& name) {
        const fs::path file = screenshots() / ("HostPreview-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }
    // A click on the control of the role and name in the window that opens
    // a question: true once it shows.
    bool clickAsking(const std::string& role, const std::string& name, const std::string& window) {
        const size_t before = visibleWindows();
        return clickControl(role, name, window) &&
               waitUntil([&] { return visibleWindows() > before; }, std::chrono::seconds(30));
    }
    // The question in front answered with OK, the right one of its two
    // buttons at its foot; true once it has gone.
    bool agree() {
        std::optional<qmk::testing::ScreenRect> question;
        std::string id;
        for (const std::string& window : windows()) {
            const auto at = geometry(window);
            if (at && (!question || at->width * at->height < question->width * question->height)) {
                question = at;
                id = window;
            }
        }
        const auto shown = [&] {
            const auto now = windows();
            return std::find(now.begin(), now.end(), id) != now.end();
        };
        const auto ok = question ? lastButtonOf(*question) : std::nullopt;
        return ok && click(ok->rect.centerX(), ok->rect.centerY()) &&
               waitUntil([&] { return !shown(); }, std::chrono::seconds(30));
    }
    // The pixels of the window's part of the screen like the photograph's
    // orange sky and like its green field (after the printer's soft proof).
    static std::pair<long, long> skyAndField(const QImage& screen, const QRect& window) {
        long sky = 0, field = 0;
        const QRect area = window.intersected(screen.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = screen.pixel(x, y);
                sky += qRed(p) > qGreen(p) + 50 && qGreen(p) > qBlue(p) + 30 ? 1 : 0;
                field += qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 30 ? 1 : 0;
            }
        }
        return {sky, field};
    }

    // Of each of the photograph's halves in the preview's 480 × 320 picture:
    // more than a third.
    static constexpr long kLeastPart = 480 * 160 / 3;
};

TEST_F(HostPreviewTest, TheHrpPreviewOpensFromTheCorrectionSettingsAndShowsTheHostsPhotograph) {
    // A sky of orange over a field of green, as a real JPEG.
    const fs::path photo = home_ / "photos" / "field.jpg";
    {
        QImage image(1200, 800, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(0, 0, 1200, 400, QColor(230, 120, 30));
        painter.fillRect(0, 400, 1200, 400, QColor(40, 160, 60));
        painter.end();
        ASSERT_TRUE(image.save(QString::fromStdString(photo.string()), "JPEG", 95));
    }
    const char* resources = std::getenv("MQT_RESOURCE_DIR");
    ASSERT_NE(resources, nullptr);
    qmk::rwlhost::RawHostStandIn host(
        {.photographs = {photo.string()},
         .profilePath = (fs::path(resources) / "ICC" / "QZMQTSRGB.ICC").string()});
    ASSERT_TRUE(host.valid()) << host.error();
    const auto program = startAnswered("host", {}, host.handoffArguments());
    ASSERT_FALSE(HasFailure()) << program->errors();
    screen("started");
    // The colour management area in view: five turns of the wheel over the
    // panel.
    const auto panel = inSettingsPanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(wheelDown(panel->first, panel->second, 5));
    screen("scrolled");
    // HDR print on; the photograph is to be loaded again from the host,
    // which the question's OK agrees to.
    ASSERT_TRUE(clickAsking("check box", "HDR print", "^Marquetta$")) << "HDR print asked nothing";
    ASSERT_TRUE(agree());
    // The correction settings, their photograph's row chosen, and Preview,
    // whose own question is agreed to as well.
    ASSERT_TRUE(turnPanelTo("push button", "Correction Settings"));
    ASSERT_TRUE(clickControl("push button", "Correction Settings", "^Marquetta$"));
    ASSERT_TRUE(waitWindow("^Correction Settings$")) << "the button opened no correction settings";
    ASSERT_TRUE(clickAsking("push button", "Preview", "^Correction Settings$"))
        << "Preview asked nothing";
    ASSERT_TRUE(agree());
    ASSERT_TRUE(waitWindow("^HRP Preview$")) << "Preview opened no HRP preview";
    const auto preview = place("^HRP Preview$");
    ASSERT_TRUE(preview);
    // The photograph's orange sky over its green field, once rendered.
    std::pair<long, long> parts;
    const QRect shown(static_cast<int>(preview->x), static_cast<int>(preview->y),
                      static_cast<int>(preview->width), static_cast<int>(preview->height));
    const bool rendered = waitUntil(
        [&] {
            parts = skyAndField(screen("hrp-preview"), shown);
            return parts.first > kLeastPart && parts.second > kLeastPart;
        },
        60s);
    EXPECT_TRUE(rendered) << "the HRP preview shows " << parts.first << " pixels of sky and "
                          << parts.second << " of field";
    // Everything it shows came from the host over the wire.
    EXPECT_FALSE(host.pixelRequests().empty());

    // Close, the correction settings' Escape, and the quit shortcut.
    ASSERT_TRUE(clickControl("push button", "Close", "^HRP Preview$"));
    ASSERT_TRUE(waitGone("^HRP Preview$", 30s));
    ASSERT_TRUE(keys({"Escape"}));
    ASSERT_TRUE(waitGone("^Correction Settings$", 30s));
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

} // namespace
