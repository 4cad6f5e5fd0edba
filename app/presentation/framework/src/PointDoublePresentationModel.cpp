#include "qmk/presentation/framework/PointDoublePresentationModel.h"

namespace qmk::view_model {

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
