// The frame thicknesses a gallery wrap offers (thin 19.05 mm, thick 38.1 mm
// and the user's own), the chosen one and the limits of the user's own
// (0 to 76.2 mm).
#pragma once

#include "qmk/gallerywrap/GWFrameThicknessBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
}

class GWFrameThickness : public GWFrameThicknessBase {
public:
    static std::shared_ptr<GWFrameThickness> create();

    // Builds the three entries and the limits; called once.
    void initializeAtStartup();
    // The custom thickness back to 0 and the thin entry chosen.
    void setDefault();
    void deserializeToDefault() { setDefault(); }
    bool deserializeFavorite(const favorite::FavoriteInfoData& data);
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data) const;
};

} // namespace qmk::model
