// The main window's print command on the started application: a real photo
// laid out, the checks, the confirmation and the progress window run from
// the window's own hooks, the print through the real print job manager to
// the emulator's roll printer, and "ShowConfirmPrintingWindow" kept from the
// confirmation's do-not-show box; a print stopped as its first page starts;
// a print to a printer that has stopped or cannot be reached; a nesting
// layout printed at its roll's print length.
#include "JpegFixture.h"

#include "QtTestApplication.h"
#include "printeremu/PageFiles.h"
#include "printeremu/PrinterEmulator.h"
#include "printeremu/Profile.h"
#include "qmk/common/IPrintRenderFactory.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/Range.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/document/TextMeasurementServices.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/core/layout/TextSettingOperationService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrintSettingOperationService.h"
#include "qmk/image/Image.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/Layout.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/QtPrintRenderFactory.h"
#include "qmk/platform/qt/TextSizeGetter.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewTextDrawPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModel.h"
#include "qmk/presentationapptest/GatedPrintRenders.h"
#include "qmk/presentationapptest/PrintingApplicationTest.h"
#include "qmk/printjob/ImageDraw.h"
#include "qmk/printjob/Render.h"
#include "qmk/printjob/TextDraw.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/userdata/IPrintHistoryAccessor.h"
#include "qmk/userdata/PrintHistoryInfo.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <QColor>
#include <QImage>

#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>

namespace qmk::presentationtest {
namespace {

using namespace std::chrono_literals;
namespace keys = common::preferences_keys;

class MainWindowPrintApp : public PrintingApplicationTest {
protected:
    void SetUp() override {
        PrintingApplicationTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        importPhotoToFirstSlot(files.writeFile("portrait.jpg", files.plainJpeg()));
        ASSERT_TRUE(window->getIsPrintEnable());
    }

    // The progress window waits for the print's end, which closes it.
    void answerProgress(int& shown) {
        harness.onWindow("PrintProgressWindowPresentationModel", [&shown](WindowRun& run) {
            ++shown;
            const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
            EXPECT_TRUE(platform::MainLoop::instance().runUntil(
                [&] { return !progress->isWindowOpen(); }, 180s));
            EXPECT_EQ(progress->getResult(), MQTResult::Success);
        });
    }

    platform::QtTestApplication application;
    model::testing::JpegFixture files;
};

TEST_F(MainWindowPrintApp, PrintsThroughTheConfirmationAndTheProgressWindowAndKeepsTheBox) {
    common::Preferences& store = *common::Preferences::getStandard();
    ASSERT_TRUE(store.getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));
    int confirmations = 0;
    harness.onWindow("PrintConfirmWindowPresentationModel", [&](WindowRun& run) {
        ++confirmations;
        const auto confirm = run.as<view_model::PrintConfirmWindowPresentationModel>();
        EXPECT_FALSE(confirm->getPrintInfoItems().empty());
        confirm->setFromViewModelIsNotShowPrintConfirmWindow(true);
        confirm->ok();
    });
    int progresses = 0;
    answerProgress(progresses);
    analytics.clear();
    window->startPrint();
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(progresses, 1);
    EXPECT_EQ(window->getPrintConfirmWindow(), nullptr);
    EXPECT_EQ(window->getPrintProgressWindow(), nullptr);
    ASSERT_FALSE(analytics.screens.empty());
    EXPECT_EQ(analytics.screens.back(), "Printing");
    ASSERT_TRUE(waitForCompletedJobs(1));
    const auto job = emulator()->record().jobs.front();
    EXPECT_TRUE(job.stream.ok) << job.stream.failure;
    EXPECT_EQ(job.stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());
    EXPECT_FALSE(store.getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));

    // Without the confirmation the print goes straight to the progress
    // window: a confirmation now would fail the script below.
    harness.onWindow("PrintConfirmWindowPresentationModel", [&](WindowRun& run) {
        ADD_FAILURE() << "no confirmation is asked";
        run.as<view_model::PrintConfirmWindowPresentationModel>()->cancel();
    });
    window->startPrint();
    EXPECT_EQ(progresses, 2);
    ASSERT_TRUE(waitForCompletedJobs(2));
    EXPECT_EQ(emulator()->record().jobs.back().stream.pages.size(), 1u);
    EXPECT_TRUE(harness.messageBoxes().empty());
    // The do-not-show box reached the store's file when it was confirmed.
    EXPECT_FALSE(readStandardStore({}).getBoolValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW));
}

