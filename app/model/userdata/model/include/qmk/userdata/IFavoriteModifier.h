// Changes to the favourite model that the use-case services make: choosing,
// registering and replacing favourites, the undo history's snapshots of the
// whole working state and their application, and the switch that keeps
// follow-up changes from turning the current favourite into the custom one.
// The favourite model implements it.
#pragma once

#include "qmk/userdata/FavoriteTypeID.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
}

class FavoriteInfo;
class Memento;

class IFavoriteModifier {
public:
    virtual ~IFavoriteModifier() = default;
    // While set, a change of a stored setting leaves the current favourite.
    virtual void setIgnoreUpdateNotifications(bool ignore) = 0;
    // The working state saved as a new registered favourite: 0; 1 without a
    // current favourite; 10 when a model cannot write its part; 9 when the
    // favourite folder or file cannot be written (nothing changed).
    virtual MQTResult registerCurrentSetting(const std::string& name) = 0;
    // Chooses and applies a favourite: 0, 11 applied with adjustments (the
    // custom favourite then current), 10 not found or not applicable.
    virtual MQTResult changeCurrentFavorite(FavoriteTypeID type, const std::string& fileName) = 0;
    // Takes over the favourites dialog's list and, when given, applies a
    // print entry's settings; whether the list and whether the current
    // favourite changed. written, when given, becomes DiskWrite when the favourite
    // folder, a new favourite's file (that favourite is then left out) or
    // the list file could not be written, else Success.
    virtual std::pair<bool, bool>
    updateFavorites(const std::vector<std::shared_ptr<FavoriteInfo>>& favorites,
                    favorite::FavoriteInfoData* applyData, MQTResult* written = nullptr) = 0;
    // A stored setting changed: the current favourite becomes the custom one.
    virtual void updateOnModelRelation() = 0;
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
