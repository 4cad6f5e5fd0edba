// The main window's settings panel as a photographer uses it, on a private
// Xvfb with the emulator's printer registered and four real JPEGs of flat
// colours opened. Every choice is made with the real pointer (xdotool): the
// page layout category, "4 Images", A4 landscape and another media type
// from their pop-ups, the photographs placed with their plus buttons, a
// photograph selected on the page, the brightness field clicked; the keys
// only type numbers, start the prints and quit. The panel opens wide enough
// that nothing in it is cut at its right edge; each choice shows on its
// pop-up and the page is printed landscape; brightness 20 brightens the photographs in the preview
// and on the emulator's page, as the document's one correction does; 500 typed is held at 50 in the
// field and in the preview; Ctrl+Q quits with the job manager's window in front. Places on the
// screen come from the picture itself (the photographs' colours, the white page) or from the
// controls and views as the accessibility tree names them.
#include "EmulatorPrinterHome.h"
#include "ScreenBlobs.h"
#include "XvfbRegisteredProgramFixture.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrintJobManagerLauncher.h"
#include "printeremu/PageFiles.h"

#include <QImage>
#include <QRect>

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
namespace main_window_panel {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Photo {
    const char* name;
    int r, g, b;
};
// Flat colours of middle lightness, so that a brighter print shows.
constexpr std::array<Photo, 4> kPhotos = {{{"green", 40, 140, 60},
                                           {"blue", 40, 60, 170},
                                           {"red", 170, 50, 40},
                                           {"violet", 120, 50, 150}}};

bool near(QRgb pixel, const Photo& photo, int tolerance = 24) {
    return std::abs(qRed(pixel) - photo.r) <= tolerance &&
           std::abs(qGreen(pixel) - photo.g) <= tolerance &&
           std::abs(qBlue(pixel) - photo.b) <= tolerance;
}

double lightness(int r, int g, int b) {
    return 0.299 * r + 0.587 * g + 0.114 * b;
}

using qmk::testing::bounds;

// The mean lightness of the middle half of a rectangle of the picture.
double meanLightness(const QImage& screen, const QRect& rect) {
    const QRect middle =
        rect.adjusted(rect.width() / 4, rect.height() / 4, -rect.width() / 4, -rect.height() / 4);
    double sum = 0;
    long count = 0;
    for (int y = middle.top(); y <= middle.bottom(); ++y) {
        for (int x = middle.left(); x <= middle.right(); ++x) {
            const QRgb p = screen.pixel(x, y);
            sum += lightness(qRed(p), qGreen(p), qBlue(p));
            ++count;
        }
    }
    return count ? sum / count : 0;
}

// Whether the check box whose indicator is centred at the point shows
// checked (its mark darkens the middle of the light square); none where no
// light square is.
std::optional<bool> checked(const QImage& screen, int x, int y) {
    int dark = 0;
    int light = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const QRgb p = screen.pixel(x + dx, y + dy);
            const double l = lightness(qRed(p), qGreen(p), qBlue(p));
            dark += l < 128 ? 1 : 0;
            light += l > 200 ? 1 : 0;
        }
    }
    if (light < 20) {
        return std::nullopt;
    }
    return dark >= 6;
}

class MainWindowPanelTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    QImage screen(const std::string& name) {
        const fs::path file = screenshots() / ("MainWindowPanel-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }
    // The main window's pop-up of that label opened by a click and its entry
    // so many rows below the current one clicked; with `asks`, the question
    // the choice raises answered by its OK (the last button of its bottom
    // row).
    bool choose(const std::string& label, int rowsDown, const std::string& name,
                bool asks = false) {
        const std::vector<std::string> before = windows();
        const auto popUp = waitControl("combo box", label, "^Marquetta$");
        if (!popUp) {
            return false;
        }
        // The pop-up's closed face: the choice shows there once it took.
        const QRect face(static_cast<int>(popUp->rect.x), static_cast<int>(popUp->rect.y),
                         static_cast<int>(popUp->rect.width), static_cast<int>(popUp->rect.height));
        const QImage shownBefore = screen(name + "-before").copy(face);
        // A press just after another list closed may open nothing: pressed
        // again, as a person would.
        bool open = false;
        for (int attempt = 0; attempt < 5 && !open; ++attempt) {
            open = click(popUp->rect.centerX(), popUp->rect.centerY()) &&
                   waitUntil([&] { return visibleWindows() > before.size(); }, 5s);
        }
        if (!open) {
            screen(name + "-not-open");
            return false;
        }
        screen(name + "-open");
        // The open list's entries, the current one selected.
        std::optional<qmk::testing::AccessibleControl> entry;
        waitUntil(
            [&] {
                std::vector<qmk::testing::AccessibleControl> entries;
                for (auto& control : accessibleTree()) {
                    if (control.role == "list item" && control.rect.width > 0) {
                        entries.push_back(std::move(control));
                    }
                }
                const auto current =
                    std::find_if(entries.begin(), entries.end(),
                                 [](const auto& control) { return control.is("selected"); });
                const auto at = current - entries.begin() + rowsDown;
                if (current != entries.end() && at < static_cast<long>(entries.size())) {
                    entry = entries[static_cast<size_t>(at)];
                }
                return entry.has_value();
            },
            30s);
        if (!entry || !click(entry->rect.centerX(), entry->rect.centerY())) {
            ADD_FAILURE() << "no entry " << rowsDown << " below the " << name
                          << " pop-up's current";
            return false;
        }
        if (asks) {
            const auto question = newWindowSince(before);
            screen(name + "-question");
            if (!question || !pressLastButton(*question)) {
                return false;
            }
        }
        if (!waitUntil([&] { return windows() == before; }, 30s)) {
            screen(name + "-not-closed");
            return false;
        }
        const bool took =
            waitUntil([&] { return screen(name + "-chosen").copy(face) != shownBefore; }, 30s);
        if (!took) {
            ADD_FAILURE() << "the choice in the " << name << " pop-up did not take";
        }
        return took;
    }
    // The panel's scroll area turned to its end by the wheel.
    bool scrollPanelDown() {
        const auto at = inSettingsPanel();
        return at && wheelDown(at->first, at->second, 60);
    }
    bool scrollPanelUp() {
        const auto at = inSettingsPanel();
        if (!at || !moveTo(at->first, at->second)) {
            return false;
        }
        for (int turn = 0; turn < 60; ++turn) {
            if (!tool({"xdotool", "click", "4"})) {
                return false;
            }
        }
        return true;
    }
    static QRect rectOf(const qmk::testing::ScreenRect& r) {
        return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                     static_cast<int>(r.height));
    }
    // The preview's and the strip's parts of the screen.
    QRect previewArea() {
        const auto area = placeOf("Preview", "^Marquetta$");
        return area ? rectOf(*area) : QRect();
    }
    QRect stripArea() {
        const auto area = placeOf("Thumbnails", "^Marquetta$");
        return area ? rectOf(*area) : QRect();
    }
    // The preview less the info line at its foot (whose paper name is
    // white).
    QRect pageArea() { return rectOf(pagePart()); }
    // The brightness field (the panel turned to its end) given a number.
    bool typeBrightness(const std::string& number) {
        return clickControl("text", "Brightness", "^Marquetta$") && keys({"ctrl+a"}, true) &&
               tool({"xdotool", "type", "--delay", "40", number}).has_value() &&
               tool({"xdotool", "key", "Tab"}).has_value();
    }
    // The photographs' places on the page, found by their colours.
    std::optional<std::array<QRect, 4>> photosOnPage(const QImage& shot) {
        std::array<QRect, 4> places;
        for (size_t i = 0; i < kPhotos.size(); ++i) {
            const auto place =
                bounds(shot, preview_, 400, [&](QRgb p) { return near(p, kPhotos[i]); });
            if (!place) {
                return std::nullopt;
            }
            places[i] = *place;
        }
        return places;
    }
    std::array<double, 4> lightnessOf(const QImage& shot, const std::array<QRect, 4>& places) {
        std::array<double, 4> out{};
        for (size_t i = 0; i < places.size(); ++i) {
            out[i] = meanLightness(shot, places[i]);
        }
        return out;
    }
    // The next print job the emulator completes after `seen` jobs, its first
    // page also written as a picture.
    std::optional<printeremu::JobRecord> nextPrintedJob(size_t seen, const std::string& name) {
        const std::optional<printeremu::JobRecord> job = completedPrintJob(seen, 300s);
        if (job && !job->stream.pages.empty()) {
            std::string error;
            printeremu::writePagePng(job->stream.pages.front(),
                                     screenshots() / ("MainWindowPanel-" + name + ".png"), &error);
        }
        return job;
    }
    // Lightness at the middle of each quarter of a printed page: the 2 × 2
    // photographs of "4 Images".
    static std::array<double, 4> quarters(const printeremu::PageImage& page) {
        std::array<double, 4> out{};
        const double scale = 255.0 / page.white();
        for (int i = 0; i < 4; ++i) {
            const uint32_t x = page.width * (1 + 2 * (i % 2)) / 4;
            const uint32_t y = page.height * (1 + 2 * (i / 2)) / 4;
            out[static_cast<size_t>(i)] = lightness(static_cast<int>(page.sample(x, y, 0) * scale),
                                                    static_cast<int>(page.sample(x, y, 1) * scale),
                                                    static_cast<int>(page.sample(x, y, 2) * scale));
        }
        return out;
    }
    // The print confirmed with its default button.
    bool print() {
        const size_t before = visibleWindows();
        return keys({"ctrl+p"}, true) &&
               waitUntil([&] { return visibleWindows() > before; }, 60s) && keys({"Return"});
    }

    // The gallery wrap, rows below the first layout mode.
    static constexpr int kGalleryWrapRows = 3;
    // The paper size pop-up's arrow at its face's right end.
    static constexpr int kPaperArrowWidth = 30;
    // The preview's part of the screen, once the program shows.
    QRect preview_;

    // The white faces of the length fields in their column: bands of rows
    // holding pure white (the buttons' and pop-ups' faces are greyer), a
    // band ending where no white shows for more than the gap between two
    // rows' fields' borders.
    static int fieldFaces(const QImage& shot, const QRect& column) {
        int faces = 0;
        int sinceWhite = 1000;
        const QRect within = column.intersected(shot.rect());
        for (int y = within.top(); y <= within.bottom(); ++y) {
            int white = 0;
            for (int x = within.left(); x <= within.right(); ++x) {
                white += shot.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
            }
            if (white >= 40) {
                faces += sinceWhite > 8 ? 1 : 0;
                sinceWhite = 0;
            } else {
                ++sinceWhite;
            }
        }
        return faces;
    }
};

