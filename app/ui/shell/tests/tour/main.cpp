// marquetta_ui_tour: the screen tour. It runs the program's start-up (the
// application delegate, as QZMQTAPP's main does) offscreen in a home of its
// own with the emulator's printer registered, answers the first start's
// windows as a user would (the privacy policy with OK, each question with
// its second button), opens three photographs (the first into the page's
// slot, the others into the strip) and writes the main window into the
// folder it is given:
// MainWindow.png as it opened, then MainWindow-left.png, -bottom.png and
// -right.png with the strip at each place. With --windows it then opens
// every dialog window through its opener and writes each as
// <interface file>.png (WindowTour.h). It writes index.html listing the
// pictures and quits from the application's menu. Each step has five
// seconds (the printer's completion of the printed page ninety); one that
// does not end in them ends the tour with status 1, naming the step, as
// does a picture of one colour.
#include "EmulatorPrinterHome.h"
#include "TourPictures.h"
#include "TourStep.h"
#include "WindowTour.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/service/Container.h"
#include "qmk/service/ImageRootImageUpdateService.h"
#include "qmk/service/ImageSlotAddService.h"
#include "qmk/ui/shell/QMKApplicationDelegate.h"
#include "qmk/ui/shell/QMKMainWindowController.h"
#include "qmk/ui/shell/QMKPreviewAreaViewController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKApplicationViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"
#include "qmk/ui/views/MQTPreviewImageView.h"

#include "dp/LanguageSetting.h"
#include "printeremu/PrinterEmulator.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QImage>
#include <QLinearGradient>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Answers a window the start-up opens: the privacy policy's OK, else a
// question's second button (no first-steps page in a browser).
void answerModalWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
        return;
    }
    for (const char* name : {"okButton", "secondButton", "firstButton"}) {
        auto* button = modal->findChild<QPushButton*>(QLatin1String(name));
        if (button != nullptr && button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

// A landscape: a sky in the given colours over hills, with a sun.
bool writePhotograph(const fs::path& file, QColor sky, QColor ground, QPointF sun) {
    QImage image(1800, 1200, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient air(0, 0, 0, 800);
    air.setColorAt(0, sky.darker(140));
    air.setColorAt(1, sky.lighter(130));
    painter.fillRect(image.rect(), air);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 236, 170));
    painter.drawEllipse(sun, 110, 110);
    QPainterPath hills(QPointF(0, 1200));
    hills.lineTo(0, 760);
    hills.cubicTo(500, 560, 900, 980, 1300, 700);
    hills.cubicTo(1500, 580, 1700, 640, 1800, 700);
    hills.lineTo(1800, 1200);
    QLinearGradient land(0, 600, 0, 1200);
    land.setColorAt(0, ground.lighter(120));
    land.setColorAt(1, ground.darker(170));
    painter.setBrush(land);
    painter.drawPath(hills);
    painter.end();
    return image.save(QString::fromStdString(file.string()), "JPEG", 90);
}

using qmk::tour::step;

} // namespace

