#include "qmk/presentation/framework/PointPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PointPresentationModel> PointPresentationModel::create() {
    return qmk::createInstance<PointPresentationModel, PointPresentationModelBase>();
}

} // namespace qmk::view_model
