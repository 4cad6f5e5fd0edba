/*
 * Creates the position type model through createInstance, given the model and its base.
 */
#include "qmk/presentation/layout/PositionTypePresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PositionTypePresentationModel> PositionTypePresentationModel::create() {
    return qmk::createInstance<PositionTypePresentationModel, PositionTypePresentationModelBase>();
}

} // namespace qmk::view_model
