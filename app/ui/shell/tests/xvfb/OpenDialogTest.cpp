// The Open dialog as a photographer types into it: the program in a private
// Xvfb with the emulator's printer registered, keys only (xdotool). The
// photographs are real JPEGs of flat colours; what opened is read from the
// strip under the preview by their colours, or by the names under its
// thumbnails as a screen reader reads them.
#include "ScreenBlobs.h"
#include "XvfbRegisteredProgramFixture.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the Xvfb tests build as one unit.
namespace open_dialog {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Photo {
    const char* name;
    unsigned char r, g, b;
};

class OpenDialogTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    QImage screen(const std::string& name) {
        const fs::path file = screenshots() / ("OpenDialog-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }
    // The strip's part of the screen, as the accessibility tree places it.
    QRect stripArea() {
        const auto strip = stripPart();
        return QRect(static_cast<int>(strip.x), static_cast<int>(strip.y),
                     static_cast<int>(strip.width), static_cast<int>(strip.height));
    }
    static bool shows(const QImage& shot, const QRect& strip, const Photo& photo) {
        return qmk::testing::blob(shot, strip, 20, 20,
                                  [&](QRgb pixel) {
                                      return qmk::testing::nearRgb(pixel, photo.r, photo.g, photo.b,
                                                                   16);
                                  })
            .has_value();
    }
    // The names under the strip's thumbnails, left to right.
    std::vector<std::string> stripNames() {
        std::vector<std::pair<long, std::string>> labels;
        for (const auto& label : labelsIn(stripPart())) {
            if (label.name.size() > 4 && label.name.substr(label.name.size() - 4) == ".jpg") {
                labels.emplace_back(label.rect.x, label.name);
            }
        }
        std::sort(labels.begin(), labels.end());
        std::vector<std::string> names;
        for (auto& label : labels) {
            names.push_back(std::move(label.second));
        }
        return names;
    }
};

// Names typed bare, each in quotes, in the folder the dialog shows: every
// one opens, whatever its case and wherever the list sorts it. The dialog is
// opened by the menu's keys alone: Alt+F opens the File menu, O its Open… item.
TEST_F(OpenDialogTest, QuotedNamesTypedInTheFolderOpenEveryPhotograph) {
    constexpr std::array<Photo, 4> photos = {{{"red", 220, 30, 30},
                                              {"Green", 30, 170, 60},
                                              {"blue", 20, 40, 230},
                                              {"Yellow", 235, 200, 20}}};
    // In the pictures folder, where the dialog opens at first.
    const fs::path pictures = home_ / "Pictures";
    fs::create_directories(pictures);
    std::string names;
    for (const Photo& photo : photos) {
        fs::rename(flatJpeg(photo.name, photo.r, photo.g, photo.b),
                   pictures / (std::string(photo.name) + ".jpg"));
        names += (names.empty() ? "\"" : " \"") + std::string(photo.name) + ".jpg\"";
    }
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const size_t before = visibleWindows();
    ASSERT_TRUE(keys({"alt+f", "o"}, true));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > before; }, 30s)) << "no file dialog";
    ASSERT_TRUE(type(names));
    screen("typed");
    ASSERT_TRUE(acceptTypedFile(before));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() == before; }, 30s))
        << "the dialog stayed open";

    const QRect strip = stripArea();
    QImage shot;
    const bool all = waitUntil(
        [&] {
            shot = screen("opened");
            return std::all_of(photos.begin(), photos.end(),
                               [&](const Photo& photo) { return shows(shot, strip, photo); });
        },
        60s);
    for (const Photo& photo : photos) {
        EXPECT_TRUE(shows(shot, strip, photo)) << photo.name << ".jpg is not in the strip";
    }
    EXPECT_TRUE(all);
}

// Full paths typed, each in quotes, in the folder the dialog shows, which
// selects each file in its list as its name is completed; one of them a
// large photograph, the longest to read. Every one comes into the strip, in
// the order typed, whatever order the list sorts them in.
TEST_F(OpenDialogTest, QuotedFullPathsTypedInTheShownFolderOpenEveryPhotographInTheirOrder) {
    struct Shot {
        const char* name;
        unsigned char r, g, b;
        int width, height;
    };
    constexpr std::array<Shot, 3> photos = {{{"Tall", 20, 40, 230, 400, 600},
                                             {"dusk", 150, 40, 200, 3000, 2000},
                                             {"rose", 220, 30, 30, 600, 400}}};
    const fs::path pictures = home_ / "Pictures";
    fs::create_directories(pictures);
    std::string names;
    std::vector<std::string> expected;
    for (const Shot& photo : photos) {
        const fs::path file = pictures / (std::string(photo.name) + ".jpg");
        fs::rename(flatJpeg(photo.name, photo.r, photo.g, photo.b, photo.width, photo.height),
                   file);
        names += (names.empty() ? "\"" : " \"") + file.string() + "\"";
        expected.push_back(file.filename().string());
    }
    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(openTyped(names)) << "the file dialog did not open or take the typed names";

    std::vector<std::string> shown;
    const bool all = waitUntil(
        [&] {
            shown = stripNames();
            return shown == expected;
        },
        60s);
    screen("full-paths-opened");
    EXPECT_TRUE(all);
    EXPECT_EQ(shown, expected) << "the strip's names, left to right";
}

} // namespace open_dialog
