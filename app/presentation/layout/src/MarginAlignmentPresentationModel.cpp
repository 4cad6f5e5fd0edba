/*
 * Creates the margin alignment model through createInstance, which is given the model and its base
 * class.
 */
#include "qmk/presentation/layout/MarginAlignmentPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<MarginAlignmentPresentationModel> MarginAlignmentPresentationModel::create() {
    return qmk::createInstance<MarginAlignmentPresentationModel,
                               MarginAlignmentPresentationModelBase>();
}

} // namespace qmk::view_model
