/*
 * Hands out PrintPurposeSettingPresentationModel instances, which qmk::createInstance builds from
 * the class and its base without any further setup here.
 */
#include "qmk/presentation/printsettings/PrintPurposeSettingPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PrintPurposeSettingPresentationModel>
PrintPurposeSettingPresentationModel::create() {
    return qmk::createInstance<PrintPurposeSettingPresentationModel,
                               PrintPurposeSettingPresentationModelBase>();
}

} // namespace qmk::view_model