// Three prints in a row, each its own job at the printer: the program names
// every job alike, the printer names the later ones itself, and their page
// files, written as the emulator program writes them, lie side by side with
// none written over another.
TEST_F(MainWindowPrintApp, ThreePrintsInARowLeaveThreeJobsPageFilesSideBySide) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    int progresses = 0;
    answerProgress(progresses);
    for (size_t print = 1; print <= 3; ++print) {
        window->startPrint();
        ASSERT_TRUE(waitForCompletedJobs(print)) << "print " << print;
    }
    EXPECT_EQ(progresses, 3);
    const printeremu::Record record = emulator()->record();
    ASSERT_EQ(record.jobs.size(), 3u);
    const std::filesystem::path pages =
        std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "printed-pages";
    ASSERT_TRUE(std::filesystem::create_directories(pages));
    std::vector<std::string> ids;
    for (const auto& job : record.jobs) {
        ASSERT_TRUE(job.stream.ok) << job.stream.failure;
        ASSERT_EQ(job.stream.pages.size(), 1u);
        std::string error;
        const auto written = printeremu::writeJobFiles(record, job, pages, &error);
        ASSERT_EQ(written.size(), 2u) << error;
        EXPECT_EQ(written[0].filename(), "job-" + job.jobId + "-page-1.png");
        EXPECT_EQ(written[1].filename(), "job-" + job.jobId + ".txt");
        ids.push_back(job.jobId);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "two jobs share an id";
    // Two files a job, each job's text naming its own id.
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pages)) {
        static_cast<void>(entry);
        ++files;
    }
    EXPECT_EQ(files, 6u);
    for (const auto& job : record.jobs) {
        std::ifstream text(pages / ("job-" + job.jobId + ".txt"));
        std::stringstream read;
        read << text.rdbuf();
        EXPECT_EQ(read.str().rfind("job=" + job.jobId + "\n", 0), 0u) << read.str();
        EXPECT_NE(read.str().find("\npages=1\n"), std::string::npos) << read.str();
    }
}

// The print history's folder taken by a file: the print still reaches the
// printer, and its missing history entry is said when it has ended.
TEST_F(MainWindowPrintApp, APrintWhoseHistoryEntryCannotBeSavedPrintsAndSaysSo) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    const std::filesystem::path folder = model::UserDataPath::getPrintHistoryDirPath();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder.parent_path());
    std::ofstream(folder.string()) << "in the way";
    harness.setString("IDS_MESSAGE_ERR_DISK_WRITE_FILE", "%1$@: %2$@");
    harness.answerMessageBox(common::MessageBoxResult::OK);
    int progresses = 0;
    answerProgress(progresses);
    window->startPrint();
    ASSERT_TRUE(waitForCompletedJobs(1));
    ASSERT_EQ(harness.messageBoxes().size(), 1u) << "the lost history entry was not said";
    // The message names the folder the file took (or a file in it), and why.
    const std::string told = harness.messageBoxes().back().text;
    const std::string head = "IDS_MESSAGE_ERR_PRINT_HISTORY_NOT_SAVED\n\n" + folder.string();
    EXPECT_EQ(told.rfind(head, 0), 0u) << told;
    EXPECT_TRUE(told.ends_with(": Not a directory")) << told;

    std::filesystem::remove(folder);
    window->startPrint();
    ASSERT_TRUE(waitForCompletedJobs(2));
    EXPECT_EQ(harness.messageBoxes().size(), 1u) << "a saved entry was said as lost";
}

// A print quality chosen is the one the job is printed at: Level 3, the
// printer's draft quality (300 dpi, 8 bits), prints through the media's
// profile as the other levels do.
TEST_F(MainWindowPrintApp, TheQualityChosenIsTheJobs) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    const auto service = door::printSettingOperationService(*model->getMediator());
    ASSERT_NE(service, nullptr);
    service->changeCustomPrintQualityIndex(2, true);
    platform::MainLoop::instance().runPending();
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s));
    int progresses = 0;
    answerProgress(progresses);
    window->startPrint();
    EXPECT_TRUE(harness.messageBoxes().empty()) << harness.messageBoxes().front().text;
    ASSERT_TRUE(waitForCompletedJobs(1));
    const printeremu::Record record = emulator()->record();
    const std::filesystem::path pages =
        std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "printed-pages";
    ASSERT_TRUE(std::filesystem::create_directories(pages));
    std::string error;
    const auto written = printeremu::writeJobFiles(record, record.jobs.front(), pages, &error);
    ASSERT_FALSE(written.empty()) << error;
    std::ifstream text(written.back());
    std::stringstream read;
    read << text.rdbuf();
    EXPECT_NE(read.str().find("\nquality=3\n"), std::string::npos) << read.str();
}

