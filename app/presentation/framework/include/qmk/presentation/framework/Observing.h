// Moving an observer from the object a presentation model held to the next
// one: the old object (while it lives) stops telling the observer, the new
// one starts. One implementation for the weak references to the models a
// presentation model follows and for the presentation models it holds.
#pragma once

#include "qmk/common/Observable.h"

#include <memory>

namespace qmk::view_model {

namespace observing {
// The observable an object is; an object that is one only behind a door
// (known here by a forward declaration) has an observableOf of its own beside
// its class, found by argument-dependent lookup.
template <class T> model::Observable& observableOf(T& object) {
    return object;
}
} // namespace observing

struct Observing {
    // The observable the object is (observing::observableOf).
    template <class T> static model::Observable& observable(T& object) {
        using observing::observableOf;
        return observableOf(object);
    }
    // True when there is a new object.
    template <class T>
    static bool follow(std::weak_ptr<T>& held, const std::shared_ptr<T>& next,
                       model::Observer* observer) {
        using observing::observableOf;
        if (const auto old = held.lock()) {
            observableOf(*old).removeObserver(observer);
        }
        held = next;
        if (next) {
            observableOf(*next).addObserver(observer);
        }
        return next != nullptr;
    }
    template <class T>
    static bool follow(std::shared_ptr<T>& held, const std::shared_ptr<T>& next,
                       model::Observer* observer) {
        using observing::observableOf;
        if (held) {
            observableOf(*held).removeObserver(observer);
        }
        held = next;
        if (next) {
            observableOf(*next).addObserver(observer);
        }
        return next != nullptr;
    }
};

} // namespace qmk::view_model
