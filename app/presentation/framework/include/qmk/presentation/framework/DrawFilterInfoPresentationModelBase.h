// The generated part of an image drawing item's filter: the area drawn
// unfiltered (observed, as it is observable) and the alpha outside it.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"

#include <cstdint>

namespace qmk::view_model {

class DrawFilterInfoPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(DrawFilterInfoPresentationModelBase, "DrawFilterInfoPresentationModel")
    QMK_PM_CHILD(RectDoublePresentationModel, DrawAreaRect)
    QMK_PM_PROPERTY(int32_t, OutsideAlpha, 0)
};

} // namespace qmk::view_model
