// A model that takes part in favourites, the print history and undo. The
// favourites service calls the operations in this order when it applies a
// record; 0 is success, 10 nothing valid to write or read.
#pragma once

#include "qmk/vocabulary/MQTResult.h"

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
} // namespace favorite

// An undo snapshot; its contents belong to the favourites service.
class Memento;

class IFavoriteDataSerializable {
public:
    virtual ~IFavoriteDataSerializable() = default;
    virtual MQTResult serializeFavorite(favorite::FavoriteInfoData& data,
                                        Memento* memento) const = 0;
    virtual bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const = 0;
    virtual bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const = 0;
    virtual void preDeserializeFavorite() = 0;
    virtual void postDeserializeFavorite() = 0;
    virtual void deserializeToDefault() = 0;
    virtual MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data,
                                          const Memento* memento) = 0;
};

} // namespace qmk::model