// Photo information ticked with a photograph already placed: the preview
// shows its line at once, beside the photograph (below it, or at its side
// where the text is turned), never over it, and inside the paper's
// printable area; the footer's band lies inside that area too.
// The texts measured as the program measures them.
class MainWindowTextPrintApp : public MainWindowPrintApp,
                               public ::testing::WithParamInterface<const char*> {
protected:
    void beforeApplicationStarts() override {
        model::TextMeasurementServices::install(std::make_shared<model::FontGetter>(),
                                                std::make_shared<model::TextSizeGetter>());
    }
    void TearDown() override {
        MainWindowPrintApp::TearDown();
        model::TextMeasurementServices::install(nullptr, nullptr);
    }
};

TEST_P(MainWindowTextPrintApp, PhotoInformationTickedShowsInThePreviewBesideThePhotographPlaced) {
    const std::string name = GetParam();
    if (name != "portrait.jpg") {
        // A landscape photograph in the slot, mid-grey.
        QImage picture(900, 600, QImage::Format_RGB32);
        picture.fill(QColor(128, 128, 128));
        const std::string path = (std::filesystem::path(files.folder()) / name).string();
        ASSERT_TRUE(picture.save(QString::fromStdString(path), "JPG", 90));
        importPhotoToFirstSlot(path);
    }
    const auto* render = model->getRender().get();
    ASSERT_NE(render, nullptr);
    const auto photoLines = [&] {
        std::vector<std::shared_ptr<model::TextDraw>> lines;
        for (const auto& draw : render->getTextDrawContents()) {
            if (draw && draw->getTextData().find(name) != std::string::npos) {
                lines.push_back(draw);
            }
        }
        return lines;
    };
    ASSERT_TRUE(photoLines().empty());
    const auto texts = door::textSettingOperationService(*model->getMediator());
    ASSERT_NE(texts, nullptr);
    texts->setIsPrintPhotoInfo(true);
    texts->setFooterText("Prints by M. Photographer");
    texts->setIsPrintFooterSettings(true);
    platform::MainLoop::instance().runPending();
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s));
    const auto lines = photoLines();
    ASSERT_EQ(lines.size(), 1u) << "the page's drawing has no photo information";
    // What the preview's view draws.
    const auto preview = window->getPreviewArea();
    ASSERT_NE(preview, nullptr);
    size_t previewed = 0;
    for (const auto& draw : preview->getPreviewTextDraws_mm()) {
        previewed += draw && draw->getTextData().find(name) != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(previewed, 1u) << "the preview shows no photo information";
    ASSERT_EQ(render->getImageDrawContents().size(), 1u);
    const model::Rect photo = *render->getImageDrawContents().front()->getDstRect();
    const model::Rect line = *lines.front()->getDstRect();
    const auto overlaps = [](const model::Rect& a, const model::Rect& b) {
        return a.getLeft() < b.getLeft() + b.getWidth() &&
               b.getLeft() < a.getLeft() + a.getWidth() &&
               a.getTop() < b.getTop() + b.getHeight() && b.getTop() < a.getTop() + a.getHeight();
    };
    EXPECT_FALSE(overlaps(photo, line))
        << "photo " << photo.getLeft() << "," << photo.getTop() << " " << photo.getWidth() << "x"
        << photo.getHeight() << "; line " << line.getLeft() << "," << line.getTop() << " "
        << line.getWidth() << "x" << line.getHeight() << " turned " << lines.front()->getRotate();
    const auto printable = model->getLayout()->getPrintableRect();
    ASSERT_NE(printable, nullptr);
    const auto inside = [&](const model::Rect& r) {
        return r.getLeft() >= printable->getLeft() && r.getTop() >= printable->getTop() &&
               r.getLeft() + r.getWidth() <= printable->getLeft() + printable->getWidth() &&
               r.getTop() + r.getHeight() <= printable->getTop() + printable->getHeight();
    };
    EXPECT_TRUE(inside(line));
    for (const auto& draw : render->getTextDrawContents()) {
        const model::Rect r = *draw->getDstRect();
        EXPECT_TRUE(inside(r)) << draw->getTextData() << ": " << r.getLeft() << "," << r.getTop()
                               << " " << r.getWidth() << "x" << r.getHeight() << " in "
                               << printable->getLeft() << "," << printable->getTop() << " "
                               << printable->getWidth() << "x" << printable->getHeight();
    }
    // Printed, each text lies in its own band of the page: the raster
    // starts at the printable area's corner.
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    int progresses = 0;
    answerProgress(progresses);
    window->startPrint();
    ASSERT_TRUE(waitForCompletedJobs(1));
    const auto job = emulator()->record().jobs.front();
    ASSERT_EQ(job.stream.pages.size(), 1u);
    const printeremu::PageImage& page = job.stream.pages.front();
    const auto dots = [&](int32_t length) {
        return static_cast<long>(std::lround(length * static_cast<double>(page.resolution) / 2540));
    };
    // The dark dots of the page within a rectangle of the layout.
    const auto darkIn = [&](const model::Rect& r) {
        const long left = std::max(0L, dots(r.getLeft() - printable->getLeft()));
        const long top = std::max(0L, dots(r.getTop() - printable->getTop()));
        const long right =
            std::min<long>(page.width, dots(r.getLeft() + r.getWidth() - printable->getLeft()));
        const long bottom =
            std::min<long>(page.height, dots(r.getTop() + r.getHeight() - printable->getTop()));
        long dark = 0;
        for (long y = top; y < bottom; ++y) {
            for (long x = left; x < right; ++x) {
                dark += page.sample(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 1) <
                                page.white() / 2
                            ? 1
                            : 0;
            }
        }
        return dark;
    };
    for (const auto& draw : render->getTextDrawContents()) {
        EXPECT_GT(darkIn(*draw->getDstRect()), 200)
            << draw->getTextData() << " is not printed in its band";
    }
    // Nothing dark between the photograph's line and the photograph.
    const auto between = model::Rect::create(
        line.getLeft() + line.getWidth(), line.getTop(),
        std::max(0, photo.getLeft() - line.getLeft() - line.getWidth()), line.getHeight());
    EXPECT_EQ(darkIn(*between), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Photographs, MainWindowTextPrintApp, ::testing::Values("portrait.jpg", "landscape.jpg"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        return std::string(info.param).substr(0, std::string(info.param).find('.'));
    });

using GatedRenders = presentationtest::GatedPrintRenders;

class MainWindowPrintStopApp : public MainWindowPrintApp {
protected:
    std::shared_ptr<common::IPrintRenderFactory> makePrintRenders() override { return renders; }

    // The first band waits until the test lets it go.
    std::shared_ptr<GatedRenders> renders = [] {
        auto gated = std::make_shared<GatedRenders>();
        gated->gate();
        return gated;
    }();
};

TEST_F(MainWindowPrintStopApp, StopAsTheFirstPageStartsEndsCancelledWithoutAMessage) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    const auto slot = model->getLayout()->getCurrentImageSlot();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->getImageIDSet(), nullptr);
    const auto image = slot->getImageIDSet()->getImageID();
    const auto rect = *slot->getRect_100mm();
    int shown = 0;
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        ++shown;
        const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
        ASSERT_TRUE(renders->waitReached());
        progress->stopPrint();
        renders->open();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !progress->isWindowOpen(); }, 180s));
        EXPECT_EQ(progress->getResult(), MQTResult::Cancel);
    });
    window->startPrint();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(window->getPrintProgressWindow(), nullptr);
    EXPECT_TRUE(harness.messageBoxes().empty());
    for (const auto& job : emulator()->record().jobs) {
        EXPECT_NE(job.state, printeremu::JobState::Completed);
    }
    // The layout is as it was.
    const auto after = model->getLayout()->getCurrentImageSlot();
    ASSERT_EQ(after, slot);
    ASSERT_NE(after->getImageIDSet(), nullptr);
    EXPECT_EQ(after->getImageIDSet()->getImageID(), image);
    EXPECT_EQ(*after->getRect_100mm(), rect);
}

