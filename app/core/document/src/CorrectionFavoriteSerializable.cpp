/*
 * Hands one record of a favourite, data.correctionSettings, to the CorrectionSettings object it
 * refers to, in both directions, and keeps no state of its own. The memento is used neither for
 * writing nor for reading, and the question about images is answered without looking at the
 * favourite.
 */
#include "CorrectionFavoriteSerializable.h"

#include "qmk/color/CorrectionSettings.h"
#include "qmk/userdata/FavoriteInfoData.h"

namespace qmk::model {

MQTResult CorrectionFavoriteSerializable::serializeFavorite(favorite::FavoriteInfoData& data,
                                                            Memento* /*memento*/) const {
    return corrections_.serializeFavorite(data.correctionSettings);
}

bool CorrectionFavoriteSerializable::canDeserializeFavorite(
    const favorite::FavoriteInfoData& data) const {
    // The check gets the same record and the same collaboration flag as deserializeFavorite(), so
    // both judge one input; change the arguments of the two together.
    return corrections_.canDeserializeFavorite(data.correctionSettings,
                                               data.isCollabRelationFavorite());
}

bool CorrectionFavoriteSerializable::isNecessaryToAcquireImages(
    const favorite::FavoriteInfoData* /*data*/) const {
    return corrections_.isNecessaryToAcquireImages();
}

void CorrectionFavoriteSerializable::preDeserializeFavorite() {
    corrections_.preDeserializeFavorite();
}

void CorrectionFavoriteSerializable::postDeserializeFavorite() {
    corrections_.postDeserializeFavorite();
}

void CorrectionFavoriteSerializable::deserializeToDefault() {
    corrections_.deserializeToDefault();
}

MQTResult
CorrectionFavoriteSerializable::deserializeFavorite(const favorite::FavoriteInfoData& data,
                                                    const Memento* /*memento*/) {
    return corrections_.deserializeFavorite(data.correctionSettings,
                                            data.isCollabRelationFavorite());
}

} // namespace qmk::model
