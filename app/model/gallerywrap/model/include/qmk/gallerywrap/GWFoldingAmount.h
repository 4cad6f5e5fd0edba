// How far the print is folded round the back of the frame: 4.94 mm and in use
// by default, within 0 to 25.4 mm.
#pragma once

#include "qmk/gallerywrap/GWFoldingAmountBase.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>

namespace qmk::model {

namespace favorite {
class FavoriteInfoData;
}

class GWFoldingAmount : public GWFoldingAmountBase {
public:
    static std::shared_ptr<GWFoldingAmount> create();

    void initializeAtStartup();
    void setDefault();
    void deserializeToDefault() { setDefault(); }
    bool deserializeFavorite(const favorite::FavoriteInfoData& data);
    MQTResult serializeFavorite(favorite::FavoriteInfoData& data) const;
};

} // namespace qmk::model
