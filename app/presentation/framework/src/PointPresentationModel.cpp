#include "qmk/presentation/framework/PointPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PointPresentationModel)
QMK_PM_DEFINE_MODEL(PointPresentationModel, PointPresentationModel, model::Point)

std::shared_ptr<PointPresentationModel> PointPresentationModel::create() {
    return qmk::createInstance<PointPresentationModel>();
}

} // namespace qmk::view_model