TEST_F(MainWindowPanelTest, ChoicesByPointerReachThePrintAndACorrectionIsTheDocuments) {
    std::string names;
    for (const auto& photo : kPhotos) {
        names += (names.empty() ? "\"" : " \"") +
                 flatJpeg(photo.name, static_cast<unsigned char>(photo.r),
                          static_cast<unsigned char>(photo.g), static_cast<unsigned char>(photo.b))
                     .string() +
                 "\"";
    }
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(openTyped(names)) << "the file dialog did not open or take the typed names";
    preview_ = previewArea();
    const QRect strip = stripArea();
    std::array<QRect, 4> thumbnails;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QImage shot = screen("opened");
            for (size_t i = 0; i < kPhotos.size(); ++i) {
                const auto place =
                    bounds(shot, strip, 400, [&](QRgb p) { return near(p, kPhotos[i]); });
                if (!place) {
                    return false;
                }
                thumbnails[i] = *place;
            }
            return true;
        },
        60s))
        << "the strip does not show the four photographs";

    // The panel at its first width: its last columns, between its groups'
    // frames and its scroll bar, are the panel's ground from top to bottom:
    // no field, pop-up or label runs on under the edge.
    {
        const QImage shot = screen("first-width");
        const auto main = geometry(windowsNamed("^Marquetta$").front());
        ASSERT_TRUE(main);
        // The panel's column: right of its close bar, the bar's height.
        const auto bar = waitControl("check box", "Show Settings", "^Marquetta$");
        ASSERT_TRUE(bar);
        const int barRight = static_cast<int>(bar->rect.x + bar->rect.width);
        const int top = static_cast<int>(bar->rect.y);
        const int bottom = static_cast<int>(bar->rect.y + bar->rect.height);
        // The scroll bar's handle, lighter than the ground, at the panel's
        // top: its left side is the panel's right edge.
        const int y = top + (bottom - top) / 8;
        int edge = static_cast<int>(main->x + main->width) - 1;
        const auto light = [&](int x) {
            const QRgb p = shot.pixel(x, y);
            return lightness(qRed(p), qGreen(p), qBlue(p));
        };
        // The ground and the track are dark (about 50), the handle grey.
        while (edge > barRight && light(edge) < 90) {
            --edge;
        }
        while (edge > barRight && light(edge - 1) >= 90) {
            --edge;
        }
        const QRgb groundPixel = shot.pixel(edge - 3, y);
        int cut = 0;
        for (int down = top + 11; down < bottom - 1; ++down) {
            for (int x = edge - 4; x <= edge - 2; ++x) {
                cut += shot.pixel(x, down) != groundPixel ? 1 : 0;
            }
        }
        EXPECT_EQ(cut, 0) << "something runs on under the panel's right edge at x " << edge;
    }

    // The page layout category, then "4 Images" from the layout pop-up.
    ASSERT_TRUE(choose("Layout Mode", 1, "category"));
    ASSERT_TRUE(choose("Layout", 1, "layout", true));
    // A4 landscape and the second media type (under its category's title),
    // each from its pop-up.
    ASSERT_TRUE(choose("Paper Size", 1, "paper"));
    ASSERT_TRUE(choose("Media Type", 2, "media"));
    // Each photograph placed by its plus button.
    const auto pluses = controls("push button", kPlusButton, "^Marquetta$");
    ASSERT_EQ(pluses.size(), thumbnails.size()) << "not a plus button for each photograph";
    for (const auto& plus : pluses) {
        ASSERT_TRUE(click(plus.rect.centerX(), plus.rect.centerY()));
    }
    std::array<QRect, 4> places;
    ASSERT_TRUE(waitUntil(
        [&] {
            const auto found = photosOnPage(screen("placed"));
            if (found) {
                places = *found;
            }
            return found.has_value();
        },
        60s))
        << "the four photographs are not on the page";
    const std::array<double, 4> plain = lightnessOf(screen("plain"), places);

    // The first print: the choices made by the pointer are the job's.
    ASSERT_TRUE(print());
    const auto first = nextPrintedJob(0, "printed-plain");
    ASSERT_TRUE(first) << "the first print did not reach the printer";
    ASSERT_FALSE(first->stream.pages.empty());
    const printeremu::PageImage& plainPage = first->stream.pages.front();
    EXPECT_GT(plainPage.width, plainPage.height) << "the page was not printed landscape";

    // A photograph selected on the page, brightness 20 typed: the document's
    // correction, so every photograph is brighter, in the preview and on
    // the printed page.
    ASSERT_TRUE(click(places[0].center().x(), places[0].center().y()));
    ASSERT_TRUE(scrollPanelDown());
    ASSERT_TRUE(typeBrightness("20"));
    std::array<double, 4> brighter{};
    EXPECT_TRUE(waitUntil(
        [&] {
            brighter = lightnessOf(screen("brighter"), places);
            for (size_t i = 0; i < 4; ++i) {
                if (brighter[i] < plain[i] + 8) {
                    return false;
                }
            }
            return true;
        },
        60s))
        << "lightness " << plain[0] << " " << plain[1] << " " << plain[2] << " " << plain[3]
        << " became " << brighter[0] << " " << brighter[1] << " " << brighter[2] << " "
        << brighter[3];
    ASSERT_TRUE(print());
    const auto second = nextPrintedJob(1, "printed-brighter");
    ASSERT_TRUE(second) << "the second print did not reach the printer";
    ASSERT_FALSE(second->stream.pages.empty());
    const auto plainQuarters = quarters(plainPage);
    const auto brighterQuarters = quarters(second->stream.pages.front());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_GT(brighterQuarters[i], plainQuarters[i] + 8) << "photograph " << i;
    }

    // 500 typed is held at 50: the field and the preview as for 50 typed.
    const auto brightness = waitControl("text", "Brightness", "^Marquetta$");
    ASSERT_TRUE(brightness);
    const QRect field = rectOf(brightness->rect);
    ASSERT_TRUE(typeBrightness("50"));
    QImage fifty;
    std::array<double, 4> atFifty{};
    // Every photograph brightened and the preview settled (two pictures
    // alike): the preview redraws its photographs one after the other.
    std::optional<std::array<double, 4>> previous;
    ASSERT_TRUE(waitUntil(
        [&] {
            const QImage shot = screen("fifty");
            atFifty = lightnessOf(shot, places);
            fifty = shot.copy(field);
            bool settled = previous.has_value();
            for (size_t i = 0; i < 4; ++i) {
                settled = settled && atFifty[i] > brighter[i] + 8 &&
                          std::abs(atFifty[i] - (*previous)[i]) < 0.5;
            }
            previous = atFifty;
            return settled;
        },
        60s));
    ASSERT_TRUE(typeBrightness("500"));
    waitUntil([] { return false; }, 3s);
    const QImage shot = screen("five-hundred");
    EXPECT_EQ(shot.copy(field), fifty) << "the field does not show 50 for 500";
    const auto atFiveHundred = lightnessOf(shot, places);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(atFiveHundred[i], atFifty[i], 1.0) << "photograph " << i;
    }

    // The job manager's window is in front since the print; Ctrl+Q as it is.
    EXPECT_TRUE(dp::print::PrintJobManagerLauncher::isRunning());
    EXPECT_FALSE(windowsNamed("^Print Job Manager$").empty());
    ASSERT_TRUE(tool({"xdotool", "key", "ctrl+q"}));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
    EXPECT_TRUE(waitUntil([] { return !dp::print::PrintJobManagerLauncher::isRunning(); }, 60s))
        << "the job manager stayed after the program";
}

