/*
 * Instances come from the shared createInstance helper, which is given both the concrete class and
 * its generated base.
 */
#include "qmk/presentation/layout/CenterAlignmentPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<CenterAlignmentPresentationModel> CenterAlignmentPresentationModel::create() {
    return qmk::createInstance<CenterAlignmentPresentationModel,
                               CenterAlignmentPresentationModelBase>();
}

} // namespace qmk::view_model
