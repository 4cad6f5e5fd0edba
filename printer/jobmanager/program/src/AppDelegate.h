// The program's start-up and quit rules. Start-up makes the send engine on
// the spool folder and starts watching the main application; the manager
// quits only when the main application no longer runs and no row is listed.
// The Qt side hands in how to close the window, show it and end the event
// loop; every quit, the user's and the observer's, goes through
// requestTerminate.
#pragma once

#include "PrintJobModel.h"
#include "ProcessObserver.h"

#include <functional>
#include <memory>
#include <string>

class AppDelegate final : public ProcessObserverProtocol {
public:
    struct Hooks {
        std::function<void()> closeWindow;
        std::function<void()> showWindows;
        std::function<void()> terminate; // ends the event loop
    };

    // mainLockPath: the main application's instance lock (empty: its place
    // in the private runtime folder).
    AppDelegate(PrintJobModel& model, Hooks hooks, std::string mainLockPath = {});

    // Sets up the model on the spool folder and starts observing; when the
    // set-up fails, closes the window and terminates (false).
    bool applicationDidFinishLaunching(const std::string& spoolFolder);
    // False (cancel) while the main application runs or a row is listed;
    // otherwise stops observing and answers true (terminate now).
    bool applicationShouldTerminate();
    // Terminates when applicationShouldTerminate agrees.
    void requestTerminate();
    // A later start asked for the window: shows it.
    void applicationShouldHandleReopen();
    void processObserverMQTDidFinished(ProcessObserver& observer) override;

    ProcessObserver* processObserver() const { return processObserver_.get(); }

private:
    PrintJobModel& model_;
    Hooks hooks_;
    std::string mainLockPath_;
    std::unique_ptr<ProcessObserver> processObserver_;
};
