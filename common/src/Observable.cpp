// Observable, Observer and ProxyObserver.
#include "qmk/common/Observable.h"

#include "qmk/common/IModelStatusManager.h"

#include <algorithm>

namespace qmk::model {

// ---- Observer ---------------------------------------------------------------

Observer::~Observer() {
    const auto observables = observables_;
    for (Observable* observable : observables) {
        observable->forceRemoveObserver(this);
    }
}

void Observer::recieveObservableDied(Observable*) {}

void Observer::recievePropertyChanged(PropertyId, Observable*, Observer*) {}

void Observer::addObservable(Observable* observable) {
    observables_.push_back(observable);
}

void Observer::removeObservable(Observable* observable) {
    auto it = std::find(observables_.begin(), observables_.end(), observable);
    if (it != observables_.end()) {
        observables_.erase(it);
    }
}

// ---- Observable -------------------------------------------------------------

namespace {
// A notification walk in progress on one observable; the destructor marks every
// walk on the chain so none of them touches the dead object again.
struct Walk {
    bool destroyed = false;
    Walk* outer = nullptr;
};
thread_local std::vector<std::pair<const Observable*, Walk*>> activeWalks;

Walk* innermostWalk(const Observable* o) {
    for (auto it = activeWalks.rbegin(); it != activeWalks.rend(); ++it) {
        if (it->first == o) {
            return it->second;
        }
    }
    return nullptr;
}

// Keeps a walk on the thread's list for as long as it runs, however it ends:
// an observer may throw, and a record left behind would point into a
// finished stack frame.
class WalkRecord {
public:
    WalkRecord(const Observable* observable, Walk* walk)
        : entry_(observable, walk) {
        activeWalks.push_back(entry_);
    }
    ~WalkRecord() { activeWalks.erase(std::find(activeWalks.begin(), activeWalks.end(), entry_)); }
    WalkRecord(const WalkRecord&) = delete;
    WalkRecord& operator=(const WalkRecord&) = delete;

private:
    std::pair<const Observable*, Walk*> entry_;
};
} // namespace

Observable::~Observable() {
    for (Walk* w = innermostWalk(this); w != nullptr; w = w->outer) {
        w->destroyed = true;
    }
    std::vector<Observer*> observers;
    observers.reserve(observers_.size());
    for (const Entry& e : observers_) {
        observers.push_back(e.observer);
    }
    observers_.clear();
    for (Observer* observer : observers) {
        observer->recieveObservableDied(this);
        observer->removeObservable(this);
    }
    if (!statusManagers_.empty()) {
        const std::vector<IModelStatusManager*> managers(statusManagers_.begin(),
                                                         statusManagers_.end());
        for (IModelStatusManager* manager : managers) {
            unregisterFromStatusManager(manager);
        }
    }
}

void Observable::addObserver(Observer* observer) {
    auto it = std::find_if(observers_.begin(), observers_.end(),
                           [observer](const Entry& e) { return e.observer == observer; });
    if (it != observers_.end()) {
        ++it->count;
        return;
    }
    observers_.push_back({observer, 0});
    observer->addObservable(this);
}

void Observable::removeObserver(Observer* observer) {
    auto it = std::find_if(observers_.begin(), observers_.end(),
                           [observer](const Entry& e) { return e.observer == observer; });
    if (it != observers_.end() && it->count > 0) {
        --it->count;
        return;
    }
    if (it != observers_.end()) {
        observers_.erase(it);
        ++removals_;
    }
    observer->removeObservable(this);
}

void Observable::forceRemoveObserver(Observer* observer) {
    auto it = std::find_if(observers_.begin(), observers_.end(),
                           [observer](const Entry& e) { return e.observer == observer; });
    if (it != observers_.end()) {
        observers_.erase(it);
        ++removals_;
    }
}

bool Observable::hasObserver(const Observer* observer) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [observer](const Entry& e) { return e.observer == observer; });
}

void Observable::notifyPropertyChanged(PropertyId id, Observable* source, Observer* originator) {
    if (observers_.empty()) {
        return;
    }
    // Walk a snapshot: observers may add, remove or destroy observers (or this
    // object) from inside their callbacks.
    std::vector<Observer*> snapshot;
    snapshot.reserve(observers_.size());
    for (const Entry& e : observers_) {
        snapshot.push_back(e.observer);
    }
    Walk walk;
    walk.outer = innermostWalk(this);
    const WalkRecord record(this, &walk);
    const uint64_t removalsAtStart = removals_;
    for (Observer* observer : snapshot) {
        if (removals_ != removalsAtStart && !hasObserver(observer)) {
            continue;
        }
        observer->recievePropertyChanged(id, source, originator);
        if (walk.destroyed) {
            break;
        }
    }
}

void Observable::registerToStatusManager(ModelTypeId type, IModelStatusManager* manager) {
    if (type == ModelTypeId::None || manager == nullptr || statusManagers_.contains(manager)) {
        return;
    }
    modelTypeId_ = type;
    statusManagers_.insert(manager);
    manager->registerModel(modelTypeId_, this);
    onRegisterToStatusManager(manager);
}

void Observable::unregisterFromStatusManager(IModelStatusManager* manager) {
    onUnregisterToStatusManager(manager);
    if (auto it = statusManagers_.find(manager); it != statusManagers_.end()) {
        manager->unregisterModel(modelTypeId_, this);
        statusManagers_.erase(it);
    }
    if (statusManagers_.empty()) {
        modelTypeId_ = ModelTypeId::None;
    }
}

void Observable::forceRemoveStatusManager(IModelStatusManager* manager) {
    statusManagers_.erase(manager);
}

bool Observable::isRegisteredTo(const IModelStatusManager* manager) const {
    return statusManagers_.contains(const_cast<IModelStatusManager*>(manager));
}

void Observable::registerObservableToStatusManagers(Observable* child) {
    registerObservableToStatusManagers(child, modelTypeId_);
}

void Observable::registerObservableToStatusManagers(Observable* child, ModelTypeId type) {
    if (child == nullptr) {
        return;
    }
    const std::vector<IModelStatusManager*> managers(statusManagers_.begin(),
                                                     statusManagers_.end());
    for (IModelStatusManager* manager : managers) {
        child->registerToStatusManager(type, manager);
    }
}

void Observable::unregisterObservableFromStatusManagers(Observable* child) {
    if (child == nullptr) {
        return;
    }
    const std::vector<IModelStatusManager*> managers(statusManagers_.begin(),
                                                     statusManagers_.end());
    for (IModelStatusManager* manager : managers) {
        child->unregisterFromStatusManager(manager);
    }
}

void Observable::onRegisterToStatusManager(IModelStatusManager*) {}

void Observable::onUnregisterToStatusManager(IModelStatusManager*) {}

// ---- ProxyObserver ----------------------------------------------------------

bool ProxyObserver::restartObservingAndReturnChanged() {
    observing_ = true;
    const bool changed = changed_;
    changed_ = false;
    return changed;
}

void ProxyObserver::recieveObservableDied(Observable* source) {
    if (!observing_) {
        changed_ = true;
        return;
    }
    if (delegate_ != nullptr) {
        delegate_->proxyObserverRecieveObservableDied(this, source);
    }
}

void ProxyObserver::recievePropertyChanged(PropertyId id, Observable* source,
                                           Observer* originator) {
    if (!observing_) {
        changed_ = true;
        return;
    }
    if (delegate_ != nullptr) {
        delegate_->proxyObserverRecievePropertyChanged(this, id, source, originator);
    }
}

} // namespace qmk::model
