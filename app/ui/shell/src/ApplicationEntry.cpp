// The application's run (ApplicationEntry.h): the checks before the lock,
// the Qt application with the main loop's wake-up, the stop signals through
// a pipe, the delegate's launch and the main loop.
#include "qmk/ui/shell/ApplicationEntry.h"
#include "ValueLabelAccessible.h"
#include "ViewModelRowsAccessible.h"
#include "WindowAccessible.h"
#include "qmk/analyticsclient/GAClientManager.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/platform/qt/FontConfigurationLoad.h"
#include "qmk/platform/qt/QtFontChooser.h"
#include "qmk/ui/shell/QMKApplicationDelegate.h"

#include <QApplication>
#include <QImageReader>
#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

int stopPipe[2] = {-1, -1};

void onStopSignal(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(stopPipe[1], &byte, 1);
    errno = saved;
}

bool hasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') {
        return true;
    }
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

// Ends the font configuration's load where it goes out of scope.
class LoadEnded {
public:
    explicit LoadEnded(std::optional<qmk::platform::FontConfigurationLoad>& load)
        : load_(load) {}
    LoadEnded(const LoadEnded&) = delete;
    LoadEnded& operator=(const LoadEnded&) = delete;
    ~LoadEnded() { load_.reset(); }

private:
    std::optional<qmk::platform::FontConfigurationLoad>& load_;
};

} // namespace

namespace qmk::ui {

int runApplication(int argc, char** argv, const ApplicationDelegateMade& delegateMade) {
    // The toolkit's own main loop rather than GLib's: GLib's wakes the loop
    // with a write for every event posted (some 600 in the start, the
    // window's layout and update requests), where the toolkit's writes once
    // until the loop runs. The program runs no GLib source and no native GTK
    // dialog. Set while this is the only thread, so that no lookup of the
    // environment runs beside it; a value the user set is kept.
    ::setenv("QT_NO_GLIB", "1", 0);
    qmk::platform::installLinuxPlatformServices();

    const std::string resources = qmk::common::platformServices().folders->resourceFolder();
    std::error_code error;
    if (resources.empty() ||
        !std::filesystem::is_directory(std::filesystem::path(resources) / "QZMQTAPP", error)) {
        std::fprintf(stderr, "QZMQTAPP: the resource folder share/marquetta is missing (%s)\n",
                     resources.empty() ? "unknown" : resources.c_str());
        return 1;
    }
    // Every image is opened through the built-in profiles: without them no
    // image could be opened at all.
    for (const std::string& profile : {qmk::model::ColorProfileUtils::sRGBProfilePath(),
                                       qmk::model::ColorProfileUtils::adobeRGBProfilePath()}) {
        if (!std::filesystem::is_regular_file(profile, error) ||
            std::filesystem::file_size(profile, error) == 0 || error) {
            std::fprintf(stderr,
                         "QZMQTAPP: the built-in colour profile %s is missing or empty; "
                         "no image can be opened\n",
                         profile.c_str());
            return 1;
        }
    }
    if (!hasDisplay()) {
        std::fprintf(stderr, "QZMQTAPP: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)\n");
        return 1;
    }

    // fontconfig's files are read beside the Qt application's set-up (on a
    // display server mostly a wait for its replies), the start-up steps and
    // the model's set-up; the first text measured waits for them. Then, on
    // the same thread and once the application is made, the toolkit's font
    // database is filled and its image plug-ins listed (the application's
    // images are read from their decoded forms, so its first image file read
    // would otherwise be the menu bar's first icon). Made before the
    // delegate, so that it outlives every font lookup, and ended before the
    // application, which what runs after the load uses.
    std::optional<qmk::platform::FontConfigurationLoad> fontConfiguration;
    fontConfiguration.emplace(
        &qmk::platform::FontConfigurationLoad::loadFontconfig,
        [] {
            qmk::platform::prepareFontDatabase();
            QImageReader::supportedImageFormats();
        },
        qmk::platform::FontConfigurationLoad::Then::WhenLetRun);
    QApplication application(argc, argv);
    const LoadEnded fontConfigurationEnded(fontConfiguration);
    fontConfiguration->letThenRun();
    QApplication::setQuitOnLastWindowClosed(false);
    // The rows of the program's lists are read with their states.
    qmk::ui::ViewModelRowsAccessible::install();
    // Its windows of plain widgets read as the dialogs they are.
    qmk::ui::WindowAccessible::install();
    // A label that shows a value reads it, and nothing while it shows none.
    qmk::ui::ValueLabelAccessible::install();

    qmk::platform::MainLoop& loop = qmk::platform::MainLoop::instance();
    QSocketNotifier mainLoopNotifier(loop.wakeFd(), QSocketNotifier::Read);
    QObject::connect(&mainLoopNotifier, &QSocketNotifier::activated,
                     [&loop] { loop.runPending(); });

    std::vector<std::string> arguments(argv, argv + argc);
    // The usage-analytics manager on the analytics client, with the installed
    // settings and the standard store.
    QMKApplicationDelegate delegate(
        arguments, [] { return std::make_unique<qmk::common::GAClientManager>(); });
    if (delegateMade) {
        delegateMade(delegate);
    }

    // The stop signals reach the main loop through a pipe.
    if (::pipe2(stopPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("QZMQTAPP: pipe");
        return 1;
    }
    struct sigaction stop = {};
    stop.sa_handler = onStopSignal;
    sigemptyset(&stop.sa_mask);
    stop.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &stop, nullptr);
    ::sigaction(SIGINT, &stop, nullptr);
    QSocketNotifier stopNotifier(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, [&delegate] {
        char bytes[16];
        while (::read(stopPipe[0], bytes, sizeof bytes) > 0) {
        }
        delegate.handleStopSignal();
    });

    switch (delegate.applicationDidFinishLaunching()) {
    case QMKApplicationDelegate::Launch::Running:
        break;
    case QMKApplicationDelegate::Launch::AlreadyRunning:
    case QMKApplicationDelegate::Launch::Failed:
        delegate.applicationWillTerminate();
        return 1;
    }
    const int status = QApplication::exec();
    delegate.applicationWillTerminate();
    return status;
}

} // namespace qmk::ui
