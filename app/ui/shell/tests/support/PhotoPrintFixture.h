// The registered program's fixture with a flat photograph placed on the
// page and printed by the keys: the screen pictures it keeps under a name of
// the test's, the photograph opened and placed with the strip's plus, and
// the print confirmed with Return, read back from the emulator's job files.
#pragma once

#include "ScreenBlobs.h"
#include "XvfbRegisteredProgramFixture.h"

#include "printeremu/PageFiles.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qmk::testing {

class PhotoPrintFixture : public XvfbRegisteredProgramFixture {
protected:
    // The photograph's colour.
    static constexpr int kRed = 40;
    static constexpr int kGreen = 140;
    static constexpr int kBlue = 60;

    // The pictures are kept as `<prefix>-<name>.png`.
    explicit PhotoPrintFixture(std::string prefix)
        : prefix_(std::move(prefix)) {}

    static bool isPhoto(QRgb p) {
        return std::abs(qRed(p) - kRed) <= 24 && std::abs(qGreen(p) - kGreen) <= 24 &&
               std::abs(qBlue(p) - kBlue) <= 24;
    }
    // The bounds of the pixels of `area` that are the photograph's, when at
    // least `least`.
    static std::optional<QRect> photoIn(const QImage& screen, const QRect& area, int least) {
        return bounds(screen, area, least, isPhoto);
    }

    QImage screen(const std::string& name) {
        const std::filesystem::path file = screenshots() / (prefix_ + "-" + name + ".png");
        grab(file, {});
        return QImage(QString::fromStdString(file.string()));
    }

    // The photograph opened and placed on the page with the strip's plus.
    void placePhoto() {
        using namespace std::chrono_literals;
        const std::filesystem::path photo = flatJpeg("green", kRed, kGreen, kBlue);
        ASSERT_TRUE(openTyped(photo.string()))
            << "the file dialog did not open or take the typed names";
        const auto rectOf = [](const ScreenRect& r) {
            return QRect(static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                         static_cast<int>(r.height));
        };
        const QRect strip = rectOf(stripPart());
        const QRect preview = rectOf(placeOf("Preview", "^Marquetta$").value_or(ScreenRect{}));
        std::optional<QRect> thumbnail;
        ASSERT_TRUE(waitUntil(
            [&] { return (thumbnail = photoIn(screen("opened"), strip, 400)).has_value(); }, 60s))
            << "the strip does not show the photograph";
        ASSERT_TRUE(pressPlusUnder(thumbnail->center().x(), thumbnail->bottom()));
        ASSERT_TRUE(
            waitUntil([&] { return photoIn(screen("placed"), preview, 2000).has_value(); }, 60s))
            << "the photograph is not on the page";
    }

    // What a print left: the settings text of the job the printer completed
    // and its first page's picture, as the emulator program writes them.
    struct PrintedJob {
        std::string settings;
        std::filesystem::path page;
    };
    // The page printed with the keys, confirmed with Return (`atConfirmation`
    // runs while the confirmation shows, before that): the next job the
    // printer completes.
    void printedJob(HomeProcess& program, PrintedJob* printed,
                    const std::function<void()>& atConfirmation = {}) {
        using namespace std::chrono_literals;
        const size_t shown = visibleWindows();
        ASSERT_TRUE(keys({"ctrl+p"}, true));
        ASSERT_TRUE(waitUntil([&] { return visibleWindows() > shown; }, 60s)) << "no confirmation";
        screen("confirmation");
        if (atConfirmation) {
            atConfirmation();
        }
        ASSERT_TRUE(keys({"Return"}));
        waitUntil([&] { return visibleWindows() == shown; }, 20s);
        screen("printing");
        const std::optional<printeremu::JobRecord> job = completedPrintJob(printedJobs_, 120s);
        ASSERT_TRUE(job) << "the print did not reach the printer: "
                         << emulator_->record().jobs.size() << " jobs\n"
                         << program.errors();
        ++printedJobs_;
        const std::filesystem::path pages =
            home_ / "cache" / "printed-pages" / std::to_string(printedJobs_);
        ASSERT_TRUE(std::filesystem::create_directories(pages));
        std::string error;
        const auto files = printeremu::writeJobFiles(emulator_->record(), *job, pages, &error);
        ASSERT_FALSE(files.empty()) << error;
        for (const auto& file : files) {
            if (file.extension() == ".png" && printed->page.empty()) {
                printed->page = file;
            }
        }
        std::ifstream in(files.back());
        std::stringstream text;
        text << in.rdbuf();
        printed->settings = text.str();
    }
    // The settings text alone.
    void printedJobText(HomeProcess& program, std::string* settings) {
        PrintedJob printed;
        printedJob(program, &printed);
        *settings = printed.settings;
    }

private:
    std::string prefix_;
    // The jobs the printer has completed so far.
    size_t printedJobs_ = 0;
};

} // namespace qmk::testing
