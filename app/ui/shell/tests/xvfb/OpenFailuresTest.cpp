// Files that cannot be opened, opened by File > Open with the keys in the
// program on a private Xvfb: a text file named .jpg, a JPEG cut right after
// its header and a good JPEG. One message comes (its picture kept: it names
// the two files left out, each with why); once it is answered no other
// follows and the good photograph is in the strip.
#include "EmulatorPrinterHome.h"
#include "XvfbRegisteredProgramFixture.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/userdata/UserDataPath.h"

#include "dp/LanguageSetting.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class OpenFailuresTest : public qmk::testing::XvfbRegisteredProgramFixture {
protected:
    QImage screen(const std::string& name) {
        const fs::path file = screenshots() / ("OpenFailures-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }
    // Pixels of the photograph's flat colour in the strip below the preview
    // (its place as the accessibility tree has it).
    long stripPixels(const QImage& shot) {
        const auto strip = stripPart();
        long count = 0;
        for (long y = std::max(0L, strip.y);
             y < std::min<long>(shot.height(), strip.y + strip.height); ++y) {
            for (long x = std::max(0L, strip.x);
                 x < std::min<long>(shot.width(), strip.x + strip.width); ++x) {
                const QRgb p = shot.pixel(static_cast<int>(x), static_cast<int>(y));
                count += std::abs(qRed(p) - 30) <= 24 && std::abs(qGreen(p) - 170) <= 24 &&
                         std::abs(qBlue(p) - 60) <= 24;
            }
        }
        return count;
    }
};

TEST_F(OpenFailuresTest, OneMessageNamesTheFilesLeftOutAndTheGoodOneOpens) {
    const fs::path good = flatJpeg("good", 30, 170, 60);
    const fs::path notes = home_ / "photos" / "notes.jpg";
    std::ofstream(notes) << "a shopping list, not a photograph\n";
    // The good JPEG up to the end of its scan header: no picture data.
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t scan = bytes.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    const size_t headerEnd =
        scan + 2 + (size_t(uint8_t(bytes[scan + 2])) << 8 | uint8_t(bytes[scan + 3]));
    const fs::path cut = home_ / "photos" / "cut.jpg";
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, headerEnd);

    const auto program = startAnswered("program");
    ASSERT_FALSE(HasFailure());
    const auto shown = windows();
    const size_t before = shown.size();
    ASSERT_TRUE(keys({"ctrl+o"}, true));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows() > before; }, 30s)) << "no file dialog";
    const auto withDialog = windows();
    ASSERT_TRUE(
        type("\"" + notes.string() + "\" \"" + cut.string() + "\" \"" + good.string() + "\""));
    ASSERT_TRUE(keys({"Return"}));

    // The message: a window in front of the main window once the file
    // dialog has gone.
    ASSERT_TRUE(
        waitUntil([&] { return visibleWindows() == before + 1 && windows() != withDialog; }, 60s))
        << "no message about the files left out";
    screen("message");
    // Its OK button, the last of its bottom row, with the pointer.
    std::optional<qmk::testing::ScreenRect> message;
    for (const auto& window : windows()) {
        if (std::find(shown.begin(), shown.end(), window) == shown.end()) {
            message = geometry(window);
        }
    }
    ASSERT_TRUE(message);
    const auto ok = lastButtonOf(*message);
    ASSERT_TRUE(ok) << "the message has no button";
    ASSERT_TRUE(click(ok->rect.centerX(), ok->rect.centerY()));
    const bool answered = waitUntil([&] { return visibleWindows() == before; }, 30s);
    screen("answered");
    ASSERT_TRUE(answered) << "the message stayed, or another followed";
    ASSERT_TRUE(waitUntil([&] { return stripPixels(screen("opened")) > 2000; }, 60s))
        << "the good photograph is not in the strip";
    // One message only: none follows the first.
    EXPECT_EQ(visibleWindows(), before);
}

} // namespace