int main(int argc, char** argv) {
    const bool windows = argc == 3 && std::string(argv[2]) == "--windows";
    if (argc != 2 && !windows) {
        std::fprintf(stderr, "usage: marquetta_ui_tour SCREENSHOT-FOLDER [--windows]\n");
        return 2;
    }
    const fs::path shots = argv[1];
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache == nullptr || *cache == '\0') {
        std::fprintf(stderr, "marquetta_ui_tour: XDG_CACHE_HOME names no folder for its home\n");
        return 2;
    }
    // A home of its own: its user folders, its photographs.
    const fs::path home = fs::path(cache) / (windows ? "ui-tour-windows" : "ui-tour");
    fs::remove_all(home);
    for (const char* name : {"", "config", "data", "cache", "run", "photos"}) {
        qmk::base::makeFolders((home / name).string(), 0700);
    }
    qmk::base::makeFolders(shots.string(), 0755);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);

    std::string error;
    auto profile = printeremu::Profile::load("lx-q4", &error);
    if (!profile) {
        std::fprintf(stderr, "marquetta_ui_tour: %s\n", error.c_str());
        return 1;
    }
    printeremu::PrinterEmulator printer(std::move(*profile), "127.0.0.1");
    if (!printer.start(&error)) {
        std::fprintf(stderr, "marquetta_ui_tour: %s\n", error.c_str());
        return 1;
    }
    ::setenv("MQT_PRINTER_PORT", std::to_string(printer.port()).c_str(), 1);

    qmk::platform::installLinuxPlatformServices();
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qmk::platform::MainLoop& loop = qmk::platform::MainLoop::instance();
    QSocketNotifier mainLoopNotifier(loop.wakeFd(), QSocketNotifier::Read);
    QObject::connect(&mainLoopNotifier, &QSocketNotifier::activated,
                     [&loop] { loop.runPending(); });
    if (!dp::LanguageSetting::initialize() || !qmk::testing::registerEmulatorPrinter()) {
        std::fprintf(stderr, "marquetta_ui_tour: the emulator's printer did not register\n");
        return 1;
    }

    const std::vector<fs::path> photos = {home / "photos" / "meadow.jpg",
                                          home / "photos" / "dusk.jpg",
                                          home / "photos" / "coast.jpg"};
    if (!writePhotograph(photos[0], QColor(70, 140, 230), QColor(70, 150, 60), {1400, 260}) ||
        !writePhotograph(photos[1], QColor(200, 90, 60), QColor(90, 60, 70), {500, 640}) ||
        !writePhotograph(photos[2], QColor(120, 190, 220), QColor(200, 180, 120), {300, 200})) {
        std::fprintf(stderr, "marquetta_ui_tour: the photographs could not be written\n");
        return 1;
    }

    qmk::ui::QMKApplicationDelegate delegate({argv[0]});
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [] { answerModalWindow(); });
    answering.start(100);
    if (delegate.applicationDidFinishLaunching() !=
        qmk::ui::QMKApplicationDelegate::Launch::Running) {
        std::fprintf(stderr, "marquetta_ui_tour: the application did not start\n");
        return 1;
    }
    const auto controller = delegate.mainWindowController();
    QMainWindow* window = delegate.mainWindow();
    const auto viewModel = controller->mainWindowViewModel();
    step("the main window is shown and its first questions answered", [&] {
        return window->isVisible() && controller->windowShownOnce() &&
               QApplication::activeModalWidget() == nullptr;
    });
    qmk::tour::TourPictures pictures(shots);
    const auto shot = [&](const char* name) { pictures.take(window, name, "MainWindow"); };
    window->activateWindow();
    step("the main window is the active window",
         [&] { return QApplication::activeWindow() == window; });

    // The first photograph into the page's slot, the other two into the strip.
    const auto presentation = delegate.applicationViewModel()->applicationPresentationModel();
    const auto services = presentation->getMainModel()->getMediator()->serviceContainer();
    const auto thumbnails = viewModel->thumbnailArea();
    if (!thumbnails ||
        services->imageSlotAddService()->importImageFileToCurrentSlot(
            qmk::model::ImportFileData({photos[0].string()}, nullptr)) != qmk::MQTResultSuccess) {
        std::fprintf(stderr, "marquetta_ui_tour: the first photograph was not placed\n");
        return 1;
    }
    if (services->imageRootImageUpdateService()->importImageFiles(qmk::model::ImportFileData(
            {photos[1].string(), photos[2].string()}, nullptr)) != qmk::MQTResultSuccess) {
        std::fprintf(stderr, "marquetta_ui_tour: the photographs were not taken\n");
        return 1;
    }
    step("three photographs in the strip", [&] {
        const auto items = thumbnails->arrangedThumbnailItems();
        return items && items->size() == photos.size();
    });
    const auto preview = std::dynamic_pointer_cast<qmk::ui::QMKPreviewAreaViewController>(
        controller->areaController(qmk::ui::QMKMainWindowControllerBase::PreviewArea));
    qmk::ui::MQTPreviewDrawAreaView* canvas = preview ? preview->previewDrawAreaView() : nullptr;
    step("the page shows its photograph", [&] {
        return canvas != nullptr && !canvas->previewImages().empty() &&
               !canvas->previewImages().front()->imageSize().isEmpty();
    });
    shot("MainWindow.png");

    // The strip at each of its places: 0 left, 1 bottom, 2 right.
    const struct {
        int tag;
        const char* file;
    } places[] = {
        {0, "MainWindow-left.png"}, {1, "MainWindow-bottom.png"}, {2, "MainWindow-right.png"}};
    for (const auto& place : places) {
        controller->changeWindowLayout(place.tag);
        step(place.file, [&] { return controller->currentLayout() == place.tag; });
        shot(place.file);
    }

    if (windows) {
        // From here on the windows are answered by the tour itself.
        answering.stop();
        controller->changeWindowLayout(1);
        step("the strip is back at the bottom", [&] { return controller->currentLayout() == 1; });
        qmk::tour::tourWindows(delegate, pictures);
        // The print progress window's page, sent on by the job manager, has
        // reached the printer before the printer goes with the tour.
        step(
            "the printer completed the printed page's job",
            [&printer] {
                for (const auto& job : printer.record().jobs) {
                    if (job.service == "print" && job.state == printeremu::JobState::Completed) {
                        return true;
                    }
                }
                return false;
            },
            90s);
        // The quit's own questions are answered as at the start.
        answering.start(100);
        window->activateWindow();
        step("the main window is active again",
             [&] { return QApplication::activeWindow() == window; });
    }
    pictures.writeIndex();

    QAction* quit = nullptr;
    if (auto* menu = window->menuBar()->findChild<QMenu*>(QStringLiteral("applicationMenu"))) {
        for (QAction* action : menu->actions()) {
            if (action->shortcut() == QKeySequence(QKeySequence::Quit)) {
                quit = action;
            }
        }
    }
    if (quit == nullptr) {
        std::fprintf(stderr, "marquetta_ui_tour: the application's menu has no quit item\n");
        return 1;
    }
    // The item ends the main loop, as the program's does.
    QTimer::singleShot(0, quit, &QAction::trigger);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        std::fprintf(stderr,
                     "marquetta_ui_tour: the step \"quit from the menu\" did not end in 5 s\n");
        std::_Exit(1);
    });
    watchdog.start(5000);
    QApplication::exec();
    watchdog.stop();
    std::printf("marquetta_ui_tour: quit from the menu\n");
    delegate.applicationWillTerminate();
    return 0;
}
