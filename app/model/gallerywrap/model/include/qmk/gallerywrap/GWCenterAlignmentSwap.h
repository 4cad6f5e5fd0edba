// On roll paper the wrap is centred along one axis of the paper; when the
// paper turns, vertical centring becomes horizontal centring and back.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

class LayoutSetting;

class GWCenterAlignmentSwap {
public:
    static constexpr CenterAlignmentID kVerticalCentring = 2;
    static constexpr CenterAlignmentID kHorizontalCentring = 3;

    // Swaps centring 2 and 3; no centring (0) and both ways (1) stay.
    static void swapAxis(LayoutSetting& setting);
};

} // namespace qmk::model
