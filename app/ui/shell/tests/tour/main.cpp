// marquetta_ui_tour: the screen tour. It runs the program's start-up (the
// application delegate, as QZMQTAPP's main does) offscreen in a home of its
// own with the emulator's printer registered, answers the first start's
// windows as a user would (the privacy policy with OK, each question with
// its second button), chooses the arrange category and its four-image
// preset in their pop-ups, opens four photographs into the strip and places
// each on the page with its plus button, and writes the main window into the
// folder it is given:
// MainWindow.png as it opened (the landscape page of four), then
// MainWindow-left.png, -bottom.png and -right.png with the strip at each
// place; last MainWindow-portrait.png, the portrait page of two. With --windows it then opens
// every dialog window through its opener and writes each as
// <interface file>.png (WindowTour.h). It writes index.html listing the
// pictures and quits from the application's menu. Each step has five
// seconds (the printer's completion of the printed page ninety); one that
// does not end in them ends the tour with status 1, naming the step, as
// does a picture of one colour.
//
// With --host it starts the program instead as the RAW-development host
// does (the stand-in host of standins/rwlhost handing over one photograph
// marked for HDR print), places that photograph on the page, writes
// MainWindow-host.png, then the HDR print question, the correction setting
// window and its HRP and LRP previews once their renderings are shown
// (WindowTour.h), the index and quits.
#include "EmulatorPrinterHome.h"
#include "TourPictures.h"
#include "TourStep.h"
#include "WindowTour.h"
#include "discovery/SnmpAgent.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/image/ImageRootImageUpdateService.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/ApplicationPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/ui/shell/QMKApplicationDelegate.h"
#include "qmk/ui/shell/QMKBasicSettingsPanelUserControlViewController.h"
#include "qmk/ui/shell/QMKLayoutSettingsAreaViewController.h"
#include "qmk/ui/shell/QMKMainWindowController.h"
#include "qmk/ui/shell/QMKPreviewAreaViewController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKApplicationViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKLayoutTypeInfoViewModel.h"
#include "qmk/ui/viewmodel/QMKMainWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKThumbnailAreaViewModel.h"
#include "qmk/ui/views/MQTPreviewDisplayAreaView.h"
#include "qmk/ui/views/MQTPreviewDrawAreaView.h"
#include "qmk/ui/views/MQTPreviewImageView.h"
#include "qmk/ui/views/MQTThumbnailCountOperationView.h"
#include "qmk/ui/views/MQTThumbnailToolButton.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include "dp/LanguageSetting.h"
#include "printeremu/PrinterEmulator.h"
#include "printeremu/Profile.h"
#include "rwlhost/standin/RawHostStandIn.h"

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

#include <algorithm>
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

// Chooses a row of a pop-up as a user's choice does: the row made current
// and the pop-up's activation sent.
void choose(QComboBox* popUp, int row) {
    popUp->setCurrentIndex(row);
    Q_EMIT popUp->activated(row);
}

// The four-image preset of the arrange category (a landscape page) and its
// two-image preset (a portrait page).
constexpr qmk::model::PresetLayoutType kFourImagePreset{2};
constexpr qmk::model::PresetLayoutType kTwoImagePreset{1};

// The strip's count controls shown, in the strip's order.
std::vector<qmk::ui::MQTThumbnailCountOperationView*> countControls(QMainWindow* window) {
    std::vector<qmk::ui::MQTThumbnailCountOperationView*> found;
    auto* strip = window->findChild<QWidget*>(QStringLiteral("thumbnailAreaView"));
    for (QWidget* child : strip ? strip->findChildren<QWidget*>() : QList<QWidget*>()) {
        auto* control = dynamic_cast<qmk::ui::MQTThumbnailCountOperationView*>(child);
        if (control != nullptr && control->isVisible() && control->plusButton()->isVisible() &&
            !control->visibleRegion().isEmpty()) {
            found.push_back(control);
        }
    }
    return found;
}

using qmk::tour::step;

