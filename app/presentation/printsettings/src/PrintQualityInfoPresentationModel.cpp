/*
 * Hands out PrintQualityInfoPresentationModel instances, which qmk::createInstance builds from the
 * class and its base without further setup.
 */
#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PrintQualityInfoPresentationModel> PrintQualityInfoPresentationModel::create() {
    return qmk::createInstance<PrintQualityInfoPresentationModel,
                               PrintQualityInfoPresentationModelBase>();
}

} // namespace qmk::view_model
