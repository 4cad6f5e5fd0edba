// An integer point (x, y) between a model point and the user interface;
// generated as one class. Without a live model, getModel() makes one from
// the stored values (the caller's pointer owns it).
#pragma once

#include "qmk/common/Point.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class PointPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(PointPresentationModel, "PointPresentationModel")
    QMK_PM_MODEL_ON_DEMAND(model::Point, PointPresentationModel)
    QMK_PM_BOUND(int32_t, X, Point_X)
    QMK_PM_FROM_VIEW_MODEL(X)
    QMK_PM_BOUND(int32_t, Y, Point_Y)
    QMK_PM_FROM_VIEW_MODEL(Y)

public:
    static std::shared_ptr<PointPresentationModel> create();
};

} // namespace qmk::view_model
