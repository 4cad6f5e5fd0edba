// Stored properties of an image slot.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/common/Rect.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

class ImageSlotInfoBase : public Observable {
    QMK_MODEL_BASE(ImageSlotInfoBase)
    QMK_PROPERTY(bool, IsAspectRatioFixed, ImageSlotInfo_IsAspectRatioFixed, true)
    QMK_VALUE_CHILD(Rect, Rect_100mm, ImageSlotInfo_Rect_100mm)
    QMK_PROPERTY(bool, IsInscribed, ImageSlotInfo_IsInscribed, false)
    QMK_PROPERTY(ImageRotate, Rotate, ImageSlotInfo_Rotate, 0)
    // Width divided by height; 0.0 while the ratio is not fixed.
    QMK_PROPERTY(double, AspectRatio, ImageSlotInfo_AspectRatio, 0.0)
};

} // namespace qmk::model
