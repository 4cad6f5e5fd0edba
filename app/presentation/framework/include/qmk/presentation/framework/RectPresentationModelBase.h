// The generated part of the integer rectangle presentation model.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>

namespace qmk::view_model {

class RectPresentationModel;

class RectPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(RectPresentationModelBase, "RectPresentationModel")
    QMK_PM_MODEL(model::Rect, RectPresentationModel)
    QMK_PM_BOUND(int32_t, Left, Rect_Left)
    QMK_PM_FROM_VIEW_MODEL(Left)
    QMK_PM_BOUND(int32_t, Top, Rect_Top)
    QMK_PM_FROM_VIEW_MODEL(Top)
    QMK_PM_BOUND(int32_t, Width, Rect_Width)
    QMK_PM_FROM_VIEW_MODEL(Width)
    QMK_PM_BOUND(int32_t, Height, Rect_Height)
    QMK_PM_FROM_VIEW_MODEL(Height)
};

} // namespace qmk::view_model
