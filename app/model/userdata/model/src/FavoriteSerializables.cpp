/*
 * Runs each favourite operation over the models in models_, in list order, and folds their answers
 * into one result. Capturing stops at the first failure, so data may already hold what earlier
 * models wrote. Applying and resetting bracket their work with a pre pass and a post pass over all
 * models.
 */
#include "qmk/userdata/FavoriteSerializables.h"

namespace qmk::model {

MQTResult FavoriteSerializables::serialize(favorite::FavoriteInfoData& data,
                                           Memento* memento) const {
    for (const IFavoriteDataSerializable* model : models_) {
        const MQTResult result = model->serializeFavorite(data, memento);
        if (result != MQTResult::Success) {
            return result;
        }
    }
    return MQTResult::Success;
}

MQTResult FavoriteSerializables::deserialize(const favorite::FavoriteInfoData& data,
                                             const Memento* memento) const {
    // Every model is asked before any is touched: one refusal returns here, ahead of the pre pass,
    // and leaves all of them as they were.
    for (const IFavoriteDataSerializable* model : models_) {
        if (!model->canDeserializeFavorite(data)) {
            return MQTResult::FavoriteNotApplied;
        }
    }
    for (IFavoriteDataSerializable* model : models_) {
        model->preDeserializeFavorite();
    }
    MQTResult result = MQTResult::Success;
    bool adjusted = false;
    for (IFavoriteDataSerializable* model : models_) {
        const MQTResult applied = model->deserializeFavorite(data, memento);
        if (applied == MQTResult::FavoriteSubstituted) {
            adjusted = true;
        } else if (applied != MQTResult::Success) {
            // A failure outranks an earlier adjustment: if the first model answers
            // FavoriteSubstituted and the second FavoriteNotApplied, the caller gets
            // FavoriteNotApplied. The first model keeps what it took, as nothing is rolled back
            // here.
            result = applied;
            break;
        }
    }
    // The follow-ups run also after a failure, over the models as they are.
    for (IFavoriteDataSerializable* model : models_) {
        model->postDeserializeFavorite();
    }
    if (result != MQTResult::Success) {
        return result;
    }
    return adjusted ? MQTResult::FavoriteSubstituted : MQTResult::Success;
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