// The strip's print check box in the gallery wrap's print preview, by the
// pointer: the gallery wrap chosen from the layout mode pop-up (its
// question's OK), Print Preview pressed, the piece's box ticked in the
// strip; a click unticks it after its warning's OK, the next ticks it again
// without one.
TEST_F(MainWindowPanelTest, TheStripsPrintBoxInTheGalleryWrapsPrintPreviewTakesTheClick) {
    const std::string green = flatJpeg("green", 40, 140, 60).string();
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const auto before = windows();
    ASSERT_TRUE(keys({"ctrl+o"}, true));
    ASSERT_TRUE(waitUntil([&] { return windows().size() > before.size(); }, 30s))
        << "no file dialog";
    ASSERT_TRUE(type(green));
    ASSERT_TRUE(acceptTypedFile(before.size()));
    ASSERT_TRUE(waitUntil([&] { return windows() == before; }, 30s));
    ASSERT_TRUE(waitUntil(
        [&] {
            return bounds(screen("gw-opened"), stripArea(), 400,
                          [&](QRgb p) { return near(p, kPhotos[0]); })
                .has_value();
        },
        60s))
        << "the photograph is not in the strip";
    // The length fields' column and the Move Horizontally slider's row as the
    // standard category shows them: the column as wide as the Left field,
    // from under the orientation boxes down to the layout area's foot, past
    // where the margin fields would follow the slot's four.
    const auto leftField = lengthField(0);
    const auto landscapeBox = waitControl("check box", "Landscape", "^Marquetta$");
    const auto layoutArea = waitControl("panel", "Layout", "^Marquetta$");
    const auto slider = waitControl("slider", "Move Horizontally", "^Marquetta$");
    ASSERT_TRUE(leftField && landscapeBox && layoutArea && slider);
    const long columnTop = landscapeBox->rect.y + landscapeBox->rect.height;
    const QRect lengthFields(
        static_cast<int>(leftField->rect.x), static_cast<int>(columnTop),
        static_cast<int>(leftField->rect.width),
        static_cast<int>(layoutArea->rect.y + layoutArea->rect.height - columnTop));
    const QRect moveHorizontally = rectOf(slider->rect);
    // The standard category enters the slot by position and size: its four
    // fields show, the margins' four do not.
    EXPECT_EQ(fieldFaces(screen("gw-standard-fields"), lengthFields), 4);
    ASSERT_TRUE(choose("Layout Mode", kGalleryWrapRows, "gallery-wrap", true));
    // The gallery wrap sizes the slot by its frame: no length field shows,
    // nor the sliders that move the slot.
    int faces = -1;
    EXPECT_TRUE(waitUntil(
        [&] { return (faces = fieldFaces(screen("gw-fields"), lengthFields)) == 0; }, 30s))
        << faces << " length fields show in the gallery wrap";
    EXPECT_FALSE(bounds(screen("gw-fields"), moveHorizontally, 150,
                        [](QRgb p) {
                            return std::abs(qRed(p) - 128) < 8 && std::abs(qGreen(p) - 128) < 8 &&
                                   std::abs(qBlue(p) - 128) < 8;
                        })
                     .has_value())
        << "Move Horizontally shows in the gallery wrap";

    const QRect strip = stripArea();
    // Print Preview: the strip holds the print's pieces, each ticked.
    // The tick's orange, which the selected piece's frame above it shares:
    // the lowest orange in the strip.
    const auto orange = [](QRgb p) {
        return qRed(p) > 200 && qGreen(p) > 120 && qGreen(p) < 175 && qBlue(p) < 80;
    };
    // A check box's size: the Whole Wrap strip's selected thumbnail, whose
    // frame is the lowest orange there until Print Preview shows, is no tick.
    const auto tick = [&](const QImage& shot) -> std::optional<QRect> {
        const auto all = bounds(shot, strip, 4, orange);
        const auto lowest =
            all ? bounds(shot, QRect(all->left(), all->bottom() - 12, all->width(), 13), 4, orange)
                : std::nullopt;
        return lowest && lowest->width() <= 20 && lowest->height() <= 20 ? lowest : std::nullopt;
    };
    ASSERT_TRUE(clickControl({}, "Print Preview", "^Marquetta$"));
    // Found twice in the same place: the strip has stopped filling, and the
    // click meets the box where it stays.
    const auto box = waitUntilSettled<QRect>([&] { return tick(screen("gw-print-preview")); }, 30s);
    ASSERT_TRUE(box) << "no ticked print box in the strip";
    const QPoint middle = box->center();
    const QRect around(middle.x() - 12, middle.y() - 12, 24, 24);
    const auto ticked = [&](const std::string& name) {
        return bounds(screen(name), around, 4, orange).has_value();
    };

    // Unticked: the warning first, its OK (the lower right button).
    ASSERT_TRUE(click(middle.x(), middle.y()));
    std::optional<qmk::testing::ScreenRect> warning;
    ASSERT_TRUE(waitUntil(
        [&] {
            for (const std::string& window : windows()) {
                if (std::find(before.begin(), before.end(), window) == before.end()) {
                    warning = geometry(window);
                }
            }
            return warning.has_value();
        },
        30s))
        << "no warning on unticking";
    screen("gw-untick-warning");
    const auto ok = lastButtonOf(*warning);
    ASSERT_TRUE(ok) << "the warning has no button";
    ASSERT_TRUE(click(ok->rect.centerX(), ok->rect.centerY()));
    ASSERT_TRUE(waitUntil([&] { return windows() == before; }, 30s)) << "the warning stays";
    EXPECT_TRUE(waitUntil([&] { return !ticked("gw-unticked"); }, 30s))
        << "the box still shows ticked";

    // Ticked again: no warning.
    ASSERT_TRUE(click(middle.x(), middle.y()));
    EXPECT_TRUE(waitUntil([&] { return ticked("gw-ticked-again"); }, 30s))
        << "the box does not show ticked again";
    EXPECT_EQ(windows(), before) << "a window came on ticking";
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The bar below the preview, its + and − buttons under the pointer: each
// shows its tool tip (Add Page, Delete Page, Zoom Out, Zoom In from the
// string tables) beside it while the pointer rests on it, and the tip goes
// when the pointer leaves.
TEST_F(MainWindowPanelTest, TheBarsPlusAndMinusButtonsShowTheirToolTipsUnderThePointer) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    // The tips show in the active window.
    ASSERT_TRUE(focus(true));
    const auto before = windows();
    const struct {
        const char* name;
        const char* button;
    } buttons[] = {{"add-page", "Add Page"},
                   {"delete-page", "Delete Page"},
                   {"zoom-out", "Zoom Out"},
                   {"zoom-in", "Zoom In"}};
    const QRect preview = previewArea();
    for (const auto& each : buttons) {
        SCOPED_TRACE(each.name);
        const auto button = waitControl("push button", each.button, "^Marquetta$");
        ASSERT_TRUE(button);
        const long x = button->rect.centerX();
        const long y = button->rect.centerY();
        ASSERT_TRUE(moveTo(x, y - 4));
        ASSERT_TRUE(moveTo(x, y));
        std::optional<qmk::testing::ScreenRect> tip;
        ASSERT_TRUE(waitUntil(
            [&] {
                for (const std::string& window : windows()) {
                    if (std::find(before.begin(), before.end(), window) == before.end()) {
                        tip = geometry(window);
                    }
                }
                return tip.has_value();
            },
            30s))
            << "no tool tip";
        screen(std::string("tip-") + each.name);
        EXPECT_LT(std::abs(tip->x - x), 80) << "the tip is not beside its button";
        EXPECT_LT(std::abs(tip->y - y), 60) << "the tip is not beside its button";
        EXPECT_GT(tip->width, 30) << "an empty tip";
        ASSERT_TRUE(moveTo(preview.center().x(), preview.center().y()));
        ASSERT_TRUE(waitUntil([&] { return windows() == before; }, 30s)) << "the tip stays";
    }
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The divider between the preview and the settings panel dragged by the
// pointer: to the left, the panel widens by what the divider moved and the
// preview narrows by as much, keeping its least width (320); dragged back,
// both are as they were.
TEST_F(MainWindowPanelTest, TheDividerDraggedByThePointerSharesTheRoomBetweenPreviewAndPanel) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    // Where the close bar is and how wide the preview is, once they stay.
    const auto settled = [&] {
        return waitUntilSettled<std::pair<long, long>>(
            [&]() -> std::optional<std::pair<long, long>> {
                const auto bar = waitControl("check box", "Show Settings", "^Marquetta$");
                const auto shown = placeOf("Preview", "^Marquetta$");
                if (!bar || !shown) {
                    return std::nullopt;
                }
                return std::pair(bar->rect.x, shown->width);
            },
            30s);
    };
    const auto first = settled();
    const auto preview = placeOf("Preview", "^Marquetta$");
    const auto closer = waitControl("check box", "Show Settings", "^Marquetta$");
    ASSERT_TRUE(first && preview && closer);
    // The divider lies between the preview's pane and the close bar.
    ASSERT_GE(closer->rect.x, preview->x + preview->width) << "the close bar is not at the right";
    const auto dividerAt = [&](const std::pair<long, long>& at) {
        return (preview->x + at.second + at.first) / 2;
    };
    const long y = closer->rect.centerY();

    ASSERT_TRUE(drag(dividerAt(*first), y, dividerAt(*first) - 200, y));
    const auto left = settled();
    ASSERT_TRUE(left);
    const long moved = first->first - left->first;
    EXPECT_GT(moved, 20) << "the divider did not follow the pointer";
    EXPECT_NEAR(first->second - left->second, moved, 4) << "the preview did not give the room";
    EXPECT_GE(left->second, 320) << "the preview gave up its least width";

    ASSERT_TRUE(drag(dividerAt(*left), y, dividerAt(*first), y));
    const auto back = settled();
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->first, first->first, 4) << "the divider did not come back";
    EXPECT_NEAR(back->second, first->second, 4);

    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The divider dragged by the pointer toward the settings panel, far past
