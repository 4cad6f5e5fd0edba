// The generated part of the double rectangle presentation model. It is
// itself observable: the preview area and the image-edit windows observe it
// and redraw on its Width and Height.
#pragma once

#include "qmk/common/RectDouble.h"
#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/PresentationProperty.h"

namespace qmk::view_model {

class RectDoublePresentationModel;

class RectDoublePresentationModelBase : public ObjectPresentationModel,
                                        public model::Observable,
                                        public model::Observer {
    QMK_PM_CLASS(RectDoublePresentationModelBase, "RectDoublePresentationModel")
    QMK_PM_OBSERVABLE_MODEL_ON_DEMAND(model::RectDouble, RectDoublePresentationModel,
                                      RectDoublePresentationModel_Model)
    QMK_PM_OBSERVABLE_BOUND(double, Left, RectDouble_Left, RectDoublePresentationModel_Left)
    QMK_PM_FROM_VIEW_MODEL(Left)
    QMK_PM_OBSERVABLE_BOUND(double, Top, RectDouble_Top, RectDoublePresentationModel_Top)
    QMK_PM_FROM_VIEW_MODEL(Top)
    QMK_PM_OBSERVABLE_BOUND(double, Width, RectDouble_Width, RectDoublePresentationModel_Width)
    QMK_PM_FROM_VIEW_MODEL(Width)
    QMK_PM_OBSERVABLE_BOUND(double, Height, RectDouble_Height, RectDoublePresentationModel_Height)
    QMK_PM_FROM_VIEW_MODEL(Height)
};

} // namespace qmk::view_model
