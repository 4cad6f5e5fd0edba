// Stored properties of a text slot: its rectangle, the rotation of its
// content and its kind (0 photo information, 1 header, 2 footer).
#pragma once

#include "qmk/common/Property.h"
#include "qmk/common/Rect.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

class TextSlotInfoBase : public Observable {
    QMK_MODEL_BASE(TextSlotInfoBase)
    QMK_VALUE_CHILD(Rect, Rect_100mm, TextSlotInfo_Rect_100mm)
    QMK_PROPERTY(SlotContentRotate, Rotate, TextSlotInfo_Rotate, 0)
    QMK_PROPERTY(TextSlotTypeID, TextSlotType, TextSlotInfo_TextSlotType, 0)
};

} // namespace qmk::model
