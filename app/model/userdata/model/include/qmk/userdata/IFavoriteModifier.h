// What the undo history's service asks of the favourite model: whether a
// snapshot is being applied (an Undo or Redo), during which no operation
// clears the history. The favourite model implements it.
#pragma once

namespace qmk::model {

class IFavoriteModifier {
public:
    virtual ~IFavoriteModifier() = default;
    virtual bool isApplyingMemento() const = 0;
};

} // namespace qmk::model
