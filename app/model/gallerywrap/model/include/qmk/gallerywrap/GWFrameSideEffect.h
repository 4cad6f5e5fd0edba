// What a frame's sides show: the photo continued, blurred, the face's edges
// mirrored (blurred or not), white or black; the mirror by default.
#pragma once

#include "qmk/gallerywrap/GWFrameSideEffectBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
}

class GWFrameSideEffect : public GWFrameSideEffectBase {
public:
    static std::shared_ptr<GWFrameSideEffect> create();

    // The six effects in type order, named from the string table.
    void initializeAtStartup();
    // The third effect (the mirror); nothing before start-up.
    void setDefault();
    void deserializeToDefault() { setDefault(); }
    bool deserializeFavorite(const favorite::FavoriteInfoData& data);
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data) const;
};

} // namespace qmk::model
