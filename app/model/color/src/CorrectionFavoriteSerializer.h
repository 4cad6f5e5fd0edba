// The corrections' part of a favourite: written from the corrections and
// read back into them, tone curves included.
#pragma once

#include "qmk/userdata/ColorFavoriteData.h"
#include "qmk/vocabulary/MQTResult.h"

namespace qmk::model {

class CorrectionSettings;

class CorrectionFavoriteSerializer {
public:
    explicit CorrectionFavoriteSerializer(CorrectionSettings& settings)
        : settings_(settings) {}
    CorrectionFavoriteSerializer(const CorrectionFavoriteSerializer&) = delete;
    CorrectionFavoriteSerializer& operator=(const CorrectionFavoriteSerializer&) = delete;

    // The values, the current contrast, tone and point where there are
    // some, the current channel and the curves where there is a set.
    void serialize(favorite::CorrectionSettingsData& data) const;
    // 10 and nothing changed for an invalid record; 11 when the contrast is
    // not one of the presets (the contrasty preset becomes current) or a
    // curve could not be restored (it is reset); else 0.
    MQTResult deserialize(const favorite::CorrectionSettingsData& data);

private:
    CorrectionSettings& settings_;
};

} // namespace qmk::model
