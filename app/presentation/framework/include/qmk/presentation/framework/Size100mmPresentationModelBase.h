// The generated part of the size presentation model: width and height, each
// the shared length presentation model of the model size's own length.
#pragma once

#include "qmk/common/Size100mm.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

namespace qmk::view_model {

class Size100mmPresentationModel;

class Size100mmPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(Size100mmPresentationModelBase, "Size100mmPresentationModel")
    QMK_PM_MODEL(model::Size100mm, Size100mmPresentationModel)
    QMK_PM_BOUND_CHILD(Length100mmPresentationModel, Width, Size100mm_Width)
    QMK_PM_FROM_VIEW_MODEL(Width)
    QMK_PM_BOUND_CHILD(Length100mmPresentationModel, Height, Size100mm_Height)
    QMK_PM_FROM_VIEW_MODEL(Height)
};

} // namespace qmk::view_model
