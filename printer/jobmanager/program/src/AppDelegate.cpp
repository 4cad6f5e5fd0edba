// Start-up, reopen and the quit decision.
#include "AppDelegate.h"

#include <utility>

AppDelegate::AppDelegate(PrintJobModel& model, Hooks hooks, std::string mainLockPath)
    : model_(model)
    , hooks_(std::move(hooks))
    , mainLockPath_(std::move(mainLockPath)) {}

bool AppDelegate::applicationDidFinishLaunching(const std::string& spoolFolder) {
    // An empty folder name fails before the model is asked to set anything up.
    if (spoolFolder.empty() || !model_.setup(spoolFolder)) {
        if (hooks_.closeWindow) {
            hooks_.closeWindow();
        }
        // After a failed first start no observer exists, so the quit decision depends on the
        // listed rows alone.
        requestTerminate();
        return false;
    }
    processObserver_ = std::make_unique<ProcessObserver>(mainLockPath_);
    processObserver_->startObservingWithDelegate(this);
    return true;
}

bool AppDelegate::applicationShouldTerminate() {
    // The observer is tested first because this can be asked before start-up has made one.
    if ((processObserver_ && processObserver_->isMQTRunning()) || !model_.printJobs().empty()) {
        return false;
    }
    // Observing stops only once quitting is agreed; a refused quit leaves it running, so the end
    // of the main application can still trigger the next attempt.
    if (processObserver_) {
        processObserver_->stopObserving();
    }
    return true;
}

void AppDelegate::requestTerminate() {
    if (applicationShouldTerminate() && hooks_.terminate) {
        hooks_.terminate();
    }
}

void AppDelegate::applicationShouldHandleReopen() {
    if (hooks_.showWindows) {
        hooks_.showWindows();
    }
}

void AppDelegate::processObserverMQTDidFinished(ProcessObserver&) {
    requestTerminate();
}