// what its controls need: it stops where the panel still shows each of
// them whole, every control in the panel ending inside the panel's view,
// left of its scroll bar.
TEST_F(MainWindowPanelTest, TheDividerDraggedIntoThePanelStopsWhereItsControlsShowWhole) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const auto closer = waitControl("check box", "Show Settings", "^Marquetta$");
    const auto preview = placeOf("Preview", "^Marquetta$");
    ASSERT_TRUE(closer && preview);
    const long y = closer->rect.centerY();
    const long windowRight = closer->windowRect.x + closer->windowRect.width;
    // Where the close bar is, once it stays; the divider lies just left of
    // it.
    const auto barAt = [&] {
        return waitUntilSettled<long>(
            [&]() -> std::optional<long> {
                const auto bar = waitControl("check box", "Show Settings", "^Marquetta$");
                return bar ? std::optional(bar->rect.x) : std::nullopt;
            },
            30s);
    };
    const auto first = barAt();
    ASSERT_TRUE(first);
    const long dividerX = (preview->x + preview->width + *first) / 2;
    // First widened (as far as the preview's least width lets it), so that
    // the drag into it has room to move.
    ASSERT_TRUE(drag(dividerX, y, dividerX - 150, y));
    const auto widened = barAt();
    ASSERT_TRUE(widened);
    ASSERT_LT(*widened, *first - 20) << "the divider did not follow the pointer";
    // The divider keeps its distance to the close bar.
    const long movedDividerX = dividerX - (*first - *widened);
    ASSERT_TRUE(drag(movedDividerX, y, windowRight - 10, y));
    const auto into = barAt();
    ASSERT_TRUE(into);
    screen("divider-into-panel");
    EXPECT_GT(*into, *widened + 20) << "the divider did not follow the pointer into the panel";
    const long panelLeft = *into + closer->rect.width;

    // The panel's scroll bar: the upright one right of the close bar. Its
    // left side is the right edge of the panel's view.
    const std::vector<qmk::testing::AccessibleControl> tree = accessibleTree();
    std::optional<qmk::testing::ScreenRect> scrollBar;
    for (const auto& control : tree) {
        if (control.role == "scroll bar" && control.rect.x >= panelLeft &&
            control.rect.height > control.rect.width && control.rect.width > 0) {
            scrollBar = control.rect;
        }
    }
    ASSERT_TRUE(scrollBar) << "the panel shows no scroll bar";
    const long viewRight = scrollBar->x;
    // The panel's controls (in sight right of the close bar and left of the
    // scroll bar), each whole: the whole of it ends inside the view.
    size_t seen = 0;
    std::string cut;
    for (const auto& control : tree) {
        if (control.rect.width <= 0 || control.rect.x < panelLeft || control.rect.x >= viewRight ||
            control.role == "scroll bar" || control.role == "filler") {
            continue;
        }
        ++seen;
        const long right = control.extents.x + control.extents.width;
        if (right > viewRight) {
            cut += "\n  " + control.role + " \"" + control.name + "\" ends at " +
                   std::to_string(right);
        }
    }
    EXPECT_GT(seen, 10u) << "the panel shows no controls right of x " << panelLeft;
    EXPECT_TRUE(cut.empty()) << "the panel's view ends at x " << viewRight << "; cut:" << cut;

    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The page of two slots of the page layout category, standing on A4. The
