#include "qmk/userdata/FavoriteSerializables.h"

namespace qmk::model {

MQTResult FavoriteSerializables::serialize(favorite::FavoriteInfoData& data,
                                           Memento* memento) const {
    for (const IFavoriteDataSerializable* model : models_) {
        const int result = model->serializeFavorite(data, memento);
        if (result != MQTResultSuccess) {
            return static_cast<MQTResult>(result);
        }
    }
    return MQTResultSuccess;
}

MQTResult FavoriteSerializables::deserialize(const favorite::FavoriteInfoData& data,
                                             const Memento* memento) const {
    for (const IFavoriteDataSerializable* model : models_) {
        if (!model->canDeserializeFavorite(data)) {
            return MQTResultFavoriteNotApplied;
        }
    }
    for (IFavoriteDataSerializable* model : models_) {
        model->preDeserializeFavorite();
    }
    MQTResult result = MQTResultSuccess;
    bool adjusted = false;
    for (IFavoriteDataSerializable* model : models_) {
        const int applied = model->deserializeFavorite(data, memento);
        if (applied == MQTResultFavoriteSubstituted) {
            adjusted = true;
        } else if (applied != MQTResultSuccess) {
            result = static_cast<MQTResult>(applied);
            break;
        }
    }
    // The follow-ups run also after a failure, over the models as they are.
    for (IFavoriteDataSerializable* model : models_) {
        model->postDeserializeFavorite();
    }
    if (result != MQTResultSuccess) {
        return result;
    }
    return adjusted ? MQTResultFavoriteSubstituted : MQTResultSuccess;
}

void FavoriteSerializables::deserializeToDefault() const {
    for (IFavoriteDataSerializable* model : models_) {
        model->preDeserializeFavorite();
    }
    for (IFavoriteDataSerializable* model : models_) {
        model->deserializeToDefault();
    }
    for (IFavoriteDataSerializable* model : models_) {
        model->postDeserializeFavorite();
    }
}

bool FavoriteSerializables::isNecessaryToAcquireImages(
    const favorite::FavoriteInfoData* data) const {
    for (const IFavoriteDataSerializable* model : models_) {
        if (model->isNecessaryToAcquireImages(data)) {
            return true;
        }
    }
    return false;
}

} // namespace qmk::model
