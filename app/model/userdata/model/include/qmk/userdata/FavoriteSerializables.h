// The models a favourite is captured from and applied to, always in the
// order given at start-up, and the passes over them: the capture, the apply
// with its checks and marks, the printer default, and whether images must be
// acquired again.
#pragma once

#include "qmk/layout/IFavoriteDataSerializable.h"
#include "qmk/vocabulary/MQTResult.h"

#include <vector>

namespace qmk::model {

class FavoriteSerializables {
public:
    void setModels(const std::vector<IFavoriteDataSerializable*>& models) { models_ = models; }

    // Every model writes its part; the first that fails stops the capture
    // with its result.
    MQTResult serialize(favorite::FavoriteInfoData& data, Memento* memento) const;
    // 10 when a model refuses the data (nothing touched); otherwise every
    // model is marked, applied until one fails, and unmarked: the failure,
    // else 11 when any model adjusted, else 0.
    MQTResult deserialize(const favorite::FavoriteInfoData& data, const Memento* memento) const;
    // Every model marked, set to its defaults and unmarked.
    void deserializeToDefault() const;
    bool isNecessaryToAcquireImages(const favorite::FavoriteInfoData* data) const;

private:
    std::vector<IFavoriteDataSerializable*> models_;
};

} // namespace qmk::model