// layout area's Landscape box clicked: the page is drawn lying across, the
// box checked and Portrait cleared; Portrait clicked: the page stands
// again. The same with the keys: Tab to Landscape and Space; Space again
// clears the box, which leaves the page without an orientation of its own:
// neither box checked, Portrait not taken for it.
TEST_F(MainWindowPanelTest, TheOrientationBoxesTurnThePageAndShowItsOrientation) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(choose("Layout Mode", 1, "orientation-category"));
    const auto portraitBox = waitControl("check box", "Portrait", "^Marquetta$");
    const auto landscapeBox = waitControl("check box", "Landscape", "^Marquetta$");
    ASSERT_TRUE(portraitBox && landscapeBox);
    // The boxes as the accessibility tree places them: pressed at their
    // middles, read at their squares as the screen shows them.
    const QRect portrait = rectOf(portraitBox->rect);
    const QRect landscape = rectOf(landscapeBox->rect);
    const auto shownChecked = [](const QImage& shot, const QRect& box) -> std::optional<bool> {
        const auto square = qmk::testing::checkSquareMiddle(shot, box);
        return square ? checked(shot, square->x(), square->y()) : std::nullopt;
    };
    const QRect pageWithout = pageArea();

    // The page as drawn and the two boxes as shown, once they agree with
    // what is wanted.
    struct Shown {
        std::optional<QRect> page;
        std::optional<bool> portrait;
        std::optional<bool> landscape;
    };
    Shown shown;
    const auto see = [&](const std::string& name) {
        const QImage shot = screen(name);
        shown.page =
            bounds(shot, pageWithout, 20000, [](QRgb p) { return p == qRgb(255, 255, 255); });
        shown.portrait = shownChecked(shot, portrait);
        shown.landscape = shownChecked(shot, landscape);
    };
    const auto standing = [&] { return shown.page && shown.page->height() > shown.page->width(); };
    const auto lying = [&] { return shown.page && shown.page->width() > shown.page->height(); };
    const auto waitShows = [&](const std::string& name, bool portrait, bool landscape,
                               const std::function<bool()>& page) {
        const bool agreed = waitUntil(
            [&] {
                see(name);
                return shown.portrait == portrait && shown.landscape == landscape && page();
            },
            30s);
        if (!agreed) {
            const auto state = [](const std::optional<bool>& box) {
                return !box ? "not there" : *box ? "checked" : "clear";
            };
            ADD_FAILURE() << name << ": Portrait " << state(shown.portrait) << ", Landscape "
                          << state(shown.landscape) << ", page "
                          << (shown.page ? shown.page->width() : 0) << " x "
                          << (shown.page ? shown.page->height() : 0);
        }
        return agreed;
    };
    ASSERT_TRUE(waitShows("orientation-portrait-first", true, false, standing));
    const QRect upright = *shown.page;

    ASSERT_TRUE(click(landscape.center().x(), landscape.center().y()));
    ASSERT_TRUE(waitShows("orientation-landscape-clicked", false, true, lying));
    // The same sheet turned: the page's sides swap.
    EXPECT_NEAR(shown.page->width() * upright.width(), shown.page->height() * upright.height(),
                0.05 * upright.width() * upright.height());

    ASSERT_TRUE(click(portrait.center().x(), portrait.center().y()));
    ASSERT_TRUE(waitShows("orientation-portrait-clicked", true, false, standing));

    // The keys: the focus on Portrait since its click, Tab to Landscape.
    ASSERT_TRUE(keys({"Tab", "space"}, true));
    ASSERT_TRUE(waitShows("orientation-landscape-space", false, true, lying));
    // Space again clears the box: no orientation, not portrait instead.
    ASSERT_TRUE(keys({"space"}, true));
    EXPECT_TRUE(
        waitShows("orientation-cleared", false, false, [&] { return shown.page.has_value(); }));

    ASSERT_FALSE(program->waitExit(1s).has_value()) << program->errors();
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// At the first start (A4, the page of one): the Paper Size pop-up shows the
// paper's whole name, as wide on the screen as the info line under the
// preview draws the same name, and so does it for A4's landscape variant
// chosen in it. Move Horizontally shows its track, and its
// knob dragged to the right with the pointer moves the slot: the Left field
// shows a larger position, and the left margin, which follows the slot once
// it has moved, grows with it.
TEST_F(MainWindowPanelTest, ThePaperSizeShowsItsWholeNameAndMoveHorizontallyMovesTheSlot) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    // The pop-up's dark text on its white face; the info line's light text
    // on the dark bar.
    const auto onFace = [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 300; };
    const auto onBar = [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) > 500; };
    // The pop-up's face as the accessibility tree places it.
    const auto faceOf = [&](const QImage&) -> std::optional<QRect> {
        const auto popUp = waitControl("combo box", "Paper Size", "^Marquetta$");
        return popUp ? std::optional(rectOf(popUp->rect)) : std::nullopt;
    };
    // The info line at the preview's foot: its last label names the paper.
    const QRect preview = previewArea();
    const auto line = infoLine();
    ASSERT_TRUE(line);
    const auto paperLabel = [&]() -> std::optional<QRect> {
        const auto labels = labelsIn(*line);
        return labels.empty() ? std::nullopt : std::optional(rectOf(labels.back().rect));
    };
    // The name as wide in the pop-up as in the info line, once both show it.
    const auto wholeName = [&](const std::string& name) {
        std::optional<QRect> face;
        std::optional<QRect> info;
        const bool same = waitUntil(
            [&] {
                const QImage shot = screen(name);
                const auto popUp = faceOf(shot);
                if (!popUp) {
                    return false;
                }
                // Inside the face's frame, left of its arrow.
                face = bounds(shot, popUp->adjusted(3, 3, -kPaperArrowWidth, -3), 40, onFace);
                // The paper's name where the info line's label shows it.
                const auto label = paperLabel();
                info = label ? bounds(shot, *label, 40, onBar) : std::nullopt;
                return face && info && std::abs(face->width() - info->width()) <= 2;
            },
            30s);
        EXPECT_TRUE(same) << name << ": the pop-up's name is " << (face ? face->width() : 0)
                          << " px wide, the info line's " << (info ? info->width() : 0)
                          << " (the preview " << preview.x() << "," << preview.y() << " "
                          << preview.width() << "x" << preview.height() << ")";
    };
    wholeName("paper-name");
    // The paper after A4, its landscape variant, has the longer name.
    ASSERT_TRUE(choose("Paper Size", 1, "paper-landscape"));
    wholeName("paper-landscape-name");

    // The track: the slider's grey across most of its row.
    const auto track = [](QRgb p) {
        return std::abs(qRed(p) - 128) < 8 && std::abs(qGreen(p) - 128) < 8 &&
               std::abs(qBlue(p) - 128) < 8;
    };
    const auto slider = waitControl("slider", "Move Horizontally", "^Marquetta$");
    ASSERT_TRUE(slider);
    const QRect moveHorizontally = rectOf(slider->rect);
    const QImage before = screen("slider-before");
    const auto shownTrack = bounds(before, moveHorizontally, 150, track);
    ASSERT_TRUE(shownTrack) << "Move Horizontally shows no track";
    EXPECT_GT(shownTrack->width(), 150);
    // The knob: the light pixels on the track's row.
    const auto knob = bounds(before, moveHorizontally, 10,
                             [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) > 500; });
    ASSERT_TRUE(knob) << "Move Horizontally shows no knob";
    // The standard category enters the slot by position and size, so its
    // margin fields are hidden: the move shows as Left growing while the
    // Width stays.
    const double leftBefore = std::stod(copyLength(0));
    const double widthBefore = std::stod(copyLength(2));
    ASSERT_TRUE(
        drag(knob->center().x(), knob->center().y(), knob->center().x() + 40, knob->center().y()));
    double leftAfter = leftBefore;
    EXPECT_TRUE(waitUntil(
        [&] {
            leftAfter = std::stod(copyLength(0));
            return leftAfter > leftBefore + 0.5;
        },
        30s))
        << "Left shows " << leftAfter << " from " << leftBefore;
    EXPECT_DOUBLE_EQ(std::stod(copyLength(2)), widthBefore) << "moving the slot changed its width";
    screen("slider-moved");
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// The slot's Width field given 99999, -3, letters and nothing by the keys,
// at the first start: a number beyond the range ends at most at the
// largest width the field names (the sheet's) and none below 0, and
// letters or nothing bring the last width back; each time the field says
// so (the program's output carries what it says).
TEST_F(MainWindowPanelTest, TheSlotsWidthHoldsTheLimitOrTheLastValueAndSaysSo) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    // The largest width the field offers, as its name says it: "Width
    // (0.100 to 11.693 in)" on the first start's A4 landscape sheet.
    const auto offered = [&] {
        const auto field = lengthField(2);
        const size_t to = field ? field->name.find(" to ") : std::string::npos;
        try {
            return to == std::string::npos ? -1.0 : std::stod(field->name.substr(to + 4));
        } catch (const std::exception&) {
            return -1.0;
        }
    };
    const double kLongest = offered();
    ASSERT_GT(kLongest, 5.0) << "the Width field names no range";
    const auto width = [&] {
        try {
            return std::stod(copyLength(2));
        } catch (const std::exception&) {
            return -1000.0;
        }
    };
    const auto notes = [&] {
        const std::string out = program->output();
        const std::string said = "QZMQTAPP: field imageRectWidthTextField: ";
        size_t count = 0;
        for (size_t at = out.find(said); at != std::string::npos; at = out.find(said, at + 1)) {
            ++count;
        }
        return count;
    };
    const auto enter = [&](const std::string& text) {
        return clickLength(2) && keys({"ctrl+a", "BackSpace"}, true) &&
               (text.empty() ||
                tool({"xdotool", "type", "--delay", "40", "--", text}).has_value()) &&
               tool({"xdotool", "key", "Tab"}).has_value();
    };
    ASSERT_TRUE(enter("5"));
    ASSERT_TRUE(waitUntil([&] { return std::abs(width() - 5.0) < 0.001; }, 30s));
    struct Case {
        const char* typed;
        double lowest;
        double highest;
    };
    const Case cases[] = {
        {"99999", 0.0, kLongest}, // beyond the range: at most the limit it names
        {"-3", 0.0, kLongest},    // below: at least nothing
        {"abc", 5.0, 5.0},        // no number: the last width
        {"", 5.0, 5.0},           // nothing: the same
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(enter("5"));
        ASSERT_TRUE(waitUntil([&] { return std::abs(width() - 5.0) < 0.001; }, 30s));
        const size_t before = notes();
        ASSERT_TRUE(enter(c.typed));
        EXPECT_TRUE(waitUntil([&] { return notes() > before; }, 30s)) << "the field said nothing";
        double shown = width();
        EXPECT_TRUE(waitUntil(
            [&] {
                shown = width();
                return shown >= c.lowest - 0.001 && shown <= c.highest + 0.001;
            },
            30s))
            << "the field shows " << shown;
    }
    screen("width-held");
    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

