// Moving an observer from the object a presentation model held to the next
// one: the old object (while it lives) stops telling the observer, the new
// one starts. One implementation for the weak references to the models a
// presentation model follows and for the presentation models it holds.
#pragma once

#include "qmk/common/Observable.h"

#include <memory>

namespace qmk::view_model {

struct Observing {
    // True when there is a new object.
    template <class T>
    static bool follow(std::weak_ptr<T>& held, const std::shared_ptr<T>& next,
                       model::Observer* observer) {
        if (const auto old = held.lock()) {
            old->removeObserver(observer);
        }
        held = next;
        if (next) {
            next->addObserver(observer);
        }
        return next != nullptr;
    }
    template <class T>
    static bool follow(std::shared_ptr<T>& held, const std::shared_ptr<T>& next,
                       model::Observer* observer) {
        if (held) {
            held->removeObserver(observer);
        }
        held = next;
        if (next) {
            next->addObserver(observer);
        }
        return next != nullptr;
    }
};

} // namespace qmk::view_model
