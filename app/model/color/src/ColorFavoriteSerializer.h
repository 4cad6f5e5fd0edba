// The favourite part of the colour management: its colour part of a
// favourite record written and restored.
#pragma once

#include "qmk/userdata/FavoriteInfoData.h"
#include "qmk/vocabulary/MQTResult.h"

namespace qmk::model {

class ColorManagement;

class ColorFavoriteSerializer {
public:
    static void serialize(const ColorManagement& model, favorite::ColorManagementData& data);
    // 0, 10 (invalid record, or an ICC profile that is no longer offered or
    // whose file is gone) or 11 (a saved value replaced).
    static MQTResult deserialize(ColorManagement& model, const favorite::FavoriteInfoData& data);

private:
    static MQTResult restoreProfile(ColorManagement& model, const favorite::ProfileDataData& saved);
    static MQTResult restoreMatchingMethod(ColorManagement& model, int32_t savedIntent,
                                           bool collaborating);
};

} // namespace qmk::model
