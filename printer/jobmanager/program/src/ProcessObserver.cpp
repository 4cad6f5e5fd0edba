// The watcher of the main application.
#include "ProcessObserver.h"

#include "qmk/base/InstanceLock.h"
#include "qmk/common/PathUtil.h"

#include <utility>

// Each timer tick while observing probes the lock file afresh and keeps no earlier result, so the
// delegate is told again on every tick that finds the lock free.
ProcessObserver::ProcessObserver(std::string mainLockPath)
    : mainLockPath_(std::move(mainLockPath)) {}

std::string ProcessObserver::mainApplicationLockPath() {
    const std::string runtime = qmk::model::PathUtil::getRuntimeDirectory();
    return runtime.empty() ? std::string() : runtime + "/" + qmk::base::kApplicationLockName;
}

void ProcessObserver::startObservingWithDelegate(ProcessObserverProtocol* delegate) {
    observing_ = true;
    delegate_ = delegate;
}

bool ProcessObserver::processObservingTimer() {
    if (!observing_) {
        return false;
    }
    if (!isMQTRunning() && delegate_ != nullptr) {
        delegate_->processObserverMQTDidFinished(*this);
    }
    // Read again after the callback: a delegate that calls stopObserving() there ends the timer on
    // this same tick.
    return observing_;
}

bool ProcessObserver::isMQTRunning() const {
    const std::string path = mainLockPath_.empty() ? mainApplicationLockPath() : mainLockPath_;
    // Without a path the application counts as not running.
    return !path.empty() && qmk::base::InstanceLock::isHeld(path);
}
