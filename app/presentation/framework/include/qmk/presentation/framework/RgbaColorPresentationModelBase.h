// The generated part of the colour presentation model: four 8-bit channels
// bound to a model colour, each edited by the user interface.
#pragma once

#include "qmk/common/RgbaColor.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>

namespace qmk::view_model {

class RgbaColorPresentationModel;

class RgbaColorPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(RgbaColorPresentationModelBase, "RgbaColorPresentationModel")
    QMK_PM_MODEL(model::RgbaColor, RgbaColorPresentationModel)
    QMK_PM_BOUND(uint8_t, Alpha, RgbaColor_Alpha)
    QMK_PM_FROM_VIEW_MODEL(Alpha)
    QMK_PM_BOUND(uint8_t, Red, RgbaColor_Red)
    QMK_PM_FROM_VIEW_MODEL(Red)
    QMK_PM_BOUND(uint8_t, Green, RgbaColor_Green)
    QMK_PM_FROM_VIEW_MODEL(Green)
    QMK_PM_BOUND(uint8_t, Blue, RgbaColor_Blue)
    QMK_PM_FROM_VIEW_MODEL(Blue)
};

} // namespace qmk::view_model
