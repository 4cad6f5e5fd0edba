// What a model tells the favourite model after it changed the working state
// on its own: the favourite model compares the state with the current
// favourite again. The favourite model implements it.
#pragma once

namespace qmk::model {

class IFavoriteRelationUpdater {
public:
    virtual ~IFavoriteRelationUpdater() = default;
    virtual void updateOnModelRelation() = 0;
};

} // namespace qmk::model
