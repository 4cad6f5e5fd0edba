// QZMQTPJM, the print job manager: started with the spool folder as its one
// argument, it runs once per user, empties and watches the folder (or, when
// the folder cannot be emptied, says so on its standard error and ends with
// 1), sends every job spooled there and quits once the main application is
// gone and no row is left.
#include "AppDelegate.h"
#include "InstanceChannel.h"
#include "JobManagerProgram.h"
#include "LocalizedStrings.h"
#include "PrintJobModel.h"
#include "PrintJobWindowController.h"
#include "StartArguments.h"
#include "qmk/base/InstanceLock.h"
#include "qmk/common/PathUtil.h"
#include "qmk/platform/LinuxPlatformServices.h"
#include "qmk/platform/MainLoop.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv) {
    qmk::platform::installLinuxPlatformServices();
    // Start-up deletes the folder it is given: only the spool folder is taken.
    const std::optional<std::string> spool = dp::spoolFolderArgument(argc, argv);
    if (!spool) {
        return 2;
    }
    // One manager per user, decided before the spool folder is touched.
    const std::string runtime = qmk::model::PathUtil::getRuntimeDirectory();
    if (runtime.empty()) {
        return 1;
    }
    qmk::base::InstanceLock lock;
    switch (dp::startInstance(runtime, lock, std::chrono::seconds(5))) {
    case dp::InstanceStart::First:
        break;
    case dp::InstanceStart::Handed:
        return 0;
    case dp::InstanceStart::Failed:
        return 1;
    }
    dp::InstanceChannel channel;
    channel.listen(runtime + "/" + dp::kJobManagerSocketName); // without it no window is handed

    // Jobs are sent with no display as well; the window then lives offscreen.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    qmk::platform::MainLoop& loop = qmk::platform::MainLoop::instance();
    QSocketNotifier mainLoopNotifier(loop.wakeFd(), QSocketNotifier::Read);
    QObject::connect(&mainLoopNotifier, &QSocketNotifier::activated,
                     [&loop] { loop.runPending(); });

    PrintJobModel& model = PrintJobModel::sharedModel();
    AppDelegate* delegateOfQuit = nullptr;
    PrintJobWindowController window(model, [&delegateOfQuit] {
        if (delegateOfQuit != nullptr) {
            delegateOfQuit->requestTerminate();
        }
    });
    AppDelegate delegate(model, {[&window] { window.close(); }, [&window] { window.showInFront(); },
                                 [] { QCoreApplication::quit(); }});
    delegateOfQuit = &delegate;

    std::unique_ptr<QSocketNotifier> channelNotifier;
    if (channel.fd() >= 0) {
        channelNotifier = std::make_unique<QSocketNotifier>(channel.fd(), QSocketNotifier::Read);
        QObject::connect(channelNotifier.get(), &QSocketNotifier::activated, [&channel, &delegate] {
            if (channel.serveOne(std::chrono::milliseconds(1000)) ==
                dp::InstanceChannel::kShowWindow) {
                delegate.applicationShouldHandleReopen();
            }
        });
    }

    // A spool folder that cannot be reset is not run on, and the user is told.
    if (!delegate.applicationDidFinishLaunching(*spool)) {
        std::fprintf(stderr, "QZMQTPJM: %s (%s)\n",
                     localizedString("IDS_PJM_SPOOL_RESET_ERROR").c_str(), spool->c_str());
        return 1;
    }
    window.showAtLaunch();
    QTimer observerTimer;
    observerTimer.setInterval(static_cast<int>(ProcessObserver::MQTObserveTimeInterval * 1000));
    QObject::connect(&observerTimer, &QTimer::timeout, [&observerTimer, &delegate] {
        if (delegate.processObserver() == nullptr ||
            !delegate.processObserver()->processObservingTimer()) {
            observerTimer.stop();
        }
    });
    observerTimer.start();
    return QApplication::exec();
}