// A print quality the printer's media files give no profile (its level
// names none in the stored media files the program reads at its start):
// Level 3 chosen and printed stops before anything reaches the printer with
// the one message that says the printer profile is missing (not that memory
// ran short).
class MainWindowQualityWithoutProfileApp : public MainWindowPrintApp {
protected:
    void beforeApplicationStarts() override {
        size_t edited = 0;
        const char* store = std::getenv("XDG_DATA_HOME");
        ASSERT_NE(store, nullptr);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(store)) {
            const std::string name = entry.path().filename().string();
            if (name != "HMI1.xml" && name != "HMI2.xml") {
                continue;
            }
            std::ifstream in(entry.path());
            std::stringstream read;
            read << in.rdbuf();
            in.close();
            std::string text = read.str();
            const size_t level = text.find("<printquality_rgb type=\"3\"");
            ASSERT_NE(level, std::string::npos) << entry.path();
            const size_t begin = text.find("<output_icc>", level);
            const size_t end = text.find("</output_icc>", level);
            ASSERT_TRUE(begin != std::string::npos && end != std::string::npos &&
                        begin < text.find("</printquality_rgb>", level));
            text.erase(begin, end + std::string("</output_icc>").size() - begin);
            std::ofstream(entry.path(), std::ios::trunc) << text;
            ++edited;
        }
        ASSERT_GT(edited, 0u) << "no stored media files under " << store;
    }
};