// At the first start (A4 landscape, the page of one, the standard
// category), the slot made 5 in wide: Margins in the Slot Position pop-up
// shows the margin fields in place of the position and size (the third
// row, Width before, now the right margin: what the paper leaves right of
// the slot); Center in the Alignment pop-up puts the slot in the middle of
// the page as the preview draws it; the Black Background box clicked
// blackens the page around the slot, and Space clears it again.
TEST_F(MainWindowPanelTest, TheLayoutAreasChoicesShowTheMarginsCentreTheSlotAndBlackenThePage) {
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    constexpr double kPaperWidth = 11.693;
    const auto number = [&](size_t row) {
        try {
            return std::stod(copyLength(row));
        } catch (const std::exception&) {
            return -1000.0;
        }
    };
    // The fields as shown, once they say what is wanted.
    const auto waitFields = [&](const std::string& name, const std::function<bool()>& wanted) {
        const bool shown = waitUntil(wanted, 30s);
        screen(name);
        EXPECT_TRUE(shown) << name << ": the first and third fields show " << number(0) << " and "
                           << number(2);
        return shown;
    };
    const double left = number(0);
    ASSERT_GT(left, 0);
    ASSERT_TRUE(clickLength(2) && keys({"ctrl+a"}, true) &&
                tool({"xdotool", "type", "--delay", "40", "5"}).has_value() &&
                tool({"xdotool", "key", "Tab"}).has_value());
    ASSERT_TRUE(waitFields("choices-narrow", [&] {
        return std::abs(number(2) - 5.0) < 0.001 && std::abs(number(0) - left) < 0.001;
    }));

    ASSERT_TRUE(choose("Slot Position", 1, "choices-margins"));
    ASSERT_TRUE(waitFields("choices-margin-fields", [&] {
        return std::abs(number(0) - left) < 0.01 &&
               std::abs(number(2) - (kPaperWidth - left - 5.0)) < 0.01;
    }));

    // The page (its white) and the slot on it (the grey of its empty
    // chequer) as the preview draws them.
    const QRect pageWithout = pageArea();
    const auto page = [&](const QImage& shot) {
        return bounds(shot, pageWithout, 20000, [](QRgb p) { return p == qRgb(255, 255, 255); });
    };
    const auto slot = [&](const QImage& shot, const QRect& onPage) {
        return bounds(shot, onPage, 2000, [](QRgb p) {
            return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p) && qRed(p) > 180 && qRed(p) < 240;
        });
    };
    const auto offCentre = [&](const std::string& name) {
        const QImage shot = screen(name);
        const auto onPage = page(shot);
        const auto empty = onPage ? slot(shot, *onPage) : std::nullopt;
        return onPage && empty ? std::abs(onPage->center().x() - empty->center().x()) : 1000;
    };
    ASSERT_GT(offCentre("choices-left"), 20) << "the 5 in slot already stands in the middle";
    ASSERT_TRUE(choose("Alignment", 1, "choices-centre"));
    int off = 1000;
    EXPECT_TRUE(waitUntil([&] { return (off = offCentre("choices-centred")) <= 2; }, 30s))
        << "the slot's middle stands " << off << " px beside the page's";

    const auto blackPage = [&](const std::string& name) {
        return bounds(screen(name), pageWithout, 20000,
                      [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 40; })
            .has_value();
    };
    ASSERT_FALSE(blackPage("choices-white"));
    ASSERT_TRUE(turnPanelTo("check box", "Black Background"));
    ASSERT_TRUE(clickControl("check box", "Black Background", "^Marquetta$"));
    EXPECT_TRUE(waitUntil([&] { return blackPage("choices-black"); }, 30s))
        << "the page stays white around the slot";
    ASSERT_TRUE(keys({"space"}, true));
    EXPECT_TRUE(waitUntil([&] { return !blackPage("choices-white-again"); }, 30s))
        << "Space left the page black";

    ASSERT_TRUE(keys({"ctrl+q"}, true));
    EXPECT_EQ(program->waitExit(60s), 0) << program->errors();
}

} // namespace main_window_panel
