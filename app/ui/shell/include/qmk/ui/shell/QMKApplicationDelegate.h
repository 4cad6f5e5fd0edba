// The application's launch, single instance and quit around the application
// presentation model. Launching takes the instance lock ("Marquetta.lock" in
// the private runtime folder) before any store is read; a start that finds it
// held hands its start over the running instance's socket
// ("Marquetta.socket" beside the lock), which brings its main window to the
// front, and ends. The first start makes the crash marker, starts the image
// processor, installs the platform hooks on Qt, runs the presentation model's
// start-up (its confirmations run in the confirm window) and shows the main
// window. Quitting (the menu, the close box, a
// stop signal) waits for the image tasks first; a stop signal is ignored
// while a dialog is open. Main thread only; a QApplication exists.
#pragma once

#include "qmk/common/LaunchAppType.h"
#include "qmk/mediator/ApplicationStartup.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QMessageBox;
class QSocketNotifier;
class QWidget;

namespace dp {
class InstanceChannel;
}
namespace qmk::view_model {
class ApplicationPresentationModel;
}

namespace qmk::ui {

class MQTShellActions;
class QMKConfirmWindowHandlerController;

class QMKApplicationDelegate : public QObject {
public:
    static constexpr const char* kSocketName = "Marquetta.socket";

    enum class Launch {
        Running,        // the main window is shown; run the main loop
        AlreadyRunning, // handed to the running instance
        Failed          // the start-up refused or failed; its message was given
    };

    // The launch data of the command line: "/LR" as the only argument with a
    // folder after it is a Lightroom start on that folder, anything else a
    // stand-alone start.
    struct LaunchArguments {
        model::LaunchAppType type = model::LaunchAppType::Files;
        std::string folder;
    };
    static LaunchArguments launchArguments(const std::vector<std::string>& arguments);

    explicit QMKApplicationDelegate(std::vector<std::string> arguments);
    ~QMKApplicationDelegate() override;

    Launch applicationDidFinishLaunching();
    // Another start of the program: the main window comes to the front
    // unless a dialog is open.
    void handleReopenAppEvent();
    // A stop signal: quits as the menu does, but not while a dialog is open.
    void handleQuitAppEvent();
    // Waits for the image tasks, then ends the main loop.
    void terminateApp();
    // Ends the model's work, saves every store, removes the crash marker and
    // lets go of the lock; harmless twice.
    void applicationWillTerminate();

    // The about box: the application's icon, name and version, one OK.
    static std::unique_ptr<QMessageBox> makeAboutBox(QWidget* parent);

    // Whether a window other than the main window is modal now.
    bool isModal() const;
    QMainWindow* mainWindow() const { return mainWindow_.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void installPlatformHooks();
    void showMainWindow();
    void waitUntilImageTaskCompleted();
    void showAboutWindow();
    void launchPJM();
    void handOff(const std::string& lockPath);

    std::vector<std::string> arguments_;
    model::ApplicationStartup startup_;
    std::shared_ptr<view_model::ApplicationPresentationModel> application_;
    std::shared_ptr<QMKConfirmWindowHandlerController> confirmWindowHandlerController_;
    std::unique_ptr<dp::InstanceChannel> channel_;
    std::unique_ptr<QSocketNotifier> channelNotifier_;
    QPointer<QMainWindow> mainWindow_;
    MQTShellActions* actions_ = nullptr;
    bool imageProcessorStarted_ = false;
    bool terminating_ = false;
    bool terminated_ = false;
};

} // namespace qmk::ui