TEST_F(MainWindowQualityWithoutProfileApp, PrintingEndsWithTheMessageThatTheProfileIsMissing) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    const auto service = door::printSettingOperationService(*model->getMediator());
    ASSERT_NE(service, nullptr);
    service->changeCustomPrintQualityIndex(2, true);
    platform::MainLoop::instance().runPending();
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s));
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !progress->isWindowOpen(); }, 180s));
    });
    harness.answerMessageBox(common::MessageBoxResult::OK);
    window->startPrint();
    platform::MainLoop::instance().runPending();
    ASSERT_TRUE(platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s));
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes().front().text, "IDS_MESSAGE_ERR_PRINTER_PROFILE_MISSING");
    EXPECT_TRUE(emulator()->record().jobs.empty());
    EXPECT_EQ(window->getPrintProgressWindow(), nullptr);
}

// A printer that cannot take the print: the print ends with the message that
// names why, no job reaches the printer, and the print history keeps the
// print as failed, never as printed.
class MainWindowUnprintableApp : public MainWindowPrintApp,
                                 public ::testing::WithParamInterface<UnprintableCase> {};

TEST_P(MainWindowUnprintableApp, ThePrintEndsWithTheMessageAndIsNotRecordedAsPrinted) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    const auto* histories = model->getPrintHistoryAccessor();
    const size_t before = histories->clonePrintHistories().size();
    breakPrinter(GetParam().fault);
    int shown = 0;
    MQTResult result = MQTResult::Success;
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        ++shown;
        const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !progress->isWindowOpen(); }, 180s));
        result = progress->getResult();
    });
    harness.answerMessageBox(common::MessageBoxResult::OK);
    window->startPrint();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(result, GetParam().result);
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes().front().text, GetParam().message);
    EXPECT_EQ(window->getPrintProgressWindow(), nullptr);
    if (emulator() != nullptr) {
        EXPECT_TRUE(emulator()->record().jobs.empty());
    }
    // Kept in the history as a print that failed.
    const auto after = histories->clonePrintHistories();
    ASSERT_EQ(after.size(), before + 1);
    EXPECT_EQ(after.front()->printHistoryInfoData().printHistory.result, 2);
}

INSTANTIATE_TEST_SUITE_P(Printers, MainWindowUnprintableApp,
                         ::testing::ValuesIn(unprintableCases()),
                         [](const ::testing::TestParamInfo<UnprintableCase>& info) {
                             return info.param.name;
                         });

// The paper height the job's configuration asked for (1/100 mm); -1
// without one.
long configuredPaperHeight(const printeremu::Record& record) {
    const std::function<const printeremu::Element*(const std::vector<printeremu::Element>&)> find =
        [&](const std::vector<printeremu::Element>& elements) -> const printeremu::Element* {
        for (const auto& element : elements) {
            if (element.name == "ravo:papersize_custom_height") {
                return &element;
            }
            if (const auto* inner = find(element.children)) {
                return inner;
            }
        }
        return nullptr;
    };
    long height = -1;
    for (const auto& entry : record.commands) {
        if (const auto* element = find(entry.command.params)) {
            height = std::stol(element->text);
        }
    }
    return height;
}

