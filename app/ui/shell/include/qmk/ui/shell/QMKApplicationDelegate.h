// The application's launch, single instance and quit around the application
// view model (which installs every view-model class's callbacks and owns the
// application presentation model). Launching takes the instance lock
// ("Marquetta.lock" in the private runtime folder) before any store is read;
// a start that finds it held hands its start (and its hand-off text) over the
// running instance's socket ("Marquetta.socket" beside the lock), which
// brings its main window to the front and takes the hand-off as a reopen
// event, and ends. The first start makes the crash marker, starts the image
// processor, installs the platform hooks on Qt and the images of the view
// models, reads the launch hand-off (LaunchHandoff), runs the presentation
// model's start-up (its confirmations run in the confirm window) and opens
// the main window, which the application view model's main window key
// shows through the main window's controller (its areas' and dialogs'
// controllers registered first), with the shell's three items in a menu of
// the application's name before the window's own. Quitting (the menu, the
// close box, a stop signal) waits for the image tasks first. A stop signal
// quits whatever window is open: the open windows are closed first as their
// close boxes close them (StopSignalQuit), and a save the quit cannot make
// is told on standard error, not asked about. Main thread only; a
// QApplication exists.
#pragma once

#include "qmk/analytics/GAManager.h"
#include "qmk/common/LaunchAppType.h"
#include "qmk/mediator/ApplicationStartup.h"
#include "qmk/ui/shell/LaunchHandoff.h"
#include "qmk/ui/shell/StopSignalQuit.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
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
class QMKApplicationViewModel;
class QMKConfirmWindowHandlerController;
class QMKMainWindowController;
class QMKMainWindowViewModel;
class ThumbnailPictures;
class ViewModelDelegate;

class QMKApplicationDelegate : public QObject {
public:
    static constexpr const char* kSocketName = "Marquetta.socket";

    enum class Launch {
        Running,        // the main window is shown; run the main loop
        AlreadyRunning, // handed to the running instance
        Failed          // the start-up refused or failed; its message was given
    };

    // What a second start sends the running instance: its hand-off text
    // after this prefix, or InstanceChannel::kShowWindow without one.
    static constexpr const char* kHandoffMessage = "--handoff ";

    // Makes the usage-analytics manager of the run, once the instance lock
    // and the preference stores are in place and before the first report.
    using AnalyticsFactory = std::function<std::unique_ptr<common::GAManager>()>;

    // Without a factory the silent default manager stays installed.
    explicit QMKApplicationDelegate(std::vector<std::string> arguments,
                                    AnalyticsFactory makeAnalytics = {});
    ~QMKApplicationDelegate() override;

    Launch applicationDidFinishLaunching();
    // A hand-off: before launch has finished it sets the launch type and
    // the host's connection; after it, it only closes the host's connection.
    void handleOpenAppEvent(const std::optional<std::string>& text);
    // Another start of the program: the main window comes to the front
    // unless a dialog is open, then its hand-off is taken as above.
    void handleReopenAppEvent(const std::optional<std::string>& text = std::nullopt);
    // A quit asked for by another program: quits as the menu does, but not
    // while a dialog is open.
    void handleQuitAppEvent();
    // A stop signal: quits as the menu does, whatever window is open; a
    // start that has not finished launching quits once it has. A second one
    // changes nothing.
    void handleStopSignal();
    bool stopAsked() const { return stopQuit_ && stopQuit_->started(); }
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
    const std::shared_ptr<QMKMainWindowController>& mainWindowController() const {
        return mainWindowController_;
    }
    const std::shared_ptr<QMKApplicationViewModel>& applicationViewModel() const {
        return viewModel_;
    }
    const LaunchHandoff& handoff() const { return handoff_; }

    // The application view model's main window came (shown) or went (closed).
    void mainWindowChanged(const std::shared_ptr<QMKMainWindowViewModel>& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void installPlatformHooks();
    void showMainWindow(const std::shared_ptr<QMKMainWindowViewModel>& viewModel);
    void waitUntilImageTaskCompleted();
    void showAboutWindow();
    void launchPJM();
    void handOff(const std::string& lockPath);
    std::shared_ptr<view_model::ApplicationPresentationModel> application() const;

    std::vector<std::string> arguments_;
    AnalyticsFactory makeAnalytics_;
    model::ApplicationStartup startup_;
    std::unique_ptr<common::GAManager> analytics_;
    LaunchHandoff handoff_;
    std::shared_ptr<QMKApplicationViewModel> viewModel_;
    std::shared_ptr<ViewModelDelegate> viewModelDelegate_;
    std::shared_ptr<QMKConfirmWindowHandlerController> confirmWindowHandlerController_;
    std::shared_ptr<QMKMainWindowController> mainWindowController_;
    std::unique_ptr<ThumbnailPictures> thumbnailPictures_;
    std::unique_ptr<dp::InstanceChannel> channel_;
    std::unique_ptr<QSocketNotifier> channelNotifier_;
    QPointer<QMainWindow> mainWindow_;
    MQTShellActions* actions_ = nullptr;
    bool imageProcessorStarted_ = false;
    // The main window is shown and the main loop is about to run.
    bool launched_ = false;
    bool terminating_ = false;
    bool terminated_ = false;
    std::unique_ptr<StopSignalQuit> stopQuit_;
};

} // namespace qmk::ui
