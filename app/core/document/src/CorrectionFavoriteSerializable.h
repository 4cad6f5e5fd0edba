// The corrections' part of a favourite as one of the favourite model's
// models: the correction settings read and write only their own record, and
// whether the record came from the collaborating application is taken from
// the whole one here.
#pragma once

#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/vocabulary/MQTResult.h"

namespace qmk::model {

class CorrectionSettings;

class CorrectionFavoriteSerializable : public IFavoriteDataSerializable {
public:
    // Not owned; must outlive this object.
    explicit CorrectionFavoriteSerializable(CorrectionSettings& corrections)
        : corrections_(corrections) {}

    MQTResult serializeFavorite(favorite::FavoriteInfoData& data, Memento* memento) const override;
    bool canDeserializeFavorite(const favorite::FavoriteInfoData& data) const override;
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const override;
    void preDeserializeFavorite() override;
    void postDeserializeFavorite() override;
    void deserializeToDefault() override;
    MQTResult deserializeFavorite(const favorite::FavoriteInfoData& data,
                                  const Memento* memento) override;

private:
    CorrectionSettings& corrections_;
};

} // namespace qmk::model
