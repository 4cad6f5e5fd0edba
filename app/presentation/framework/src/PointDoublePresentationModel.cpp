#include "qmk/presentation/framework/PointDoublePresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PointDoublePresentationModelBase)
QMK_PM_DEFINE_MODEL(PointDoublePresentationModelBase, PointDoublePresentationModel,
                    model::PointDouble)

std::shared_ptr<PointDoublePresentationModel> PointDoublePresentationModel::create() {
    return qmk::createInstance<PointDoublePresentationModel, PointDoublePresentationModelBase>();
}

std::shared_ptr<PointDoublePresentationModel> PointDoublePresentationModel::create(double x,
                                                                                   double y) {
    auto point = create();
    point->setX(x);
    point->setY(y);
    return point;
}

void PointDoublePresentationModel::initialize() {
    PointDoublePresentationModelBase::initialize();
}

} // namespace qmk::view_model