// A nesting layout on the emulator's roll, whose rolls take custom lengths
// up to 18 m (no shorter recommended length), so that the preview's 18 m
// strip and the print's length from the slots both fit the printer.
class MainWindowNestingPrintApp : public PrintingApplicationTest {
protected:
    void beforeApplicationStarts() override {
        std::string error;
        const auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        std::istringstream capability(profile->documents.at("capability"));
        std::string plain;
        for (std::string line; std::getline(capability, line);) {
            if (line.find("papersize_custom_height_recommended") == std::string::npos) {
                plain += line + "\n";
            }
        }
        ASSERT_NE(plain.find("inputbin_p2\">8900:1800000"), std::string::npos);
        emulator()->setDocument("capability", plain);
        // The printer is registered again with the capability it answers now.
        removeRegisteredPrinters();
        registerEmulatorPrinter();
    }
    std::string writePhoto(const std::string& name, const QColor& colour) {
        QImage picture(600, 400, QImage::Format_RGB32);
        picture.fill(colour);
        const std::string path = (std::filesystem::path(files.folder()) / name).string();
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "JPG", 90));
        return path;
    }
    bool waitIdle() {
        platform::MainLoop::instance().runPending();
        return platform::MainLoop::instance().runUntil([&] { return !model->isBusy(); }, 120s);
    }
    int32_t paperLength() const {
        return model->getPrintSettingAccessor()->paperRectSize_100mm().getHeight();
    }

    platform::QtTestApplication application;
    model::testing::JpegFixture files;
};

TEST_F(MainWindowNestingPrintApp, PrintsAtTheRollsPrintLengthAndGetsThePreviewLengthBack) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    const auto* settings = model->getPrintSettingAccessor();
    ASSERT_TRUE(settings->isCurrentInputBinRollPaper());
    ASSERT_TRUE(settings->isAvailableNesting());
    for (const auto& type : window->getTypes()) {
        if (type->getTypeID() == model::kCategoryNesting) {
            // Into free layout: the mode message.
            harness.answerConfirmWindow({});
            harness.answerMessageBox(common::MessageBoxResult::OK);
            window->setFromViewModelCurrentType(type);
        }
    }
    ASSERT_TRUE(window->getCurrentType());
    ASSERT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryNesting);
    // Two photos, each laid out once on the roll.
    harness.answerOpenFileDialog(true, {writePhoto("red.jpg", QColor(220, 40, 40)),
                                        writePhoto("blue.jpg", QColor(40, 60, 200))});
    window->openImageFile();
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(model->getImageRoot()->getMasterImages().size(), 2u);
    for (const auto& image : model->getImageRoot()->getMasterImages()) {
        window->getThumbnailArea()->changeImageCount(*image->getId(), 1);
    }
    ASSERT_TRUE(waitIdle());
    const auto slots = model->getLayout()->getCurrentImageSlots();
    ASSERT_EQ(slots.size(), 2u);
    int32_t bottom = 0;
    for (const auto& slot : slots) {
        bottom = std::max(bottom, slot->getRect_100mm()->getBottom());
    }

    // The preview shows the 18 m strip; the print needs the slots' length
    // and the roll's bottom margin only, longer than the shortest roll
    // length the printer takes.
    const int32_t preview = paperLength();
    ASSERT_EQ(preview, 1800000);
    const auto needed = model->getLayoutAccessor()->calcPaperRect(
        false, static_cast<unsigned>(settings->getRollPaperWidth()));
    ASSERT_NE(needed, nullptr);
    const int32_t length = needed->getHeight();
    ASSERT_GT(length, bottom);
    ASSERT_GT(length, settings->customPaperSizeRanges_100mm().second.getMin());
    ASSERT_LT(length, preview);

    int shown = 0;
    int32_t whilePrinting = 0;
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        ++shown;
        whilePrinting = paperLength();
        const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !progress->isWindowOpen(); }, 180s));
        EXPECT_EQ(progress->getResult(), MQTResult::Success);
    });
    window->startPrint();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(whilePrinting, length);
    // Back at the preview length once the progress window has closed.
    EXPECT_EQ(paperLength(), preview);
    EXPECT_TRUE(harness.messageBoxes().empty());

    // The printer was asked for the print length; the page's rows reach
    // down to the lowest slot.
    ASSERT_TRUE(waitForCompletedJobs(1));
    const auto record = emulator()->record();
    const auto& job = record.jobs.front();
    EXPECT_TRUE(job.stream.ok) << job.stream.failure;
    ASSERT_EQ(job.stream.pages.size(), 1u);
    EXPECT_EQ(configuredPaperHeight(record), length);
    const auto& page = job.stream.pages.front();
    ASSERT_GT(page.resolution, 0u);
    const auto printable = model->getLayoutAccessor()->getPrintableRect();
    ASSERT_NE(printable, nullptr);
    EXPECT_NEAR(page.height, (bottom - printable->getTop()) * (page.resolution / 2540.0), 1.5);
}

