/*
 * Hands out ClearCoatInfoPresentationModel instances built by qmk::createInstance, which is given
 * the class together with its base.
 */
#include "qmk/presentation/printsettings/ClearCoatInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ClearCoatInfoPresentationModel> ClearCoatInfoPresentationModel::create() {
    return qmk::createInstance<ClearCoatInfoPresentationModel,
                               ClearCoatInfoPresentationModelBase>();
}

} // namespace qmk::view_model
