// The change-notification pair every model and presentation model is built on:
// Observable announces property changes, Observer listens. Each side keeps a
// list of the other so that whichever is destroyed first unlinks itself.
#pragma once

#include "qmk/common/ModelTypeId.h"
#include "qmk/common/PropertyId.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace qmk::model {

class Observable;
class IModelStatusManager;

class Observer {
public:
    Observer() = default;
    Observer(const Observer&) {}
    Observer(Observer&&) noexcept {}
    Observer& operator=(const Observer&) { return *this; }
    Observer& operator=(Observer&&) noexcept { return *this; }
    virtual ~Observer();

    // Called while the observable is being destroyed: compare or drop the
    // pointer, never use it.
    virtual void recieveObservableDied(Observable* source);
    virtual void recievePropertyChanged(PropertyId id, Observable* source, Observer* originator);

    // Kept in step by Observable only; application code registers through
    // Observable::addObserver and removeObserver.
    void addObservable(Observable* observable);
    void removeObservable(Observable* observable);
    const std::vector<Observable*>& observables() const { return observables_; }

private:
    std::vector<Observable*> observables_;
};

class Observable {
public:
    Observable() = default;
    // A copy starts unobserved and unregistered; nothing of the source is taken over.
    Observable(const Observable&) {}
    Observable(Observable&&) noexcept {}
    Observable& operator=(const Observable&) { return *this; }
    Observable& operator=(Observable&&) noexcept { return *this; }
    virtual ~Observable();

    // Runs once, right after qmk::createInstance has constructed the object;
    // model classes create their default child models here.
    virtual void initialize() {}

    // An observer added n times is notified once per change and removed by the
    // n-th removeObserver.
    void addObserver(Observer* observer);
    void removeObserver(Observer* observer);
    // Erases the observer whatever its count, without calling it (observer destructor).
    void forceRemoveObserver(Observer* observer);

    // Calls every observer registered when the walk starts, in registration
    // order. An observer removed or destroyed during the walk is not called
    // after that; one added during the walk is first called on the next change.
    void notifyPropertyChanged(PropertyId id, Observable* source, Observer* originator);

    void registerToStatusManager(ModelTypeId type, IModelStatusManager* manager);
    void unregisterFromStatusManager(IModelStatusManager* manager);
    // Forgets the manager without hooks (the manager is being destroyed).
    void forceRemoveStatusManager(IModelStatusManager* manager);
    void registerObservableToStatusManagers(Observable* child);
    void registerObservableToStatusManagers(Observable* child, ModelTypeId type);
    void unregisterObservableFromStatusManagers(Observable* child);
    ModelTypeId modelTypeId() const { return modelTypeId_; }

    size_t observerCount() const { return observers_.size(); }
    bool hasObserver(const Observer* observer) const;
    bool isRegisteredTo(const IModelStatusManager* manager) const;

protected:
    // Overridden by models whose child models are tracked together with them.
    virtual void onRegisterToStatusManager(IModelStatusManager* manager);
    virtual void onUnregisterToStatusManager(IModelStatusManager* manager);

private:
    struct Entry {
        Observer* observer;
        int32_t count; // registrations beyond the first
    };
    std::unordered_set<IModelStatusManager*> statusManagers_;
    std::vector<Entry> observers_;
    ModelTypeId modelTypeId_ = ModelTypeId::None;
    // Bumped on every removal so a notification walk knows to re-check.
    uint64_t removals_ = 0;
};

// Forwards to a delegate while observing; while paused only remembers that
// something arrived.
class ProxyObserver;

class IProxyObserverDelegate {
public:
    virtual ~IProxyObserverDelegate() = default;
    virtual void proxyObserverRecieveObservableDied(ProxyObserver*, Observable*) {}
    virtual void proxyObserverRecievePropertyChanged(ProxyObserver* proxy, PropertyId id,
                                                     Observable* source, Observer* originator) = 0;
};

class ProxyObserver : public Observer {
public:
    explicit ProxyObserver(IProxyObserverDelegate* delegate)
        : delegate_(delegate) {}

    bool isObserving() const { return observing_; }
    void stopObserving() { observing_ = false; }
    // Resumes forwarding; answers whether anything arrived while paused.
    bool restartObservingAndReturnChanged();

    void recieveObservableDied(Observable* source) override;
    void recievePropertyChanged(PropertyId id, Observable* source, Observer* originator) override;

private:
    IProxyObserverDelegate* delegate_;
    bool observing_ = true;
    bool changed_ = false;
};

// Carries one opaque pointer through which a presentation model keeps its
// user-interface counterpart. Not owned.
class Usable {
public:
    void* getCallbackData() const { return callbackData_; }
    void setCallbackData(void* data) { callbackData_ = data; }

private:
    void* callbackData_ = nullptr;
};

} // namespace qmk::model
