// The favourite model's start-up, as the favourite start-up service drives
// it: the list and the start-up favourite, their fall-backs and the apply.
#pragma once

#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/userdata/FavoriteInfoBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include <string>
#include <vector>

namespace qmk::model {

class IFavoriteInitializer {
public:
    virtual ~IFavoriteInitializer() = default;
    // Reads the list and decides the start-up favourite; the models, in the
    // order of every capture and apply, are not owned.
    virtual void initializeAtStartup(const std::vector<IFavoriteDataSerializable*>& models) = 0;
    // Makes the printer default current without applying it; unless forced,
    // nothing while the current favourite is being changed.
    virtual void changeCurrentToPrinterDefault(bool force) = 0;
    virtual bool isCurrentFavoritePrinterDefault() const = 0;
    // Removes the entry (never the printer default); with applyDefault and no
    // current favourite left, the printer default is applied.
    virtual void removeFavorite(FavoriteTypeID type, const std::string& fileName,
                                bool applyDefault) = 0;
    virtual bool isCurrentFavoriteRelation() const = 0;
    // The favourite the list named as current, when its settings load.
    virtual bool changeCurrentToPrevCurrent() = 0;
    // The current favourite given to the models: 0, 11 with adjustments, 10
    // when there is none, its settings are not loaded or do not apply.
    virtual MQTResult applyCurrentFavoriteToAllSerializables() = 0;
    // Unless forced, nothing while the current favourite is being changed or
    // updates are ignored.
    virtual void changeCurrentToCustom(bool force) = 0;
};

} // namespace qmk::model