// The emulator's roll printer as it comes: its rolls take custom lengths up
// to 18 m, but recommend at most 11 m, which is all the printer library lets
// a custom length be. The nesting preview's 18 m strip is held at 11 m, a
// print's length is the slots', and the paper is never 0 x 0, also after a
// start-up that comes back to the nesting layout.
class MainWindowShortRollNestingApp : public MainWindowNestingPrintApp {
protected:
    void beforeApplicationStarts() override {}

    void chooseNesting() {
        for (const auto& type : window->getTypes()) {
            if (type->getTypeID() == model::kCategoryNesting) {
                harness.answerConfirmWindow({});
                harness.answerMessageBox(common::MessageBoxResult::OK);
                window->setFromViewModelCurrentType(type);
            }
        }
        ASSERT_TRUE(window->getCurrentType());
        ASSERT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryNesting);
    }
    int32_t longestRoll() const {
        return model->getPrintSettingAccessor()->customPaperSizeRanges_100mm().second.getMax();
    }
    int32_t paperWidth() const {
        return model->getPrintSettingAccessor()->paperRectSize_100mm().getWidth();
    }
};

TEST_F(MainWindowShortRollNestingApp, ThePreviewLengthIsHeldWithinTheRollsLengths) {
    common::Preferences::getStandard()->setValue(keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    ASSERT_TRUE(model->getPrintSettingAccessor()->isCurrentInputBinRollPaper());
    chooseNesting();
    ASSERT_EQ(longestRoll(), 1100000);
    EXPECT_EQ(paperLength(), 1100000);
    EXPECT_GT(paperWidth(), 0);

    harness.answerOpenFileDialog(true, {writePhoto("red.jpg", QColor(220, 40, 40))});
    window->openImageFile();
    ASSERT_TRUE(waitIdle());
    for (const auto& image : model->getImageRoot()->getMasterImages()) {
        window->getThumbnailArea()->changeImageCount(*image->getId(), 1);
    }
    ASSERT_TRUE(waitIdle());
    ASSERT_EQ(model->getLayout()->getCurrentImageSlots().size(), 1u);
    EXPECT_EQ(paperLength(), 1100000);

    int32_t whilePrinting = 0;
    harness.onWindow("PrintProgressWindowPresentationModel", [&](WindowRun& run) {
        whilePrinting = paperLength();
        const auto progress = run.as<view_model::PrintProgressWindowPresentationModel>();
        EXPECT_TRUE(platform::MainLoop::instance().runUntil(
            [&] { return !progress->isWindowOpen(); }, 180s));
        EXPECT_EQ(progress->getResult(), MQTResult::Success);
    });
    window->startPrint();
    EXPECT_GT(whilePrinting, 0);
    EXPECT_LT(whilePrinting, 1100000);
    ASSERT_TRUE(waitForCompletedJobs(1));
    // Back at the held preview length, not left at the print length.
    EXPECT_EQ(paperLength(), 1100000);
    EXPECT_TRUE(harness.messageBoxes().empty());

    // The next start comes back to the nesting layout on a whole paper.
    model.reset();
    window.reset();
    exitApplication();
    ASSERT_TRUE(startApplication());
    window = openMainWindow();
    ASSERT_NE(window, nullptr);
    model = window->getModel();
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(waitIdle());
    ASSERT_TRUE(window->getCurrentType());
    EXPECT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryNesting);
    EXPECT_GT(paperWidth(), 0);
    EXPECT_GT(paperLength(), 0);
    EXPECT_LE(paperLength(), 1100000);
}

} // namespace
} // namespace qmk::presentationtest
