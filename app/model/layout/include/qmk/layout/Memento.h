// An undo snapshot of the working state. The favourite record of the state is
// kept beside it by the undo history; the snapshot itself holds what a record
// cannot: the layout's exact geometry and selection, absent when the layout
// did not capture itself (nesting).
#pragma once

#include "LayoutMemento.h"

#include <memory>

namespace qmk::model {

class Memento {
public:
    Memento() = default;
    Memento(Memento&&) noexcept = default;
    Memento& operator=(Memento&&) noexcept = default;

    // Created empty on the first call, then the same one.
    LayoutMemento* createLayoutMemento() {
        if (!layoutMemento_) {
            layoutMemento_ = std::make_unique<LayoutMemento>();
        }
        return layoutMemento_.get();
    }
    // None until createLayoutMemento.
    const LayoutMemento* layoutMemento() const { return layoutMemento_.get(); }

private:
    std::unique_ptr<LayoutMemento> layoutMemento_;
};

} // namespace qmk::model
