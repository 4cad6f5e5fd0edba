// The generated part of the double point presentation model.
#pragma once

#include "qmk/common/PointDouble.h"
#include "qmk/presentation/framework/PresentationProperty.h"

namespace qmk::view_model {

// Keeps x and y in step with a model point in both directions, telling the user interface of
// changes it did not make.
class PointDoublePresentationModel;

class PointDoublePresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(PointDoublePresentationModelBase, "PointDoublePresentationModel")
    QMK_PM_MODEL_ON_DEMAND(model::PointDouble, PointDoublePresentationModel)
    QMK_PM_BOUND(double, X, PointDouble_X)
    QMK_PM_FROM_VIEW_MODEL(X)
    QMK_PM_BOUND(double, Y, PointDouble_Y)
    QMK_PM_FROM_VIEW_MODEL(Y)
};

} // namespace qmk::view_model
