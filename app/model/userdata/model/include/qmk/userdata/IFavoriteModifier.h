// Changes to the favourite model that the use-case services make: the undo
// history's snapshots of the whole working state and their application,
// and the switch that keeps follow-up changes from turning the current
// favourite into the custom one. The favourite model implements it.
#pragma once

#include <memory>

namespace qmk::model {

class Memento;

class IFavoriteModifier {
public:
    virtual ~IFavoriteModifier() = default;
    // While set, a change of a stored setting leaves the current favourite.
    virtual void setIgnoreUpdateNotifications(bool ignore) = 0;
    // True while a snapshot is being applied (an Undo or Redo); no
    // operation then clears the history.
    virtual bool isApplyingMemento() const = 0;
    // A snapshot of the working state; none while the current favourite is
    // being changed or a snapshot is being applied.
    virtual std::unique_ptr<Memento> createMemento() const = 0;
    // Restores a snapshot: a stored favourite's by choosing it again, the
    // custom state's from the snapshot itself.
    virtual void applyMemento(const Memento& memento) = 0;
};

} // namespace qmk::model