// Quits from the application's menu, as the user does; the tour's status.
int quitFromMenu(QMainWindow* window, qmk::ui::QMKApplicationDelegate& delegate) {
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
        QWidget* modal = QApplication::activeModalWidget();
        std::fprintf(stderr,
                     "marquetta_ui_tour: the step \"quit from the menu\" did not end in 5 s "
                     "(the window in front: %s)\n",
                     modal ? modal->objectName().toUtf8().constData() : "none");
        std::_Exit(1);
    });
    watchdog.start(5000);
    QApplication::exec();
    watchdog.stop();
    std::printf("marquetta_ui_tour: quit from the menu\n");
    delegate.applicationWillTerminate();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool windows = argc == 3 && std::string(argv[2]) == "--windows";
    const bool host = argc == 3 && std::string(argv[2]) == "--host";
    if (argc != 2 && !windows && !host) {
        std::fprintf(stderr, "usage: marquetta_ui_tour SCREENSHOT-FOLDER [--windows | --host]\n");
        return 2;
    }
    const fs::path shots = argv[1];
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache == nullptr || *cache == '\0') {
        std::fprintf(stderr, "marquetta_ui_tour: XDG_CACHE_HOME names no folder for its home\n");
        return 2;
    }
    // A home of its own: its user folders, its photographs.
    const fs::path home = fs::path(cache) / (windows ? "ui-tour-windows"
                                             : host  ? "ui-tour-host"
                                                     : "ui-tour");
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
    // A second printer, not registered: the emulator's cut-sheet printer at
    // 127.0.0.2 with an SNMP agent of its own there, which the address
    // search of the printer dialogs asks.
    auto secondProfile = printeremu::Profile::load("lx-k1", &error);
    if (!secondProfile) {
        std::fprintf(stderr, "marquetta_ui_tour: %s\n", error.c_str());
        return 1;
    }
    const auto secondIdentity = secondProfile->identity.all;
    printeremu::PrinterEmulator secondPrinter(std::move(*secondProfile), "127.0.0.2");
    const auto secondObjects = discovery::SnmpObjects::fromIdentity(secondIdentity, &error);
    const auto secondAgent =
        secondObjects && secondPrinter.start(&error)
            ? discovery::SnmpAgent::start(*secondObjects, &error, "public", "127.0.0.2")
            : nullptr;
    if (!secondAgent) {
        std::fprintf(stderr, "marquetta_ui_tour: the second printer did not start: %s\n",
                     error.c_str());
        return 1;
    }
    ::setenv("MQT_SNMP_PORT", std::to_string(secondAgent->port()).c_str(), 1);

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

    const std::vector<fs::path> photos = {
        home / "photos" / "meadow.jpg", home / "photos" / "dusk.jpg", home / "photos" / "coast.jpg",
        home / "photos" / "field.jpg"};
    if (!writePhotograph(photos[0], QColor(70, 140, 230), QColor(70, 150, 60), {1400, 260}) ||
        !writePhotograph(photos[1], QColor(200, 90, 60), QColor(90, 60, 70), {500, 640}) ||
        !writePhotograph(photos[2], QColor(120, 190, 220), QColor(200, 180, 120), {300, 200}) ||
        !writePhotograph(photos[3], QColor(150, 170, 200), QColor(170, 120, 40), {1200, 300})) {
        std::fprintf(stderr, "marquetta_ui_tour: the photographs could not be written\n");
        return 1;
    }

    // The RAW-development host hands over a harbour at dusk, marked for HDR
    // print, and starts the program with its hand-off.
    const fs::path harbour = home / "photos" / "harbour.jpg";
    std::unique_ptr<qmk::rwlhost::RawHostStandIn> rawHost;
    std::vector<std::string> arguments = {argv[0]};
    if (host) {
        const char* resources = std::getenv("MQT_RESOURCE_DIR");
        if (!writePhotograph(harbour, QColor(40, 60, 140), QColor(60, 50, 40), {900, 700}) ||
            resources == nullptr) {
            std::fprintf(stderr, "marquetta_ui_tour: the host's photograph could not be made\n");
            return 1;
        }
        rawHost =
            std::make_unique<qmk::rwlhost::RawHostStandIn>(qmk::rwlhost::RawHostStandIn::Options{
                .photographs = {harbour.string()},
                .profilePath = (fs::path(resources) / "ICC" / "QZMQTSRGB.ICC").string()});
        if (!rawHost->valid()) {
            std::fprintf(stderr, "marquetta_ui_tour: %s\n", rawHost->error().c_str());
            return 1;
        }
        for (std::string& each : rawHost->handoffArguments()) {
            arguments.push_back(std::move(each));
        }
    }
    qmk::ui::QMKApplicationDelegate delegate(arguments);
    const auto stalls = qmk::tour::watchForStalls();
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
    if (host) {
        // The host's photograph in the strip, on the page with its plus
        // button unless the start placed it, then the windows of HDR print.
        const auto mainModel =
            delegate.applicationViewModel()->applicationPresentationModel()->getMainModel();
        const auto thumbnails = viewModel->thumbnailArea();
        step(
            "the host's photograph in the strip",
            [&] {
                if (!thumbnails) {
                    return false;
                }
                const auto items = thumbnails->arrangedThumbnailItems();
                return items && items->size() == 1 && countControls(window).size() == 1 &&
                       !mainModel->isBusy();
            },
            std::chrono::seconds(30));
        const auto placed = [&] {
            const auto info = mainModel->getLayout()->getCurrentLayoutInfo();
            std::size_t count = 0;
            for (const auto& slot :
                 info ? info->getImageSlotsAtPageIndex(info->getCurrentPageIndex())
                      : std::vector<std::shared_ptr<qmk::model::ImageSlotInfo>>{}) {
                count += slot->getImageIDSet() != nullptr ? 1 : 0;
            }
            return count;
        };
        if (placed() == 0) {
            countControls(window).front()->plusButton()->click();
        }
        step(
            "the host's photograph is on the page",
            [&] { return placed() == 1 && !mainModel->isBusy(); }, std::chrono::seconds(60));
        shot("MainWindow-host.png");
        answering.stop();
        qmk::tour::tourHostPreviews(delegate, pictures, printer);
        answering.start(100);
        window->activateWindow();
        step("the main window is active again",
             [&] { return QApplication::activeWindow() == window; });
        pictures.writeIndex(qmk::tour::TourPictures::kHostIndex);
        return quitFromMenu(window, delegate);
    }

    // The arrange category and its four-image preset chosen in their
    // pop-ups, the four photographs into the strip and each placed on the
    // page with its plus button.
    const auto presentation = delegate.applicationViewModel()->applicationPresentationModel();
    const auto mainModel = presentation->getMainModel();
    const auto windowModel = viewModel->presentationModel();
    auto* categories = window->findChild<QComboBox*>(QStringLiteral("layoutTypePopUpButton"));
    int arrange = -1;
    for (size_t row = 0; windowModel && row < windowModel->getTypes().size(); ++row) {
        if (windowModel->getTypes()[row]->getTypeID() == qmk::model::kCategoryArrange) {
            arrange = static_cast<int>(row);
        }
    }
    if (categories == nullptr || arrange < 0) {
        std::fprintf(stderr, "marquetta_ui_tour: the main window offers no arrange category\n");
        return 1;
    }
    const auto chooseArrange = [&](const char* what) {
        choose(categories, arrange);
        step(what, [&] {
            return mainModel->getLayout()->getSetting()->getLayoutCategoryType() ==
                       qmk::model::kCategoryArrange &&
                   QApplication::activeModalWidget() == nullptr && !mainModel->isBusy();
        });
    };
    chooseArrange("the arrange category is chosen");
    const auto pageSlots = [&] {
        const auto info = mainModel->getLayout()->getCurrentLayoutInfo();
        return info ? info->getImageSlotsAtPageIndex(info->getCurrentPageIndex())
                    : std::vector<std::shared_ptr<qmk::model::ImageSlotInfo>>{};
    };
    // The layout settings area's pop-up, the row of the four-image preset.
    using Area = qmk::ui::QMKMainWindowControllerBase;
    const auto basic =
        std::dynamic_pointer_cast<qmk::ui::QMKBasicSettingsPanelUserControlViewController>(
            controller->areaController(Area::BasicSettingsPanel));
    const auto layoutArea = basic ? basic->layoutSettingsAreaViewModelViewController() : nullptr;
    const auto area = layoutArea
                          ? std::dynamic_pointer_cast<qmk::ui::QMKLayoutSettingsAreaViewModel>(
                                layoutArea->representedObject())
                          : nullptr;
    auto* layouts =
        layoutArea ? layoutArea->view()->findChild<QComboBox*>(QStringLiteral("layoutPopUpButton"))
                   : nullptr;
    // The pop-up's row of a preset of the category shown, or -1: the rows
    // are the area's items one for one, its separators and the rows of its
    // dialogs among them.
    const auto presetRow = [&](qmk::model::PresetLayoutType preset) {
        const auto rows = area ? area->registeredLayoutTypeItems() : std::nullopt;
        int found = -1;
        for (size_t at = 0; rows && at < rows->size(); ++at) {
            const auto row = (*rows)[at] ? (*rows)[at]->presentationModel() : nullptr;
            const auto info = row ? row->getModel() : nullptr;
            if (info && info->getPresetLayoutType() == preset) {
                found = static_cast<int>(at);
            }
        }
        return layouts != nullptr && found < layouts->count() ? found : -1;
    };
    const int four = presetRow(kFourImagePreset);
    if (four < 0) {
        std::fprintf(stderr, "marquetta_ui_tour: the layout pop-up offers no four-image preset\n");
        return 1;
    }
    // Where the page cannot take the preset as added pages, the layout asks
    // how to apply it: its first button, OK, applies it to the page.
    answering.stop();
    QTimer applying;
    QObject::connect(&applying, &QTimer::timeout, [] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* apply =
            modal ? modal->findChild<QPushButton*>(QStringLiteral("firstButton")) : nullptr;
        if (apply != nullptr && apply->isVisible() && apply->isEnabled()) {
            apply->click();
        } else if (modal != nullptr && apply == nullptr) {
            // Any other window that holds the tour up (a message come late
            // on a loaded machine) is answered as at the start.
            answerModalWindow();
        }
    });
    applying.start(100);
    choose(layouts, four);
    step("the four-image preset is chosen", [&] {
        return pageSlots().size() == 4 && QApplication::activeModalWidget() == nullptr &&
               !mainModel->isBusy();
    });
    applying.stop();
    answering.start(100);
    const auto services = mainModel->getMediator()->serviceContainer();
    const auto thumbnails = viewModel->thumbnailArea();
    if (!thumbnails ||
        services->imageRootImageUpdateService()->importImageFiles(qmk::model::ImportFileData(
            {photos[0].string(), photos[1].string(), photos[2].string(), photos[3].string()},
            nullptr)) != qmk::MQTResult::Success) {
        std::fprintf(stderr, "marquetta_ui_tour: the photographs were not taken\n");
        return 1;
    }
    step("four photographs in the strip", [&] {
        const auto items = thumbnails->arrangedThumbnailItems();
        return items && items->size() == photos.size() &&
               countControls(window).size() == photos.size();
    });
    const auto placed = [&] {
        size_t count = 0;
        for (const auto& slot : pageSlots()) {
            count += slot->getImageIDSet() != nullptr ? 1 : 0;
        }
        return count;
    };
    // The strip's first photographs placed one by one with their plus
    // buttons on a page without any; false when the strip shows no count
    // controls.
    const auto placeWithPlusButtons = [&](size_t count) {
        for (size_t photo = 0; photo < count; ++photo) {
            const auto controls = countControls(window);
            if (controls.size() != photos.size()) {
                std::fprintf(stderr, "marquetta_ui_tour: the strip shows no count control\n");
                return false;
            }
            controls[photo]->plusButton()->click();
            step("a photograph is placed with its plus button",
                 [&] { return placed() == photo + 1 && !mainModel->isBusy(); });
        }
        return true;
    };
    if (!placeWithPlusButtons(photos.size())) {
        return 1;
    }
    const auto preview = std::dynamic_pointer_cast<qmk::ui::QMKPreviewAreaViewController>(
        controller->areaController(qmk::ui::QMKMainWindowControllerBase::PreviewArea));
    qmk::ui::MQTPreviewDrawAreaView* canvas = preview ? preview->previewDrawAreaView() : nullptr;
    step("the page shows its photograph", [&] {
        return canvas != nullptr && !canvas->previewImages().empty() &&
               !canvas->previewImages().front()->imageSize().isEmpty();
    });
    // The pictures at the page's size, once the previews' work has ended.
    step(
        "the page's previews are loaded", [&] { return !mainModel->isBusy(); },
        std::chrono::seconds(60));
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
        qmk::tour::tourWindows(delegate, pictures, printer, secondPrinter);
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
    }
    // The portrait page of two with its photographs: the two-image preset
    // of the arrange category chosen in the layout pop-up, its question
    // answered with OK. The windows' tour ends in another category, whose
    // change leaves the page without photographs: the arrange category
    // again and the photographs placed anew.
    if (mainModel->getLayout()->getSetting()->getLayoutCategoryType() !=
        qmk::model::kCategoryArrange) {
        answering.stop();
        applying.start(100);
        chooseArrange("the arrange category is chosen again");
        applying.stop();
        answering.start(100);
        if (placed() == 0 && !placeWithPlusButtons(std::min(photos.size(), pageSlots().size()))) {
            return 1;
        }
    }
    const int two = presetRow(kTwoImagePreset);
    if (two < 0) {
        std::fprintf(stderr, "marquetta_ui_tour: the layout pop-up offers no two-image preset\n");
        return 1;
    }
    answering.stop();
    applying.start(100);
    choose(layouts, two);
    step("the two-image preset is chosen", [&] {
        return pageSlots().size() == 2 && placed() > 0 &&
               QApplication::activeModalWidget() == nullptr && !mainModel->isBusy();
    });
    applying.stop();
    answering.start(100);
    step(
        "the portrait page's previews are loaded", [&] { return !mainModel->isBusy(); },
        std::chrono::seconds(60));
    shot("MainWindow-portrait.png");

    // The application's menu acts on its active main window.
    window->activateWindow();
    step("the main window is active again", [&] { return QApplication::activeWindow() == window; });
    pictures.writeIndex();

    return quitFromMenu(window, delegate);
}
