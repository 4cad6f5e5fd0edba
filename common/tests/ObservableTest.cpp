// Observers, observables and proxy observers.
#include "qmk/common/Observable.h"

#include "TestPropertyIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace qmk::model;

namespace {

struct Recorder : Observer {
    std::vector<PropertyId> changes;
    std::vector<Observable*> deaths;
    std::vector<std::string>* log = nullptr;
    std::string name;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        changes.push_back(id);
    }
    void recieveObservableDied(Observable* o) override {
        deaths.push_back(o);
        if (log) {
            log->push_back(name);
        }
    }
};

constexpr PropertyId kId = pid::Test_Value;

} // namespace

TEST(Observable, ObserverAddedTwiceHearsEachChangeOnceAndLeavesOnSecondRemoval) {
    Observable o;
    Recorder b;
    o.addObserver(&b);
    o.addObserver(&b);
    o.notifyPropertyChanged(kId, &o, nullptr);
    EXPECT_EQ(b.changes.size(), 1u);

    o.removeObserver(&b);
    o.notifyPropertyChanged(kId, &o, nullptr);
    EXPECT_EQ(b.changes.size(), 2u);
    EXPECT_EQ(b.observables().size(), 1u);

    o.removeObserver(&b);
    o.notifyPropertyChanged(kId, &o, nullptr);
    EXPECT_EQ(b.changes.size(), 2u);
    EXPECT_TRUE(b.observables().empty());
}

TEST(Observable, RemovingAnObserverNeverAddedIsHarmless) {
    Observable o;
    Recorder a, b;
    o.addObserver(&a);
    o.removeObserver(&b);
    EXPECT_EQ(o.observerCount(), 1u);
    EXPECT_TRUE(b.observables().empty());
}

TEST(Observable, DestructionTellsEachObserverOnceInOrder) {
    std::vector<std::string> log;
    Recorder a, b;
    a.log = b.log = &log;
    a.name = "A";
    b.name = "B";
    {
        Observable o;
        o.addObserver(&a);
        o.addObserver(&a);
        o.addObserver(&b);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(a.observables().empty());
    EXPECT_TRUE(b.observables().empty());
}

TEST(Observable, DestroyedObserverIsRemovedFromEveryObservable) {
    Observable o1, o2;
    {
        Recorder b;
        o1.addObserver(&b);
        o1.addObserver(&b);
        o2.addObserver(&b);
    }
    EXPECT_EQ(o1.observerCount(), 0u);
    EXPECT_EQ(o2.observerCount(), 0u);
    o1.notifyPropertyChanged(kId, &o1, nullptr); // must not reach the dead observer
}

TEST(Observable, CopiesStartUnobservedAndAssignmentKeepsTheTargetsObservers) {
    Observable o;
    Recorder a, b;
    o.addObserver(&a);
    Observable copy(o);
    EXPECT_EQ(copy.observerCount(), 0u);
    EXPECT_EQ(copy.modelTypeId(), ModelTypeId::None);

    Observable target;
    target.addObserver(&b);
    target = o;
    EXPECT_TRUE(target.hasObserver(&b));
    EXPECT_FALSE(target.hasObserver(&a));
}

// Callbacks that change the observer list while it is being walked.
struct Mutator : Observer {
    std::function<void()> action;
    int calls = 0;
    void recievePropertyChanged(PropertyId, Observable*, Observer*) override {
        ++calls;
        if (action) {
            action();
        }
    }
};

TEST(Observable, ObserverRemovedDuringNotificationIsNotCalledAfterwards) {
    Observable o;
    Mutator first;
    auto second = std::make_unique<Mutator>();
    first.action = [&] { second.reset(); }; // destroys the next observer
    o.addObserver(&first);
    o.addObserver(second.get());
    o.notifyPropertyChanged(kId, &o, nullptr);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(o.observerCount(), 1u);
}

TEST(Observable, ObserverAddedDuringNotificationHearsTheNextChange) {
    Observable o;
    Mutator first, late;
    first.action = [&] { o.addObserver(&late); };
    o.addObserver(&first);
    o.notifyPropertyChanged(kId, &o, nullptr);
    EXPECT_EQ(late.calls, 0);
    first.action = nullptr;
    o.notifyPropertyChanged(kId, &o, nullptr);
    EXPECT_EQ(late.calls, 1);
}

TEST(Observable, ObservableDestroyedByItsObserverEndsTheWalk) {
    auto o = std::make_unique<Observable>();
    Mutator first, second;
    first.action = [&] { o.reset(); };
    o->addObserver(&first);
    o->addObserver(&second);
    o->notifyPropertyChanged(kId, o.get(), nullptr);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
    EXPECT_TRUE(second.observables().empty());
}

TEST(Observable, ObserverThatThrowsLeavesNoWalkBehind) {
    auto o = std::make_unique<Observable>();
    Mutator thrower;
    thrower.action = [] { throw std::out_of_range("no such slot"); };
    o->addObserver(&thrower);
    EXPECT_THROW(o->notifyPropertyChanged(kId, o.get(), nullptr), std::out_of_range);

    // The next walk from here lies where the failed one lay: destroying o
    // during it must neither end it nor touch the failed walk.
    Observable p;
    Mutator killer, later;
    killer.action = [&] { o.reset(); };
    p.addObserver(&killer);
    p.addObserver(&later);
    p.notifyPropertyChanged(kId, &p, nullptr);
    EXPECT_EQ(later.calls, 1);
}

struct Delegate : IProxyObserverDelegate {
    int changes = 0, deaths = 0;
    void proxyObserverRecievePropertyChanged(ProxyObserver*, PropertyId, Observable*,
                                             Observer*) override {
        ++changes;
    }
    void proxyObserverRecieveObservableDied(ProxyObserver*, Observable*) override { ++deaths; }
};

TEST(ProxyObserver, PausedProxyRemembersOnlyThatSomethingArrived) {
    Delegate d;
    ProxyObserver proxy(&d);
    Observable o;
    o.addObserver(&proxy);
    o.notifyPropertyChanged(kId, &o, nullptr);
    EXPECT_EQ(d.changes, 1);

    proxy.stopObserving();
    o.notifyPropertyChanged(kId, &o, nullptr);
    o.notifyPropertyChanged(kId, &o, nullptr);
    EXPECT_EQ(d.changes, 1);
    EXPECT_TRUE(proxy.restartObservingAndReturnChanged());
    EXPECT_FALSE(proxy.restartObservingAndReturnChanged());
}

TEST(ProxyObserver, ForwardsDeathOnlyWhileObservingAndIgnoresAllWithoutDelegate) {
    Delegate d;
    ProxyObserver proxy(&d);
    ProxyObserver orphan(nullptr);
    {
        Observable o;
        o.addObserver(&proxy);
        o.addObserver(&orphan);
        o.notifyPropertyChanged(kId, &o, nullptr);
    }
    EXPECT_EQ(d.deaths, 1);
    EXPECT_FALSE(orphan.restartObservingAndReturnChanged());
}
