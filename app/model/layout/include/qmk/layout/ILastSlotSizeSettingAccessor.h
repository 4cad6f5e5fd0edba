// The last slot size the user gave a slot.
#pragma once

#include "qmk/common/Size100mm.h"

namespace qmk::model {

class ILastSlotSizeSettingAccessor {
public:
    virtual ~ILastSlotSizeSettingAccessor() = default;
    // Writes into whichever pointer is given.
    virtual void getSlotSizeSetting(bool* inscribed, Size100mm* size) const = 0;
};

class ILastSlotSizeSettingModifier {
public:
    virtual ~ILastSlotSizeSettingModifier() = default;
    virtual void setSlotSizeSetting(bool inscribed, const Size100mm& size) = 0;
};

} // namespace qmk::model
